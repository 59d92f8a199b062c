// The options of every mode, one table: each option's spellings, the value
// it takes, the modes that take it and what the help says of it there.
// The modes' parsing, the question after an unknown option, the synopses
// of --help and of the manual page and the help's option lines all come
// from it.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rdgen {

enum class ModeId { kTranslate, kCheck, kDiagram, kTry, kDeclares, kLsp };

// The flag that picks `mode` ("--check"; empty for the translation).
std::string_view ModeFlag(ModeId mode);

// The usage of `mode`: "rdgen --check InFile [/BackTrack] ...".
std::string Synopsis(ModeId mode);
// Every mode's usage as the lines of the manual page's SYNOPSIS, the
// options that every mode takes last.
std::string ManPageSynopsis();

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

std::span<const OptionInfo> Options();
// A count written in decimal digits (at most 18 of them).
bool ParseCount(std::string_view text, std::size_t& count);
const OptionInfo& Option(OptionId id);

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
// within an edit or two of it.
std::optional<std::string_view> MeantOption(ModeId mode, std::string_view word);

// "unknown option 'WORD'" (`what` names the kind of word), with the
// option likely meant.
std::string UnknownOption(ModeId mode, std::string_view word,
                          std::string_view what = "option");

// The options of `mode` as the help names them, "/BackTrack, -o FILE, -j
// N and --dialect NAME"; and the modes that take `id`, "rdgen --check and
// rdgen --try".
std::string OptionList(ModeId mode);
std::string ModesTaking(OptionId id);

// The help's lines of the options of `mode`, indented; and of the options
// that every mode takes, each with the program's name.
void PrintOptionHelp(ModeId mode, std::ostream& out);
void PrintEveryModeHelp(std::ostream& out);

}  // namespace rdgen
