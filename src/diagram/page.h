// The page of `rdgen --diagram`: one railroad diagram per rule, a table of
// contents, and the names the host framework must supply.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "check/checks.h"
#include "diagram/railroad.h"
#include "walk/model.h"

namespace rdgen::diagram {

// The findings that lie among the whole rules of FUNCTIONs first to
// end - 1, in source order, as check::CheckRun::TakeFindingsOfRules gives
// them: asked for as each batch of rules is drawn, from several threads at
// once, each range once.
using FindingsOfRules =
    std::function<std::vector<check::Diagnostic>(int first, int end)>;

// Writes the page section by section. An error that the checks find in a
// rule is shown above its diagram; a warning is a mark on the item it
// points at, or a flag by the rule's heading, with its text on hover. The
// rules are drawn on up to `threads` threads; the page is the same. Only
// the batches of rules in flight hold their findings.
void WritePage(const Model& model, const FindingsOfRules& findings,
               std::string_view grammar_name, Sink& out, int threads = 1);

// The same page with every finding at hand.
void WritePage(const Model& model, std::vector<check::Diagnostic> diagnostics,
               std::string_view grammar_name, Sink& out, int threads = 1);

// One rule's diagram: the SVG and what it holds.
struct RuleDrawing {
  std::string svg;
  Canvas canvas;
};
RuleDrawing DrawRule(const Model& model, int function,
                     const std::vector<check::Diagnostic>& diagnostics = {});

}  // namespace rdgen::diagram
