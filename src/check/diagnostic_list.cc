/*
 * Collects diagnostics, dropping those whose check is disabled as they are added, until
 * TakeInSourceOrder sorts them by position and hands them over. TakeAllOf merges lists without
 * consulting Enabled again.
 */
#include "check/diagnostic_list.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rdgen::check {

Diagnostic& DiagnosticList::AddAs(CheckId check, Severity severity,
                                  SourcePos pos, std::string message) {
  if (!Enabled(check)) {
    // The caller still gets a writable object; resetting it clears whatever an earlier caller left
    // there.
    discarded_ = {};
    return discarded_;
  }
  kept_.push_back({pos, severity, std::move(message), check, {}});
  // Valid only until kept_ next grows or is emptied, so finish filling in the diagnostic before
  // adding another.
  return kept_.back();
}

Diagnostic& DiagnosticList::AddUnnamed(Severity severity, SourcePos pos,
                                       std::string message) {
  kept_.push_back({pos, severity, std::move(message), {}, {}});
  return kept_.back();
}

void DiagnosticList::Keep(Diagnostic diagnostic) {
  if (!diagnostic.check || Enabled(*diagnostic.check))
    kept_.push_back(std::move(diagnostic));
}

void DiagnosticList::TakeAllOf(DiagnosticList& other) {
  kept_.insert(kept_.end(), std::make_move_iterator(other.kept_.begin()),
               std::make_move_iterator(other.kept_.end()));
  // Moving leaves hollow elements behind, so they must be erased.
  other.kept_.clear();
}

bool DiagnosticList::AnyEnabled(std::initializer_list<CheckId> checks) const {
  return std::any_of(checks.begin(), checks.end(),
                     [this](CheckId check) { return Enabled(check); });
}

std::vector<SourcePos> DiagnosticList::PlacesOfWarningsAndErrors(
    const std::vector<CheckId>& except) const {
  std::vector<SourcePos> places;
  // A diagnostic without a check equals no id in except, so its place is included; duplicate
  // positions stay.
  for (const Diagnostic& d : kept_)
    if (d.severity != Severity::kNote &&
        std::none_of(except.begin(), except.end(),
                     [&](CheckId id) { return d.check == id; }))
      places.push_back(d.pos);
  std::sort(places.begin(), places.end());
  return places;
}

std::vector<Diagnostic> DiagnosticList::TakeInSourceOrder() {
  // Stability keeps diagnostics at the same position in the order they were added.
  std::stable_sort(
      kept_.begin(), kept_.end(),
      [](const Diagnostic& a, const Diagnostic& b) { return a.pos < b.pos; });
  return std::exchange(kept_, {});
}

}  // namespace rdgen::check
