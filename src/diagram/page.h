// The page of `rdgen --diagram`: one railroad diagram per rule, a table of
// contents, and the names the host framework must supply.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "check/checks.h"
#include "diagram/railroad.h"
#include "walk/model.h"

namespace rdgen::diagram {

// The checks' findings as the page shows them, by rule, gathered a batch
// of diagnostics at a time.
class PageFindings {
 public:
  explicit PageFindings(const Model& model);
  ~PageFindings();
  PageFindings(PageFindings&&) noexcept;
  // Takes in `diagnostics`, which are left empty.
  void Add(std::vector<check::Diagnostic>& diagnostics);
  // What the drawing reads (page.cc).
  struct ByRule;
  ByRule& Gathered() { return *by_rule_; }

 private:
  std::unique_ptr<ByRule> by_rule_;
};

// The same page with `findings` gathered already.
void WritePage(const Model& model, PageFindings findings,
               std::string_view grammar_name, Sink& out, int threads = 1);

// Writes the page section by section. An error that `diagnostics` find in
// a rule is shown above its diagram; a warning is a mark on the item it
// points at, or a flag by the rule's heading, with its text on hover. The
// rules are drawn on up to `threads` threads; the page is the same.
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
