// The page's marks: the records of --check as squiggles in the grammar
// editor and as the list beside it, and the editor's places (a report's
// LINE:COL as an offset, a squiggle's extent). Loaded before page.js, whose
// state and elements these read when they are called.
'use strict';

// --- diagnostics ----------------------------------------------------------

// The records of --check --format=json (one a line, in the report's
// order): each with a place in the grammar is marked in the editor, the
// others are listed first. A report too long to list is read up to a
// record's end.
function readRecords(message) {
  const found = [];
  const general = [];
  let text = message.report;
  if (text.length > kMostParsedReport)
    text = text.slice(0, text.lastIndexOf('\n{', kMostParsedReport)).replace(/,$/, '') + '\n]';
  let records = [];
  try {
    records = text ? JSON.parse(text) : [];
  } catch (error) {
    general.push({ severity: 'error', message: `the report could not be read: ${error.message}` });
  }
  if (message.refusal) general.push({ severity: 'error', message: message.refusal });
  if (message.runTimeFailure) general.push({ severity: 'error', message: message.runTimeFailure.trim() });
  for (const r of records) {
    const d = { line: r.line, column: r.column, severity: r.severity, message: r.message,
      check: r.check || '', notes: r.notes || [], input: r.input, replay: r.replay };
    (r.line ? found : general).push(d);
  }
  return { found, general };
}

// The words of a finding of the search, and the hosts and the start rule
// of its replay command, for the sample pane.
function replayOf(diagnostic) {
  if (!diagnostic.input || !diagnostic.replay) return null;
  const command = diagnostic.replay;
  const parts = [];
  let i = 0;
  while (i < command.length) {
    if (command[i] === ' ') { i++; continue; }
    let word = '';
    while (i < command.length && command[i] !== ' ') {
      if (command[i] === "'") {
        const close = command.indexOf("'", i + 1);
        word += command.slice(i + 1, close);
        i = close + 1;
      } else if (command[i] === '\\') {
        word += command[i + 1];
        i += 2;
      } else {
        word += command[i++];
      }
    }
    parts.push(word);
  }
  const replay = { words: diagnostic.input, hosts: [], start: '' };
  for (let k = parts.indexOf('|') + 1; k > 0 && k < parts.length; k++) {
    if (parts[k] === '--host') replay.hosts.push(parts[++k]);
    if (parts[k] === '--start') replay.start = parts[++k];
  }
  return replay;
}

let diagnosticsShown = { found: [], general: [] };

function showDiagnostics(message) {
  const report = message.report;
  const unchanged = results.check && results.check.report === report &&
    results.check.refusal === message.refusal && results.check.runTimeFailure === message.runTimeFailure;
  results.check = message;
  // The same findings again (a key that changed no rule): only the
  // squiggles move with the text.
  if (unchanged) {
    markEditor();
    return;
  }
  diagnosticsShown = readRecords(message);
  const box = ui.diagnostics;
  box.textContent = '';
  box.dataset.status = message.status;
  const raw = document.createElement('pre');
  raw.id = 'check-report';
  raw.hidden = true;
  raw.textContent = report;
  box.appendChild(raw);
  for (const g of diagnosticsShown.general) {
    const div = document.createElement('div');
    // A record of the report is a diagnostic; what the run printed besides
    // (a run-time failure) is a message of the page.
    div.className = `${g.check === undefined ? 'message' : 'diagnostic'} ${g.severity}`;
    if (g.check !== undefined) {
      div.dataset.severity = g.severity;
      div.dataset.check = g.check;
    }
    div.textContent = `${g.severity}: ${g.message}` + (g.check ? ` [-W${g.check}]` : '');
    box.appendChild(div);
  }
  for (const d of diagnosticsShown.found.slice(0, kMostListedDiagnostics)) {
    const div = document.createElement('div');
    div.className = `diagnostic ${d.severity}`;
    div.dataset.line = d.line;
    div.dataset.column = d.column;
    div.dataset.severity = d.severity;
    div.dataset.check = d.check;
    const where = document.createElement('span');
    where.className = 'where';
    where.textContent = `${d.line}:${d.column} `;
    const severity = document.createElement('span');
    severity.className = 'severity';
    severity.textContent = `${d.severity}: `;
    div.append(where, severity, d.message);
    if (d.check) {
      const check = document.createElement('span');
      check.className = 'check';
      check.textContent = ` [-W${d.check}]`;
      div.appendChild(check);
    }
    const replay = replayOf(d);
    if (replay) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'try this input';
      button.onclick = (event) => {
        event.stopPropagation();
        state.sample = replay.words.join('\n') + (replay.words.length ? '\n' : '');
        state.words = true;
        state.hosts = replay.hosts.join(' ');
        if (replay.start) state.start = replay.start;
        showState();
        changed();
      };
      div.appendChild(button);
    }
    if (d.notes.length) {
      const notes = document.createElement('ul');
      notes.className = 'notes';
      for (const n of d.notes) {
        const li = document.createElement('li');
        li.textContent = (n.line ? `${n.line}:${n.column} ` : '') + n.message;
        notes.appendChild(li);
      }
      div.appendChild(notes);
    }
    div.onclick = () => goTo(d.line, d.column);
    box.appendChild(div);
  }
  if (diagnosticsShown.found.length > kMostListedDiagnostics) {
    const more = document.createElement('div');
    more.textContent = `… and ${diagnosticsShown.found.length - kMostListedDiagnostics} more`;
    box.appendChild(more);
  }
  if (diagnosticsShown.found.length === 0 && diagnosticsShown.general.length === 0) {
    const ok = document.createElement('div');
    ok.textContent = 'no findings';
    box.appendChild(ok);
  }
  markEditor();
}

// --- the editor -----------------------------------------------------------

function lineStarts(text) {
  const starts = [0];
  for (let i = text.indexOf('\n'); i >= 0; i = text.indexOf('\n', i + 1)) starts.push(i + 1);
  return starts;
}

// The offset in the editor's text of a report's LINE:COL, whose column
// counts characters (code points, not the UTF-16 units of a JS string).
function offsetOf(text, starts, line, column) {
  const start = starts[Math.min(line, starts.length) - 1] || 0;
  let end = text.indexOf('\n', start);
  if (end < 0) end = text.length;
  let at = start;
  for (let k = 1; k < column && at < end; k++) at += text.codePointAt(at) > 0xffff ? 2 : 1;
  return at;
}

// How far a squiggle runs from `at`: the name, the quoted terminal or the
// one character there.
function extentAt(text, at) {
  const rest = text.slice(at, at + 200);
  const match = /^([A-Za-z_][\w]*|"[^"\n]*"?|\S)/.exec(rest);
  return match ? match[0].length : 0;
}

const rank = { note: 1, warning: 2, error: 3 };

function markEditor() {
  const text = ui.grammar.value;
  const large = text.length > kMostMarkedGrammar;
  const starts = lineStarts(text);
  const marks = [];
  const lineSeverity = new Map();
  if (!large) {
    for (const d of diagnosticsShown.found) {
      if (!d.line) continue;
      const at = offsetOf(text, starts, d.line, d.column);
      marks.push({ at, end: at + Math.max(1, extentAt(text, at)), severity: d.severity });
      const before = lineSeverity.get(d.line);
      if (!before || rank[d.severity] > rank[before]) lineSeverity.set(d.line, d.severity);
    }
  }
  marks.sort((a, b) => a.at - b.at);
  const backdrop = ui.backdrop;
  backdrop.textContent = '';
  if (!large) {
    let done = 0;
    for (const m of marks) {
      if (m.at < done) continue;
      backdrop.append(text.slice(done, m.at));
      const mark = document.createElement('mark');
      mark.className = m.severity;
      mark.textContent = text.slice(m.at, m.end);
      backdrop.appendChild(mark);
      done = m.end;
    }
    backdrop.append(text.slice(done) + '\n');
  }
  const gutter = ui.gutter;
  gutter.textContent = '';
  const shownLines = large ? 0 : starts.length;
  const fragment = document.createDocumentFragment();
  for (let n = 1; n <= shownLines; n++) {
    const severity = lineSeverity.get(n);
    if (severity) {
      const span = document.createElement('span');
      span.className = severity;
      span.textContent = `${n}\n`;
      span.title = diagnosticsShown.found.filter((d) => d.line === n).map((d) => d.message).join('\n');
      fragment.appendChild(span);
    } else {
      fragment.append(`${n}\n`);
    }
  }
  gutter.appendChild(fragment);
  if (!large) showCursorMessage();
  if (large && text.length > 0) say('the grammar is large: its squiggles and line numbers are left out');
  syncScroll();
}

function syncScroll() {
  ui.backdrop.scrollTop = ui.grammar.scrollTop;
  ui.backdrop.scrollLeft = ui.grammar.scrollLeft;
  ui.gutter.scrollTop = ui.grammar.scrollTop;
}

function goTo(line, column) {
  const text = ui.grammar.value;
  const at = offsetOf(text, lineStarts(text), line, column);
  ui.grammar.focus();
  ui.grammar.setSelectionRange(at, at + extentAt(text, at));
  const lineHeight = parseFloat(getComputedStyle(ui.grammar).lineHeight) || 18;
  ui.grammar.scrollTop = Math.max(0, (line - 5) * lineHeight);
  syncScroll();
  showCurrentRule();
}
