// What the page marks: the findings of --check in one mode, the search's
// among them, handed out rule by rule as the page is drawn.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "check/checks.h"
#include "search/search.h"
#include "walk/model.h"

namespace rdgen::diagram {

// The mode checked, as --check takes it.
struct CheckedMode {
  bool back_track = false;
  std::vector<std::string> start_rules;                // empty: the first rule
  std::size_t search_budget = search::kDefaultBudget;  // 0: no search
  // The grammar as the user named it, for the command that replays a
  // finding of the search.
  std::string grammar_label;
  int threads = 1;  // that check the rules at once
};

// The checks of `model` in `mode` and the search's findings. The search
// runs whole before the first rule is drawn (a finding may lie in any
// rule), then the passes over the whole grammar; each rule's own checks
// run as its batch is taken.
class CheckedFindings {
 public:
  CheckedFindings(const Model& model, const CheckedMode& mode);

  // The diagnostics among the whole rules of FUNCTIONs first to end - 1,
  // as check::CheckRun::TakeFindingsOfRules takes them, with the search's
  // findings in those rules merged in by place (at one place the checks'
  // come first). Ranges taken at once must not overlap.
  std::vector<check::Diagnostic> TakeFindingsOfRules(int first, int end);

 private:
  static std::vector<std::pair<int, check::Diagnostic>> Search(
      const Model& model, const CheckedMode& mode);

  // The search's findings, each by the FUNCTION of its rule, in that order
  // and then by place.
  std::vector<std::pair<int, check::Diagnostic>> found_;
  check::CheckRun checks_;
};

}  // namespace rdgen::diagram
