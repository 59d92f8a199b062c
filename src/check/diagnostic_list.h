// Where the checks put what they find. A check's severity comes from its
// row of the registry; the findings of a check turned off are not kept,
// and a pass asks Enabled() before it does a check's work.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "check/checks.h"

namespace rdgen::check {

class DiagnosticList {
 public:
  explicit DiagnosticList(std::set<CheckId> disabled = {})
      : disabled_(std::move(disabled)) {}

  bool Enabled(CheckId check) const { return !disabled_.contains(check); }
  bool AnyEnabled(std::initializer_list<CheckId> checks) const;

  // A finding of `check`, with the severity of its registry row.
  Diagnostic& Add(CheckId check, SourcePos pos, std::string message) {
    return AddAs(check, Info(check).severity, pos, std::move(message));
  }
  // A finding of `check` that is only worth a note here (the caller says
  // why).
  Diagnostic& AddNote(CheckId check, SourcePos pos, std::string message) {
    return AddAs(check, Severity::kNote, pos, std::move(message));
  }
  // A fault of the options rather than of a check, not to be disabled.
  Diagnostic& AddUnnamed(Severity severity, SourcePos pos, std::string message);
  // A diagnostic made elsewhere, e.g. from the walk's findings.
  void Keep(Diagnostic diagnostic);
  // Those of `other`, after these, as if added here; `other` is left empty.
  void TakeAllOf(DiagnosticList& other);

  // The places of the errors and warnings kept so far, in source order,
  // but for those of the checks in `except`.
  std::vector<SourcePos> PlacesOfWarningsAndErrors(
      const std::vector<CheckId>& except = {}) const;

  // The diagnostics in source order, those at one place in the order
  // added; the list is empty after.
  std::vector<Diagnostic> TakeInSourceOrder();
  std::vector<Diagnostic> TakeInFoundOrder() { return std::move(kept_); }

 private:
  Diagnostic& AddAs(CheckId check, Severity severity, SourcePos pos,
                    std::string message);

  std::set<CheckId> disabled_;
  std::vector<Diagnostic> kept_;
  Diagnostic discarded_;  // what Add returns for a diagnostic not kept
};

}  // namespace rdgen::check
