// Types published grammars into `rdgen --lsp` a piece at a time, as an
// editor sends them, and after every change compares the diagnostics the
// server publishes with those of `rdgen --check --format=json` on the same
// text with the same settings: the states between (a rule without its ";",
// a quote not yet closed, a header with no rule after it) included. Where
// the search answers within the wait this test sets, each change is
// published once.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const url = require('node:url');
const lsp = require('vscode-languageserver-protocol');
const { start, initialize, open, stop } = require('./client.js');

const rdgen = process.env.RDGEN;
const source = process.env.RDGEN_SOURCE_DIR;
// Long enough for the search of every state of these grammars, which
// takes about a second at most under the sanitizers on a loaded machine:
// the wait costs nothing where the search answers sooner.
const searchWait = 20000;
const chunk = 48;

// The lengths of the text typed before each change: every `chunk` bytes,
// right after each opening quote and right before each ";" (outside
// comments, terminals and actions), after each "%token" line (a header
// with no rule after it is a run-time error), and the whole text.
function cuts(text) {
  const at = new Set([text.length]);
  for (let k = chunk; k < text.length; k += chunk) at.add(k);
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (c === '%' && text.startsWith('%token', i) && (i === 0 || text[i - 1] === '\n')) {
      i = text.indexOf('\n', i);
      if (i < 0) break;
      at.add(i + 1);
    } else if (c === "'") {
      while (i < text.length && text[i] !== '\n') ++i;
    } else if (c === '"') {
      at.add(i + 1);
      i = text.indexOf('"', i + 1);
      if (i < 0) break;
    } else if (c === '{') {
      i = text.indexOf('}', i + 1);
      if (i < 0) break;
    } else if (c === ';') {
      at.add(i);
    }
  }
  return [...at].filter((k) => k > 0).sort((a, b) => a - b);
}

// The 1-based byte column of a UTF-16 position on `line`.
function byteColumn(text, position) {
  const line = text.split('\n')[position.line] ?? '';
  return Buffer.byteLength(line.slice(0, position.character)) + 1;
}

const severities = { error: 1, warning: 2, note: 3 };

// What --check reports, each finding as [check, severity, line, column,
// message, notes]: the JSON records, or the run-time error on standard
// error as the server words it.
function checked(file, text, backTrack) {
  fs.writeFileSync(file, text);
  const run = spawnSync(rdgen, ['--check', '--format=json', file,
    ...(backTrack ? ['/BackTrack'] : [])], { encoding: 'utf8' });
  const failure = /Error (\d+) translating grammar file ".*" at line (\d+), column (\d+): (.*)/
    .exec(run.stderr);
  if (failure)
    return [[null, severities.error, +failure[2], +failure[3],
      `Error ${failure[1]}: ${failure[4]}`, []]];
  assert.ok(run.stdout.trim(), `--check printed no report: ${run.stderr}`);
  return JSON.parse(run.stdout).map((d) => {
    let message = d.message;
    const notes = [];
    for (const note of d.notes) {
      if (note.line) notes.push([note.line, note.column, note.message]);
      else message += `\n${note.message}`;
    }
    return [d.check, severities[d.severity], d.line || 1, d.column || 1, message, notes];
  });
}

function published(text, diagnostics) {
  return diagnostics.map((d) => [d.code ?? null, d.severity, d.range.start.line + 1,
    byteColumn(text, d.range.start), d.message,
    (d.relatedInformation ?? []).map((r) => [r.location.range.start.line + 1,
      byteColumn(text, r.location.range.start), r.message])]);
}

const grammars = [
  ['examples/expr.txt', false],
  ['examples/stmt.txt', false],
  ['examples/broken.txt', true],
  ['tests/grammars/json.txt', false],
  ['tests/grammars/go-types.txt', false],
];

for (const [name, backTrack] of grammars) {
  test(`typing ${name}${backTrack ? ' with backTrack' : ''}`, async () => {
    const text = fs.readFileSync(path.join(source, name), 'utf8');
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'rdgen-typing-'));
    const file = path.join(work, path.basename(name));
    const uri = url.pathToFileURL(file).href;
    const server = start();
    try {
      await initialize(server,
        { textDocument: { publishDiagnostics: { relatedInformation: true } } },
        { searchWait, backTrack });
      server.connection.sendNotification(lsp.InitializedNotification.type, {});
      let typed = '';
      let version = 1;
      let shown = await open(server, uri, typed);
      assert.deepStrictEqual(published(typed, shown.diagnostics),
        checked(file, typed, backTrack), 'the empty text');
      for (const length of cuts(text)) {
        const end = lsp.Position.create(typed.split('\n').length - 1,
          typed.length - typed.lastIndexOf('\n') - 1);
        const piece = text.slice(typed.length, length);
        typed = text.slice(0, length);
        ++version;
        const next = server.next('textDocument/publishDiagnostics',
          (p) => p.uri === uri && p.version === version);
        server.connection.sendNotification(lsp.DidChangeTextDocumentNotification.type, {
          textDocument: { uri, version },
          contentChanges: [{ range: { start: end, end }, text: piece }],
        });
        shown = await next;
        assert.deepStrictEqual(published(typed, shown.diagnostics),
          checked(file, typed, backTrack), `after ${length} bytes:\n${typed}`);
      }
      // Whatever the server sent before this answer has been read.
      await server.connection.sendRequest(lsp.DocumentSymbolRequest.type,
        { textDocument: { uri } });
      const versions = server.received['textDocument/publishDiagnostics']
        .filter((p) => p.uri === uri).map((p) => p.version);
      assert.deepStrictEqual(versions,
        Array.from({ length: version }, (_, k) => k + 1), 'one publication per change');
      assert.strictEqual(await stop(server), 0);
    } finally {
      server.child.kill();
      fs.rmSync(work, { recursive: true, force: true });
    }
  });
}
