// The search of --check for inputs on which the recogniser and its grammar
// disagree: short sentences through every alternative and their near
// misses, each run through the recogniser in the mode checked and through
// the reference recogniser, within a budget of inputs, so that it costs the
// same on every run and machine.
#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "check/checks.h"
#include "search/rule_places.h"
#include "trial/reference.h"
#include "walk/model.h"

namespace rdgen::search {

// Inputs run through both recognisers, unless --search-budget says
// otherwise.
inline constexpr std::size_t kDefaultBudget = 10000;

// The recogniser's steps (trial::TrialOptions::step_limit: each call of a
// FUNCTION and each test of a word): the run on one input may take
// kStepsPerInput of them and the runs of the whole search kSearchSteps,
// and shortening and describing its findings as many again, so that a
// grammar on which the recogniser's time grows exponentially costs no
// more than a bounded one. The published grammars' inputs take at most a
// few hundred steps each, their whole searches a few hundred thousand.
inline constexpr std::size_t kStepsPerInput = 100'000;
inline constexpr std::size_t kSearchSteps = 6'000'000;

struct SearchOptions {
  bool back_track = false;
  std::vector<std::string> start_rules;  // empty: the first rule
  std::size_t budget = kDefaultBudget;
  // The grammar as the user named it, for the command that replays a
  // finding.
  std::string grammar_label;
  // Set from another thread, it ends the search at its next input, with
  // what it has found so far: for a caller that no longer wants it.
  const std::atomic<bool>* stop = nullptr;
};

// One disagreement, at its decisive step.
struct Finding {
  bool accepted = false;  // recogniser-accepts, else recogniser-rejects
  int start = 0;          // the FUNCTION the run called
  std::vector<std::string> words;  // the input, minimised
  std::string step;                // the decisive step
  SourcePos pos;                   // its place in the grammar
  int function = 0;                // the FUNCTION it is in
  // An alternative that matched first and hid the one the grammar's parse
  // takes: the two (0-based), else -1.
  int matched = -1, needed = -1;
  // The shape of the decisive step, and the first word it lost: the
  // findings of one cause at several places share them.
  trial::DecisiveStep::Kind kind = trial::DecisiveStep::Kind::kOther;
  std::string element;
  // The grammar's derivation of the input, or where the grammar stops.
  std::string grammar;
  std::size_t others = 0;  // further inputs found disagreeing there
  // Whether the recogniser of the other mode agrees with the grammar on
  // the input.
  bool other_mode_agrees = false;
  // The host FUNCTIONs without a meaning of their own, which a replay
  // defines.
  std::vector<std::string> hosts;
};

// What the search could not decide.
struct SearchCounts {
  // Inputs on which the recogniser's run was cut short at its step limit.
  std::size_t cut_short = 0;
  // Whether the search ended because all its inputs' steps were taken.
  bool steps_ran_out = false;
};

// The findings of the search, one per decisive step, in the order found;
// what it could not decide in `counts` when given.
std::vector<Finding> Search(const Model& model, const SearchOptions& options,
                            SearchCounts* counts = nullptr);

// The note of what the search could not decide, if it could not.
std::optional<check::Diagnostic> UndecidedNote(const SearchCounts& counts);

// The words of an input as --try --words reads them, each on a line.
std::string WordsPerLine(const std::vector<std::string>& words);

// The command that replays a finding.
std::string ReplayCommand(const Finding& finding, const Model& model,
                          const SearchOptions& options);

// The findings as diagnostics, in source order, those at one place in the
// order found. Findings of one cause are one diagnostic at the first of
// their places, with the others as notes (and in its search facts): the
// alternatives of one FUNCTION that each lose words, or the calls that
// lose the same first word (the separator of every list that has it).
// A finding in a left-recursive FUNCTION says that the recursion ended
// only because words had been consumed.
// A page that draws a rule at a time marks each place in its own rule, and
// asks for a diagnostic per place.
enum class Grouping { kByCause, kEachPlace };
std::vector<check::Diagnostic> FindingDiagnostics(
    const Model& model, const SearchOptions& options,
    const std::vector<Finding>& findings,
    Grouping grouping = Grouping::kByCause);

// The note that a first-conflict, greedy-item, swallowed-alternative or
// shadowed-alternative finding gets from the first finding of the search in
// its rule.
class ExampleNotes {
 public:
  ExampleNotes(const Model& model, const std::vector<Finding>& findings);
  void AddTo(check::Diagnostic& diagnostic) const;

 private:
  RulePlaces rules_;
  std::map<int, std::string> notes_;  // by rule
};

}  // namespace rdgen::search
