// The WebAssembly module against the native program, in node: every
// example and golden grammar translated with and without /BackTrack must
// give the same bytes, the same report and the same exit status; and
// --check, --try, --diagram and --declares must print and write the same.
// Usage: node tests/web/translate_test.js RDGEN_JS RDGEN
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');

const [moduleFile, nativeArg] = process.argv.slice(2);
const nativeBinary = path.resolve(nativeArg);
const root = path.resolve(__dirname, '../..');
const createRdgen = require(path.resolve(moduleFile));

function grammars() {
  const folders = ['examples', 'tests/golden/cases', 'tests/grammars'];
  const found = [];
  for (const folder of folders)
    for (const name of fs.readdirSync(path.join(root, folder)).sort())
      if (name.endsWith('.txt')) found.push(path.join(root, folder, name));
  return found;
}

// The native run in a folder of its own, holding the grammar as g.txt.
function runNative(work, args, input) {
  const run = spawnSync(nativeBinary, args, { cwd: work, input, maxBuffer: 1 << 30 });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

function runWeb(rdgen, args) {
  const status = rdgen.ccall('rdgen_run', 'number', ['string'], [args.join('\n')]);
  const read = (name) =>
    Buffer.from(rdgen.HEAPU8.subarray(
      rdgen.ccall(`rdgen_${name}`, 'number', [], []),
      rdgen.ccall(`rdgen_${name}`, 'number', [], []) +
        rdgen.ccall(`rdgen_${name}_size`, 'number', [], [])));
  return { status, out: read('out'), err: read('err') };
}

function fileOrEmpty(read) {
  try { return Buffer.from(read()); } catch (e) { return Buffer.alloc(0); }
}

async function main() {
  const rdgen = await createRdgen({ print: () => {}, printErr: () => {} });
  rdgen.FS.mkdir('/work');
  rdgen.FS.chdir('/work');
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
  const sample = fs.readFileSync(path.join(root, 'examples/expr.sample'));
  const runs = [
    { name: 'translation', args: ['g.txt'], output: 'g.bas' },
    { name: 'translation /BackTrack', args: ['g.txt', '/BackTrack'], output: 'g.bas' },
    { name: 'translation --dialect qb', args: ['g.txt', '--dialect', 'qb'], output: 'g.bas' },
    { name: 'check', args: ['--check', 'g.txt'] },
    { name: 'check /BackTrack', args: ['--check', 'g.txt', '/BackTrack'] },
    { name: 'diagram', args: ['--diagram', 'g.txt'], output: 'g.html' },
    { name: 'declares', args: ['--declares', 'g.txt', '/BackTrack'] },
    { name: 'try', args: ['--try', 'g.txt', '--tree', '--trace', 's.txt'] },
  ];
  for (const grammar of grammars()) {
    const bytes = fs.readFileSync(grammar);
    const label = path.relative(root, grammar);
    for (const run of runs) {
      for (const name of fs.readdirSync(work)) fs.rmSync(path.join(work, name));
      fs.writeFileSync(path.join(work, 'g.txt'), bytes);
      fs.writeFileSync(path.join(work, 's.txt'), sample);
      for (const name of rdgen.FS.readdir('/work'))
        if (name !== '.' && name !== '..') rdgen.FS.unlink(`/work/${name}`);
      rdgen.FS.writeFile('/work/g.txt', bytes);
      rdgen.FS.writeFile('/work/s.txt', sample);
      const native = runNative(work, run.args);
      const web = runWeb(rdgen, run.args);
      const what = `${label} (${run.name})`;
      expectSame(`${what}: exit status`, Buffer.from(String(native.status)),
                 Buffer.from(String(web.status)));
      expectSame(`${what}: standard output`, native.out, web.out);
      expectSame(`${what}: standard error`, native.err, web.err);
      if (run.output)
        expectSame(`${what}: ${run.output}`,
                   fileOrEmpty(() => fs.readFileSync(path.join(work, run.output))),
                   fileOrEmpty(() => rdgen.FS.readFile(`/work/${run.output}`)));
    }
  }
  fs.rmSync(work, { recursive: true });
  console.log(`web module: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => { console.error(error); process.exit(1); });
