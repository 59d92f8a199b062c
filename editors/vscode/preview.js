// The preview of the railroad diagrams, apart from VS Code's own API so
// that node can run it: which rule the cursor is in, which section of the
// page of rdgen.diagram draws that rule, and the panel's HTML, the page
// with a script that scrolls to the cursor's rule and marks it.
'use strict';

// The rule whose text holds `position` ({line, character}), among the
// document's symbols in their order (LSP DocumentSymbols, or VS Code's,
// whose ranges have the same shape): {name, ordinal}, the ordinal counting
// the rules of that name before it; null where no rule is (a comment, a
// blank line between rules).
function ruleAt(symbols, position) {
  const before = (a, b) => a.line < b.line || (a.line === b.line && a.character <= b.character);
  const seen = new Map();
  for (const symbol of symbols) {
    const range = symbol.range || symbol.location.range;
    const ordinal = seen.get(symbol.name) || 0;
    seen.set(symbol.name, ordinal + 1);
    if (before(range.start, position) && before(position, range.end))
      return { name: symbol.name, ordinal };
  }
  return null;
}

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'" };
const decode = (html) => html.replace(/&(amp|lt|gt|quot|#39);/g, (_, e) => entities[e]);

// The sections of a page of rdgen.diagram, one per rule in the grammar's
// order: [{id, name}], `name` the rule as its heading writes it.
function sectionsOf(page) {
  const sections = [];
  const heading = /<section class="rule" id="([^"]+)">\n<h2>(.*?) <code>/g;
  for (const [, id, name] of page.matchAll(heading)) sections.push({ id, name: decode(name) });
  return sections;
}

// The id of the section that draws `rule` ({name, ordinal} as ruleAt
// gives it), or null.
function anchorOf(sections, rule) {
  if (!rule) return null;
  const named = sections.filter((s) => s.name === rule.name);
  return rule.ordinal < named.length ? named[rule.ordinal].id : null;
}

const escape = (text) => text.replace(/[&<>"']/g, (c) => `&${{
  '&': 'amp', '<': 'lt', '>': 'gt', '"': 'quot', "'": '#39' }[c]};`);

// What the panel adds to the page: the section of the cursor's rule is
// marked and scrolled to, at first `target` and then each id the
// extension posts; the page's own links still lead within it. The id
// marked is kept in the webview's state, which outlives the reload of a
// panel hidden and shown again, so that it comes back to the same rule.
function script(target) {
  return `
const webview = typeof acquireVsCodeApi === 'function' ? acquireVsCodeApi() : null;
let current = null;
function mark(id) {
  const section = id && document.getElementById(id);
  if (!section) return false;
  if (section === current) return true;
  if (current) current.classList.remove('rdgen-cursor');
  section.classList.add('rdgen-cursor');
  current = section;
  section.scrollIntoView({ block: 'start' });
  if (webview) webview.setState({ target: id });
  return true;
}
window.addEventListener('message', (event) => mark(event.data && event.data.target));
const kept = webview && webview.getState();
if (!(kept && mark(kept.target))) mark(${JSON.stringify(target)});
`;
}

const style = 'section.rule.rdgen-cursor { outline: 3px solid #3a7bd5; ' +
  'outline-offset: .4em; border-radius: .2em; }';

function policy(nonce, cspSource) {
  return `<meta http-equiv="Content-Security-Policy" content="default-src 'none'; ` +
    `style-src ${cspSource} 'unsafe-inline'; script-src 'nonce-${nonce}';">`;
}

// The panel's HTML: the page under a content security policy that runs
// only the panel's own script (`nonce`, a fresh random word), scrolled to
// the section `target` (an id of sectionsOf, or null).
function panelHtml(page, { nonce, cspSource, target }) {
  const head = page.indexOf('<head>');
  const end = page.lastIndexOf('</body>');
  if (head < 0 || end < 0) throw new Error('rdgen: the page has no <head> or </body>');
  const at = head + '<head>'.length;
  return page.slice(0, at) + '\n' + policy(nonce, cspSource) +
    page.slice(at, end) + `<style>${style}</style>\n` +
    `<script nonce="${nonce}">${script(target)}</script>\n` + page.slice(end);
}

// The panel's HTML where no page could be drawn: what rdgen said.
function failureHtml(errors, { nonce, cspSource }) {
  return `<!DOCTYPE html>\n<html lang="en">\n<head>\n${policy(nonce, cspSource)}\n` +
    '<meta charset="utf-8">\n</head>\n<body>\n<p>rdgen drew no page:</p>\n' +
    `<pre>${escape(errors)}</pre>\n</body>\n</html>\n`;
}

module.exports = { ruleAt, sectionsOf, anchorOf, panelHtml, failureHtml };
