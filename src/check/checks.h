// The checks of `rdgen --check`: faults of a grammar that make the emitted
// recogniser hang, misparse or fail to compile.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "report/diagnostic.h"
#include "walk/model.h"

namespace rdgen::check {

// The diagnostics are the report layer's; the checks' callers name them
// check::Diagnostic as well.
using report::Diagnostic;
using report::Note;
using report::Severity;

// The checks are the registry's (report/check_registry.h).
using report::CheckId;
using report::CheckInfo;
using report::FindCheck;
using report::Info;
using report::kChecks;

// The check a mistyped name most likely means ("unreachable" for
// "unreachable-rule"), or nullptr.
const CheckInfo* ClosestCheck(std::string_view name);

struct CheckOptions {
  bool back_track = false;
  std::vector<std::string> start_rules;  // empty: the first rule
  // Checks turned off (-Wno-NAME): decided before the analyses run, so
  // that a check turned off costs neither its work nor its findings.
  std::set<CheckId> disabled = {};
  // Threads that check the rules at once (1: the calling thread alone);
  // the findings and their order are the same.
  int threads = 1;
};

// The diagnostics of the walk's syntax findings, in the order found.
std::vector<Diagnostic> SyntaxDiagnostics(
    const std::vector<SyntaxFinding>& findings);

// The errors of the checks whose faults make the emitted recogniser hang
// (left recursion, loops that never end), in source order: what the
// translation warns of. They need only the calls, not the words.
std::vector<Diagnostic> HangDiagnostics(const Model& model);

// The checks of one model. The passes over the whole grammar run when it
// is made; those of each rule's reach and alternatives, which find the
// most, run when the rule's findings are taken, on any threads at once.
class CheckRun {
 public:
  CheckRun(const Model& model, const CheckOptions& options);
  ~CheckRun();
  CheckRun(const CheckRun&) = delete;
  CheckRun& operator=(const CheckRun&) = delete;

  // The diagnostics that lie among the whole rules of FUNCTIONs first to
  // end - 1, in the order of RunChecks: `first` is 0 or a rule's FUNCTION,
  // `end` the next rule's or the FUNCTION count; the first rules take those
  // before every rule or without a place, the last those after every rule.
  // Each range is taken once; ranges taken at once must not overlap.
  std::vector<Diagnostic> TakeFindingsOfRules(int first, int end);

  class Passes;  // scheduler.cc

 private:
  std::unique_ptr<Passes> passes_;
};

// The first FUNCTION of each batch of whole rules (a rule with its groups)
// of about `elements` elements, and then the FUNCTION count.
std::vector<int> WholeRuleBatches(const Model& model, std::size_t elements);

// The diagnostics of all checks on `model`, in source order (the pass list
// is in pass_list.cc, its scheduler in scheduler.cc; the passes one by one
// are in passes.h). A --start name
// that names no rule gives an error without a position (line 0).
std::vector<Diagnostic> RunChecks(const Model& model,
                                  const CheckOptions& options);

// The same diagnostics in the same order, handed to `take` `batch` at a
// time (the last batch may be smaller) as the checks pass the rules: the
// findings of the alternatives, the most numerous, are held a rule at a
// time instead of all until the end.
void RunChecks(const Model& model, const CheckOptions& options,
               const std::function<void(std::vector<Diagnostic>&)>& take,
               std::size_t batch);

// The findings of a pass that lives above the checks, the search for the
// recogniser's disagreements (which checks its rewrites with these
// passes), made before the checks run and merged in by place.
class MergedFindings {
 public:
  virtual ~MergedFindings() = default;
  // `batch`, in source order and after every batch before it, with the
  // findings that stand before its diagnostics; at one place the checks'
  // diagnostics come first.
  virtual void Merge(std::vector<Diagnostic>& batch) = 0;
  // The findings after the last batch's.
  virtual std::vector<Diagnostic> Rest() = 0;
};

// Whether the search for the recogniser's disagreements, the pass after
// every row of the pass list, runs at `budget` with the checks `disabled`
// turned off.
bool SearchRuns(const std::set<CheckId>& disabled, std::size_t budget);

// The same, with `merged`'s findings merged in (none when it is null).
void RunChecks(const Model& model, const CheckOptions& options,
               MergedFindings* merged,
               const std::function<void(std::vector<Diagnostic>&)>& take,
               std::size_t batch);

// The same diagnostics by one stable sort of all of them by place: the
// plain statement of their order, which the rule-by-rule merge of
// RunChecks must give.
std::vector<Diagnostic> RunChecksBySort(const Model& model,
                                        const CheckOptions& options);

}  // namespace rdgen::check
