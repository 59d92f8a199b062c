// The WebAssembly module against the native program, in node, through the
// page's own calls (worker.js): on every example and golden grammar each
// mode's texts must be the bytes the native program writes and prints, its
// status the native exit status; a request that a mode refuses must say
// what the native program says (which adds its usage line).
// Usage: node tests/web/module_test.js RDGEN_JS RDGEN
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const native = require('./native.js');

const [moduleFile, nativeArg] = process.argv.slice(2);
const nativeBinary = path.resolve(nativeArg);
const root = path.resolve(__dirname, '../..');
const createRdgen = require(path.resolve(moduleFile));
const page = new Function('createRdgen',
  `${fs.readFileSync(path.join(root, 'src/web/page/worker.js'), 'utf8')}\n` +
  'return { load, writeInputs, call };')(createRdgen);

function grammars() {
  const folders = ['examples', 'tests/golden/cases', 'tests/grammars'];
  const found = [];
  for (const folder of folders)
    for (const name of fs.readdirSync(path.join(root, folder)).sort())
      if (name.endsWith('.txt')) found.push(path.join(root, folder, name));
  return found;
}

function runNative(work, args, grammar, sample) {
  return native.runNative(nativeBinary, work, args, grammar, sample);
}

// The page's call, with the texts where the command line puts them: `out`
// names the text it prints on standard output, `err` the one it prints
// first on standard error.
function runWeb(rdgen, run, grammar, sample) {
  page.writeInputs(rdgen, { grammar, sample });
  const result = page.call(rdgen, run.mode, { grammarName: 'g.txt', sampleName: 's.txt',
    pageName: 'g.html', ...run.request });
  const text = (name) => Buffer.from(name ? result[name] : '', 'utf8');
  const refused = result.refusal ? `rdgen: error: ${result.refusal}\n` : '';
  return {
    status: result.status,
    out: text(run.out),
    err: Buffer.concat([text(run.err), Buffer.from(refused), text('runTimeFailure')]),
    file: run.file ? text(run.file[1]) : null,
  };
}

// Each mode as the page calls it, beside the native command line.
const kRuns = [
  { name: 'translation', args: ['g.txt'], mode: 'translate', request: {},
    err: 'report', file: ['g.bas', 'basic'] },
  { name: 'translation /BackTrack', args: ['g.txt', '/BackTrack'], mode: 'translate',
    request: { backTrack: true }, err: 'report', file: ['g.bas', 'basic'] },
  { name: 'translation --dialect qb', args: ['g.txt', '--dialect', 'qb'], mode: 'translate',
    request: { dialect: 'qb' }, err: 'report', file: ['g.bas', 'basic'] },
  { name: 'check', args: ['--check', 'g.txt'], mode: 'check', request: {}, err: 'report' },
  { name: 'check /BackTrack --format=json', args: ['--check', 'g.txt', '/BackTrack', '--format=json'],
    mode: 'check', request: { backTrack: true, format: 'json' }, out: 'report' },
  { name: 'check --search-budget 0 --format=sarif',
    args: ['--check', 'g.txt', '--search-budget', '0', '--format=sarif'], mode: 'check',
    request: { searchBudget: 0, format: 'sarif' }, out: 'report' },
  { name: 'diagram', args: ['--diagram', 'g.txt'], mode: 'diagram', request: {},
    err: 'report', file: ['g.html', 'page'] },
  { name: 'diagram /BackTrack', args: ['--diagram', 'g.txt', '/BackTrack'], mode: 'diagram',
    request: { backTrack: true }, err: 'report', file: ['g.html', 'page'] },
  { name: 'declares /BackTrack', args: ['--declares', 'g.txt', '/BackTrack'], mode: 'declares',
    request: { backTrack: true }, out: 'declarations', err: 'report' },
  { name: 'try --tree --trace', args: ['--try', 'g.txt', '--tree', '--trace', 's.txt'], mode: 'try',
    request: { tree: true, trace: true }, out: 'verdict', err: 'report' },
  { name: 'try /BackTrack --words --host', mode: 'try',
    args: ['--try', 'g.txt', '/BackTrack', '--words', '--host', 'Number=number', 's.txt'],
    request: { backTrack: true, words: true, hosts: ['Number=number'] }, out: 'verdict', err: 'report' },
];

// Requests refused before or after the grammar is read, on one grammar.
const kRefusals = [
  { name: 'check --start of no rule', args: ['--check', 'g.txt', '--start', 'nosuch'],
    mode: 'check', request: { start: 'nosuch' }, err: 'report' },
  { name: 'diagram --start of no rule', args: ['--diagram', 'g.txt', '--start', 'nosuch'],
    mode: 'diagram', request: { start: 'nosuch' }, err: 'report' },
  { name: 'try --start of no rule', args: ['--try', 'g.txt', '--start', 'nosuch', 's.txt'],
    mode: 'try', request: { start: 'nosuch' }, out: 'verdict', err: 'report' },
  { name: 'try --host without a pattern', args: ['--try', 'g.txt', '--host', 'Number', 's.txt'],
    mode: 'try', request: { hosts: ['Number'] }, out: 'verdict', err: 'report' },
];

async function main() {
  const rdgen = await page.load();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'rdgen-web-'));
  let passed = 0;
  let failed = 0;
  const expectSame = (what, native, web) => {
    if (Buffer.compare(native, web) === 0) { passed++; return; }
    failed++;
    const lines = [native, web].map((b) => b.toString('latin1').split('\n'));
    let line = 0;
    while (line < lines[0].length && lines[0][line] === lines[1][line]) line++;
    console.log(`differs: ${what}, first at line ${line + 1}:\n` +
                `  native: ${lines[0][line]}\n  web:    ${lines[1][line]}`);
  };
  const compare = (what, run, grammar, sample, withoutUsage) => {
    const native = runNative(work, run.args, grammar, sample);
    const web = runWeb(rdgen, run, grammar, sample);
    // The page is no command line: a refusal comes without its usage line.
    const nativeErr = withoutUsage
      ? Buffer.from(native.err.toString('latin1').replace(/^usage: .*\n/m, ''), 'latin1')
      : native.err;
    expectSame(`${what}: exit status`, Buffer.from(String(native.status)), Buffer.from(String(web.status)));
    expectSame(`${what}: standard output`, native.out, web.out);
    expectSame(`${what}: standard error`, nativeErr, web.err);
    if (run.file) expectSame(`${what}: ${run.file[0]}`, native.file(run.file[0]), web.file);
  };
  const sample = fs.readFileSync(path.join(root, 'examples/expr.sample'));
  for (const grammar of grammars()) {
    const bytes = fs.readFileSync(grammar);
    const label = path.relative(root, grammar);
    for (const run of kRuns) compare(`${label} (${run.name})`, run, bytes, sample, false);
  }
  const expr = fs.readFileSync(path.join(root, 'examples/expr.txt'));
  for (const run of kRefusals) {
    const web = runWeb(rdgen, run, expr, sample);
    if (!web.err.toString().startsWith('rdgen: error: ')) {
      failed++;
      console.log(`${run.name}: refused with no message: ${web.err}`);
    }
    compare(run.name, run, expr, sample, true);
  }
  fs.rmSync(work, { recursive: true });
  console.log(`web module: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => { console.error(error); process.exit(1); });
