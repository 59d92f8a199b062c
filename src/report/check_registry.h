// The registry of the checks: one row each, the only place that names a
// check (as in -Wno-NAME) and gives its default severity and its line of
// help. The ids, the table, the help text and every report take their
// order and names from these rows; a diagnostic carries its check's id.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace rdgen::report {

// The rows below write these enumerators without their scope, and RDGEN_CHECK_ROW puts
// `Severity::` before them, so renaming one means changing the rows too.
enum class Severity { kError, kWarning, kNote };

// X(Id, "name", severity, "help"): one row per check, in the order of the
// help text.
// clang-format off
#define RDGEN_CHECKS(X)                                                        \
  X(LeftRecursion, "left-recursion", kError,                                   \
    "a rule or group that can call itself again before consuming a word")      \
  X(NullableLoop, "nullable-loop", kError,                                     \
    "an item under \"*\" or \"+\" that can succeed without input")             \
  X(Duplicate, "duplicate", kError,                                            \
    "two FUNCTIONs with the same name")                                        \
  X(HostClash, "host-clash", kError,                                           \
    "a FUNCTION named like a name the emitted code already uses")              \
  X(StrayEquals, "stray-equals", kError,                                       \
    "a \"=\" inside a rule body, usually after a missing \";\"")               \
  X(Undefined, "undefined", kWarning,                                          \
    "a non-terminal with no rule (a note names the host FUNCTION it needs)")   \
  X(LetterCase, "letter-case", kWarning,                                       \
    "a name that calls a rule spelt in another letter case, which BASIC "      \
    "names ignore")                                                            \
  X(NoBaseCase, "no-base-case", kWarning,                                      \
    "a rule that can never succeed on finite input")                           \
  X(UnreachableRule, "unreachable-rule", kWarning,                             \
    "a rule that no entry rule reaches")                                       \
  X(ShadowedAlternative, "shadowed-alternative", kWarning,                     \
    "an alternative after one that always succeeds")                           \
  X(FirstConflict, "first-conflict", kWarning,                                 \
    "two alternatives that can start with the same word (not with "            \
    "/BackTrack)")                                                             \
  X(GreedyItem, "greedy-item", kWarning,                                       \
    "an item under \"?\", \"*\" or \"+\" that takes a word that what follows " \
    "it needs")                                                                \
  X(SwallowedAlternative, "swallowed-alternative", kWarning,                   \
    "with /BackTrack, an alternative that an earlier one ends inside of")      \
  X(RecogniserRejects, "recogniser-rejects", kWarning,                         \
    "an input the grammar derives and the recogniser rejects (--try; "         \
    "--check searches for one)")                                               \
  X(RecogniserAccepts, "recogniser-accepts", kWarning,                         \
    "an input the recogniser accepts and the grammar does not derive (--try; " \
    "--check searches for one)")                                               \
  X(UnclosedGroup, "unclosed-group", kWarning,                                 \
    "a \"(\" whose group runs into the rule's \";\"")                          \
  X(StrayParen, "stray-paren", kWarning,                                       \
    "a \")\" at rule level")                                                   \
  X(SuffixAsName, "suffix-as-name", kWarning,                                  \
    "\"?\", \"+\", \"*\" or \":\" that follows no item and becomes a name")    \
  X(ActionAsGrammar, "action-as-grammar", kWarning,                            \
    "an action whose text reads as grammar ({ \",\" item }): braces copy "    \
    "their text into the BASIC")                                               \
  X(BracketAsName, "bracket-as-name", kWarning,                                \
    "a \"[\" or \"]\" taken as a name: an option is written ( ... )?")       \
  X(ApostropheComment, "apostrophe-comment", kWarning,                         \
    "a comment that begins like a terminal in apostrophes ('+')")              \
  X(TerminalLineEnd, "terminal-line-end", kWarning,                            \
    "a quoted terminal that runs over a line end, which no BASIC string "      \
    "holds")                                                                   \
  X(BasicName, "basic-name", kWarning,                                         \
    "a FUNCTION name that is not a BASIC identifier or is a keyword")          \
  X(RepeatedCall, "repeated-call", kWarning,                                   \
    "a FUNCTION called again at the same word after an alternative that "     \
    "called it failed, in chains that make the time grow exponentially")
// clang-format on

enum class CheckId : unsigned char {
// Pastes a k before the row's first field, so LeftRecursion becomes CheckId::kLeftRecursion. The
// other three fields are ignored here, but the macro must take them because each row passes four.
#define RDGEN_CHECK_ID(id, name, severity, help) k##id,
  // No enumerator is given a value, so the ids count up from 0 in row order: kLeftRecursion is 0,
  // kNullableLoop is 1, and the 24 rows end at 23. A row put in the middle shifts the ids after
  // it, and with them the rule indexes of the SARIF report, which are these numbers. The unsigned
  // char beneath leaves room for 256 rows.
  RDGEN_CHECKS(RDGEN_CHECK_ID)
#undef RDGEN_CHECK_ID
};

// One row of the table as data. The two views point at the string literals of RDGEN_CHECKS, which
// last as long as the program, so a CheckInfo can be copied or kept without owning any text. The
// order of the fields must match the braces in RDGEN_CHECK_ROW, which fills them by position.
struct CheckInfo {
  CheckId id;
  std::string_view name;
  Severity severity;
  std::string_view help;
};

// Every check, in the order of the help text and of the ids.
inline constexpr CheckInfo kChecks[] = {
#define RDGEN_CHECK_ROW(id, name, severity, help) \
  {CheckId::k##id, name, Severity::severity, help},
    RDGEN_CHECKS(RDGEN_CHECK_ROW)
#undef RDGEN_CHECK_ROW
};

// Taken from the table, so a new row needs no count changed by hand. It is also the first index
// after the checks, and the SARIF report uses it for the one rule it adds behind them.
inline constexpr std::size_t kCheckCount = std::size(kChecks);

// The id is itself the index: the enum and the table are expanded from the same rows in the same
// order, so kNullableLoop, which is 1, finds kChecks[1]. There is no range test, so an id made by
// a cast from a number must be below kCheckCount. The reference is to the static table and stays
// valid.
constexpr const CheckInfo& Info(CheckId id) {
  return kChecks[static_cast<std::size_t>(id)];
}

// The check's name; empty for a diagnostic of no check.
constexpr std::string_view NameOf(std::optional<CheckId> check) {
  // The empty view is distinct from the name of each check, since no row has an empty one.
  return check ? Info(*check).name : std::string_view();
}

// The check named `name` (as in -Wno-NAME), or nullptr.
constexpr const CheckInfo* FindCheck(std::string_view name) {
  // Compares whole names with case counting, so "Left-Recursion" finds nothing. Names must differ
  // between rows: of two alike, the search would return the first and the second could not be
  // reached by name. The loop variable is a reference, so the pointer returned is to the table's
  // own element and not to a copy that ends with the loop.
  for (const CheckInfo& check : kChecks)
    if (check.name == name) return &check;
  // An unknown name ends here, and so does an empty one, so a caller must test the pointer before
  // using it.
  return nullptr;
}

}  // namespace rdgen::report
