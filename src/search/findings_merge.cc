/*
 * Interleaves two position-ordered streams of diagnostics, the checks' batches and the search's
 * own findings, by advancing one cursor that persists from batch to batch. Both streams leave
 * through one step that may attach a rewrite. Rest drains what the cursor has not reached, so it
 * belongs after the last Merge.
 */
#include "search/findings_merge.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rdgen::search {

FindingsMerge::FindingsMerge(const Model& model, std::string_view text,
                             const SearchOptions& options,
                             const std::vector<Finding>& findings,
                             const SearchCounts& counts)
    : examples_(model, findings),
      ways_out_(model, text, options, findings),
      found_(FindingDiagnostics(model, options, findings)),
      undecided_(UndecidedNote(counts)) {}

void FindingsMerge::Merge(std::vector<check::Diagnostic>& batch) {
  std::vector<check::Diagnostic> out;
  out.reserve(batch.size());
  for (check::Diagnostic& d : batch) {
    while (next_ < found_.size() && found_[next_].pos < d.pos)
      Emit(std::move(found_[next_++]), out);
    examples_.AddTo(d);
    Emit(std::move(d), out);
  }
  batch = std::move(out);
}

std::vector<check::Diagnostic> FindingsMerge::Rest() {
  std::vector<check::Diagnostic> out;
  while (next_ < found_.size()) Emit(std::move(found_[next_++]), out);
  // Emptied as it is taken, so a second call does not repeat the note.
  if (undecided_) out.push_back(*std::exchange(undecided_, std::nullopt));
  return out;
}

// The ways out are tried in the report's order.
void FindingsMerge::Emit(check::Diagnostic&& diagnostic,
                         std::vector<check::Diagnostic>& out) {
  // Rewrite attempts are capped per run, so the order of these calls decides which diagnostics get
  // one.
  ways_out_.AddTo(diagnostic);
  out.push_back(std::move(diagnostic));
}

void AddSearchFindings(const Model& model, std::string_view text,
                       const SearchOptions& options,
                       const std::vector<Finding>& findings,
                       std::vector<check::Diagnostic>& diagnostics,
                       const SearchCounts& counts) {
  // Diagnostics gathered from more than one list come in source order by
  // one stable sort, as the report sorts them.
  if (!findings.empty())
    std::stable_sort(diagnostics.begin(), diagnostics.end(),
                     [](const check::Diagnostic& a,
                        const check::Diagnostic& b) { return a.pos < b.pos; });
  FindingsMerge merge(model, text, options, findings, counts);
  merge.Merge(diagnostics);
  std::vector<check::Diagnostic> rest = merge.Rest();
  diagnostics.insert(diagnostics.end(), std::make_move_iterator(rest.begin()),
                     std::make_move_iterator(rest.end()));
}

}  // namespace rdgen::search
