// Injected into a diagram page: checks the page as the browser rendered it
// and appends one result line, "ok, N diagrams" or "FAILED" and the faults,
// after a marker that the runner looks for (assembled here, so that this
// source never matches it).
(function () {
  const failures = [];
  const sections = document.querySelectorAll('section.rule');
  const listed = document.querySelectorAll('nav li');
  if (sections.length !== listed.length)
    failures.push(`${listed.length} rules listed but ${sections.length} drawn`);
  sections.forEach((section) => {
    if (!section.querySelector('svg.diagram')) failures.push(`no diagram in ${section.id}`);
  });
  document.querySelectorAll('a').forEach((a) => {
    const href = a.getAttribute('href');
    if (!href || !href.startsWith('#') || !document.getElementById(href.slice(1)))
      failures.push(`link ${href} leads nowhere`);
  });
  // A finding of the search shows on hover the input it found and the
  // command that replays it.
  const hovers = [...document.querySelectorAll('g.mark title')].map((t) => t.textContent)
      .concat([...document.querySelectorAll('.flag')].map((f) => f.getAttribute('title')));
  const searched = hovers.filter((text) => /\[-Wrecogniser-(accepts|rejects)\]/.test(text));
  const count = (text, pattern) => (text.match(pattern) || []).length;
  searched.forEach((text) => {
    const found = count(text, /\[-Wrecogniser-(accepts|rejects)\]/g);
    if (count(text, /the recogniser (accepts|rejects) `[^`]*`/g) !== found ||
        count(text, /\nnote: replay: printf /g) !== found)
      failures.push(`a finding of the search shows no input or replay: ${text}`);
  });
  const pageWidth = document.documentElement.clientWidth;
  document.querySelectorAll('svg.diagram').forEach((svg, n) => {
    const boxes = [...svg.querySelectorAll('rect')].map((r) => r.getBoundingClientRect());
    for (let i = 0; i < boxes.length; i++)
      for (let j = i + 1; j < boxes.length; j++) {
        const a = boxes[i], b = boxes[j];
        if (a.left < b.right - 0.5 && b.left < a.right - 0.5 &&
            a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5)
          failures.push(`boxes ${i} and ${j} of diagram ${n} overlap`);
      }
    const rects = [...svg.querySelectorAll('rect')].map((r) => r.getBoundingClientRect());
    // A group's name stands above it, clear of every box.
    svg.querySelectorAll('text.group').forEach((label) => {
      const ink = label.getBoundingClientRect();
      if (ink.width === 0) failures.push(`group label ${label.textContent} of diagram ${n} is not shown`);
      rects.forEach((b) => {
        if (ink.left < b.right - 0.5 && b.left < ink.right - 0.5 &&
            ink.top < b.bottom - 0.5 && b.top < ink.bottom - 0.5)
          failures.push(`group label ${label.textContent} of diagram ${n} overlaps a box`);
      });
    });
    svg.querySelectorAll('g.mark').forEach((mark) => {
      if (!mark.querySelector('title') || !mark.querySelector('title').textContent)
        failures.push(`a mark of diagram ${n} has no text on hover`);
    });
    svg.querySelectorAll('g > a > text, g > text').forEach((text) => {
      const rect = text.closest('g').querySelector('rect');
      if (!rect) return;  // a mark's "!" on its circle
      const box = rect.getBoundingClientRect();
      const ink = text.getBoundingClientRect();
      if (ink.left < box.left - 0.5 || ink.right > box.right + 0.5 ||
          ink.top < box.top - 0.5 || ink.bottom > box.bottom + 0.5)
        failures.push(`text "${text.textContent}" of diagram ${n} leaves its box`);
    });
    if (svg.getBoundingClientRect().width > pageWidth + 0.5)
      failures.push(`diagram ${n} is wider than the page`);
    checkConnected(svg, n);
  });

  // Every track leads from the entry to the exit: the ends of the drawn
  // paths and the ends of the boxes are junctions, a box end that lies on
  // a path joins that path, and every box must be joined to the entry,
  // which must be joined to the exit.
  function checkConnected(svg, n) {
    const paths = [...svg.querySelectorAll('g.track path')].slice(4);
    if (paths.length === 0) return;
    const ids = new Map(), up = [];
    const at = (p) => {
      const key = `${Math.round(p.x * 10)},${Math.round(p.y * 10)}`;
      if (!ids.has(key)) { ids.set(key, up.length); up.push(up.length); }
      return ids.get(key);
    };
    const root = (a) => { while (up[a] !== a) a = up[a] = up[up[a]]; return a; };
    const join = (a, b) => { up[root(a)] = root(b); };
    const ends = paths.map((path) => {
      const length = path.getTotalLength();
      const from = at(path.getPointAtLength(0)), to = at(path.getPointAtLength(length));
      join(from, to);
      return from;
    });
    svg.querySelectorAll('rect').forEach((rect, i) => {
      const x = rect.x.baseVal.value, y = rect.y.baseVal.value;
      const w = rect.width.baseVal.value, h = rect.height.baseVal.value;
      const left = new DOMPoint(x, y + h / 2), right = new DOMPoint(x + w, y + h / 2);
      join(at(left), at(right));
      paths.forEach((path, k) => {
        if (path.isPointInStroke(left) || path.isPointInStroke(right)) join(at(left), ends[k]);
      });
    });
    const last = paths[paths.length - 1];
    const entry = at(paths[0].getPointAtLength(0));
    const exit = at(last.getPointAtLength(last.getTotalLength()));
    if (root(entry) !== root(exit)) failures.push(`diagram ${n}: the entry does not reach the exit`);
    svg.querySelectorAll('rect').forEach((rect, i) => {
      const point = new DOMPoint(rect.x.baseVal.value,
                                 rect.y.baseVal.value + rect.height.baseVal.value / 2);
      if (root(at(point)) !== root(entry))
        failures.push(`diagram ${n}: box ${i} is on no track from the entry to the exit`);
    });
  }
  const result = document.createElement('pre');
  result.textContent = ['RDGEN', 'RESULT'].join('-') + ': ' + (failures.length
      ? 'FAILED ' + failures.join('; ')
      : `ok, ${sections.length} diagrams, ${searched.length} findings of the search`);
  document.body.appendChild(result);
})();
