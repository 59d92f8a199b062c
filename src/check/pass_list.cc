// The pass list of `rdgen --check`: one pass a line, each with its reason,
// in the order their findings come at one place. What a pass reads decides
// when it runs (pass_list.h); the threads and the merge are the
// scheduler's (scheduler.cc).
#include "check/pass_list.h"

#include <algorithm>

namespace rdgen::check {
namespace {

// The passes, as the rows call them.

void SyntaxFindings(PassState& s, const PassScope&, DiagnosticList& out) {
  s.swallowed = FindSwallowedRules(s.model);
  AddSyntaxFindings(s.model, s.swallowed, out);
}
void TerminalLineEnds(PassState& s, const PassScope&, DiagnosticList& out) {
  CheckTerminalLineEnds(s.model, out);
}
void RuleNames(PassState& s, const PassScope&, DiagnosticList& out) {
  CheckRuleNames(s.model, out, s.not_basic);
}
void LetterCase(PassState& s, const PassScope&, DiagnosticList& out) {
  CheckLetterCase(s.model, s.swallowed, out);
}
void LeftRecursion(PassState& s, const PassScope&, DiagnosticList& out) {
  if (out.Enabled(CheckId::kLeftRecursion)) CheckLeftRecursion(*s.facts, out);
}
void NullableLoops(PassState& s, const PassScope&, DiagnosticList& out) {
  CheckNullableLoops(*s.facts, out);
}
void Undefined(PassState& s, const PassScope&, DiagnosticList& out) {
  CheckUndefined(s.model, s.swallowed, out, s.not_basic);
}
void NoBaseCase(PassState& s, const PassScope&, DiagnosticList& out) {
  CheckNoBaseCase(*s.facts, out);
}
void EntryReach(PassState& s, const PassScope&, DiagnosticList& out) {
  s.reach = FindReach(s.model, s.options.start_rules, out);
}
void Shadowed(PassState& s, const PassScope&, DiagnosticList& out) {
  s.tried = CheckShadowedAlternatives(*s.facts, out);
}
void RepeatedCalls(PassState& s, const PassScope&, DiagnosticList& out) {
  CheckRepeatedCalls(*s.facts, s.options.back_track, s.tried, out);
}
void Unreachable(PassState& s, const PassScope& rules, DiagnosticList& out) {
  CheckReachable(s.model, s.reach, rules.first, rules.end, out);
}
void Alternatives(PassState& s, const PassScope& rules, DiagnosticList& out) {
  CheckAlternatives(*s.facts, *rules.scratch, s.options.back_track, s.tried,
                    rules.first, rules.end, out);
}

// The places of the warnings and errors that end a run of names that are
// no BASIC identifiers, in source order: those of the passes over the whole
// grammar but the alternatives' checks, which differ with /BackTrack (so
// that the runs are the same in both modes), and the rules not reached,
// which are told of a rule at a time.
std::vector<SourcePos> PlacesThatEndRuns(const PassState& s,
                                         const DiagnosticList& before) {
  std::vector<SourcePos> places =
      before.PlacesOfWarningsAndErrors(ChecksThatDependOnBackTrack());
  if (before.Enabled(CheckId::kUnreachableRule) &&
      Info(CheckId::kUnreachableRule).severity != Severity::kNote) {
    const std::vector<SourcePos> unreached = UnreachedPlaces(s.model, s.reach);
    const std::size_t middle = places.size();
    places.insert(places.end(), unreached.begin(), unreached.end());
    std::inplace_merge(places.begin(), places.begin() + middle, places.end());
  }
  return places;
}
void NamesNotBasicInRuns(PassState& s, const PassScope& scope,
                         DiagnosticList& out) {
  ReportNamesNotBasic(s.not_basic, PlacesThatEndRuns(s, *scope.before), out);
}

using enum Reads;

constexpr Pass kPassList[] = {
    // What the walk met while reading the rules comes first, as it stands;
    // a rule that a missing ";" swallowed is no undefined name of its own.
    {kModel, SyntaxFindings, kHandsOn},
    // A terminal over a line end becomes a string no compiler takes.
    {kModel, TerminalLineEnds},
    // Names the emitted code defines: a clash there stops it compiling.
    {kModel, RuleNames},
    // A name may call a rule its author spelt in another letter case.
    {kModel, LetterCase},
    // A left-recursive FUNCTION calls itself until the stack runs out.
    {kFacts, LeftRecursion, kTellsOfHang},
    // A WHILE over an item that succeeds on nothing never ends.
    {kFacts, NullableLoops, kTellsOfHang},
    // Names without a rule are host FUNCTIONs, or misspellings of rules.
    {kModel, Undefined},
    // A rule that never succeeds makes its callers fail on every input.
    {kFacts, NoBaseCase},
    // What the entry rules reach; a --start name without a rule is an error.
    {kModel, EntryReach},
    // Alternatives after one that always succeeds are never tried.
    {kFacts, Shadowed, kHandsOn},
    // Repeated calls at one word multiply along their chains.
    {kFacts, RepeatedCalls, kMayRunBeside},
    // A rule no entry rule reaches is dead code, often a misspelling.
    {kRules, Unreachable},
    // Alternatives that start alike, items that take what follows them,
    // alternatives that a longer one before swallows: the most findings.
    {kRules, Alternatives},
    // A run of names that are no BASIC identifiers is one warning, after
    // the rest at its place.
    {kFindings, NamesNotBasicInRuns},
    // After every row, the search runs the emitted recogniser beside the
    // grammar's own answer (SearchRuns); it lives above the checks, whose
    // passes check its rewrites, so the mode hands its findings to the
    // scheduler, which merges them in last at one place.
};

}  // namespace

std::span<const Pass> PassList() { return kPassList; }

bool SearchRuns(const std::set<CheckId>& disabled, std::size_t budget) {
  return budget != 0 && !(disabled.contains(CheckId::kRecogniserAccepts) &&
                          disabled.contains(CheckId::kRecogniserRejects));
}

std::vector<Diagnostic> HangDiagnostics(const Model& model) {
  const GrammarFacts facts(model, FactScope::kHangs);
  const CheckOptions options;
  PassState state(model, options);
  state.facts = &facts;
  DiagnosticList out;
  for (const Pass& pass : kPassList)
    if (pass.Has(kTellsOfHang)) pass.run(state, {}, out);
  return out.TakeInSourceOrder();
}

}  // namespace rdgen::check
