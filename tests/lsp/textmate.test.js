// The TextMate grammar of editors/vscode, run by the engine VS Code uses
// (vscode-textmate with the Oniguruma regular expressions of
// vscode-oniguruma): the scopes of chosen tokens, and on every example and
// published grammar the same kind for every token as the server's semantic
// tokens give it.
'use strict';
const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const textmate = require('vscode-textmate');
const oniguruma = require('vscode-oniguruma');
const lsp = require('vscode-languageserver-protocol');
const { start, initialize, open, stop } = require('./client.js');

const root = process.env.RDGEN_SOURCE_DIR;
const grammarFile = path.join(root, 'editors/vscode/syntaxes/rdgen.tmLanguage.json');

async function loadGrammar() {
  const wasm = fs.readFileSync(require.resolve('vscode-oniguruma/release/onig.wasm'));
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  const registry = new textmate.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (text) => new oniguruma.OnigString(text),
    }),
    loadGrammar: async (scopeName) => scopeName === 'source.rdgen'
      ? textmate.parseRawGrammar(fs.readFileSync(grammarFile, 'utf8'), grammarFile)
      : null,
  });
  return registry.loadGrammar('source.rdgen');
}

// Each line's tokens: [startIndex, endIndex, scopes].
function tokenise(grammar, text) {
  let stack = textmate.INITIAL;
  return text.split(/\r\n|\r|\n/).map((line) => {
    const result = grammar.tokenizeLine(line, stack);
    stack = result.ruleStack;
    return result.tokens.map((t) => [t.startIndex, t.endIndex, t.scopes]);
  });
}

function scopeAt(lines, line, character) {
  const token = lines[line].find(([from, to]) => from <= character && character < to);
  return token ? token[2].join(' ') : '';
}

const sources = () => [
  ...fs.readdirSync(path.join(root, 'examples')).filter((f) => f.endsWith('.txt'))
    .map((f) => path.join(root, 'examples', f)),
  ...fs.readdirSync(path.join(root, 'tests/grammars')).filter((f) => f.endsWith('.txt'))
    .map((f) => path.join(root, 'tests/grammars', f)),
];

test('chosen tokens have their scopes', async () => {
  const grammar = await loadGrammar();
  const text = [
    '%token NUMBER',
    "' a comment with \"quotes\" and ( parens",
    'sum = term ( ( "+" | "-" ) term )* ;  \' trailing',
    'args = expr% ; call = name "(" args? ")" ;',
    'act = item {Count = Count + 1',
    '  more} "a""b" ;',
    'long = "spans',
    'two lines" x+ ;',
  ].join('\n');
  const lines = tokenise(grammar, text);
  const cases = [
    [0, 0, 'keyword.other.header'],
    [0, 8, 'entity.name.type.token'],
    [1, 0, 'comment.line.apostrophe'],
    [1, 20, 'comment.line.apostrophe'],
    [2, 0, 'entity.name.function.rule'],
    [2, 4, 'keyword.operator.definition'],
    [2, 6, 'variable.other.rule'],
    [2, 11, 'punctuation.section.group.begin'],
    [2, 15, 'string.quoted.double.terminal'],
    [2, 19, 'keyword.operator.alternation'],
    [2, 32, 'punctuation.section.group.end'],
    [2, 33, 'keyword.operator.quantifier'],
    [2, 35, 'punctuation.terminator.rule'],
    [2, 38, 'comment.line.apostrophe'],
    [3, 11, 'keyword.operator.list'],
    [3, 15, 'entity.name.function.rule'],
    [3, 35, 'keyword.operator.quantifier'],
    [4, 11, 'meta.embedded.action'],
    [4, 18, 'meta.embedded.action'],
    [5, 3, 'meta.embedded.action'],
    [5, 8, 'string.quoted.double.terminal'],
    [5, 11, 'string.quoted.double.terminal'],
    [7, 0, 'string.quoted.double.terminal'],
    [7, 11, 'variable.other.rule'],
    [7, 12, 'keyword.operator.quantifier'],
  ];
  for (const [line, character, scope] of cases)
    assert.ok(scopeAt(lines, line, character).includes(scope),
      `${line}:${character} ${JSON.stringify(text.split('\n')[line].slice(character))}: ` +
      `${scopeAt(lines, line, character)} lacks ${scope}`);
});

// What a token is, in the words both colourings share.
function kindOfScope(scope) {
  for (const [part, kind] of [['comment', 'comment'], ['string', 'terminal'],
    ['meta.embedded.action', 'action'], ['keyword.other.header', 'header'],
    ['entity.name.type.token', 'header'], ['keyword.operator', 'operator'],
    ['punctuation', 'operator'], ['entity.name.function', 'name'],
    ['variable.other.rule', 'name']])
    if (scope.includes(part)) return kind;
  return 'none';
}
const kindOfType = {
  function: 'name', interface: 'name', string: 'terminal', macro: 'action',
  comment: 'comment', operator: 'operator', keyword: 'header',
};

test('the TextMate grammar and the server agree on every token', async () => {
  const grammar = await loadGrammar();
  const server = start();
  const init = await initialize(server);
  const legend = init.capabilities.semanticTokensProvider.legend.tokenTypes;
  for (const file of sources()) {
    const text = fs.readFileSync(file, 'latin1');
    const uri = `file://${file}`;
    await open(server, uri, text);
    const { data } = await server.connection.sendRequest(
      lsp.SemanticTokensRequest.type, { textDocument: { uri } });
    const lines = tokenise(grammar, text);
    let line = 0;
    let character = 0;
    let compared = 0;
    for (let i = 0; i < data.length; i += 5) {
      line += data[i];
      character = data[i] ? data[i + 1] : character + data[i + 1];
      const expected = kindOfType[legend[data[i + 3]]];
      const scope = scopeAt(lines, line, character);
      assert.strictEqual(kindOfScope(scope), expected,
        `${path.basename(file)}:${line + 1}:${character + 1} ${scope}`);
      ++compared;
    }
    assert.ok(compared > 0, file);
  }
  assert.strictEqual(await stop(server), 0);
});
