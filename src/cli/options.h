// The options of every mode, one table: each option's spellings, the value
// it takes, the modes that take it and what the help says of it there.
// The modes' parsing and the question after an unknown option come from
// it here; the synopses of --help and of the manual page and the help's
// option lines in option_help.h.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rdgen {

enum class ModeId { kTranslate, kCheck, kDiagram, kTry, kDeclares, kLsp };

// The flag that picks `mode` ("--check"; empty for the translation).
std::string_view ModeFlag(ModeId mode);

enum class OptionId {
  kBackTrack,
  kOutput,
  kJobs,
  kDialect,
  kWarningsAreErrors,
  kErrorCheck,
  kDisableCheck,
  kStart,
  kSearchBudget,
  kFormat,
  kTree,
  kTrace,
  kHost,
  kToken,
  kWords,
  kGrammarLimit,
  kGrammarSteps,
  kStdio,
  kHelp,
  kVersion,
};

// How the value follows the option's spelling.
enum class ValueForm {
  kNone,      // the spelling alone
  kSeparate,  // NAME VALUE or NAME=VALUE
  kDigits,    // NAME VALUE, or the digits right after NAME (-j4)
  kJoined,    // the value right after the spelling (-Wno-NAME)
  kOptional,  // NAME alone or NAME=WORD, WORD one of the option's words
};

// One of the words an option's value may be, with what it stands for.
struct ValueWord {
  std::string_view name;
  std::string_view meaning;  // empty when the name says it
};

struct OptionInfo {
  OptionId id;
  std::vector<std::string_view> spellings;  // the first is the one shown
  bool any_case = false;                    // /BackTrack
  ValueForm form = ValueForm::kNone;
  std::string_view placeholder = {};  // the value's name in the help: FILE, N
  std::string_view what = {};         // the value in "NAME needs WHAT"
  // A count is digits; a count with a range bounded above says its range.
  bool count = false;
  std::size_t low = 0;
  std::size_t high = 0;
  std::vector<ValueWord> words = {};  // the value is one of them, when any
  // The synopsis joins the spelling and the value with "=" instead of a
  // blank.
  bool shown_with_equals = false;
};

// The `high` of a count that any number of 18 digits may be.
inline constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

// How each mode's command line starts and ends around its options.
struct ModeLine {
  ModeId mode;
  std::string_view flag;
  std::string_view before;       // " InFile"
  std::string_view after;        // " [SAMPLE|-]"
  std::string_view roff_before;  // the same in the manual page
  std::string_view roff_after;
};

std::span<const ModeLine> ModeLines();
const ModeLine& LineOf(ModeId mode);

// An option as one mode takes it, in the order of the mode's synopsis and
// help. A row without an option is a paragraph of the help; a second row
// of an option is a further line of its help.
enum UseFlags : unsigned {
  kPlain = 0,
  // The options that stand anywhere on the line are taken out before the
  // others are read.
  kStanding = 1,
  kRepeatable = 2,
};

struct OptionUse {
  ModeId mode;
  std::optional<OptionId> option;
  std::string_view help;  // lines, each without its indentation
  unsigned flags = kPlain;
  std::string_view label = {};  // by default the spelling and placeholder
};

std::span<const OptionUse> OptionUses();
// The options of `mode`, each at its first row.
std::vector<const OptionUse*> FirstUses(ModeId mode);

// The options that any mode takes, wherever they stand: each does its own
// work instead of the mode's.
struct EveryModeUse {
  OptionId option;
  std::string_view help;
};

std::span<const EveryModeUse> EveryModeUses();

std::span<const OptionInfo> Options();
const OptionInfo& Option(OptionId id);

// A count written in decimal digits (at most 18 of them).
bool ParseCount(std::string_view text, std::size_t& count);

// One option as the command line gave it.
struct OptionWord {
  OptionId id;
  std::string spelling;  // as written, without its value
  std::string value;
  std::size_t count = 0;  // the value of a count
};

// Whether `word` is `id`, an option without a value: --help, --version.
bool IsOption(OptionId id, std::string_view word);

// Whether `word` is /BackTrack, in any letter case.
bool IsBackTrack(std::string_view word);
// Whether `word` is /BackTrack as other tools write their options,
// -backtrack or --BackTrack.
bool IsBackTrackWithDashes(std::string_view word);

// Reads `arguments[i]` as an option of `mode`: moves `i` past a separate
// value and returns it; nullopt when the word is none of the mode's
// options (those the mode takes out first included). A missing or bad
// value sets `error`.
std::optional<OptionWord> ReadOption(ModeId mode,
                                     const std::vector<std::string>& arguments,
                                     std::size_t& i, std::string& error);

// Takes the options of `mode` that stand anywhere (-o, -j, --dialect) out
// of `arguments`, one option after the other in the table's order, and
// returns them in that order. Stops at the first fault, in `error`.
std::vector<OptionWord> TakeStandingOptions(ModeId mode,
                                            std::vector<std::string>& arguments,
                                            std::string& error);

// The spelling of an option of `mode` that `word` likely means: the same
// name written with other dashes, a slash or other letter case, or one
// within an edit or two of it; with the nearest of an optional value's
// words where the word gave another (--tree=word: --tree=words).
std::optional<std::string> MeantOption(ModeId mode, std::string_view word);

// "unknown option 'WORD'" (`what` names the kind of word), with the
// option likely meant.
std::string UnknownOption(ModeId mode, std::string_view word,
                          std::string_view what = "option");

}  // namespace rdgen
