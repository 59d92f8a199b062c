// The client: starts `rdgen --lsp` (the program named by rdgen.path) for
// the grammars of the workspace, and adds three commands that show what
// the server's rdgen.try, rdgen.diagram and rdgen.translate answer.
'use strict';
const vscode = require('vscode');
const { LanguageClient } = require('vscode-languageclient/node');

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
