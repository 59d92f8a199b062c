// The page: a grammar editor with the diagnostics of --check, the emitted
// BASIC beside it, the railroad diagram and a sample run through --try, all
// made by rdgen's own modes in Web Workers (worker.js), and the whole state
// in the URL fragment.
'use strict';

const $ = (id) => document.getElementById(id);
const ui = {
  grammar: $('grammar'), backdrop: $('backdrop'), gutter: $('gutter'),
  diagnostics: $('diagnostics'), searchState: $('search-state'),
  basic: $('basic'), sample: $('sample'), words: $('words'), hosts: $('hosts'),
  verdict: $('verdict'), tree: $('tree'), trace: $('trace'),
  diagram: $('diagram'), backTrack: $('backtrack'), start: $('start'), dialect: $('dialect'),
  examples: $('examples'), status: $('status'), open: $('open'),
};

// Past these sizes the page leaves out what would make typing wait: the
// squiggles over a grammar, the fragment in the address bar, the trace.
const kMostMarkedGrammar = 512 * 1024;
const kMostFragment = 1536 * 1024;
const kMostTracedSample = 16 * 1024;
// Past these sizes an output is offered for download instead of shown
// whole: a page of tens of megabytes would hold the browser for seconds.
const kMostShownBasic = 1024 * 1024;
const kMostShownDiagram = 4 * 1024 * 1024;
const kMostListedDiagnostics = 500;
const kMostStartRules = 2000;
const kMostParsedReport = 4 * 1024 * 1024;
// A grammar larger than this is kept aside rather than put in the editor,
// whose layout of so much text would hold the page for seconds.
const kMostEditedGrammar = 2 * 1024 * 1024;
// A run that takes longer is stopped, so that a grammar that makes the
// search work its full budget never holds the page.
const kFastRunLimitMs = 10000;
const kSearchLimitMs = 60000;
const kSearchDelayMs = 300;

// The state; `grammar` holds the text exactly as given (a fragment or a
// file may hold CR LF line ends, which a textarea would change).
const state = { grammar: '', sample: '', backTrack: false, start: '', hosts: '', words: false, dialect: 'fb' };
const results = { basic: '', declares: '', diagram: '', check: null, search: null };
let generation = 0;
let changedAt = 0;
// What the browser test reads: each result's time from the change to its
// display, and whether the latest change is fully shown.
window.rdgenTimings = [];
window.rdgenSettled = false;

// --- base64url of UTF-8 without padding ---------------------------------

function encodeText(text) {
  const bytes = new TextEncoder().encode(text);
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000)
    binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function decodeText(encoded) {
  const base64 = encoded.replace(/-/g, '+').replace(/_/g, '/');
  const binary = atob(base64 + '='.repeat((4 - (base64.length % 4)) % 4));
  const bytes = Uint8Array.from(binary, (c) => c.charCodeAt(0));
  return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
}

function readFragment() {
  const fields = new URLSearchParams(location.hash.slice(1));
  try {
    state.grammar = fields.has('g') ? decodeText(fields.get('g')) : state.grammar;
    state.sample = fields.has('s') ? decodeText(fields.get('s')) : state.sample;
  } catch (error) {
    say('the link holds text that is not base64url-encoded UTF-8', true);
  }
  state.backTrack = fields.get('bt') === '1';
  state.start = fields.get('start') || '';
  state.hosts = fields.get('hosts') || '';
  state.words = fields.get('words') === '1';
  state.dialect = fields.get('dialect') === 'qb' ? 'qb' : 'fb';
}

let fragmentTimer = 0;
function writeFragmentSoon() {
  clearTimeout(fragmentTimer);
  fragmentTimer = setTimeout(() => {
    if (state.grammar.length + state.sample.length > kMostFragment) {
      if (!/link/.test(ui.status.textContent))
        say(`${ui.status.textContent}; the link keeps the last grammar that fitted in it`.replace(/^; /, ''));
      return;
    }
    let fragment = `g=${encodeText(state.grammar)}&s=${encodeText(state.sample)}`;
    if (state.backTrack) fragment += '&bt=1';
    if (state.start) fragment += `&start=${encodeURIComponent(state.start)}`;
    if (state.hosts) fragment += `&hosts=${encodeURIComponent(state.hosts)}`;
    if (state.words) fragment += '&words=1';
    if (state.dialect === 'qb') fragment += '&dialect=qb';
    writingFragment = '#' + fragment;
    history.replaceState(null, '', writingFragment);
  }, 250);
}
let writingFragment = '';

function say(text, alarm) {
  ui.status.textContent = text;
  ui.status.classList.toggle('alarm', !!alarm);
}

// --- the workers --------------------------------------------------------

const workerUrl = URL.createObjectURL(new Blob(
  [window.RDGEN_MODULE_SOURCE, '\n', window.RDGEN_RUNS_SOURCE], { type: 'text/javascript' }));

// The same runs on the page itself, for the translation of a grammar small
// enough that it takes less than a frame.
const kMostTranslatedHere = 256 * 1024;
const here = new Function(`${window.RDGEN_MODULE_SOURCE}\n${window.RDGEN_RUNS_SOURCE}\n` +
  'return { load, runTask, writeInputs };')();
let hereModule = null;
here.load().then((rdgen) => {
  hereModule = rdgen;
  if (state.grammar.length <= kMostTranslatedHere) changed();
});

function translateHere(job) {
  try {
    here.writeInputs(hereModule, job);
    const result = here.runTask(hereModule, 'translate', job);
    showResult({ id: job.id, ...result, receivedAt: 0, postedAt: 0 });
    return true;
  } catch (error) {
    hereModule = null;
    here.load().then((rdgen) => { hereModule = rdgen; });
    return false;
  }
}

// One worker, sent each job at once: the worker drops a job that a newer
// one overtakes between two of its tasks. A job whose worker says nothing
// for longer than the limit ends the worker, and a fresh one takes the
// next job.
class Runner {
  constructor(name, limitMs, onResult) {
    this.name = name;
    this.limitMs = limitMs;
    this.onResult = onResult;
    this.latest = null;
    this.busy = false;
    this.start();
  }
  start() {
    this.worker = new Worker(workerUrl);
    this.worker.onmessage = (event) => this.received(event.data);
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.restart(`the ${this.name} stopped: ${event.message}`);
    };
  }
  restart(why) {
    this.worker.terminate();
    clearTimeout(this.timer);
    const stopped = this.busy ? this.latest : null;
    this.busy = false;
    this.start();
    if (stopped && why) this.onResult({ id: stopped.id, failure: why, done: true, task: stopped.tasks[0] });
  }
  run(job) {
    this.latest = job;
    this.busy = true;
    this.worker.postMessage(job);
    this.arm();
  }
  // Ends the job in flight at once, as a newer one makes it moot.
  cancel() {
    if (this.busy) this.restart(null);
  }
  arm() {
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.restart(
      `the ${this.name} took longer than ${this.limitMs / 1000} s and was stopped`), this.limitMs);
  }
  received(message) {
    if (this.latest && message.id === this.latest.id) {
      if (message.done) {
        clearTimeout(this.timer);
        this.busy = false;
      } else {
        this.arm();
      }
    }
    this.onResult(message);
  }
}

const fast = new Runner('run', kFastRunLimitMs, (m) => showResult(m));
const search = new Runner('search', kSearchLimitMs, (m) => showResult(m));
let searchTimer = 0;

function hostList() {
  return state.hosts.split(/\s+/).filter((h) => h.length > 0);
}

function jobOf(tasks) {
  return {
    id: generation, tasks, grammar: state.grammar, sample: state.sample,
    backTrack: state.backTrack, start: state.start, hosts: hostList(), words: state.words,
    dialect: state.dialect,
  };
}

function changed() {
  generation++;
  window.rdgenGeneration = generation;
  changedAt = performance.now();
  window.rdgenSettled = false;
  results.search = null;
  // What was said of the last change no longer holds.
  if (state.grammar.length <= kMostEditedGrammar) say('');
  pendingTasks = new Set(['check', 'translate', 'try', 'diagram', 'declares', 'search']);
  const translatesHere = hereModule !== null && state.grammar.length <= kMostTranslatedHere;
  const tasks = [...(translatesHere ? [] : ['translate']), 'check', 'try', 'diagram', 'declares'];
  if (state.sample.length <= kMostTracedSample && ui.trace.parentElement.open) tasks.push('trace');
  else ui.trace.textContent = state.sample.length > kMostTracedSample ? '(the sample is too long to trace here)' : '';
  const job = jobOf(tasks);
  fast.run(job);
  // The worker's job is under way: the translation here, meanwhile.
  if (translatesHere && !translateHere(job)) {
    pendingTasks.delete('translate');
    say('the translation on the page failed: see the worker\'s results', true);
  }
  search.cancel();
  clearTimeout(searchTimer);
  ui.searchState.textContent = '(searching for inputs where the recogniser and the grammar part…)';
  searchTimer = setTimeout(() => search.run(jobOf(['search'])), kSearchDelayMs);
  writeFragmentSoon();
}
let pendingTasks = new Set();

function showResult(message) {
  if (message.id !== generation) return;
  if (message.failure) {
    say(message.failure, true);
    if (message.task === 'search') ui.searchState.textContent = '(the search was stopped)';
    pendingTasks.delete(message.task);
    if (message.done && message.task !== 'search') pendingTasks.clear();
    settle();
    return;
  }
  if (!message.task) return;
  const shownBefore = performance.now();
  switch (message.task) {
    case 'check':
      if (!results.search) showDiagnostics(message);
      break;
    case 'search':
      results.search = message;
      showDiagnostics(message);
      ui.searchState.textContent = '';
      break;
    case 'translate': showBasic(message); break;
    case 'declares': results.declares = message.declarations || ''; break;
    case 'diagram': showDiagramSoon(message); return;
    case 'try': showVerdict(message); break;
    case 'trace': ui.trace.textContent = (message.verdict || '') + errorsOf(message); break;
  }
  const now = performance.now();
  window.rdgenTimings.push({
    task: message.task, generation, sinceChange: now - changedAt,
    inWorker: message.ms, shown: now - shownBefore,
    // How long the job took to reach the worker, and the result to come back.
    toWorker: message.receivedAt - performance.timeOrigin - changedAt,
    back: shownBefore + performance.timeOrigin - message.postedAt,
    // From the job's arrival to this result's posting: its inputs handed
    // to the module and the tasks before it too.
    inJob: message.postedAt - message.receivedAt,
  });
  pendingTasks.delete(message.task);
  settle();
}

// What a mode said besides its output, as the command line prints it on
// standard error: its report, a request it refused, a run-time failure.
function errorsOf(message) {
  return (message.report || '') + (message.refusal ? `rdgen: error: ${message.refusal}\n` : '') +
    (message.runTimeFailure || '');
}

function settle() {
  if (pendingTasks.size === 0 && !window.rdgenSettled) {
    window.rdgenSettled = true;
    if (!ui.status.classList.contains('alarm')) say('');
  }
}

// --- rules and their FUNCTIONs ----------------------------------------------

// Each rule's name and where its text begins, in the order written.
function rulesOf(text, most = Infinity) {
  const rules = [];
  const definition = /^[ \t]*([A-Za-z_][\w]*)[ \t]*(?:\r?\n[ \t]*)?=/gm;
  for (let m = definition.exec(text); m && rules.length < most; m = definition.exec(text))
    rules.push({ name: m[1], at: m.index + m[0].indexOf(m[1]) });
  return rules;
}

function showStartRules() {
  const names = rulesOf(state.grammar, kMostStartRules).map((r) => r.name);
  const select = ui.start;
  const keep = state.start;
  select.textContent = '';
  const first = document.createElement('option');
  first.value = '';
  first.textContent = '(first rule)';
  select.appendChild(first);
  for (const name of new Set(names)) {
    const option = document.createElement('option');
    option.value = name;
    option.textContent = name;
    select.appendChild(option);
  }
  if (keep && !names.includes(keep)) {
    const option = document.createElement('option');
    option.value = keep;
    option.textContent = keep;
    select.appendChild(option);
  }
  select.value = keep;
}

// The emitted text in one span per FUNCTION, each tagged with the rule it
// belongs to: a FUNCTION named as a rule (letter case aside) begins that
// rule's, and the groups' FUNCTIONs after it are the same rule's.
function showBasic(message) {
  // A run that stopped still leaves what it wrote up to the last whole
  // rule, as the program does.
  const whole = message.basic;
  results.basic = whole;
  const pre = ui.basic;
  pre.dataset.status = message.status;
  // What the translation said beside its output: its errors, or why no
  // output was written.
  let report = message.stopped || message.runTimeFailure ? errorsOf(message) : '';
  let text = whole;
  if (whole.length > kMostShownBasic) {
    text = whole.slice(0, whole.lastIndexOf('\nFUNCTION ', kMostShownBasic) + 1);
    report += `The BASIC is ${(whole.length / 1048576).toFixed(1)} MB: its beginning is shown; ` +
      'the button .bas downloads it whole.\n';
  }
  $('basic-report').textContent = report;
  const rules = new Map(state.grammar.length > kMostMarkedGrammar ? []
    : rulesOf(state.grammar).map((r) => [r.name.toLowerCase(), r.name]));
  const heading = /^FUNCTION ([A-Za-z_][\w]*)%/gm;
  const pieces = [];
  const starts = [];
  for (let m = heading.exec(text); m; m = heading.exec(text)) starts.push({ at: m.index, name: m[1] });
  const first = starts.length ? starts[0].at : text.length;
  if (first > 0) pieces.push({ text: text.slice(0, first), rule: '', name: '' });
  let rule = '';
  starts.forEach((start, k) => {
    const own = rules.get(start.name.toLowerCase());
    if (own !== undefined) rule = own;
    const end = k + 1 < starts.length ? starts[k + 1].at : text.length;
    pieces.push({ text: text.slice(start.at, end), rule, name: start.name });
  });
  replacePieces(pre, pieces);
  showCurrentRule();
}

// Puts `pieces` into `pre`, one span each, keeping the spans of the
// unchanged pieces at both ends: a key typed changes a FUNCTION or two, and
// the browser then lays out those alone.
function replacePieces(pre, pieces) {
  const same = (node, piece) => node.textContent === piece.text &&
    (node.dataset.rule || '') === piece.rule && (node.dataset.function || '') === piece.name;
  let old = [...pre.children];
  if (pre.childNodes.length !== old.length) {
    pre.textContent = '';
    old = [];
  }
  let head = 0;
  while (head < old.length && head < pieces.length && same(old[head], pieces[head])) head++;
  let tail = 0;
  while (tail < old.length - head && tail < pieces.length - head &&
         same(old[old.length - 1 - tail], pieces[pieces.length - 1 - tail])) tail++;
  for (const node of old.slice(head, old.length - tail)) node.remove();
  const fresh = document.createDocumentFragment();
  for (const piece of pieces.slice(head, pieces.length - tail)) {
    const span = document.createElement('span');
    if (piece.name) {
      span.className = 'function';
      span.dataset.rule = piece.rule;
      span.dataset.function = piece.name;
    }
    span.textContent = piece.text;
    fresh.appendChild(span);
  }
  pre.insertBefore(fresh, old[old.length - tail] && tail > 0 ? old[old.length - tail] : null);
}

function ruleAtCursor() {
  const text = ui.grammar.value;
  const cursor = ui.grammar.selectionStart;
  let current = '';
  for (const rule of rulesOf(text)) {
    if (rule.at > cursor) break;
    current = rule.name;
  }
  return current;
}

// The messages of the diagnostics on the cursor's line, below the editor:
// what a squiggle there says.
function showCursorMessage() {
  const text = ui.grammar.value;
  const line = text.slice(0, ui.grammar.selectionStart).split('\n').length;
  const here = diagnosticsShown.found.filter((d) => d.line === line);
  $('cursor-message').textContent = here.map((d) => `${d.severity}: ${d.message}`).join(' · ');
}

let shownRule = null;
function showCurrentRule() {
  if (ui.grammar.value.length > kMostMarkedGrammar) return;
  showCursorMessage();
  const rule = ruleAtCursor();
  const spans = ui.basic.querySelectorAll('.function');
  let first = null;
  for (const span of spans) {
    const mine = span.dataset.rule === rule && rule !== '';
    span.classList.toggle('current', mine);
    if (mine && !first) first = span;
  }
  if (first && rule !== shownRule) ui.basic.scrollTop = first.offsetTop - ui.basic.offsetTop;
  shownRule = rule;
}

ui.basic.addEventListener('click', (event) => {
  const span = event.target.closest('.function');
  if (!span || !span.dataset.rule) return;
  const rule = rulesOf(ui.grammar.value).find((r) => r.name === span.dataset.rule);
  if (!rule) return;
  const text = ui.grammar.value;
  const line = text.slice(0, rule.at).split('\n').length;
  ui.grammar.focus();
  ui.grammar.setSelectionRange(rule.at, rule.at + rule.name.length);
  const lineHeight = parseFloat(getComputedStyle(ui.grammar).lineHeight) || 18;
  ui.grammar.scrollTop = Math.max(0, (line - 5) * lineHeight);
  syncScroll();
  showCurrentRule();
});

// --- diagram and verdict ------------------------------------------------------

// The diagram page is laid out on the page's own thread: it is put in
// once typing pauses, and not again while it stays the same.
const kDiagramDelayMs = 150;
let diagramTimer = 0;
function showDiagramSoon(message) {
  clearTimeout(diagramTimer);
  diagramTimer = setTimeout(() => {
    if (message.id !== generation) return;
    const began = performance.now();
    const frame = ui.diagram.querySelector('iframe');
    if (!frame || frame.srcdoc !== (message.page || '')) showDiagram(message);
    const now = performance.now();
    window.rdgenTimings.push({ task: 'diagram', generation, sinceChange: now - changedAt,
      inWorker: message.ms, shown: now - began });
    pendingTasks.delete('diagram');
    settle();
  }, kDiagramDelayMs);
}

function showDiagram(message) {
  results.diagram = message.page || '';
  ui.diagram.textContent = '';
  ui.diagram.dataset.status = message.status;
  const large = results.diagram.length > kMostShownDiagram;
  if (!results.diagram || large) {
    const fatal = document.createElement('pre');
    fatal.className = 'fatal';
    fatal.textContent = large
      ? `The diagram page is ${(results.diagram.length / 1048576).toFixed(1)} MB: ` +
        'the button diagram .html downloads it.'
      : errorsOf(message);
    ui.diagram.appendChild(fatal);
    return;
  }
  const frame = document.createElement('iframe');
  frame.title = 'railroad diagrams';
  frame.setAttribute('sandbox', 'allow-scripts');
  frame.srcdoc = results.diagram;
  ui.diagram.appendChild(frame);
}

function showVerdict(message) {
  const errors = errorsOf(message);
  const report = message.verdict + errors;
  const accepted = message.accepted === true;
  ui.verdict.className = `verdict ${accepted ? 'accepted' : 'rejected'}`;
  ui.verdict.dataset.status = message.status;
  const lines = [];
  const tree = [];
  for (const line of message.verdict.split('\n')) {
    if (line.startsWith('s.txt: ') || line === '') lines.push(line);
    else tree.push(line);
  }
  ui.verdict.textContent = `${accepted ? 'accepted' : 'rejected'}\n` +
    lines.filter((l) => l).join('\n') + (errors ? '\n' + errors : '');
  ui.verdict.dataset.report = report;
  ui.tree.textContent = tree.join('\n');
  // Where the run and the grammar part, when they disagree: the run's
  // choice in the grammar that the grammar's parse does not make.
  const step = message.decisiveStep;
  const button = $('decisive-step');
  button.hidden = !step;
  if (step) {
    button.textContent = `go to the decisive step (line ${step.line}, column ${step.column})`;
    button.onclick = () => goTo(step.line, step.column);
  }
}

// --- inputs -------------------------------------------------------------------

// Puts a grammar too large for the editor aside: it is run whole, and the
// editor says so, empty, until something is typed into it.
function putAside() {
  const megabytes = (state.grammar.length / 1048576).toFixed(1);
  ui.grammar.value = '';
  ui.grammar.placeholder = `The grammar of ${megabytes} MB is too large to edit here: it is ` +
    'translated, checked and drawn whole, and its outputs can be downloaded. ' +
    'What you type here replaces it.';
  say(`the grammar is large (${megabytes} MB): it is kept out of the editor, and its squiggles are left out`);
}

function showState() {
  ui.grammar.placeholder = '';
  if (state.grammar.length > kMostEditedGrammar) putAside();
  else if (ui.grammar.value !== state.grammar.replace(/\r\n?/g, '\n')) ui.grammar.value = state.grammar;
  if (ui.sample.value !== state.sample.replace(/\r\n?/g, '\n')) ui.sample.value = state.sample;
  ui.backTrack.checked = state.backTrack;
  ui.dialect.value = state.dialect;
  ui.words.checked = state.words;
  ui.hosts.value = state.hosts;
  showStartRules();
}

ui.grammar.addEventListener('input', () => {
  state.grammar = ui.grammar.value;
  ui.grammar.placeholder = '';
  // Emptied at once, before the browser lays the text out.
  if (state.grammar.length > kMostEditedGrammar) putAside();
  changed();
  showStartRules();
});
ui.grammar.addEventListener('scroll', syncScroll);
for (const event of ['keyup', 'click', 'select']) ui.grammar.addEventListener(event, showCurrentRule);
ui.sample.addEventListener('input', () => { state.sample = ui.sample.value; changed(); });
ui.backTrack.addEventListener('change', () => { state.backTrack = ui.backTrack.checked; changed(); });
ui.words.addEventListener('change', () => { state.words = ui.words.checked; changed(); });
ui.dialect.addEventListener('change', () => { state.dialect = ui.dialect.value; changed(); });
ui.hosts.addEventListener('change', () => { state.hosts = ui.hosts.value.trim(); changed(); });
ui.start.addEventListener('change', () => { state.start = ui.start.value; changed(); });
ui.trace.parentElement.addEventListener('toggle', () => { if (ui.trace.parentElement.open) changed(); });
window.addEventListener('hashchange', () => {
  if (location.hash === writingFragment) return;
  readFragment();
  showState();
  changed();
});

for (const example of window.RDGEN_EXAMPLES) {
  const option = document.createElement('option');
  option.value = example.name;
  option.textContent = example.name;
  ui.examples.appendChild(option);
}
ui.examples.addEventListener('change', () => {
  const example = window.RDGEN_EXAMPLES.find((e) => e.name === ui.examples.value);
  if (!example) return;
  Object.assign(state, { grammar: example.grammar, sample: example.sample, start: '', hosts: example.hosts || '', words: false });
  showState();
  changed();
});

ui.open.addEventListener('change', async () => {
  const file = ui.open.files[0];
  if (!file) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  ui.open.value = '';
  let text;
  try {
    if (bytes.includes(0)) throw new Error('binary');
    text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch (error) {
    say(`${file.name} is not a text file in UTF-8: it was not opened`, true);
    return;
  }
  state.grammar = text;
  showState();
  changed();
  say(`opened ${file.name}`);
});

function download(text, name, type) {
  if (!text) { say(`nothing to download: the grammar has errors`, true); return; }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}
const baseName = () => (ui.examples.value || 'grammar');
$('download-bas').onclick = () => download(results.basic, `${baseName()}.bas`, 'text/plain');
$('download-bi').onclick = () => download(results.declares, `${baseName()}.bi`, 'text/plain');
$('download-html').onclick = () => download(results.diagram, `${baseName()}.html`, 'text/html');

// --- start ------------------------------------------------------------------------

if (location.hash.length > 1) {
  readFragment();
} else {
  const first = window.RDGEN_EXAMPLES.find((e) => e.name === 'expr') || window.RDGEN_EXAMPLES[0];
  state.grammar = first.grammar;
  state.sample = first.sample;
  ui.examples.value = first.name;
}
showState();
changed();
