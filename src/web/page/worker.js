// The runs of the page: the module of rdgen.js (which stands before this
// text) calls rdgen's modes on the grammar and the sample that it is
// handed, each task as one call with its options, and gives back what the
// mode answers and the texts it makes, byte for byte what the command line
// writes and prints (the grammar is named g.txt, the sample s.txt, the
// diagram page g.html, as a user would name them). In a worker it posts
// each result as it is made; the page itself runs the same code for the
// translation of a small grammar, which then never waits for a message.
'use strict';

const decoder = new TextDecoder();
const encoder = new TextEncoder();
let loaded = null;

function load() {
  loaded = createRdgen({ print() {}, printErr() {} });
  return loaded;
}

// Hands `text` (a string, as UTF-8, or bytes) to the module in the buffer
// that `buffer` makes.
function hand(rdgen, buffer, text) {
  const bytes = typeof text === 'string' ? encoder.encode(text) : text;
  const at = rdgen.ccall(buffer, 'number', ['number'], [bytes.length]);
  rdgen.HEAPU8.set(bytes, at);
}

function writeInputs(rdgen, job) {
  hand(rdgen, 'rdgen_grammar_buffer', job.grammar);
  hand(rdgen, 'rdgen_sample_buffer', job.sample);
}

// The result of the module's last call: its facts (`status`, the exit
// status the command line would give, and what the mode answers) and its
// texts, each by name.
function lastResult(rdgen) {
  const result = JSON.parse(rdgen.UTF8ToString(rdgen.ccall('rdgen_facts', 'number', [], [])));
  const count = rdgen.ccall('rdgen_texts', 'number', [], []);
  for (let k = 0; k < count; k++) {
    const name = rdgen.UTF8ToString(rdgen.ccall('rdgen_text_name', 'number', ['number'], [k]));
    const at = rdgen.ccall('rdgen_text', 'number', ['number'], [k]);
    const size = rdgen.ccall('rdgen_text_size', 'number', ['number'], [k]);
    result[name] = decoder.decode(rdgen.HEAPU8.subarray(at, at + size));
  }
  return result;
}

const kNames = { grammarName: 'g.txt', sampleName: 's.txt', pageName: 'g.html' };

// The mode of each task and its options, as the README's command lines
// give them.
function callOf(task, job) {
  const checked = { ...kNames, backTrack: job.backTrack, start: job.start };
  const trial = { ...checked, hosts: job.hosts, words: job.words };
  switch (task) {
    case 'check': return ['check', { ...checked, format: 'json', searchBudget: 0 }];
    case 'search': return ['check', { ...checked, format: 'json' }];
    case 'translate': return ['translate', { ...kNames, backTrack: job.backTrack, dialect: job.dialect }];
    case 'declares': return ['declares', { ...kNames, backTrack: job.backTrack }];
    case 'diagram': return ['diagram', checked];
    case 'try': return ['try', { ...trial, tree: true }];
    case 'trace': return ['try', { ...trial, trace: true }];
    default: throw new Error(`no task ${task}`);
  }
}

// Runs `mode` with `request` on the inputs handed over last.
function call(rdgen, mode, request) {
  rdgen.ccall(`rdgen_${mode}`, null, ['string'], [JSON.stringify(request)]);
  return lastResult(rdgen);
}

function runTask(rdgen, task, job) {
  const [mode, request] = callOf(task, job);
  const began = performance.now();
  const result = call(rdgen, mode, request);
  return { ...result, task, ms: performance.now() - began };
}

// The job posted last: an older one stops before its next task.
let latest = -1;
const pause = () => new Promise((resume) => setTimeout(resume, 0));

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
