// The page in headless Chromium, opened from its file with no network,
// against the native program: for every example, golden and published
// grammar in both modes the BASIC on the page equals the translation's
// bytes; for the examples and the published grammars the diagnostics equal
// the records of --check --format=json, the diagram --diagram's page and
// the verdict --try's, in both modes; typing into the editor updates the outputs and the link; a 10 MB grammar,
// a binary file and a long search leave the page responsive. Prints the
// timings of the page, which bench/run --web reports (no test here holds
// them to a bound), and, given a path, makes a screenshot.
// Usage: node tests/web/page_test.js PAGE_FOLDER RDGEN CHROMIUM [SCREENSHOT.png]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { runNative } = require('./native.js');
const puppeteer = require('puppeteer-core');

const [pageFolder, nativeArg, chromium, screenshot] = process.argv.slice(2);
const nativeBinary = path.resolve(nativeArg);
const root = path.resolve(__dirname, '../..');
const pageUrl = 'file://' + path.resolve(pageFolder, 'index.html');
const top = fs.mkdtempSync(path.join(os.tmpdir(), 'rdgen-page-'));
const work = path.join(top, 'run');
fs.mkdirSync(work);

let passed = 0;
let failed = 0;
function expect(ok, what, detail) {
  if (ok) { passed++; return; }
  failed++;
  console.log(`FAILED: ${what}${detail ? `\n  ${detail}` : ''}`);
}
function expectSame(native, page, what) {
  if (native === page) { passed++; return; }
  const a = native.split('\n');
  const b = page.split('\n');
  let line = 0;
  while (line < a.length && a[line] === b[line]) line++;
  expect(false, what, `first at line ${line + 1}: native ${JSON.stringify(a[line])}, page ${JSON.stringify(b[line])}`);
}

const base64url = (text) => Buffer.from(text, 'utf8').toString('base64url');

function fragmentOf(grammar, sample, backTrack) {
  return `#g=${base64url(grammar)}&s=${base64url(sample)}` + (backTrack ? '&bt=1' : '');
}

// The native run on g.txt (and s.txt) in a folder of its own, as text.
function native(args, grammar, sample) {
  const run = runNative(nativeBinary, work, args, grammar, sample);
  return { status: run.status, out: run.out.toString(), err: run.err.toString(),
    file: (name) => run.file(name).toString('utf8') };
}

function grammarsIn(folder) {
  return fs.readdirSync(path.join(root, folder)).filter((n) => n.endsWith('.txt')).sort()
    .map((n) => ({ label: `${folder}/${n}`, text: fs.readFileSync(path.join(root, folder, n), 'utf8') }));
}

// Waits until the page shows `tasks` for its latest change.
async function shown(page, tasks, timeout = 30000) {
  await page.waitForFunction((wanted) => {
    const done = new Set(window.rdgenTimings.filter((t) => t.generation === window.rdgenGeneration)
      .map((t) => t.task));
    return wanted.every((t) => done.has(t));
  }, { timeout, polling: 5 }, tasks);
}

async function open(page, fragment, tasks) {
  const before = await page.evaluate(() => window.rdgenGeneration);
  await page.evaluate((f) => { location.hash = f; }, fragment);
  await page.waitForFunction((g) => window.rdgenGeneration > g, { polling: 5 }, before);
  await shown(page, tasks);
}

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const args = ['--headless', '--disable-gpu', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-default-apps'];
  // Chromium refuses to start as root without this; users are not root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
    userDataDir: path.join(top, 'profile') });
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1100 });
  const requests = [];
  page.on('request', (r) => {
    if (!/^(file|data|blob|about):/.test(r.url())) requests.push(r.url());
  });
  page.on('pageerror', (e) => expect(false, 'the page throws no error', e.message));

  // Loading: from the start of the navigation to the translation shown.
  const expr = fs.readFileSync(path.join(root, 'examples/expr.txt'), 'utf8');
  const exprSample = fs.readFileSync(path.join(root, 'examples/expr.sample'), 'utf8');
  const loadBegan = Date.now();
  await page.goto(pageUrl + fragmentOf(expr, exprSample, false));
  await shown(page, ['translate', 'check']);
  const loadMs = Date.now() - loadBegan;
  const version = await text(page, '#version');
  const nativeVersion = native(['--version'], '', '').out.trim().replace(/^rdgen /, '');
  expect(version === nativeVersion, 'the page states the version it was built from', version);

  // Every grammar's translation in both modes.
  const examples = grammarsIn('examples');
  const published = grammarsIn('tests/grammars');
  const golden = grammarsIn('tests/golden/cases');
  for (const grammar of [...examples, ...published, ...golden]) {
    const dialects = golden.includes(grammar) ? ['fb'] : ['fb', 'qb'];
    for (const backTrack of [false, true]) {
      for (const dialect of dialects) {
        const mode = [...(backTrack ? ['/BackTrack'] : []), ...(dialect === 'qb' ? ['--dialect', 'qb'] : [])];
        await open(page, fragmentOf(grammar.text, '', backTrack) + (dialect === 'qb' ? '&dialect=qb' : ''),
                   ['translate']);
        const run = native(['g.txt', ...mode], grammar.text, '');
        expectSame(run.file('g.bas'), await text(page, '#basic'),
                   `${grammar.label} ${mode.join(' ')}: the translation`);
      }
    }
  }

  // Diagnostics, diagram and verdict of the examples and published grammars.
  const samples = { 'examples/expr.txt': exprSample,
    'examples/stmt.txt': fs.readFileSync(path.join(root, 'examples/stmt-broken.sample'), 'utf8') };
  const typing = [];
  for (const grammar of [...examples, ...published]) {
    for (const backTrack of [false, true]) {
      const mode = backTrack ? ['/BackTrack'] : [];
      const label = `${grammar.label}${backTrack ? ' /BackTrack' : ''}`;
      const sample = samples[grammar.label] || '';
      await open(page, fragmentOf(grammar.text, sample, backTrack),
                 ['translate', 'check', 'try', 'diagram', 'search']);
      const check = native(['--check', 'g.txt', ...mode, '--format=json'], grammar.text, sample);
      expectSame(check.out, await text(page, '#check-report'), `${label}: the diagnostics`);
      const records = JSON.parse(check.out);
      const listed = await page.$$eval('#diagnostics .diagnostic', (all) => all.map((d) =>
        ({ line: +d.dataset.line || undefined, column: +d.dataset.column || undefined,
           severity: d.dataset.severity, check: d.dataset.check })));
      const wanted = [...records.filter((r) => !r.line), ...records.filter((r) => r.line)]
        .map((r) => ({ line: r.line, column: r.column, severity: r.severity, check: r.check || '' }));
      expectSame(JSON.stringify(wanted), JSON.stringify(listed), `${label}: every diagnostic is listed at its place`);
      const diagram = native(['--diagram', 'g.txt', ...mode], grammar.text, sample);
      const frame = await page.$eval('#diagram', (d) => (d.querySelector('iframe') || {}).srcdoc || '');
      expectSame(diagram.file('g.html'), frame, `${label}: the diagram`);
      if (sample) {
        const trial = native(['--try', 'g.txt', ...mode, '--tree', 's.txt'], grammar.text, sample);
        const report = await page.$eval('#verdict', (v) => v.dataset.report);
        expectSame(trial.out + trial.err, report, `${label}: the verdict`);
        const verdict = await text(page, '#verdict');
        const word = trial.status === 0 ? 'accepted' : 'rejected';
        expect(verdict.startsWith(word), `${label}: the verdict says ${word}`, verdict.split('\n')[0]);
      }
      // One key typed at the end: how soon each output follows it.
      if (grammar.label.startsWith('tests/grammars') && !backTrack) {
        await page.focus('#grammar');
        await page.$eval('#grammar', (g) => g.setSelectionRange(g.value.length, g.value.length));
        await page.keyboard.type(' ');
        await shown(page, ['translate', 'check']);
        const timings = await page.evaluate(() =>
          window.rdgenTimings.filter((t) => t.generation === window.rdgenGeneration));
        const of = (task) => timings.find((t) => t.task === task).sinceChange;
        typing.push({ grammar: grammar.label, translate: of('translate'), check: of('check') });
      }
    }
  }

  // A squiggle stands under its name, past characters of two and four
  // bytes in UTF-8 (and two units of a JS string).
  await open(page, fragmentOf('a = "\u00e9\u{1d11e}" b ;\n', '', false), ['check']);
  const marked = await page.$$eval('#backdrop mark', (m) => m.map((e) => e.textContent));
  expect(marked.join() === 'b', 'a squiggle past non-ASCII characters marks its name', marked.join());

  // A sample on which the run and the grammar part: the button goes to the
  // run's decisive step in the grammar, where --try's note points.
  const parting = 's = t "c" ;\nt = "a" | "a" "b" ;\n';
  await open(page, fragmentOf(parting, 'a b c\n', false), ['try']);
  const step = native(['--try', 'g.txt', 's.txt'], parting, 'a b c\n').err.match(/^g\.txt:(\d+):(\d+): note/m);
  expect(step && !(await page.$eval('#decisive-step', (b) => b.hidden)), 'a parting sample offers its decisive step');
  await page.click('#decisive-step');
  const chosen = await page.$eval('#grammar', (g) => {
    const before = g.value.slice(0, g.selectionStart).split('\n');
    return `${before.length}:${before[before.length - 1].length + 1} ${g.value.slice(g.selectionStart, g.selectionEnd)}`;
  });
  expect(step && chosen === `${step[1]}:${step[2]} "a"`, 'the decisive step selects the place of --try\'s note', chosen);

  // A start rule that the grammar lacks (a link may name one): the modes
  // refuse it, and the diagnostics and the verdict say why.
  await open(page, fragmentOf(expr, exprSample, false) + '&start=nosuch', ['check', 'try']);
  for (const pane of ['#diagnostics', '#verdict'])
    expect((await text(page, pane)).includes('--start nosuch: no rule of that name'),
           `a start rule the grammar lacks: ${pane} says so`, await text(page, pane));

  // Typing a rule into the editor: the BASIC, the diagnostics and the link follow.
  await open(page, fragmentOf(expr, exprSample, false), ['translate', 'check']);
  await page.focus('#grammar');
  await page.$eval('#grammar', (g) => g.setSelectionRange(g.value.length, g.value.length));
  await page.keyboard.type('\nextra = undefinedname ;');
  await shown(page, ['translate', 'check']);
  expect((await text(page, '#basic')).includes('FUNCTION Extra%()'), 'a typed rule shows its FUNCTION');
  expect((await text(page, '#check-report')).includes("'undefinedname' has no rule"),
         'a typed fault shows its diagnostic');
  expect((await text(page, '#cursor-message')).includes("'undefinedname' has no rule"),
         "the cursor's line shows its diagnostic's message");
  await new Promise((r) => setTimeout(r, 400));
  const link = await page.evaluate(() => new URLSearchParams(location.hash.slice(1)).get('g'));
  expect(Buffer.from(link || '', 'base64url').toString('utf8').endsWith('extra = undefinedname ;'),
         'the link holds the typed grammar');
  // The rule under the cursor is the highlighted FUNCTION, and back.
  const current = await page.$$eval('#basic .function.current', (s) => s.map((e) => e.dataset.function));
  expect(current.includes('Extra'), 'the FUNCTION of the rule under the cursor is highlighted', current.join());
  await page.$eval('#basic .function[data-function="Term"]', (s) => s.click());
  const selected = await page.$eval('#grammar', (g) => g.value.slice(g.selectionStart, g.selectionEnd));
  expect(selected === 'term', 'clicking a FUNCTION selects its rule', selected);
  // A finding's input goes into the sample pane.
  await shown(page, ['search']);
  const tryButton = await page.$('#diagnostics button');
  if (tryButton) {
    await tryButton.click();
    await shown(page, ['try']);
    expect((await page.$eval('#sample', (s) => s.value)).length > 0, "a finding's input fills the sample");
  }

  // Bad input: the page answers while it works, and says what happened.
  // Responsive means that the page draws a frame before the work it
  // waits for is done: an order of events, which no slow machine turns.
  const responsive = async (what, pendingTask) => {
    const began = Date.now();
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
    const ms = Date.now() - began;
    const pending = await page.evaluate((task) => !window.rdgenTimings.some(
      (t) => t.generation === window.rdgenGeneration && t.task === task), pendingTask);
    expect(pending, `${what}: the page draws while the ${pendingTask} goes on`);
    return ms;
  };
  const huge = [];
  for (let i = 0, size = 0; size < 10 * 1024 * 1024; i++) {
    const rule = `r${i} = "a" r${i + 1} | "b" ( "c" | d${i} )* ;\n`;
    huge.push(rule);
    size += rule.length;
  }
  const pasteBegan = Date.now();
  await page.$eval('#grammar', (g, t) => {
    g.value = t;
    g.dispatchEvent(new Event('input'));
  }, huge.join(''));
  const pasteMs = Date.now() - pasteBegan;
  const frameMs = await responsive('a 10 MB grammar pasted', 'check');
  await shown(page, ['translate', 'check'], 60000);
  const hugeTimings = await page.evaluate(() =>
    window.rdgenTimings.filter((t) => t.generation === window.rdgenGeneration));
  const inWorker = (task, key = 'inWorker') => hugeTimings.find((t) => t.task === task)[key];
  const status = await text(page, '#status');
  expect(/large/.test(status), 'a 10 MB grammar: the page says what it leaves out', status);
  const searching = await text(page, '#search-state');
  expect(/searching/.test(searching), 'a 10 MB grammar: the page says the search goes on', searching);
  await responsive('a 10 MB grammar searched', 'search');
  // The search ends within its budget, or at the page's limit, which
  // says that it stopped.
  await page.waitForFunction(() => window.rdgenTimings.some((t) =>
    t.generation === window.rdgenGeneration && t.task === 'search') ||
    /stopped/.test(document.getElementById('search-state').textContent), { timeout: 120000 });
  const binary = path.join(top, 'binary.txt');
  fs.writeFileSync(binary, Buffer.from([0x7f, 0x45, 0x4c, 0x46, 0, 1, 2, 0xff, 0xfe]));
  await (await page.$('#open')).uploadFile(binary);
  await page.waitForFunction(() => /not a text file/.test(document.getElementById('status').textContent));
  passed++;

  if (screenshot) {
    const before = await page.evaluate(() => window.rdgenGeneration);
    await page.select('#examples', 'expr');
    await page.waitForFunction((g) => window.rdgenGeneration > g, { polling: 5 }, before);
    await shown(page, ['translate', 'check', 'try', 'diagram', 'search']);
    await page.focus('#grammar');
    await page.$eval('#grammar', (g) => g.setSelectionRange(g.value.indexOf('primary '), g.value.indexOf('primary ')));
    await page.keyboard.press('ArrowRight');
    await page.screenshot({ path: screenshot });
    console.log(`screenshot: ${screenshot}`);
  }
  expect(requests.length === 0, 'the page asks the network for nothing', requests.join(' '));
  await browser.close();

  const pageBytes = fs.readdirSync(pageFolder).reduce(
    (sum, n) => sum + fs.statSync(path.join(pageFolder, n)).size, 0);
  expect(pageBytes <= 3 * 1024 * 1024, "the page's files stay within 3 MiB", `${pageBytes} bytes`);
  const most = (key) => Math.max(...typing.map((t) => t[key]));
  console.log(`page: loaded and translated in ${loadMs} ms; files ${(pageBytes / 1048576).toFixed(2)} MiB`);
  for (const t of typing)
    console.log(`page: a key typed in ${t.grammar}: translation ${t.translate.toFixed(1)} ms, diagnostics ${t.check.toFixed(1)} ms`);
  console.log(`page: a key typed: translation at most ${most('translate').toFixed(1)} ms ` +
              `(median ${median(typing.map((t) => t.translate)).toFixed(1)}), diagnostics at most ` +
              `${most('check').toFixed(1)} ms (median ${median(typing.map((t) => t.check)).toFixed(1)})`);
  console.log(`page: a 10 MB grammar pasted: ${pasteMs} ms to hand over, the next frame ${frameMs} ms later`);
  console.log(`page: a 10 MB grammar in the worker: translation ${inWorker('translate').toFixed(0)} ms, ` +
              `diagnostics ${inWorker('check').toFixed(0)} ms; both posted ` +
              `${inWorker('check', 'inJob').toFixed(0)} ms after the job arrived`);
  fs.rmSync(top, { recursive: true, force: true });
  console.log(`page: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => { console.error(error); process.exit(1); });
