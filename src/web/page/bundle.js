// Builds the page into a folder: the page's own files, the version put in,
// the examples as a script, and the sources of the module (with its
// WebAssembly) and of worker.js as texts in a script, which the page turns
// into a Blob for its workers and runs itself, since a page opened from a
// file may neither fetch nor start a worker from a file.
// Usage: node bundle.js PAGE_SOURCES RDGEN_JS EXAMPLES_FOLDER VERSION OUT
'use strict';
const fs = require('fs');
const path = require('path');

const [sources, moduleFile, examples, version, out] = process.argv.slice(2);
fs.mkdirSync(out, { recursive: true });
const write = (name, text) => fs.writeFileSync(path.join(out, name), text);
const read = (file) => fs.readFileSync(file, 'utf8');

write('index.html', read(path.join(sources, 'index.html')).replaceAll('@RDGEN_VERSION@', version));
write('rdgen.css', read(path.join(sources, 'rdgen.css')));
for (const script of ['marks.js', 'page.js'])
  write(script, read(path.join(sources, script)));
write('worker-source.js',
      `window.RDGEN_MODULE_SOURCE = ${JSON.stringify(read(moduleFile))};\n` +
      `window.RDGEN_RUNS_SOURCE = ${JSON.stringify(read(path.join(sources, 'worker.js')))};\n`);

const bundled = [];
for (const name of fs.readdirSync(examples).sort()) {
  if (!name.endsWith('.txt')) continue;
  const base = name.slice(0, -4);
  const sampleFile = path.join(examples, `${base.split('-')[0]}.sample`);
  bundled.push({
    name: base,
    grammar: read(path.join(examples, name)),
    sample: fs.existsSync(sampleFile) ? read(sampleFile) : '',
  });
}
write('examples.js', `window.RDGEN_EXAMPLES = ${JSON.stringify(bundled, null, 1)};\n`);
