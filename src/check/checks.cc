// The pass list of `rdgen --check`: the grammar's facts once, then one pass
// per concern, each reading the facts and adding to one list.
#include "check/checks.h"

#include "check/passes.h"

namespace rdgen::check {

std::vector<Diagnostic> RunChecks(const Model& model,
                                  const CheckOptions& options) {
  DiagnosticList out(options.disabled);
  // The words cost the most; only two checks read them.
  const bool words =
      out.AnyEnabled({CheckId::kFirstConflict, CheckId::kGreedyItem});
  const GrammarFacts facts(model, !words ? FactScope::kCalls
                                  : options.back_track
                                      ? FactScope::kWordsForBackTrack
                                      : FactScope::kWords);
  NamesNotBasic not_basic;
  // What the walk met while reading the rules comes first, as it stands;
  // a rule that a missing ";" swallowed is no undefined name of its own.
  const SwallowedRules swallowed = FindSwallowedRules(model);
  AddSyntaxFindings(model, swallowed, out);
  // Names the emitted code defines: a clash there stops it compiling.
  CheckRuleNames(model, out, not_basic);
  // A left-recursive FUNCTION calls itself until the stack runs out.
  if (out.Enabled(CheckId::kLeftRecursion)) CheckLeftRecursion(facts, out);
  // A WHILE over an item that succeeds on nothing never ends.
  CheckNullableLoops(facts, out);
  // Names without a rule are host FUNCTIONs, or misspellings of rules.
  CheckUndefined(model, swallowed, out, not_basic);
  // A rule that never succeeds makes its callers fail on every input.
  CheckNoBaseCase(facts, out);
  // A rule that no entry rule reaches is dead code, often a misspelling.
  CheckReachable(model, options.start_rules, out);
  // Alternatives tried in order, and items that never give a word back.
  CheckAlternatives(facts, options.back_track, out);
  // Last: a run of names that are no BASIC identifiers ends at any other
  // warning or error, so it needs all of them.
  ReportNamesNotBasic(not_basic, out);
  return out.TakeInSourceOrder();
}

std::vector<Diagnostic> HangDiagnostics(const Model& model) {
  const GrammarFacts facts(model, FactScope::kCalls);
  DiagnosticList out;
  CheckLeftRecursion(facts, out);
  CheckNullableLoops(facts, out);
  return out.TakeInSourceOrder();
}

}  // namespace rdgen::check
