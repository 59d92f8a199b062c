// The runs of the page: the module of rdgen.js (which stands before this
// text) runs the command line's modes on the grammar and the sample
// written as files of its in-memory file system, each task as the user
// would type it. In a worker it posts each result as it is made; the page
// itself runs the same code for the translation of a small grammar, which
// then never waits for a message.
'use strict';

const decoder = new TextDecoder();
let loaded = null;

function load() {
  loaded = createRdgen({ print() {}, printErr() {} }).then((rdgen) => {
    rdgen.FS.mkdir('/work');
    rdgen.FS.chdir('/work');
    return rdgen;
  });
  return loaded;
}

function printed(rdgen, stream) {
  const at = rdgen.ccall(`rdgen_${stream}`, 'number', [], []);
  const size = rdgen.ccall(`rdgen_${stream}_size`, 'number', [], []);
  return decoder.decode(rdgen.HEAPU8.subarray(at, at + size));
}

function fileText(rdgen, name) {
  try {
    return decoder.decode(rdgen.FS.readFile(name));
  } catch (e) {
    return null;
  }
}

function removeFiles(rdgen) {
  for (const name of rdgen.FS.readdir('/work'))
    if (name !== '.' && name !== '..') rdgen.FS.unlink(`/work/${name}`);
}

// The command line of each task, as the README shows it.
function argumentsOf(task, job) {
  const backTrack = job.backTrack ? ['/BackTrack'] : [];
  const start = job.start ? ['--start', job.start] : [];
  const hosts = [];
  for (const host of job.hosts) hosts.push('--host', host);
  const words = job.words ? ['--words'] : [];
  const dialect = job.dialect === 'qb' ? ['--dialect', 'qb'] : [];
  switch (task) {
    case 'check':
      return ['--check', 'g.txt', ...backTrack, ...start, '--search-budget', '0', '--format=json'];
    case 'search':
      return ['--check', 'g.txt', ...backTrack, ...start, '--format=json'];
    case 'translate':
      return ['g.txt', ...backTrack, ...dialect];
    case 'declares':
      return ['--declares', 'g.txt', ...backTrack, ...dialect];
    case 'diagram':
      return ['--diagram', 'g.txt'];
    case 'try':
      return ['--try', 'g.txt', ...backTrack, ...start, '--tree', ...hosts, ...words, 's.txt'];
    case 'trace':
      return ['--try', 'g.txt', ...backTrack, ...start, '--trace', ...hosts, ...words, 's.txt'];
    default:
      throw new Error(`no task ${task}`);
  }
}

const outputFiles = { translate: 'g.bas', diagram: 'g.html' };

function runTask(rdgen, task, job) {
  const args = argumentsOf(task, job);
  const began = performance.now();
  const status = rdgen.ccall('rdgen_run', 'number', ['string'], [args.join('\n')]);
  const result = {
    task,
    args,
    status,
    out: printed(rdgen, 'out'),
    err: printed(rdgen, 'err'),
    ms: performance.now() - began,
  };
  if (outputFiles[task]) result.file = fileText(rdgen, outputFiles[task]);
  return result;
}

// The job posted last: an older one stops before its next task.
let latest = -1;
const pause = () => new Promise((resume) => setTimeout(resume, 0));

function writeInputs(rdgen, job) {
  removeFiles(rdgen);
  rdgen.FS.writeFile('/work/g.txt', job.grammar);
  rdgen.FS.writeFile('/work/s.txt', job.sample);
}

const inWorker = typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope;
if (inWorker) self.onmessage = async (event) => {
  const job = event.data;
  const receivedAt = performance.timeOrigin + performance.now();
  latest = job.id;
  let rdgen;
  try {
    rdgen = await (loaded || load());
    if (latest !== job.id) return;
    writeInputs(rdgen, job);
  } catch (error) {
    loaded = null;
    self.postMessage({ id: job.id, failure: String(error), done: true });
    return;
  }
  for (const [k, task] of job.tasks.entries()) {
    if (k > 0) {
      await pause();
      if (latest !== job.id) return;
    }
    try {
      const result = runTask(rdgen, task, job);
      result.receivedAt = receivedAt;
      result.postedAt = performance.timeOrigin + performance.now();
      self.postMessage({ id: job.id, ...result });
    } catch (error) {
      // The module stopped (out of memory, its stack ran over): a fresh
      // one serves the next job.
      loaded = null;
      self.postMessage({ id: job.id, task, failure: String(error), done: true });
      return;
    }
  }
  self.postMessage({ id: job.id, done: true });
};
