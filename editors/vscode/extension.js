// The client: starts `rdgen --lsp` (the program named by rdgen.path) for
// the grammars of the workspace, and adds commands that show what the
// server's rdgen.try, rdgen.diagram and rdgen.translate answer, and a
// preview of the railroad diagrams that follows the cursor's rule.
'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');
const preview = require('./preview.js');

let client;

function serverOptions() {
  const command = vscode.workspace.getConfiguration('rdgen').get('path', 'rdgen');
  return { command, args: ['--lsp'] };
}

// Runs the server's command on the grammar in the active editor.
async function run(command, argument) {
  const editor = vscode.window.activeTextEditor;
  if (!editor || editor.document.languageId !== 'rdgen') {
    vscode.window.showErrorMessage('rdgen: open a grammar first');
    return undefined;
  }
  return client.sendRequest('workspace/executeCommand', {
    command, arguments: [{ uri: editor.document.uri.toString(), ...argument }],
  });
}

function show(output, title, answer) {
  output.clear();
  output.appendLine(`${title} (status ${answer.status})`);
  if (answer.output) output.append(answer.output);
  if (answer.errors) output.append(answer.errors);
  output.show(true);
}

// A change is drawn again once typing pauses this long (milliseconds).
const kRedrawDelay = 400;

// The panel of the railroad diagrams of one grammar: its page is drawn by
// rdgen.diagram into a folder of the panel's own (never beside the
// grammar), drawn again after a change, and scrolled to the rule under
// the cursor.
class DiagramPreview {
  constructor(document, onDispose) {
    this.uri = document.uri;
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rdgen-preview-'));
    this.sections = [];
    this.target = null;
    this.panel = vscode.window.createWebviewPanel('rdgen.diagramPreview',
      `Diagrams: ${path.basename(document.uri.path)}`,
      { viewColumn: vscode.ViewColumn.Beside, preserveFocus: true },
      { enableScripts: true, localResourceRoots: [] });
    this.panel.onDidDispose(() => {
      clearTimeout(this.timer);
      fs.rmSync(this.folder, { recursive: true, force: true });
      onDispose();
    });
  }

  shows(document) { return document.uri.toString() === this.uri.toString(); }

  async draw() {
    const answer = await client.sendRequest('workspace/executeCommand', {
      command: 'rdgen.diagram',
      arguments: [{ uri: this.uri.toString(), path: path.join(this.folder, 'page.html'), show: false }],
    });
    const security = { nonce: crypto.randomBytes(16).toString('hex'),
      cspSource: this.panel.webview.cspSource };
    if (answer.status !== 0) {
      this.sections = [];
      this.panel.webview.html = preview.failureHtml(answer.errors, security);
      return;
    }
    const page = fs.readFileSync(answer.path, 'utf8');
    this.sections = preview.sectionsOf(page);
    this.panel.webview.html = preview.panelHtml(page, { ...security, target: this.target });
  }

  // After a change: drawn again, and the cursor's rule found again on the
  // new page. A panel closed meanwhile takes nothing more.
  redrawSoon() {
    clearTimeout(this.timer);
    this.timer = setTimeout(async () => {
      try {
        await this.draw();
        const editor = vscode.window.activeTextEditor;
        if (editor && this.shows(editor.document)) await this.follow(editor);
      } catch {}
    }, kRedrawDelay);
  }

  // Scrolls to the rule under the editor's cursor; a cursor outside every
  // rule leaves the panel where it is. The symbols are asked for once per
  // version of the document, not at every move of the cursor.
  async follow(editor) {
    const { version } = editor.document;
    if (!this.symbols || this.symbols.version !== version) {
      const list = await vscode.commands.executeCommand(
        'vscode.executeDocumentSymbolProvider', editor.document.uri) || [];
      this.symbols = { version, list };
    }
    const symbols = this.symbols.list;
    const target = preview.anchorOf(this.sections,
      preview.ruleAt(symbols, editor.selection.active));
    if (!target || target === this.target) return;
    this.target = target;
    this.panel.webview.postMessage({ target });
  }
}

let diagramPreview;

function previewCommands() {
  return [
    vscode.commands.registerCommand('rdgen.previewDiagram', async () => {
      const editor = vscode.window.activeTextEditor;
      if (!editor || editor.document.languageId !== 'rdgen') {
        vscode.window.showErrorMessage('rdgen: open a grammar first');
        return;
      }
      if (diagramPreview && !diagramPreview.shows(editor.document)) diagramPreview.panel.dispose();
      if (diagramPreview) {
        diagramPreview.panel.reveal(undefined, true);
      } else {
        const opened = new DiagramPreview(editor.document, () => {
          if (diagramPreview === opened) diagramPreview = undefined;
        });
        diagramPreview = opened;
      }
      await diagramPreview.draw();
      await diagramPreview.follow(editor);
    }),
    vscode.workspace.onDidChangeTextDocument((event) => {
      if (diagramPreview && diagramPreview.shows(event.document)) diagramPreview.redrawSoon();
    }),
    // The page is drawn in the grammar's settings: a change of them
    // draws it again, once the server has them.
    vscode.workspace.onDidChangeConfiguration((event) => {
      if (diagramPreview && event.affectsConfiguration('rdgen', diagramPreview.uri))
        diagramPreview.redrawSoon();
    }),
    vscode.window.onDidChangeTextEditorSelection((event) => {
      if (diagramPreview && diagramPreview.shows(event.textEditor.document))
        diagramPreview.follow(event.textEditor).catch(() => {});
    }),
  ];
}

async function activate(context) {
  const output = vscode.window.createOutputChannel('rdgen');
  client = new LanguageClient('rdgen', 'rdgen', serverOptions(), {
    documentSelector: [{ language: 'rdgen' }],
    synchronize: { configurationSection: 'rdgen' },
    outputChannel: output,
  });
  context.subscriptions.push(
    vscode.commands.registerCommand('rdgen.trySample', async () => {
      const editor = vscode.window.activeTextEditor;
      const selected = editor && !editor.selection.isEmpty
        ? editor.document.getText(editor.selection) : undefined;
      const sample = selected ?? await vscode.window.showInputBox({
        prompt: 'The sample to run the recogniser on' });
      if (sample === undefined) return;
      const answer = await run('rdgen.try', { sample, tree: true });
      if (answer) show(output, answer.accepted ? 'accepted' : 'rejected', answer);
    }),
    vscode.commands.registerCommand('rdgen.showDiagram', async () => {
      const answer = await run('rdgen.diagram', {});
      if (!answer) return;
      // The server opens the page itself, by window/showDocument.
      if (answer.status !== 0) show(output, 'no page', answer);
    }),
    ...previewCommands(),
    vscode.commands.registerCommand('rdgen.showTranslation', async () => {
      const answer = await run('rdgen.translate', {});
      if (!answer) return;
      const document = await vscode.workspace.openTextDocument({
        content: answer.output.replace(/\r\n/g, '\n'), language: 'vb' });
      vscode.window.showTextDocument(document, { preview: true });
      if (answer.errors) show(output, 'translated', { ...answer, output: '' });
    }),
  );
  await client.start();
}

function deactivate() {
  return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
