// The native program's run that the web tests hold the page's to: in a
// folder of its own, holding the grammar as g.txt and the sample as s.txt.
'use strict';
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');

// Runs `binary` with `args` in `work` (emptied first); its output and each
// file it leaves (`file(name)`, empty where there is none) as bytes.
function runNative(binary, work, args, grammar, sample) {
  for (const name of fs.readdirSync(work)) fs.rmSync(path.join(work, name));
  fs.writeFileSync(path.join(work, 'g.txt'), grammar);
  fs.writeFileSync(path.join(work, 's.txt'), sample);
  const run = spawnSync(binary, args, { cwd: work, maxBuffer: 1 << 30 });
  const file = (name) => {
    const at = path.join(work, name);
    return fs.existsSync(at) ? fs.readFileSync(at) : Buffer.alloc(0);
  };
  return { status: run.status, out: run.stdout, err: run.stderr, file };
}

module.exports = { runNative };
