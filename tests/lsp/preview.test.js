// The preview panel of editors/vscode without VS Code: the cursor mapped
// to its rule by the server's own document symbols, that rule to its
// section of the page rdgen.diagram writes, the panel's HTML with its
// script run on a stand-in for the webview's document, and the extension
// run on a stand-in for VS Code's API.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');
const lsp = require('vscode-languageserver-protocol');
const { start, initialize, open, stop } = require('./client.js');
const preview = require(path.join(process.env.RDGEN_SOURCE_DIR, 'editors/vscode/preview.js'));

const at = (line, character) => ({ line, character });

// A group before the second rule, so that the page's ids are no count of
// the rules, a rule defined twice, and a comment between rules.
const grammar = [
  'expr = term ( ( "+" | "-" ) term )* ;', // 0
  "' a comment between rules", //          1
  'term = "n" | "(" expr ")" ;', //         2
  'b = "x" ;', //                            3
  'b = "y" ;', //                            4
  '', //                                     5
].join('\n');

test('the cursor\'s rule is drawn by the section it is mapped to', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rdgen-preview-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const server = start();
  await initialize(server);
  const uri = `file://${folder}/g.txt`;
  await open(server, uri, grammar);
  const symbols = await server.connection.sendRequest(lsp.DocumentSymbolRequest.type,
    { textDocument: { uri } });
  const answer = await server.connection.sendRequest(lsp.ExecuteCommandRequest.type,
    { command: 'rdgen.diagram', arguments: [{ uri, path: path.join(folder, 'g.html'), show: false }] });
  assert.strictEqual(answer.status, 0, answer.errors);
  assert.strictEqual(await stop(server), 0);
  const page = fs.readFileSync(answer.path, 'utf8');
  const sections = preview.sectionsOf(page);
  assert.deepStrictEqual(sections.map((s) => s.name), ['expr', 'term', 'b', 'b']);

  const cases = [
    ['the rule\'s name', at(0, 0), 'expr', 0],
    ['inside its group', at(0, 16), 'expr', 0],
    ['its ";"', at(0, 36), 'expr', 0],
    ['a comment between rules', at(1, 4), null],
    ['the next rule', at(2, 20), 'term', 0],
    ['the first of two rules of one name', at(3, 4), 'b', 0],
    ['the second of them', at(4, 4), 'b', 1],
    ['past the last rule', at(5, 0), null],
  ];
  for (const [name, position, rule, ordinal] of cases) {
    const found = preview.ruleAt(symbols, position);
    assert.deepStrictEqual(found, rule === null ? null : { name: rule, ordinal }, name);
    const id = preview.anchorOf(sections, found);
    if (rule === null) {
      assert.strictEqual(id, null, name);
      continue;
    }
    // The section of that id is the one whose heading names the rule, in
    // the rule's place among those of its name.
    const headings = [...page.matchAll(/<section class="rule" id="([^"]+)">\n<h2>(\S+) /g)];
    const same = headings.filter(([, , heading]) => heading === rule);
    assert.strictEqual(same[ordinal][1], id, name);
  }
  // VS Code's own symbols name their range as its location does.
  assert.deepStrictEqual(preview.ruleAt([{ name: 'r', location: { range: symbols[0].range } }],
    at(0, 3)), { name: 'r', ordinal: 0 });
});

// The panel's script, run on a document of three sections; `state` is the
// webview's, which outlives a reload.
function runPanel(html, nonce, state) {
  const scripts = [...html.matchAll(/<script([^>]*)>([\s\S]*?)<\/script>/g)];
  assert.deepStrictEqual(scripts.map((s) => s[1]), [` nonce="${nonce}"`]);
  const elements = {};
  for (const id of ['rule-0', 'rule-3', 'rule-4']) {
    const classes = new Set(['rule']);
    elements[id] = {
      scrolled: 0,
      classList: { add: (c) => classes.add(c), remove: (c) => classes.delete(c) },
      classes,
      scrollIntoView() { this.scrolled += 1; },
    };
  }
  let listener;
  const context = {
    document: { getElementById: (id) => elements[id] || null },
    window: { addEventListener: (type, f) => { if (type === 'message') listener = f; } },
    acquireVsCodeApi: () => ({ getState: () => state.kept, setState: (s) => { state.kept = s; } }),
  };
  vm.runInNewContext(scripts[0][2], context);
  const marked = () => Object.keys(elements).filter((id) => elements[id].classes.has('rdgen-cursor'));
  return { elements, marked, post: (data) => listener({ data }) };
}

test('the panel marks the cursor\'s rule and scrolls to it', () => {
  const page = fs.readFileSync(path.join(process.env.RDGEN_SOURCE_DIR,
    'tests/grammars/expected/json.html'), 'utf8');
  const nonce = 'n0nce';
  const html = preview.panelHtml(page, { nonce, cspSource: 'vscode-webview:', target: 'rule-3' });
  // The page is all there; the policy runs the panel's script only.
  const added = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">\n/);
  assert.match(added[1], /default-src 'none'; style-src vscode-webview: 'unsafe-inline'; script-src 'nonce-n0nce';/);
  assert.ok(html.indexOf(added[0]) < html.indexOf('<meta charset'));
  assert.strictEqual(html.replace(added[0], '').replace(/<style>[^<]*<\/style>\n<script[\s\S]*?<\/script>\n(?=<\/body>)/, ''),
    page);

  const state = {};
  const panel = runPanel(html, nonce, state);
  assert.deepStrictEqual(panel.marked(), ['rule-3']);
  assert.strictEqual(panel.elements['rule-3'].scrolled, 1);
  const steps = [
    ['another rule', { target: 'rule-4' }, ['rule-4']],
    ['the same rule again: no scroll', { target: 'rule-4' }, ['rule-4']],
    ['an id the page lacks', { target: 'rule-9' }, ['rule-4']],
    ['no rule at the cursor', { target: null }, ['rule-4']],
    ['back', { target: 'rule-0' }, ['rule-0']],
  ];
  for (const [name, data, marked] of steps) {
    panel.post(data);
    assert.deepStrictEqual(panel.marked(), marked, name);
  }
  assert.strictEqual(panel.elements['rule-4'].scrolled, 1);
  // A panel hidden and shown again is loaded again from the same HTML: it
  // comes back to the rule marked last, not the one it was first given.
  assert.deepStrictEqual(runPanel(html, nonce, state).marked(), ['rule-0']);
  // A rule marked last that the page no longer has gives way to `target`.
  state.kept = { target: 'rule-9' };
  assert.deepStrictEqual(runPanel(html, nonce, state).marked(), ['rule-3']);

  // Where no page was drawn the panel says why, as text.
  const failed = preview.failureHtml('g.txt:1:5: error: "<" is no name\n',
    { nonce, cspSource: 'vscode-webview:' });
  assert.match(failed, /<pre>g\.txt:1:5: error: &quot;&lt;&quot; is no name\n<\/pre>/);
  assert.doesNotMatch(failed, /<script/);
});

// editors/vscode/extension.js itself, on a stand-in for VS Code's API
// whose language client is the real server: the preview command draws the
// page where the panel keeps it, follows the cursor, draws again after a
// change, and leaves nothing behind when closed.
test('the extension\'s panel follows the cursor and the changes', { timeout: 60000 }, async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rdgen-extension-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const uri = `file://${folder}/g.txt`;
  const server = start();
  const opened = [];
  server.connection.onRequest('window/showDocument', (params) => {
    opened.push(params);
    return { success: true };
  });
  const asked = [];
  const listeners = { change: [], selection: [], settings: [] };
  const commands = {};
  const panels = [];
  const document = { uri: { toString: () => uri, path: `${folder}/g.txt` }, languageId: 'rdgen',
    version: 1 };
  let symbolRequests = 0;
  const editorAt = (line, character) => ({ document, selection: { active: at(line, character) } });
  const vscode = {
    ViewColumn: { Beside: -2 },
    window: {
      activeTextEditor: editorAt(2, 3),
      showErrorMessage: (m) => assert.fail(m),
      createOutputChannel: () => ({ clear() {}, append() {}, appendLine() {}, show() {} }),
      createWebviewPanel() {
        const disposers = [];
        const panel = {
          posted: [],
          webview: { html: '', cspSource: 'vscode-webview:',
            postMessage: async (m) => { panel.posted.push(m); return true; } },
          onDidDispose: (f) => disposers.push(f),
          reveal() {},
          dispose: () => disposers.forEach((f) => f()),
        };
        panels.push(panel);
        return panel;
      },
      onDidChangeTextEditorSelection: (f) => listeners.selection.push(f),
    },
    workspace: {
      getConfiguration: () => ({ get: (key, otherwise) => otherwise }),
      onDidChangeTextDocument: (f) => listeners.change.push(f),
      onDidChangeConfiguration: (f) => listeners.settings.push(f),
    },
    commands: {
      registerCommand: (name, f) => { commands[name] = f; },
      executeCommand: (name, documentUri) => {
        assert.strictEqual(name, 'vscode.executeDocumentSymbolProvider');
        symbolRequests += 1;
        return server.connection.sendRequest(lsp.DocumentSymbolRequest.type,
          { textDocument: { uri: documentUri.toString() } });
      },
    },
  };
  class LanguageClient {
    async start() {
      await initialize(server, { window: { showDocument: { support: true } } });
    }
    sendRequest(method, params) {
      asked.push(params);
      return server.connection.sendRequest(method, params);
    }
    stop() { return stop(server); }
  }
  const Module = require('node:module');
  const load = Module._load;
  Module._load = function (request, ...rest) {
    if (request === 'vscode') return vscode;
    if (request === 'vscode-languageclient/node') return { LanguageClient };
    return load.call(this, request, ...rest);
  };
  t.after(() => { Module._load = load; });
  const extension = require(path.join(process.env.RDGEN_SOURCE_DIR, 'editors/vscode/extension.js'));

  await extension.activate({ subscriptions: [] });
  fs.writeFileSync(path.join(folder, 'g.txt'), grammar);
  await open(server, uri, grammar);
  await commands['rdgen.previewDiagram']();
  const [panel] = panels;
  assert.match(panel.webview.html, /<section class="rule" id="rule-3">\n<h2>term /);
  assert.deepStrictEqual(panel.posted, [{ target: 'rule-3' }]);
  // The page is kept apart, and not opened in the browser as well.
  const page = asked[0].arguments[0].path;
  assert.ok(!page.startsWith(folder), page);
  assert.deepStrictEqual(fs.readdirSync(folder), ['g.txt']);
  assert.deepStrictEqual(opened, []);

  const moves = [[at(0, 3), 'rule-0'], [at(1, 3), null], [at(4, 1), 'rule-5']];
  for (const [position, target] of moves) {
    panel.posted = [];
    vscode.window.activeTextEditor = editorAt(position.line, position.character);
    for (const f of listeners.selection) f({ textEditor: vscode.window.activeTextEditor });
    await server.connection.sendRequest(lsp.DocumentSymbolRequest.type, { textDocument: { uri } });
    assert.deepStrictEqual(panel.posted, target ? [{ target }] : [], JSON.stringify(position));
  }
  // One version of the text: its symbols were asked for once.
  assert.strictEqual(symbolRequests, 1);

  // A rule put first (one that /BackTrack finds swallowing its second
  // alternative): the page is drawn again, and the cursor, still on
  // `term`, is found in its new section.
  server.connection.sendNotification(lsp.DidChangeTextDocumentNotification.type, {
    textDocument: { uri, version: 2 },
    contentChanges: [{ range: { start: at(0, 0), end: at(0, 0) }, text: 'new = "q" | "q" "r" ;\n' }],
  });
  document.version = 2;
  vscode.window.activeTextEditor = editorAt(3, 3);
  panel.posted = [];
  for (const f of listeners.change) f({ document });
  while (!panel.webview.html.includes('<h2>new ') || panel.posted.length === 0)
    await new Promise((resolve) => setTimeout(resolve, 50));
  assert.deepStrictEqual(panel.posted, [{ target: 'rule-4' }]);

  // Settings of the grammar changed: the page is drawn in them.
  server.connection.sendNotification(lsp.DidChangeConfigurationNotification.type,
    { settings: { rdgen: { backTrack: true } } });
  const before = panel.webview.html;
  assert.doesNotMatch(before, /\[-Wswallowed-alternative\]/);
  for (const f of listeners.settings)
    f({ affectsConfiguration: (section, scope) => section === 'rdgen' && scope === document.uri });
  while (panel.webview.html === before) await new Promise((resolve) => setTimeout(resolve, 50));
  assert.match(panel.webview.html, /\[-Wswallowed-alternative\]/);

  panel.dispose();
  assert.ok(!fs.existsSync(path.dirname(page)), page);
  assert.strictEqual(await extension.deactivate(), 0);
});
