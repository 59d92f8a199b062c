#include "diagram/checked_mode.h"

#include <algorithm>

#include "search/rule_places.h"

namespace rdgen::diagram {
namespace {

check::CheckOptions CheckOptionsOf(const CheckedMode& mode) {
  check::CheckOptions options;
  options.back_track = mode.back_track;
  options.start_rules = mode.start_rules;
  options.threads = mode.threads;
  return options;
}

search::SearchOptions SearchOptionsOf(const CheckedMode& mode) {
  search::SearchOptions options;
  options.back_track = mode.back_track;
  options.start_rules = mode.start_rules;
  options.budget = mode.search_budget;
  options.grammar_label = mode.grammar_label;
  return options;
}

bool ByRule(const std::pair<int, check::Diagnostic>& a,
            const std::pair<int, check::Diagnostic>& b) {
  return a.first < b.first;
}

}  // namespace

// The search runs first and lets go of its tables of the whole grammar
// before the checks take theirs: beside them, it would save a tenth of the
// time on a large grammar for a sixth more memory.
CheckedFindings::CheckedFindings(const Model& model, const CheckedMode& mode)
    : found_(Search(model, mode)), checks_(model, CheckOptionsOf(mode)) {}

std::vector<std::pair<int, check::Diagnostic>> CheckedFindings::Search(
    const Model& model, const CheckedMode& mode) {
  std::vector<std::pair<int, check::Diagnostic>> found;
  if (mode.search_budget == 0) return found;
  const search::SearchOptions options = SearchOptionsOf(mode);
  const search::RulePlaces rules(model);
  // A mark for each place, in the rule drawn with it.
  for (check::Diagnostic& d : search::FindingDiagnostics(
           model, options, search::Search(model, options),
           search::Grouping::kEachPlace)) {
    // A place before every rule belongs to the first rule's range.
    const int rule = std::max(rules.RuleAt(d.pos), 0);
    found.emplace_back(rule, std::move(d));
  }
  // Stable: at one rule the findings stay in source order.
  std::stable_sort(found.begin(), found.end(), ByRule);
  return found;
}

std::vector<check::Diagnostic> CheckedFindings::TakeFindingsOfRules(int first,
                                                                    int end) {
  std::vector<check::Diagnostic> batch =
      checks_.TakeFindingsOfRules(first, end);
  const auto before = [](const std::pair<int, check::Diagnostic>& found,
                         int rule) { return found.first < rule; };
  const auto from =
      std::lower_bound(found_.begin(), found_.end(), first, before);
  const auto to = std::lower_bound(from, found_.end(), end, before);
  if (from == to) return batch;
  // Only this range's entries move: the vector itself does not change, so
  // batches taken at once touch their own entries only.
  const std::size_t checks = batch.size();
  for (auto at = from; at != to; ++at) batch.push_back(std::move(at->second));
  std::inplace_merge(batch.begin(), batch.begin() + checks, batch.end(),
                     [](const check::Diagnostic& a,
                        const check::Diagnostic& b) { return a.pos < b.pos; });
  return batch;
}

}  // namespace rdgen::diagram
