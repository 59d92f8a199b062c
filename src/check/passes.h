// The passes of the checks, one concern each. `RunChecks` runs them all in
// the order of its pass list; another mode may run a few of them over facts
// of a smaller scope, e.g. the left-recursion and nullable-loop passes over
// FactScope::kCalls.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "check/diagnostic_list.h"
#include "check/facts.h"
#include "walk/model.h"

namespace rdgen::check {

// FUNCTION names that are no BASIC identifiers, gathered by the name
// passes and reported last, in runs (see ReportNamesNotBasic).
struct NamesNotBasic {
  std::vector<std::pair<SourcePos, std::string>> names;  // place, quoted
};

// The rules that a missing ";" ran into the body before them: their names
// then have no rule, a knock-on of the stray "=" that follows each. Their
// first calls become notes of that "=" instead of findings of their own.
struct SwallowedRules {
  std::set<std::string> names;  // upper case FUNCTION names
  // The notes, by the index of the stray "=" among the model's findings.
  std::map<std::size_t, std::vector<Note>> notes;
};
SwallowedRules FindSwallowedRules(const Model& model);

// The walk's findings (stray "=", stray ")", suffix as a name, unclosed
// group) as diagnostics, each stray "=" with its knock-on notes.
void AddSyntaxFindings(const Model& model, const SwallowedRules& swallowed,
                       DiagnosticList& out);

// Quoted terminals that run over a line end: the emitted string would
// break at it.
void CheckTerminalLineEnds(const Model& model, DiagnosticList& out);

// Duplicate, host-clash and basic-name of the FUNCTIONs the grammar
// defines.
void CheckRuleNames(const Model& model, DiagnosticList& out,
                    NamesNotBasic& not_basic);

// Rules and groups that can call themselves before consuming a word.
void CheckLeftRecursion(const GrammarFacts& facts, DiagnosticList& out);

// Loops over an item that can succeed without input.
void CheckNullableLoops(const GrammarFacts& facts, DiagnosticList& out);

// Names without a rule: a clash with the emitted code's own names, a
// likely misspelling, or a host FUNCTION to supply.
void CheckUndefined(const Model& model, const SwallowedRules& swallowed,
                    DiagnosticList& out, NamesNotBasic& not_basic);

// Names that call a rule spelt in another letter case: BASIC names ignore
// it, so a grammar converted from a tool that does not (TYPE_NAME a token,
// type_name a rule) calls the rule where its author meant another symbol.
// A name whose own rule a missing ";" swallowed is told of there.
void CheckLetterCase(const Model& model, const SwallowedRules& swallowed,
                     DiagnosticList& out);

// Rules that can never succeed on finite input.
void CheckNoBaseCase(const GrammarFacts& facts, DiagnosticList& out);

// Which FUNCTIONs the entry rules reach, and how a rule they do not is
// told of; a --start name without a rule is an error of `out`.
struct Reach {
  std::vector<char> reached;  // by FUNCTION
  std::string why;            // after a rule's description; empty: no entry
};
Reach FindReach(const Model& model, const std::vector<std::string>& start_rules,
                DiagnosticList& out);

// The rules among the FUNCTIONs `first` to `end` - 1 that no entry rule
// reaches; UnreachedPlaces gives the places of all of them.
std::vector<SourcePos> UnreachedPlaces(const Model& model, const Reach& reach);
void CheckReachable(const Model& model, const Reach& reach, int first, int end,
                    DiagnosticList& out);

// Alternatives after one that always succeeds; returns for each FUNCTION
// how many of its alternatives are tried.
std::vector<int> CheckShadowedAlternatives(const GrammarFacts& facts,
                                           DiagnosticList& out);

// FUNCTIONs called again at the same word after an alternative that
// called them first failed, where such repeats chain: the calls whose time
// grows exponentially with the rule depth, or with /BackTrack with the
// input. `tried` is as CheckShadowedAlternatives returns it.
void CheckRepeatedCalls(const GrammarFacts& facts, bool back_track,
                        const std::vector<int>& tried, DiagnosticList& out);

// First-conflict, greedy-item and swallowed-alternative of the FUNCTIONs
// `first` to `end` - 1, whose alternatives up to `tried` are tried (as
// CheckShadowedAlternatives found); the facts must be of FactScope::kWords,
// or kWordsForBackTrack with `back_track`, unless `out` has first-conflict
// and greedy-item turned off. The findings of a FUNCTION lie inside its
// rule, so that the checks can go a rule at a time. The questions about
// word sets make their scratch sets in `scratch`: the facts' own sets, or
// scratch room over them where several threads check at once.
void CheckAlternatives(const GrammarFacts& facts, WordSets& scratch,
                       bool back_track, const std::vector<int>& tried,
                       int first, int end, DiagnosticList& out);

// The checks of CheckAlternatives whose findings differ with /BackTrack.
const std::vector<CheckId>& ChecksThatDependOnBackTrack();

// The names gathered in `not_basic`, a run of them with no warning or
// error at `others` (in source order) between as one warning, into `out`:
// after every other pass. The warnings of CheckAlternatives differ with
// /BackTrack and do not end a run, so that the runs are the same in both
// modes.
void ReportNamesNotBasic(NamesNotBasic& not_basic,
                         const std::vector<SourcePos>& others,
                         DiagnosticList& out);

}  // namespace rdgen::check
