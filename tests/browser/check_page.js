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
    svg.querySelectorAll('text').forEach((text) => {
      const box = text.parentNode.querySelector('rect').getBoundingClientRect();
      const ink = text.getBoundingClientRect();
      if (ink.left < box.left - 0.5 || ink.right > box.right + 0.5 ||
          ink.top < box.top - 0.5 || ink.bottom > box.bottom + 0.5)
        failures.push(`text "${text.textContent}" of diagram ${n} leaves its box`);
    });
    if (svg.getBoundingClientRect().width > pageWidth + 0.5)
      failures.push(`diagram ${n} is wider than the page`);
  });
  const result = document.createElement('pre');
  result.textContent = ['RDGEN', 'RESULT'].join('-') + ': ' + (failures.length
      ? 'FAILED ' + failures.join('; ')
      : `ok, ${sections.length} diagrams`);
  document.body.appendChild(result);
})();
