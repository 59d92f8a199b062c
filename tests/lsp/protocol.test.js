// Drives `rdgen --lsp` with the protocol library that VS Code's own client
// is built on: the lifecycle, every request the server offers, incremental
// changes, cancellation, and messages that are no messages.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert');
const { spawn, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const url = require('node:url');
const rpc = require('vscode-jsonrpc/node');
const lsp = require('vscode-languageserver-protocol');
const { start, initialize, open, stop, track } = require('./client.js');

const rdgen = process.env.RDGEN;
const examples = path.join(process.env.RDGEN_SOURCE_DIR, 'examples');
const brokenUri = 'file:///grammars/broken.txt';
const broken = fs.readFileSync(path.join(examples, 'broken.txt'), 'utf8');

const at = (line, character) => ({ line, character });
const doc = (uri) => ({ textDocument: { uri } });

test('lifecycle, diagnostics and navigation on the broken example', async () => {
  const server = start();
  const init = await initialize(server,
    { textDocument: { publishDiagnostics: { relatedInformation: true } } });
  const caps = init.capabilities;
  assert.strictEqual(caps.positionEncoding, 'utf-16');
  assert.strictEqual(caps.textDocumentSync.change, lsp.TextDocumentSyncKind.Incremental);
  assert.strictEqual(init.serverInfo.name, 'rdgen');
  server.connection.sendNotification(lsp.InitializedNotification.type, {});

  const published = await open(server, brokenUri, broken);
  const codes = published.diagnostics.map((d) => d.code);
  // The checks of --check, by name, at their places.
  for (const code of ['nullable-loop', 'undefined', 'left-recursion',
    'stray-equals'])
    assert.ok(codes.includes(code), `${code} in ${codes}`);
  const left = published.diagnostics.find((d) => d.code === 'left-recursion');
  assert.deepStrictEqual(left.range, { start: at(6, 0), end: at(6, 10) });
  assert.strictEqual(left.severity, lsp.DiagnosticSeverity.Error);
  assert.strictEqual(left.relatedInformation[0].location.uri, brokenUri);
  assert.deepStrictEqual(left.relatedInformation[0].location.range.start, at(6, 13));
  const stray = published.diagnostics.find((d) => d.code === 'stray-equals');
  assert.match(stray.relatedInformation[0].message, /insert ";" here/);

  // The missing ";" on line 7 makes "term" on line 8 a call; the rule of
  // that FUNCTION is "TERM" on line 9.
  const definition = await server.connection.sendRequest(
    lsp.DefinitionRequest.type, { ...doc(brokenUri), position: at(6, 30) });
  assert.deepStrictEqual(definition.range, { start: at(8, 0), end: at(8, 4) });

  const references = await server.connection.sendRequest(
    lsp.ReferencesRequest.type,
    { ...doc(brokenUri), position: at(7, 1), context: { includeDeclaration: true } });
  assert.deepStrictEqual(references.map((r) => r.range.start),
    [at(6, 28), at(6, 35), at(7, 0), at(8, 0)]);

  const highlights = await server.connection.sendRequest(
    lsp.DocumentHighlightRequest.type, { ...doc(brokenUri), position: at(9, 2) });
  const { Read, Write } = lsp.DocumentHighlightKind;
  assert.deepStrictEqual(highlights.map((h) => [h.range.start, h.kind]),
    [[at(7, 13), Read], [at(7, 26), Read], [at(9, 0), Write], [at(9, 47), Read]]);

  const symbols = await server.connection.sendRequest(
    lsp.DocumentSymbolRequest.type, doc(brokenUri));
  assert.deepStrictEqual(symbols.map((s) => s.name),
    ['program', 'statement', 'expression', 'TERM', 'factor']);
  assert.deepStrictEqual(symbols[3].children, []);
  const workspace = await server.connection.sendRequest(
    lsp.WorkspaceSymbolRequest.type, { query: 'fact' });
  assert.deepStrictEqual(workspace.map((s) => s.name), ['factor']);

  const hover = await server.connection.sendRequest(
    lsp.HoverRequest.type, { ...doc(brokenUri), position: at(9, 2) });
  assert.strictEqual(hover.contents.kind, 'markdown');
  assert.match(hover.contents.value, /\*\*Factor%\*\* — rule `factor`/);
  assert.match(hover.contents.value, /Called by Expression%, Expression2%, Factor%\./);
  assert.match(hover.contents.value, /Needs at least one word\.\n\nStarts with (Number%|"\("|"-"), (Number%|"\("|"-"), (Number%|"\("|"-")\./);
  const nullable = await server.connection.sendRequest(
    lsp.HoverRequest.type, { ...doc(brokenUri), position: at(1, 16) });
  assert.match(nullable.contents.value, /\*\*Statement%\*\*[^]*Can succeed on no input\./);
  assert.match(hover.contents.value, /```basic\nFUNCTION Factor%\(\)\n/);
  const host = await server.connection.sendRequest(
    lsp.HoverRequest.type, { ...doc(brokenUri), position: at(8, 14) });
  assert.match(host.contents.value, /\*\*Number%\*\* — host FUNCTION/);
  const nothing = await server.connection.sendRequest(
    lsp.HoverRequest.type, { ...doc(brokenUri), position: at(0, 3) });
  assert.strictEqual(nothing, null);

  assert.strictEqual(await stop(server), 0);
});

test('incremental changes, settings and UTF-8 positions', async () => {
  const server = start();
  const init = await initialize(server, {
    general: { positionEncodings: ['utf-8', 'utf-16'] },
    workspace: { configuration: true },
  });
  assert.strictEqual(init.capabilities.positionEncoding, 'utf-8');
  const uri = 'file:///grammars/seq.txt';
  // "é" is two bytes in UTF-8; positions count them so.
  const first = await open(server, uri, "' é\nseq = item \"é\" item ;\n");
  assert.deepStrictEqual(first.diagnostics.map((d) => d.code), ['undefined']);

  // Replace the second "item" by "x", then append a rule for it.
  let changed = server.next('textDocument/publishDiagnostics', (p) => p.version === 2);
  server.connection.sendNotification(lsp.DidChangeTextDocumentNotification.type, {
    textDocument: { uri, version: 2 },
    contentChanges: [
      { range: { start: at(1, 16), end: at(1, 20) }, text: 'x' },
      { range: { start: at(2, 0), end: at(2, 0) }, text: 'x = "y" ;\nitem = "i" ;\n' },
    ],
  });
  assert.deepStrictEqual((await changed).diagnostics, []);
  const definition = await server.connection.sendRequest(
    lsp.DefinitionRequest.type, { ...doc(uri), position: at(1, 16) });
  assert.deepStrictEqual(definition.range, { start: at(2, 0), end: at(2, 1) });

  // A change without a range replaces the whole text.
  changed = server.next('textDocument/publishDiagnostics', (p) => p.version === 3);
  server.connection.sendNotification(lsp.DidChangeTextDocumentNotification.type, {
    textDocument: { uri, version: 3 }, contentChanges: [{ text: 'seq = seq "a" ;\n' }],
  });
  assert.deepStrictEqual((await changed).diagnostics.map((d) => d.code),
    ['left-recursion', 'no-base-case']);

  // With /BackTrack set for the document, the same grammar is checked so.
  server.setSettings({ backTrack: true, startRules: ['nothing'] });
  changed = server.next('textDocument/publishDiagnostics',
    (p) => p.diagnostics.some((d) => /nothing/.test(d.message)));
  server.connection.sendNotification(lsp.DidChangeConfigurationNotification.type,
    { settings: {} });
  const withStart = await changed;
  assert.strictEqual(withStart.diagnostics.find((d) => /nothing/.test(d.message)).severity,
    lsp.DiagnosticSeverity.Error);
  assert.strictEqual(await stop(server), 0);
});

// The text with a WorkspaceEdit's edits to `uri` made (line ends LF).
function applyEdit(text, edit, uri) {
  const starts = [0];
  for (let i = 0; i < text.length; ++i) if (text[i] === '\n') starts.push(i + 1);
  const offset = (p) => starts[p.line] + p.character;
  const edits = [...edit.changes[uri]].sort((a, b) =>
    offset(b.range.start) - offset(a.range.start));
  for (const e of edits)
    text = text.slice(0, offset(e.range.start)) + e.newText + text.slice(offset(e.range.end));
  return text;
}

test('quick fixes, each checked by the checks on its result', async () => {
  const cases = [
    ['the ";" that a stray "=" shows missing',
      'a = "x" b\nb = "y" ;\n', {}, 'Insert ";"', 'a = "x" b ;\nb = "y" ;\n'],
    ['the ";" of the last rule',
      'a = "x" b ;\nb = "y"', {}, 'Insert ";"', 'a = "x" b ;\nb = "y" ;'],
    // The rules before it hold errors of their own, which the fix keeps.
    ['the ";" of the last rule after two left recursions',
      'e = e "+" t | t ;\nf = f "-" t | t ;\nt = "x"\n', {}, 'Insert ";"',
      'e = e "+" t | t ;\nf = f "-" t | t ;\nt = "x" ;\n'],
    ['the ";" of the last rule, before its comment',
      'a = "x" b ;\nb = "y" \' end\n', {}, 'Insert ";"', 'a = "x" b ;\nb = "y" ; \' end\n'],
    ['direct left recursion as a loop',
      'e = e "+" t | e "-" t | t ;\nt = "n" ;\n', {},
      'Rewrite the left recursion as a loop: `e = t ( "+" t | "-" t )* ;`',
      'e = t ( "+" t | "-" t )* ;\nt = "n" ;\n'],
    ['a list by hand as the shorthand',
      'xs = x | x "," xs ;\nx = "n" ;\n', {}, 'Write the list with "%": `xs = x% ;`',
      'xs = x% ;\nx = "n" ;\n'],
    ['the longer alternative first under /BackTrack',
      'st = "if" c | "if" c "else" st ;\nc = "c" ;\n', { backTrack: true },
      'Move alternative 2 before alternative 1: `st = "if" c "else" st | "if" c ;`',
      'st = "if" c "else" st | "if" c ;\nc = "c" ;\n'],
    ['a FUNCTION that is a BASIC keyword renamed',
      'go = print ;\nprint = "p" ;\n', {}, "Rename 'print' to 'print_rule'",
      'go = print_rule ;\nprint_rule = "p" ;\n'],
    // No loop mends a rule that only calls itself: nothing is offered.
    ['no fix without a way out', 'e = e "+" "n" ;\n', {}, null, null],
  ];
  for (const [name, text, settings, title, fixed] of cases) {
    const server = start();
    server.setSettings(settings);
    await initialize(server, { workspace: { configuration: true } });
    const uri = 'file:///grammars/fix.txt';
    await open(server, uri, text);
    // The document's settings come in answer to the server's question.
    if (settings.backTrack)
      await server.next('textDocument/publishDiagnostics', (p) => p.uri === uri &&
        p.diagnostics.some((d) => d.code === 'swallowed-alternative'));
    const actions = await server.connection.sendRequest(lsp.CodeActionRequest.type, {
      ...doc(uri), range: { start: at(0, 0), end: at(9, 0) }, context: { diagnostics: [] },
    });
    if (title === null) {
      assert.deepStrictEqual(actions, [], name);
    } else {
      const action = actions.find((a) => a.title === title);
      assert.ok(action, `${name}: ${actions.map((a) => a.title)}`);
      assert.strictEqual(action.kind, 'quickfix');
      assert.strictEqual(applyEdit(text, action.edit, uri), fixed, name);
    }
    assert.strictEqual(await stop(server), 0);
  }
});

test("the search's disagreements follow the checks, with their fix", async () => {
  const server = start();
  // A wait that the search answers within on any build, the sanitizers'
  // included: one publication holds its finding and the checks'.
  await initialize(server, {}, { searchWait: 60000 });
  const uri = 'file:///grammars/list.txt';
  const text = 'xs = x | x "," xs ;\nx = "n" ;\n';
  const first = await open(server, uri, text);
  assert.deepStrictEqual(first.diagnostics.map((d) => d.code).sort(),
    ['first-conflict', 'recogniser-rejects']);
  const rejects = first.diagnostics.find((d) => d.code === 'recogniser-rejects');
  assert.match(rejects.message, /the recogniser rejects `n , n`, which the grammar derives/);
  // The notes without a place: the derivation, the replay and the way out.
  assert.match(rejects.message, /replay: printf .* \| rdgen --try '\/grammars\/list\.txt' --words/);
  assert.match(rejects.message, /rewritten as `xs = x% ;`/);
  const actions = await server.connection.sendRequest(lsp.CodeActionRequest.type, {
    ...doc(uri), range: { start: at(0, 0), end: at(1, 0) }, context: { diagnostics: [] } });
  assert.deepStrictEqual(actions.map((a) => [a.title, a.diagnostics.map((d) => d.code)]),
    [['Write the list with "%": `xs = x% ;`', ['recogniser-rejects', 'first-conflict']]]);
  assert.strictEqual(await stop(server), 0);
});

// The CPU time the process has taken, in clock ticks.
const cpuTicks = (pid) => {
  const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return Number(fields[11]) + Number(fields[12]);
};

// A grammar whose recogniser calls each rule twice at one word: its search
// ends within its steps and says so; an edit undone and an edit that
// changes nothing keep its findings without searching again, and the open
// document then costs no CPU.
test('a searched document is not searched again while it stays the same', async () => {
  const server = start();
  // The checks are published without waiting for the search, so that its
  // note follows them however fast the search is.
  await initialize(server, {}, { searchWait: 0 });
  const uri = 'file:///grammars/chain.txt';
  let text = '';
  for (let k = 0; k < 20; ++k) text += `r${k} = r${k + 1} "b0" | r${k + 1} "b1" ;\n`;
  text += 'r20 = "z" ;\n';
  // The search's one note of the inputs it cut short.
  const cutShort = (p) => p.diagnostics.some(
    (d) => /^the search cut \d+ inputs short at 100000 steps each/.test(d.message));
  const searched = server.next('textDocument/publishDiagnostics', cutShort);
  const first = await open(server, uri, text);
  assert.ok(first.diagnostics.some((d) => d.code === 'repeated-call'));
  assert.ok(!cutShort(first));
  await searched;
  const change = (version, range, newText) => server.connection.sendNotification(
    lsp.DidChangeTextDocumentNotification.type,
    { textDocument: { uri, version }, contentChanges: [{ range, text: newText }] });
  const end = { start: at(21, 0), end: at(21, 0) };
  // Past the size the editor searches, then back.
  const comment = `' ${'x'.repeat(70000)}\n`;
  const undone = server.next('textDocument/publishDiagnostics', (p) => p.version === 3);
  change(2, end, comment);
  change(3, { start: at(21, 0), end: at(22, 0) }, '');
  assert.ok(cutShort(await undone));
  const same = server.next('textDocument/publishDiagnostics', (p) => p.version === 4);
  change(4, { start: at(0, 0), end: at(0, 2) }, 'r0');
  assert.ok(cutShort(await same));
  const before = cpuTicks(server.child.pid);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.ok(cpuTicks(server.child.pid) - before < 10, 'the idle server took CPU');
  // Closed and opened again as it was: its first publication holds the
  // search's note, with no search between.
  const cleared = server.next('textDocument/publishDiagnostics',
    (p) => p.uri === uri && p.diagnostics.length === 0);
  server.connection.sendNotification(lsp.DidCloseTextDocumentNotification.type,
    { textDocument: { uri } });
  await cleared;
  assert.ok(cutShort(await open(server, uri, text)));
  assert.strictEqual(await stop(server), 0);
});

// The replay it publishes is a shell command that, run as it stands,
// shows the disagreement again and runs nothing else, whatever the entry
// rule and the file are named.
test('the published replay runs in the shell as it stands', async () => {
  const server = start();
  await initialize(server, { workspace: { configuration: true } });
  const injection = '`touch$IFS$HOME/PWNED`';
  server.setSettings({ startRules: [injection] });
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'rdgen-replay-'));
  try {
    // A Windows file name holds no control character: the Windows build
    // (RDGEN_TARGET=windows) gets one without the tab.
    const file = path.join(dir, process.env.RDGEN_TARGET === 'windows'
      ? "it's $x .txt" : "it's $x\t.txt");
    const text = `first = "z" ;\n${injection} = "a" "b" | "a" ;\n`;
    fs.writeFileSync(file, text);
    const uri = url.pathToFileURL(file).href;
    const searched = server.next('textDocument/publishDiagnostics',
      (p) => p.diagnostics.some((d) => d.code === 'recogniser-rejects'));
    await open(server, uri, text);
    const rejects = (await searched).diagnostics.find((d) => d.code === 'recogniser-rejects');
    const replay = rejects.message.split('\n').find((line) => line.startsWith('replay: '));
    assert.ok(replay, rejects.message);
    const command = replay.slice('replay: '.length);
    const run = spawnSync('bash', ['-c', `rdgen() { "$RDGEN" "$@"; }\n${command}`],
      { cwd: dir, env: { ...process.env, HOME: dir }, encoding: 'utf8' });
    assert.match(run.stderr, /\[-Wrecogniser-rejects\]/, command);
    assert.ok(!fs.existsSync(path.join(dir, 'PWNED')), command);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  assert.strictEqual(await stop(server), 0);
});

test('while the reading stops, the rules read before it still answer', async () => {
  const server = start();
  await initialize(server, { textDocument: { publishDiagnostics: { relatedInformation: true } } });
  // The last rule is being typed: its ";" is missing.
  const uri = 'file:///grammars/typing.txt';
  const text = 'a = b d ;\nb = "x" ;\nd = "y" ;\nc = b\n';
  const published = await open(server, uri, text);
  // As --check: the stop alone, not the rules after it as missing.
  assert.deepStrictEqual(published.diagnostics.map((d) =>
    [d.range.start, d.message, d.relatedInformation.map((r) => r.message)]),
  [[at(3, 0), 'Missing ";"', ["the rule runs to the end of the file: insert ';' here"]]]);
  const request = (type, params) => server.connection.sendRequest(type, { ...doc(uri), ...params });

  const hover = async (position) => (await request(lsp.HoverRequest.type, { position })).contents.value;
  // "c" is called after the stop, and its own rule is not read yet.
  assert.match(await hover(at(0, 4)), /The reading stops at 4:1 \(Missing ";"\): what follows knows only the rules before it\.\n\n[^]*Called by a% before the stop\./);
  assert.match(await hover(at(0, 0)), /Called by no FUNCTION before the stop\./);
  const unread = await hover(at(3, 0));
  assert.match(unread, /no rule of that name is read: the reading stops at 4:1 \(Missing ";"\) before any/);
  assert.doesNotMatch(unread, /host FUNCTION/);
  assert.deepStrictEqual((await request(lsp.DefinitionRequest.type, { position: at(3, 4) })).range.start, at(1, 0));
  assert.deepStrictEqual((await request(lsp.ReferencesRequest.type,
    { position: at(1, 0), context: { includeDeclaration: true } })).map((r) => r.range.start),
  [at(0, 4), at(1, 0), at(3, 4)]);
  assert.deepStrictEqual((await request(lsp.DocumentSymbolRequest.type, {})).map((s) => s.name), ['a', 'b', 'd']);
  const [item] = await request(lsp.CallHierarchyPrepareRequest.type, { position: at(0, 0) });
  assert.deepStrictEqual((await server.connection.sendRequest(lsp.CallHierarchyOutgoingCallsRequest.type,
    { item })).map((c) => c.to.name), ['b%', 'd%']);
  const tokens = (await request(lsp.SemanticTokensRequest.type, {})).data;
  // The last line: "c" defines a rule not read yet, "b" calls one read.
  assert.deepStrictEqual(tokens.slice(-15), [1, 0, 1, 0, 1, 0, 2, 1, 5, 0, 0, 2, 1, 0, 0]);

  // Rename renames the names after the stop by the text's tokens, and
  // waits where that is not safe.
  const quote = 'file:///grammars/quote.txt';
  const quoted = 'a = b ;\nb = "x" ;\nc = b "y ;\nd = a ;\n';
  await open(server, quote, quoted);
  for (const [where, position, name, expected] of [
    [uri, at(0, 4), 'bb', 'a = bb d ;\nbb = "x" ;\nd = "y" ;\nc = bb\n'],
    [uri, at(0, 4), 'c', /renaming to 'c' now could clash with 'c' at 4:1, which no check sees while the reading stops at 4:1/],
    // The rules read before the stop are checked by themselves.
    [uri, at(0, 4), 'D', /would give d%: FUNCTION d% is defined twice/],
    [uri, at(3, 0), 'e', /'c' has no rule to rename yet: the reading stops at 4:1 \(Missing ";"\) before any rule of that name/],
    // An open quote: the "a" in the terminal that runs on may be a call.
    [quote, at(0, 0), 'z', /renaming 'a' now would leave 'a' at 4:5 as it is: the reading stops at /],
    [quote, at(0, 4), 'z', 'a = z ;\nz = "x" ;\nc = z "y ;\nd = a ;\n'],
  ]) {
    const renaming = server.connection.sendRequest(lsp.RenameRequest.type,
      { textDocument: { uri: where }, position, newName: name });
    if (typeof expected === 'string')
      assert.strictEqual(applyEdit(where === uri ? text : quoted, await renaming, where), expected);
    else
      await assert.rejects(renaming, (e) => { assert.match(e.message, expected); return true; });
  }
  assert.strictEqual(await stop(server), 0);
});

test('rename, completion, semantic tokens and folding', async () => {
  const server = start();
  await initialize(server);
  const uri = 'file:///grammars/sum.txt';
  const text = "' sums\nsum = term ( \"+\" term )* ;\nterm = number {Count = Count + 1\n} ;\n";
  await open(server, uri, text);
  const rename = (position, newName) => server.connection.sendRequest(
    lsp.RenameRequest.type, { ...doc(uri), position, newName });

  const prepared = await server.connection.sendRequest(
    lsp.PrepareRenameRequest.type, { ...doc(uri), position: at(2, 1) });
  assert.deepStrictEqual(prepared, { range: { start: at(2, 0), end: at(2, 4) }, placeholder: 'term' });
  const renamed = await rename(at(1, 7), 'addend');
  assert.strictEqual(applyEdit(text, renamed, uri),
    text.replaceAll('term', 'addend'));
  // Each refusal says why the new FUNCTION name does not do.
  // A name too long for a text of the emitted code would leave every mode
  // refusing the grammar.
  for (const [name, why] of [['Sum', /duplicate|same name|Sum%/], ['print', /BASIC keyword PRINT/],
    ['word', /Word%/], ['a b', /not a name/],
    ['t'.repeat(40000), /^'t{40}…' is too long: a name holds at most 32750 bytes$/],
    ['t'.repeat(32740), /would stop every mode: Error 15: string too long/]])
    await assert.rejects(rename(at(2, 0), name), (e) => {
      assert.strictEqual(e.code, -32803);
      assert.match(e.message, why, name);
      return true;
    });
  await assert.rejects(rename(at(2, 8), 'digits'), /host FUNCTION/);
  // Names of a text's length each, used often enough, would make a grammar
  // larger than a document may be: refused before the text is made.
  const calls = 'file:///grammars/calls.txt';
  const callers = Array.from({ length: 30 }, (_, k) => `s${k} = ${'t '.repeat(70)};\n`);
  await open(server, calls, `${callers.join('')}t = "x" ;\n`);
  await assert.rejects(server.connection.sendRequest(lsp.RenameRequest.type, {
    ...doc(calls), position: at(30, 0), newName: 't'.repeat(32000) }),
  /would make the grammar 67234339 bytes, more than the 64 MiB a document may have/);

  const completion = await server.connection.sendRequest(
    lsp.CompletionRequest.type, { ...doc(uri), position: at(1, 6) });
  assert.deepStrictEqual(completion.items.map((i) => [i.label, i.kind]), [
    ['sum', lsp.CompletionItemKind.Function], ['term', lsp.CompletionItemKind.Function],
    ['number', lsp.CompletionItemKind.Interface], ['"+"', lsp.CompletionItemKind.Keyword]]);
  const inComment = await server.connection.sendRequest(
    lsp.CompletionRequest.type, { ...doc(uri), position: at(0, 3) });
  assert.deepStrictEqual(inComment, []);

  const tokens = await server.connection.sendRequest(
    lsp.SemanticTokensRequest.type, doc(uri));
  const legend = ['function', 'interface', 'string', 'macro', 'comment', 'operator', 'keyword'];
  const decoded = [];
  let line = 0;
  let character = 0;
  for (let i = 0; i < tokens.data.length; i += 5) {
    const [dl, dc, length, type, modifiers] = tokens.data.slice(i, i + 5);
    line += dl;
    character = dl ? dc : character + dc;
    decoded.push([line, character, text.split('\n')[line].substr(character, length),
      legend[type], modifiers]);
  }
  assert.deepStrictEqual(decoded, [
    [0, 0, "' sums", 'comment', 0],
    [1, 0, 'sum', 'function', 1], [1, 4, '=', 'operator', 0],
    [1, 6, 'term', 'function', 0], [1, 11, '(', 'operator', 0],
    [1, 13, '"+"', 'string', 0], [1, 17, 'term', 'function', 0],
    [1, 22, ')', 'operator', 0], [1, 23, '*', 'operator', 0],
    [1, 25, ';', 'operator', 0],
    [2, 0, 'term', 'function', 1], [2, 5, '=', 'operator', 0],
    [2, 7, 'number', 'interface', 0],
    // The action spans two lines: one token on each.
    [2, 14, '{Count = Count + 1', 'macro', 0], [3, 0, '}', 'macro', 0],
    [3, 2, ';', 'operator', 0],
  ]);

  const folds = await server.connection.sendRequest(
    lsp.FoldingRangeRequest.type, doc(uri));
  assert.deepStrictEqual(folds.map((f) => [f.startLine, f.endLine]), [[2, 3], [2, 3]]);
  assert.strictEqual(await stop(server), 0);
});

test('the commands run --try, --diagram and the translation', async () => {
  const server = start();
  await initialize(server);
  const expr = fs.readFileSync(path.join(examples, 'expr.txt'), 'utf8');
  const folder = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'rdgen-lsp-'));
  const uri = `file://${folder}/expr%20copy.txt`;
  await open(server, uri, expr);
  const run = (command, argument) => server.connection.sendRequest(
    lsp.ExecuteCommandRequest.type, { command, arguments: [{ uri, ...argument }] });

  // The translation of the open text is the example's golden output.
  const translated = await run('rdgen.translate', {});
  assert.strictEqual(translated.status, 0);
  assert.strictEqual(translated.output,
    fs.readFileSync(path.join(examples, 'expr.bas'), 'latin1'));

  const accepted = await run('rdgen.try', { sample: 'a * ( b + 2 )', tree: true });
  assert.strictEqual(accepted.accepted, true);
  assert.match(accepted.output, /accepted 7 words as Expression%/);
  assert.match(accepted.output, /Primary% a/);
  const rejected = await run('rdgen.try', { sample: '( a', start: 'expression' });
  assert.strictEqual(rejected.accepted, false);
  assert.match(rejected.errors, /expected one of .* but got the end of the input/);
  // The messages name the document, not the server's copy of it.
  assert.match(rejected.errors, new RegExp(`${folder}/expr copy\\.txt:\\d+:\\d+: note`));

  // A sample file is read by --try itself and named as it is.
  fs.writeFileSync(`${folder}/sample.txt`, 'f ( x , 1 )\n');
  const fromFile = await run('rdgen.try', { samplePath: `${folder}/sample.txt` });
  assert.strictEqual(fromFile.accepted, true);
  assert.match(fromFile.output, new RegExp(`^${folder}/sample\\.txt: accepted 6 words`));

  const page = await run('rdgen.diagram', {});
  assert.strictEqual(page.path, `${folder}/expr copy.html`);
  assert.match(fs.readFileSync(page.path, 'utf8'), /<svg/);

  await assert.rejects(run('rdgen.nothing', {}), /no command/);
  await assert.rejects(server.connection.sendRequest(lsp.ExecuteCommandRequest.type,
    { command: 'rdgen.try', arguments: [{ uri: 'file:///closed.txt', sample: '' }] }),
  /no open document/);
  fs.rmSync(folder, { recursive: true });
  assert.strictEqual(await stop(server), 0);
});

// Hover translates a rule's text alone; each FUNCTION it shows, a rule's
// or a group's, is that FUNCTION of the whole grammar's translation.
test('hover shows each FUNCTION as the translation writes it', async () => {
  const grammars = [path.join(examples, 'expr.txt'),
    path.join(process.env.RDGEN_SOURCE_DIR, 'tests/grammars/json.txt')];
  for (const settings of [{}, { backTrack: true }]) {
    const server = start();
    await initialize(server, {}, { ...settings, searchBudget: 0 });
    for (const file of grammars) {
      const uri = url.pathToFileURL(file).href;
      await open(server, uri, fs.readFileSync(file, 'latin1'));
      const { output } = await server.connection.sendRequest(lsp.ExecuteCommandRequest.type,
        { command: 'rdgen.translate', arguments: [{ uri }] });
      const blocks = new Map(output.replace(/\r/g, '').split('\n\n')
        .map((b) => [b.split('\n')[0], `${b}\n`]));
      const symbols = await server.connection.sendRequest(lsp.DocumentSymbolRequest.type,
        { textDocument: { uri } });
      // The FUNCTION a hover is about is the one it names first (a group
      // made by "%" has no "(" of its own: there hover names the call).
      const shown = new Set();
      for (const f of symbols.flatMap((s) => [s, ...s.children])) {
        const hover = await server.connection.sendRequest(lsp.HoverRequest.type,
          { textDocument: { uri }, position: f.selectionRange.start });
        const name = hover.contents.value.match(/^\*\*(\S+%)\*\*/)[1];
        const basic = hover.contents.value.match(/```basic\n([^]*?)```/)[1];
        assert.strictEqual(basic, blocks.get(`FUNCTION ${name}()`),
          `${path.basename(file)} ${name} ${JSON.stringify(settings)}`);
        shown.add(name);
      }
      assert.ok([...shown].some((name) => /\d%$/.test(name)), `${file}: groups shown`);
    }
    assert.strictEqual(await stop(server), 0);
  }
});

// The page marks what the document's diagnostics hold: it is drawn in the
// document's settings, byte for byte the page of --diagram with the same
// options and the grammar named by its path (which a finding's replay
// names, so that it runs from any folder).
test('rdgen.diagram draws in the document\'s settings', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rdgen-diagram-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  fs.writeFileSync(path.join(folder, 'g.txt'),
    'st = "if" c | "if" c "else" st ;\nc = "c" ;\n');
  const cases = [
    [{}, [], ['first-conflict', 'recogniser-accepts', 'recogniser-rejects']],
    [{ backTrack: true }, ['/BackTrack'], ['recogniser-rejects', 'swallowed-alternative']],
    [{ startRules: ['c'] }, ['--start', 'c'], ['first-conflict', 'unreachable-rule']],
    [{ searchBudget: 0 }, ['--search-budget', '0'], ['first-conflict']],
  ];
  for (const [settings, options, marked] of cases) {
    const name = JSON.stringify(settings);
    const server = start();
    await initialize(server, {}, settings);
    const uri = `file://${folder}/g.txt`;
    await open(server, uri, fs.readFileSync(path.join(folder, 'g.txt'), 'utf8'));
    const answer = await server.connection.sendRequest(lsp.ExecuteCommandRequest.type,
      { command: 'rdgen.diagram', arguments: [{ uri, path: path.join(folder, 'server.html') }] });
    assert.strictEqual(answer.status, 0, `${name}: ${answer.errors}`);
    assert.strictEqual(await stop(server), 0);
    const page = fs.readFileSync(path.join(folder, 'server.html'), 'utf8');
    const checks = [...new Set([...page.matchAll(/\[-W([a-z-]+)\]/g)].map((m) => m[1]))];
    assert.deepStrictEqual(checks.sort(), marked, name);
    const cli = spawnSync(rdgen,
      ['--diagram', path.join(folder, 'g.txt'), ...options, '-o', path.join(folder, 'cli.html')],
      { encoding: 'utf8' });
    assert.strictEqual(cli.status, 0, cli.stderr);
    assert.strictEqual(page, fs.readFileSync(path.join(folder, 'cli.html'), 'utf8'), name);
  }

  // An entry rule the grammar lacks is refused as --diagram refuses it.
  const server = start();
  await initialize(server, {}, { startRules: ['nothing'] });
  const uri = `file://${folder}/g.txt`;
  await open(server, uri, fs.readFileSync(path.join(folder, 'g.txt'), 'utf8'));
  const refused = await server.connection.sendRequest(lsp.ExecuteCommandRequest.type,
    { command: 'rdgen.diagram', arguments: [{ uri, path: path.join(folder, 'refused.html') }] });
  assert.strictEqual(refused.status, 2);
  assert.match(refused.errors, /^rdgen: error: --start nothing: no rule of that name\nusage: rdgen --diagram/);
  assert.ok(!fs.existsSync(path.join(folder, 'refused.html')));
  assert.strictEqual(await stop(server), 0);
});

test('the commands read and write only the files their arguments name', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rdgen-files-'));
  const temporary = path.join(folder, 'tmp');
  fs.mkdirSync(temporary);
  // The server runs in a folder of its own: a command writes nothing there.
  const cwd = path.join(folder, 'cwd');
  fs.mkdirSync(cwd);
  const server = start({ cwd, env: { ...process.env, TMPDIR: temporary } });
  t.after(() => server.child.kill());
  await initialize(server);
  const expr = fs.readFileSync(path.join(examples, 'expr.txt'), 'utf8');
  const run = (uri, command, argument) => server.connection.sendRequest(
    lsp.ExecuteCommandRequest.type, { command, arguments: [{ uri, ...argument }] });

  // Documents named like the files a run once kept beside its copy of the
  // grammar run on their own text.
  for (const name of ['sample', 'output']) {
    const uri = `file://${folder}/${name}`;
    await open(server, uri, expr);
    const accepted = await run(uri, 'rdgen.try', { sample: 'a + 1' });
    assert.strictEqual(accepted.accepted, true, name);
    assert.match(accepted.output, /^<sample>: accepted 3 words as Expression%/);
    const translated = await run(uri, 'rdgen.translate', {});
    assert.strictEqual(translated.output,
      fs.readFileSync(path.join(examples, 'expr.bas'), 'latin1'), name);
  }

  const uri = `file://${folder}/expr.txt`;
  fs.writeFileSync(path.join(folder, 'expr.txt'), expr);
  await open(server, uri, expr);
  // The server's own input, a FIFO that no one writes, a device that never
  // ends: each refused at once, and the server goes on.
  // The Windows build has no such devices: it is held to standard input.
  const windows = process.env.RDGEN_TARGET === 'windows';
  const fifo = path.join(folder, 'fifo');
  if (!windows) spawnSync('mkfifo', [fifo]);
  for (const samplePath of windows ? ['-'] : ['-', '/dev/stdin', fifo, '/dev/zero', folder]) {
    const refused = await run(uri, 'rdgen.try', { samplePath });
    assert.strictEqual(refused.status, 2, samplePath);
    assert.strictEqual(refused.accepted, false, samplePath);
    assert.match(refused.errors, new RegExp(`opening sample file "${samplePath}"`));
    assert.match(refused.errors, samplePath === folder ? /Is a directory/ : /regular file/);
  }
  // A page goes only to a regular file: never into the messages.
  for (const page of windows ? ['-', path.join(folder, 'expr.txt')]
    : ['-', '/dev/stdout', '/dev/fd/1', path.join(folder, 'expr.txt')]) {
    const refused = await run(uri, 'rdgen.diagram', { path: page });
    assert.strictEqual(refused.status, 2, page);
    assert.match(refused.errors, new RegExp(`opening page file "${page}"`));
  }
  assert.strictEqual(fs.readFileSync(path.join(folder, 'expr.txt'), 'utf8'), expr);
  // A document that is no file has no folder for its page.
  await open(server, 'untitled:Untitled-1', expr);
  await assert.rejects(run('untitled:Untitled-1', 'rdgen.diagram', {}), /needs a "path"/);
  const page = await run('untitled:Untitled-1', 'rdgen.diagram',
    { path: path.join(folder, 'untitled.html') });
  assert.strictEqual(page.status, 0);
  assert.match(fs.readFileSync(page.path, 'utf8'), /<svg/);
  assert.strictEqual((await run(uri, 'rdgen.diagram', {})).path, path.join(folder, 'expr.html'));
  assert.strictEqual((await run(uri, 'rdgen.translate', {})).status, 0);

  // After the commands an ending signal still ends the server, and no
  // copy of a document or sample is left behind.
  await run(uri, 'rdgen.try', { sample: 'a' });
  server.child.kill('SIGTERM');
  assert.strictEqual(await server.signalled, 'SIGTERM');
  server.connection.dispose();
  // Wine keeps a folder of its own in TMPDIR; rdgen.exe leaves nothing.
  assert.deepStrictEqual(fs.readdirSync(temporary).filter((n) => !(windows && n.startsWith('wine-'))), []);
  assert.deepStrictEqual(fs.readdirSync(cwd), []);
  fs.rmSync(folder, { recursive: true });
});

// A raw server: bytes that no client library would send are written to it
// as they stand, and its answers are read with the library's own reader.
function startRaw() {
  const child = track(spawn(rdgen, ['--lsp'], { stdio: ['pipe', 'pipe', 'inherit'] }));
  const reader = new rpc.StreamMessageReader(child.stdout);
  const messages = [];
  let wake = () => {};
  reader.listen((m) => { messages.push(m); wake(); });
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  const until = async (match) => {
    for (;;) {
      const found = messages.find(match);
      if (found) return found;
      await new Promise((resolve) => { wake = resolve; });
    }
  };
  return {
    child, exited, reader,
    write(bytes) { child.stdin.write(bytes); },
    response: (id) => until((m) => m.id === id && !m.method),
    logged: (pattern) => until((m) => m.method === 'window/logMessage' &&
      pattern.test(m.params.message)),
  };
}

const frame = (o) => {
  const body = Buffer.from(JSON.stringify({ jsonrpc: '2.0', ...o }));
  return Buffer.concat([Buffer.from(`Content-Length: ${body.length}\r\n\r\n`), body]);
};

// VS Code on Windows names a document by its drive, as file:///c%3A/...:
// the page goes beside it and the messages name it by its Windows path.
// Under wine the drive Z: is the root of the Unix file system.
test('a document named by its drive is written beside on Windows',
  { skip: process.env.RDGEN_TARGET !== 'windows' && 'a Windows build only' }, async () => {
  const server = start();
  await initialize(server);
  const folder = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'rdgen-lsp-é-'));
  const uri = `file:///z%3A${encodeURI(folder)}/expr%20copy.txt`;
  await open(server, uri, fs.readFileSync(path.join(examples, 'expr.txt'), 'utf8'));
  const run = (command, argument) => server.connection.sendRequest(
    lsp.ExecuteCommandRequest.type, { command, arguments: [{ uri, ...argument }] });
  const page = await run('rdgen.diagram', {});
  assert.strictEqual(page.path, `z:${folder}/expr copy.html`);
  assert.match(fs.readFileSync(`${folder}/expr copy.html`, 'utf8'), /<svg/);
  const rejected = await run('rdgen.try', { sample: '( a', start: 'expression' });
  assert.match(rejected.errors, new RegExp(`z:${folder}/expr copy\\.txt:\\d+:\\d+: note`));
  fs.rmSync(folder, { recursive: true });
  assert.strictEqual(await stop(server), 0);
});

test('bad messages, cancellation and requests out of turn', async () => {
  const server = startRaw();
  server.write(frame({ id: 1, method: 'textDocument/hover', params: {} }));
  assert.strictEqual((await server.response(1)).error.code, -32002);
  server.write(frame({ id: 2, method: 'initialize', params: { capabilities: {} } }));
  assert.ok((await server.response(2)).result.capabilities);

  // Each bad request gets its error; the server goes on.
  const cases = [
    [3, { method: 'rdgen/nothing', params: {} }, -32601],
    [4, { method: 'textDocument/hover',
      params: { ...doc('file:///closed.txt'), position: at(0, 0) } }, -32602],
    [5, { method: 'textDocument/definition', params: { position: 'here' } }, -32602],
    [6, { method: 'initialize', params: { capabilities: {} } }, -32600],
  ];
  for (const [id, message] of cases) server.write(frame({ id, ...message }));
  for (const [id, , code] of cases)
    assert.strictEqual((await server.response(id)).error.code, code, `request ${id}`);
  server.write(Buffer.from('Content-Length: 7\r\n\r\n{"bad":'));
  assert.strictEqual((await server.response(null)).error.code, -32700);

  // Headers that are no headers: the server says so and finds the next
  // message again.
  server.write('Content-Type: text/plain\r\n\r\n');
  await server.logged(/without Content-Length/);
  server.write('Content-Length: x\r\n\r\n');
  await server.logged(/not a number/);
  server.write('garbage' + 'Content-Length: 2\r\n\r\n{}');
  await server.logged(/no message before a header/);

  server.write(frame({ method: 'textDocument/didOpen', params: {
    textDocument: { uri: 'file:///g.txt', languageId: 'rdgen', version: 1, text: 'a = b ;\n' } } }));
  // A position outside the text is clamped to it; a request and its
  // cancellation in one write: the request is still queued when the
  // cancellation arrives.
  server.write(Buffer.concat([
    frame({ id: 20, method: 'textDocument/hover',
      params: { ...doc('file:///g.txt'), position: at(99, 99) } }),
    frame({ id: 21, method: 'textDocument/hover',
      params: { ...doc('file:///g.txt'), position: at(0, 4) } }),
    frame({ method: '$/cancelRequest', params: { id: 21 } }),
  ]));
  assert.strictEqual((await server.response(20)).result, null);
  assert.strictEqual((await server.response(21)).error.code, -32800);

  // Exit without shutdown: status 1.
  server.write(frame({ method: 'exit' }));
  assert.strictEqual(await server.exited, 1);
  server.reader.dispose();
});

test('a huge Content-Length is refused, its bytes skipped unkept', async () => {
  const server = startRaw();
  server.write('Content-Length: 99999999999\r\n\r\n{"jsonrpc":"2.0"}');
  await server.logged(/more than the 64 MiB/);
  server.child.stdin.end();
  // The input ends inside the skipped body: the server ends, status 1.
  assert.strictEqual(await server.exited, 1);
  server.reader.dispose();
});

test('a message nested too deep or of too many values is refused', async () => {
  const server = startRaw();
  const framed = (body) => Buffer.concat([
    Buffer.from(`Content-Length: ${Buffer.byteLength(body)}\r\n\r\n`), Buffer.from(body)]);
  server.write(frame({ id: 1, method: 'initialize', params: { capabilities: {} } }));
  await server.response(1);
  // 160,000 arrays deep took the stack of every walk of the value; a
  // million empty arrays took 50 times their bytes.
  const deep = '['.repeat(160000) + ']'.repeat(160000);
  const wide = `[${'[],'.repeat(1 << 20)}[]]`;
  server.write(framed(`{"jsonrpc":"2.0","id":2,"method":"textDocument/hover","params":${deep}}`));
  server.write(framed(`{"jsonrpc":"2.0","method":"textDocument/didOpen","params":${deep}}`));
  server.write(framed(`{"jsonrpc":"2.0","method":"textDocument/hover","params":${wide},"id":3}`));
  const tooDeep = await server.response(2);
  assert.strictEqual(tooDeep.error.code, -32600);
  assert.match(tooDeep.error.message, /nests arrays and objects more than 128 deep/);
  await server.logged(/skipped a textDocument\/didOpen notification that nests/);
  const tooMany = await server.response(3);
  assert.strictEqual(tooMany.error.code, -32600);
  assert.match(tooMany.error.message, /holds more than 1048576 JSON values/);
  // The stream stays in step: the next messages are answered.
  server.write(frame({ id: 4, method: 'shutdown' }));
  assert.strictEqual((await server.response(4)).result, null);
  server.write(frame({ method: 'exit' }));
  assert.strictEqual(await server.exited, 0);
  server.reader.dispose();
});

test('the dialect setting reaches hover and the translation', async () => {
  const server = start();
  server.setSettings({ dialect: 'qb' });
  await initialize(server, { workspace: { configuration: true } });
  const uri = 'file:///grammars/sum.txt';
  await open(server, uri, 'sum = term ( "+" term )* ;\nterm = "x" ;\n');
  const hover = await server.connection.sendRequest(
    lsp.HoverRequest.type, { ...doc(uri), position: at(0, 1) });
  assert.match(hover.contents.value, /\n {8}Sum% = 1\n {8}EXIT FUNCTION\n/);
  assert.doesNotMatch(hover.contents.value, /FUNCTION = 1/);
  const translated = await server.connection.sendRequest(
    lsp.ExecuteCommandRequest.type, { command: 'rdgen.translate', arguments: [{ uri }] });
  assert.match(translated.output, /\r\n {14}Sum2% = 1\r\n/);
  assert.strictEqual(await stop(server), 0);
});

test('exit during a search ends the server with its status', async () => {
  // A budget this large keeps the search of lua51.txt busy for seconds;
  // the server ends it instead of waiting for it.
  const lua = fs.readFileSync(path.join(process.env.RDGEN_SOURCE_DIR,
    'tests', 'grammars', 'lua51.txt'), 'utf8');
  for (const shutDown of [true, false]) {
    const server = start();
    await server.connection.sendRequest(lsp.InitializeRequest.type, {
      processId: process.pid, rootUri: null, capabilities: {},
      initializationOptions: { searchBudget: 100000000 },
    });
    await open(server, 'file:///grammars/lua51.txt', lua);
    if (shutDown) await server.connection.sendRequest(lsp.ShutdownRequest.type);
    server.connection.sendNotification(lsp.ExitNotification.type);
    assert.strictEqual(await server.exited, shutDown ? 0 : 1);
    server.connection.dispose();
  }
});

test('clients that show less than VS Code get what they can show', async () => {
  // A client that declares no related information gets the notes in the
  // message, and one that prefers plain text gets a hover without markup.
  const server = start();
  await initialize(server, {
    textDocument: {
      publishDiagnostics: { relatedInformation: false },
      hover: { contentFormat: ['plaintext', 'markdown'] },
    },
  });
  const published = await open(server, brokenUri, broken);
  const stray = published.diagnostics.find((d) => d.code === 'stray-equals');
  assert.strictEqual(stray.relatedInformation, undefined);
  assert.match(stray.message, /\n7:\d+: insert ";" here$/);
  const hover = await server.connection.sendRequest(
    lsp.HoverRequest.type, { ...doc(brokenUri), position: at(9, 2) });
  assert.strictEqual(hover.contents.kind, 'plaintext');
  assert.match(hover.contents.value, /^Factor% — rule 'factor'\n/);
  assert.doesNotMatch(hover.contents.value, /\*\*|```/);
  assert.match(hover.contents.value, /FUNCTION Factor%\(\)/);

  // Saving is no news to a server that reads the text it is sent.
  server.connection.sendNotification('textDocument/didSave', doc(brokenUri));
  // A cursor anywhere on the line of a finding gets its fixes.
  for (const character of [0, 5, 20]) {
    const actions = await server.connection.sendRequest(lsp.CodeActionRequest.type, {
      ...doc(brokenUri), range: { start: at(7, character), end: at(7, character) },
      context: { diagnostics: [] },
    });
    assert.ok(actions.some((a) => a.title === 'Insert ";"'),
      `column ${character}: ${actions.map((a) => a.title)}`);
  }
  assert.deepStrictEqual(server.received['window/logMessage'] || [], []);
  assert.strictEqual(await stop(server), 0);
});

test('hover escapes markdown; completion knows where it stands', async () => {
  const server = start();
  await initialize(server);
  const uri = 'file:///grammars/star.txt';
  const text = "' a list\nvalue-string = \"*\" value-s ;\n";
  await open(server, uri, text);
  const hover = await server.connection.sendRequest(
    lsp.HoverRequest.type, { ...doc(uri), position: at(1, 2) });
  assert.match(hover.contents.value, /Starts with "\\\*"\./);

  const complete = (line, character) => server.connection.sendRequest(
    lsp.CompletionRequest.type, { ...doc(uri), position: at(line, character) });
  const range = (line, from, to) => ({ start: at(line, from), end: at(line, to) });
  // At the end of a comment, nothing; a name replaces the whole name
  // typed, "-" included; after an opening quote, the terminals.
  assert.deepStrictEqual(await complete(0, 8), []);
  const names = await complete(1, 26);
  const rule = names.items.find((i) => i.label === 'value-string');
  assert.deepStrictEqual(rule.textEdit, { range: range(1, 19, 26), newText: 'value-string' });
  server.connection.sendNotification(lsp.DidChangeTextDocumentNotification.type, {
    textDocument: { uri, version: 2 },
    contentChanges: [{ range: range(1, 26, 26), text: ' "' }],
  });
  const terminals = await complete(1, 28);
  assert.deepStrictEqual(terminals.items.map((i) => [i.label, i.textEdit.range]),
    [['"*"', range(1, 27, 28)]]);
  assert.strictEqual(await stop(server), 0);
});

test('settings come and go, each change checked again', async () => {
  // A client that cannot answer workspace/configuration sends the settings;
  // a key it leaves out returns to its value from the start.
  const server = start();
  await initialize(server);
  const uri = 'file:///grammars/if.txt';
  const text = 'st = "if" c | "if" c "else" st ;\nc = "c" ;\n';
  const first = await open(server, uri, text);
  const swallowed = (p) => p.diagnostics.some((d) => d.code === 'swallowed-alternative');
  assert.ok(!swallowed(first));
  let changed = server.next('textDocument/publishDiagnostics', swallowed);
  server.connection.sendNotification(lsp.DidChangeConfigurationNotification.type,
    { settings: { rdgen: { backTrack: true } } });
  await changed;
  changed = server.next('textDocument/publishDiagnostics', (p) => !swallowed(p));
  server.connection.sendNotification(lsp.DidChangeConfigurationNotification.type,
    { settings: { rdgen: {} } });
  await changed;
  assert.strictEqual(await stop(server), 0);
});

test('a rename is refused only for what the new name brings', async () => {
  const server = start();
  await initialize(server);
  const uri = 'file:///grammars/hyphens.txt';
  const text = 'a = b-c d-e ;\nb-c = "x" ;\nd-e = "y" ;\n';
  await open(server, uri, text);
  const rename = (newName) => server.connection.sendRequest(
    lsp.RenameRequest.type, { ...doc(uri), position: at(1, 0), newName });
  assert.strictEqual(applyEdit(text, await rename('bc'), uri),
    text.replaceAll('b-c', 'bc'));
  await assert.rejects(rename('b-x'), /'B-x%'/);
  assert.strictEqual(await stop(server), 0);
});

test('call hierarchy, code lenses, and commands the client is shown', async () => {
  // The translation Show BASIC opens goes to the temporary folder: this
  // test's own, so that suites run side by side do not share the file.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'rdgen-lens-'));
  const server = start({ env: { ...process.env, TMPDIR: folder } });
  const shown = [];
  server.connection.onRequest('window/showDocument', (params) => {
    shown.push(params);
    return { success: true };
  });
  await initialize(server, { window: { showDocument: { support: true } } });
  const uri = `file://${folder}/expr.txt`;
  const expr = fs.readFileSync(path.join(examples, 'expr.txt'), 'utf8');
  fs.copyFileSync(path.join(examples, 'expr.sample'), `${folder}/expr.sample`);
  await open(server, uri, expr);
  const lines = expr.split('\n');
  const lineOf = (rule) => lines.findIndex((l) => l.startsWith(`${rule} `));

  // Who calls Term% and whom it calls, each with the places of the calls.
  const [item] = await server.connection.sendRequest(
    'textDocument/prepareCallHierarchy', { ...doc(uri), position: at(lineOf('term'), 1) });
  assert.strictEqual(item.name, 'Term%');
  const incoming = await server.connection.sendRequest('callHierarchy/incomingCalls', { item });
  assert.ok(incoming.length > 0);
  for (const call of incoming)
    for (const range of call.fromRanges)
      assert.strictEqual(lines[range.start.line].substr(range.start.character, 4), 'term',
        call.from.name);
  const outgoing = await server.connection.sendRequest('callHierarchy/outgoingCalls', { item });
  assert.ok(outgoing.some((c) => c.to.name === 'Factor%'), outgoing.map((c) => c.to.name));

  // A lens over each rule; its command shows what it answers.
  const lenses = await server.connection.sendRequest(lsp.CodeLensRequest.type, doc(uri));
  const over = (rule) => lenses.filter((l) => l.range.start.line === lineOf(rule))
    .map((l) => l.command);
  const [tryIt, showBasic] = over('expression');
  assert.deepStrictEqual([tryIt.title, showBasic.title], ['Try on sample', 'Show BASIC']);
  const message = server.next('window/showMessage');
  const tried = await server.connection.sendRequest(lsp.ExecuteCommandRequest.type, tryIt);
  assert.strictEqual(tried.accepted, true);
  assert.match((await message).message, /expr\.sample: accepted \d+ words/);
  await server.connection.sendRequest(lsp.ExecuteCommandRequest.type, showBasic);
  const basic = shown.at(-1);
  // Under wine the Windows build writes into wine's own temporary folder,
  // which its file URI names as Windows sees it.
  if (process.env.RDGEN_TARGET === 'windows') {
    assert.match(basic.uri, /rdgen-expr\.bas$/);
    fs.rmSync(folder, { recursive: true });
    assert.strictEqual(await stop(server), 0);
    return;
  }
  assert.strictEqual(path.dirname(url.fileURLToPath(basic.uri)), folder);
  const bas = fs.readFileSync(url.fileURLToPath(basic.uri), 'latin1');
  assert.match(bas.split('\n')[basic.selection.start.line], /^FUNCTION Expression%\(\)/);
  // The diagram's page is opened where it was written.
  const page = await server.connection.sendRequest(lsp.ExecuteCommandRequest.type,
    { command: 'rdgen.diagram', arguments: [{ uri }] });
  assert.deepStrictEqual(shown.at(-1), { uri: url.pathToFileURL(page.path).href,
    takeFocus: true, external: true });
  // A preview that shows the page itself asks that it not be opened.
  const opened = shown.length;
  const previewed = await server.connection.sendRequest(lsp.ExecuteCommandRequest.type,
    { command: 'rdgen.diagram', arguments: [{ uri, path: path.join(folder, 'preview.html'), show: false }] });
  assert.strictEqual(previewed.status, 0);
  // The server asks before it answers: no request came.
  assert.strictEqual(shown.length, opened);
  fs.rmSync(folder, { recursive: true });
  assert.strictEqual(await stop(server), 0);
});

test('a change whose search answers within the wait is published once', async () => {
  const server = start();
  // The default wait is 50 ms, which a build under the sanitizers can miss.
  await initialize(server, {}, { searchWait: 60000 });
  const uri = 'file:///grammars/once.txt';
  const text = 'xs = x | x "," xs ;\nx = "n" ;\n';
  await open(server, uri, text);
  for (let version = 2; version <= 6; ++version) {
    const published = server.next('textDocument/publishDiagnostics',
      (p) => p.version === version);
    server.connection.sendNotification(lsp.DidChangeTextDocumentNotification.type, {
      textDocument: { uri, version },
      contentChanges: [{ range: { start: at(1, 5), end: at(1, 6) },
        text: String.fromCharCode(96 + version) }],
    });
    const codes = (await published).diagnostics.map((d) => d.code).sort();
    assert.deepStrictEqual(codes, ['first-conflict', 'recogniser-rejects'], `version ${version}`);
  }
  await new Promise((resolve) => setTimeout(resolve, 300));
  const versions = server.received['textDocument/publishDiagnostics'].map((p) => p.version);
  assert.deepStrictEqual(versions, [1, 2, 3, 4, 5, 6]);
  assert.strictEqual(await stop(server), 0);
});
