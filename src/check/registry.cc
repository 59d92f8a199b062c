// The registry of the checks: one row each, the only place that gives a
// check's name, default severity and summary.
#include "check/checks.h"
#include "check/spelling.h"

namespace rdgen::check {
namespace {

// ORDER(CheckId): the rows follow the enumerators of CheckId.
const std::vector<CheckInfo> kChecks = {
    {CheckId::kLeftRecursion, "left-recursion", Severity::kError,
     "a rule or group that can call itself again before consuming a word"},
    {CheckId::kNullableLoop, "nullable-loop", Severity::kError,
     "an item under \"*\" or \"+\" that can succeed without input"},
    {CheckId::kDuplicate, "duplicate", Severity::kError,
     "two FUNCTIONs with the same name"},
    {CheckId::kHostClash, "host-clash", Severity::kError,
     "a FUNCTION named like a name the emitted code already uses"},
    {CheckId::kStrayEquals, "stray-equals", Severity::kError,
     "a \"=\" inside a rule body, usually after a missing \";\""},
    {CheckId::kUndefined, "undefined", Severity::kWarning,
     "a non-terminal with no rule (a note names the host FUNCTION it needs)"},
    {CheckId::kNoBaseCase, "no-base-case", Severity::kWarning,
     "a rule that can never succeed on finite input"},
    {CheckId::kUnreachableRule, "unreachable-rule", Severity::kWarning,
     "a rule that no entry rule reaches"},
    {CheckId::kShadowedAlternative, "shadowed-alternative", Severity::kWarning,
     "an alternative after one that always succeeds"},
    {CheckId::kFirstConflict, "first-conflict", Severity::kWarning,
     "two alternatives that can start with the same word (not with "
     "/BackTrack)"},
    {CheckId::kGreedyItem, "greedy-item", Severity::kWarning,
     "an item under \"?\", \"*\" or \"+\" that takes a word that what follows "
     "it needs"},
    {CheckId::kSwallowedAlternative, "swallowed-alternative",
     Severity::kWarning,
     "with /BackTrack, an alternative that an earlier one ends inside of"},
    {CheckId::kRecogniserRejects, "recogniser-rejects", Severity::kWarning,
     "an input the grammar derives and the recogniser rejects (--try; "
     "--check searches for one)"},
    {CheckId::kRecogniserAccepts, "recogniser-accepts", Severity::kWarning,
     "an input the recogniser accepts and the grammar does not derive (--try; "
     "--check searches for one)"},
    {CheckId::kUnclosedGroup, "unclosed-group", Severity::kWarning,
     "a \"(\" whose group runs into the rule's \";\""},
    {CheckId::kStrayParen, "stray-paren", Severity::kWarning,
     "a \")\" at rule level"},
    {CheckId::kSuffixAsName, "suffix-as-name", Severity::kWarning,
     "\"?\", \"+\", \"*\" or \":\" that follows no item and becomes a name"},
    {CheckId::kTerminalLineEnd, "terminal-line-end", Severity::kWarning,
     "a quoted terminal that runs over a line end, which no BASIC string "
     "holds"},
    {CheckId::kBasicName, "basic-name", Severity::kWarning,
     "a FUNCTION name that is not a BASIC identifier or is a keyword"},
};

}  // namespace

// The table is constant and lives as long as the program, so the references and pointers handed
// out below stay good and the caller owns nothing.
const std::vector<CheckInfo>& Checks() { return kChecks; }

// The number of the id is the row index, with no search and no bounds check: a row missing or out
// of place would give another check's name and severity without any sign of it here.
const CheckInfo& Info(CheckId id) {
  return kChecks[static_cast<std::size_t>(id)];
}

// The match is exact, case included, and null means that no row has the name.
const CheckInfo* FindCheck(std::string_view name) {
  for (const CheckInfo& check : kChecks)
    if (check.name == name) return &check;
  return nullptr;
}

const CheckInfo* ClosestCheck(std::string_view name) {
  // An empty text would be found inside each name of the table, and the upper limit keeps `name`
  // within the length that EditDistance is stated to take.
  if (name.empty() || name.size() > kLongestSuggested) return nullptr;
  // A part of a name ("unreachable", "recursion") means the check it names
  // alone; else the check within two edits.
  const CheckInfo* part_of = nullptr;
  // Counting the names that hold the text, instead of stopping at the first, shows whether the
  // part is ambiguous.
  int parts = 0;
  for (const CheckInfo& check : kChecks)
    if (check.name.find(name) != std::string_view::npos) {
      part_of = &check;
      ++parts;
    }
  // "loop" is only in "nullable-loop" and gives that check. "stray" is in both "stray-equals" and
  // "stray-paren", so it falls through to the edit count, where no name is within two edits, and
  // the result is null.
  if (parts == 1) return part_of;
  const CheckInfo* nearest = nullptr;
  // One more than the two edits allowed, so that the strict comparison below accepts 1 or 2. The
  // bound shrinks with each find: "dupilcate" is one swap from "duplicate", best becomes 1, and
  // the later rows are compared with bound 0. An exact name has already returned as a part of
  // itself, so best stays above 0 and best - 1 cannot wrap. Of equally near names the first row
  // wins.
  std::size_t best = 3;
  for (const CheckInfo& check : kChecks)
    if (const std::size_t d = EditDistance(name, check.name, best - 1);
        d < best) {
      best = d;
      nearest = &check;
    }
  return nearest;
}

}  // namespace rdgen::check
