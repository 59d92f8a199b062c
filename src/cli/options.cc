/*
 * Describes the command line's options in constant tables and reads words against them. One table
 * gives each option's spellings and the kind of value it takes, another each mode's usage line,
 * and a third says which mode takes which option, with its help and flags. FirstUses picks a
 * mode's options from the third table, and the readers, the suggestions for misspelt words and the
 * help text all go through it. ReadAs does the matching for both ReadOption and
 * TakeStandingOptions; it reports a fault through `error` while still returning the option, so
 * callers have to look at `error` before they use the result.
 */
#include "cli/options.h"

#include <algorithm>

#include "base/function_name.h"
#include "check/spelling.h"
#include "report/report.h"

namespace rdgen {
namespace {

// The meanings stay empty, which makes BadWord list the names after the bad value instead of
// explaining each one.
std::vector<ValueWord> ReportFormatWords() {
  std::vector<ValueWord> words;
  for (const report::ReportFormatName& format : report::kReportFormats)
    words.push_back({format.name, {}});
  return words;
}

// Built at the first call and kept until the program ends, so references and pointers to its
// entries stay valid. An option's first spelling is the one that help and suggestions show, and
// `what` completes the sentences of the faults, as in "-o needs a file name".
const std::vector<OptionInfo>& Table() {
  static const std::vector<OptionInfo> options = {
      {.id = OptionId::kBackTrack,
       .spellings = {"/BackTrack"},
       .any_case = true},
      {.id = OptionId::kOutput,
       .spellings = {"-o", "--output"},
       .form = ValueForm::kSeparate,
       .placeholder = "FILE",
       .what = "a file name"},
      {.id = OptionId::kJobs,
       .spellings = {"-j"},
       .form = ValueForm::kDigits,
       .placeholder = "N",
       .what = "a number of jobs",
       .count = true,
       .low = 1,
       .high = 10000},
      {.id = OptionId::kDialect,
       .spellings = {"--dialect"},
       .form = ValueForm::kSeparate,
       .placeholder = "NAME",
       .what = "a dialect, qb or fb",
       .words = {{"qb", "QuickBASIC, QBasic, QB64"},
                 {"fb", "FreeBASIC, PowerBASIC"}}},
      {.id = OptionId::kWarningsAreErrors, .spellings = {"-Werror"}},
      {.id = OptionId::kErrorCheck,
       .spellings = {"-Werror="},
       .form = ValueForm::kJoined,
       .placeholder = "NAME"},
      {.id = OptionId::kDisableCheck,
       .spellings = {"-Wno-"},
       .form = ValueForm::kJoined,
       .placeholder = "NAME"},
      {.id = OptionId::kStart,
       .spellings = {"--start"},
       .form = ValueForm::kSeparate,
       .placeholder = "RULE",
       .what = "a rule name"},
      {.id = OptionId::kSearchBudget,
       .spellings = {"--search-budget"},
       .form = ValueForm::kSeparate,
       .placeholder = "N",
       .what = "a number of inputs",
       .count = true,
       .high = kNoLimit},
      {.id = OptionId::kFormat,
       .spellings = {"--format"},
       .form = ValueForm::kSeparate,
       .placeholder = "FORMAT",
       .what = "a report format",
       .words = ReportFormatWords(),
       .shown_with_equals = true},
      {.id = OptionId::kTree,
       .spellings = {"--tree"},
       .form = ValueForm::kOptional,
       .words = {{"words", {}}}},
      {.id = OptionId::kTrace, .spellings = {"--trace"}},
      {.id = OptionId::kHost,
       .spellings = {"--host"},
       .form = ValueForm::kSeparate,
       .placeholder = "NAME=PATTERN",
       .what = "a value"},
      {.id = OptionId::kToken,
       .spellings = {"--token"},
       .form = ValueForm::kSeparate,
       .placeholder = "NAME=PATTERN",
       .what = "a value"},
      {.id = OptionId::kWords, .spellings = {"--words"}},
      {.id = OptionId::kGrammarLimit,
       .spellings = {"--grammar-limit"},
       .form = ValueForm::kSeparate,
       .placeholder = "BYTES",
       .what = "a number of bytes",
       .count = true,
       .high = kNoLimit},
      {.id = OptionId::kGrammarSteps,
       .spellings = {"--grammar-steps"},
       .form = ValueForm::kSeparate,
       .placeholder = "STEPS",
       .what = "a number of steps",
       .count = true,
       .high = kNoLimit},
      {.id = OptionId::kStdio, .spellings = {"--stdio"}},
      {.id = OptionId::kHelp, .spellings = {"--help"}},
      {.id = OptionId::kVersion, .spellings = {"--version"}},
  };
  return options;
}

// Each row holds the mode, its flag, what stands before and after the options in the usage line,
// and the same two parts for the manual page. The translation comes first and has no flag; LineOf
// falls back to it.
constexpr ModeLine kModeLines[] = {
    {ModeId::kTranslate, "", " InFile", "", "\n.I InFile", ""},
    {ModeId::kCheck, "--check", " InFile", "", "\n.I InFile", ""},
    {ModeId::kDiagram, "--diagram", " InFile", "", "\n.I InFile", ""},
    {ModeId::kTry, "--try", " InFile", " [SAMPLE|-]", "\n.I InFile",
     "\n.RI [ SAMPLE | \\- ]"},
    {ModeId::kDeclares, "--declares", " InFile", "", "\n.I InFile", ""},
    {ModeId::kLsp, "--lsp", "", "", "", ""},
};

using enum OptionId;
constexpr ModeId kT = ModeId::kTranslate;
constexpr ModeId kC = ModeId::kCheck;
constexpr ModeId kD = ModeId::kDiagram;
constexpr ModeId kY = ModeId::kTry;
constexpr ModeId kE = ModeId::kDeclares;

// The order of a mode's rows is the order of its options in the synopsis and in the help, and the
// order in which ReadOption tries them. An option's first row in a mode is the one whose flags
// count; a further row, like that of --tree=words, only adds a help line under its own label. Rows
// with empty help are taken and shown in the synopsis but get no help line, and rows without an
// option are plain text. kStanding marks what TakeStandingOptions removes from the arguments.
const OptionUse kUses[] = {
    {kT, kBackTrack,
     "every FUNCTION saves the reading state on entry and\n"
     "restores it before each further alternative; it\n"
     "takes effect only as the one word after InFile\n"
     "(-o, -j and --dialect aside)"},
    {kT, kOutput,
     "write FILE instead (also --output FILE,\n"
     "--output=FILE); - for standard output",
     kStanding},
    {kT, kJobs,
     "translate on N threads, at most 8 and one for\n"
     "every 256 KiB of the grammar; the output is the\n"
     "same (default: one per core, at most 8, and 1 on\n"
     "two cores or fewer)",
     kStanding},
    {kT, kDialect,
     "write each FUNCTION's result as QuickBASIC, QBasic\n"
     "and QB64 take it, assigned to the FUNCTION's name\n"
     "(Sum% = 1); fb, the default, assigns it to FUNCTION\n"
     "as FreeBASIC and PowerBASIC take it",
     kStanding, "--dialect qb"},

    {kC, kBackTrack, "check the grammar as translated with /BackTrack"},
    {kC, kWarningsAreErrors, "treat warnings as errors"},
    {kC, kErrorCheck, "treat the warnings of the check NAME as errors",
     kRepeatable},
    {kC, kDisableCheck, "turn the check NAME off", kRepeatable},
    {kC, kStart, "an entry rule (repeatable; default: the first rule)",
     kRepeatable},
    {kC, kSearchBudget,
     "run at most N short inputs through the recogniser\n"
     "and the grammar in search of a disagreement\n"
     "(recogniser-accepts, recogniser-rejects; default\n"
     "10000; 0 turns the search off), each run within\n"
     "100000 steps (calls of FUNCTIONs and tests of\n"
     "words) and all runs within 6000000"},
    {kC, kFormat,
     "text: the report on standard error (the default);\n"
     "json: one record per diagnostic; sarif: SARIF\n"
     "2.1.0, for code-scanning services; json and sarif\n"
     "go to standard output",
     kPlain, "--format=FORMAT (also --format FORMAT)"},

    {kD, kBackTrack, ""},
    {kD, kStart, "", kRepeatable},
    {kD, kSearchBudget, ""},
    {kD, std::nullopt,
     "/BackTrack, --start RULE and --search-budget N as for --check"},
    {kD, kOutput, "write FILE instead; - for standard output", kStanding},

    {kY, kBackTrack, "run it as translated with /BackTrack"},
    {kY, kStart, "the FUNCTION to call (default: the first rule)"},
    {kY, kTree,
     "print the parse tree of an accepted sample, with\n"
     "the FUNCTIONs that consumed words and failed"},
    {kY, kTree, "the same with each word as a leaf", kPlain, "--tree=words"},
    {kY, kTrace,
     "print every FUNCTION entered and left, every test\n"
     "and host call, indented by depth"},
    {kY, kHost,
     "the host FUNCTION NAME accepts a word matching\n"
     "PATTERN whole (RE2 syntax), or PATTERN is\n"
     "identifier, number or string; Number and\n"
     "Digits mean a number, Text a string; a NAME\n"
     "that holds = is written \"NAME\"",
     kRepeatable},
    {kY, kToken, "the same, never taking a terminal of the grammar",
     kRepeatable},
    {kY, kWords, "the sample holds one word per line"},
    {kY, std::nullopt,
     "Beside it, says whether the grammar, read as a context-free\n"
     "grammar, derives the sample, and warns where the two differ\n"
     "(recogniser-accepts, recogniser-rejects) with the run's decisive\n"
     "step."},
    {kY, kWarningsAreErrors, "a disagreement makes the exit status 1"},
    {kY, kErrorCheck, "a disagreement of the check NAME does", kRepeatable},
    {kY, kDisableCheck,
     "leave the disagreements of the check NAME\n"
     "unreported (NAME: recogniser-accepts or\n"
     "recogniser-rejects)",
     kRepeatable},
    {kY, kGrammarLimit,
     "the largest sample the grammar's answer is worked\n"
     "out for (default 262144; 0: never)"},
    {kY, kGrammarSteps,
     "the steps the grammar's answer may take for each\n"
     "byte of the sample, a sample under 4 KiB counting\n"
     "as 4 KiB (default 16); past them, as on an\n"
     "ambiguous grammar, a note says it was not worked\n"
     "out"},

    {kE, kBackTrack,
     "as translated with /BackTrack: StoreBeginning and\n"
     "BackTrack are declared too"},
    {kE, kOutput, "write FILE instead, whole or not at all", kStanding},
    {kE, kDialect,
     "the same declarations serve both dialects; taken so\n"
     "that a build passes the translation's options",
     kStanding, "--dialect qb"},

    {ModeId::kLsp, kStdio, ""},
};

// These are in no mode's rows, so ReadOption does not read them; the help and MeantOption take
// them from here.
constexpr EveryModeUse kEveryMode[] = {
    {kHelp, "this text"},
    {kVersion, "the version"},
};

// Both sides are put in upper case when the option allows any case, so "/backtrack" matches
// "/BackTrack". Other options must match exactly.
bool SameSpelling(const OptionInfo& option, std::string_view spelling,
                  std::string_view word) {
  return option.any_case ? UpperCase(word) == UpperCase(spelling)
                         : word == spelling;
}

// The words of a value that must be one of them, as a fault shows them:
// with their meanings, or in a list after the value.
std::string BadWord(const OptionInfo& option, const std::string& spelling,
                    const std::string& value) {
  // The first word decides for the whole list, so an option's words should either all have
  // meanings or all lack them.
  const bool meant = !option.words.front().meaning.empty();
  std::string words;
  for (std::size_t i = 0; i < option.words.size(); ++i) {
    const ValueWord& word = option.words[i];
    if (i > 0) words += meant && i + 1 == option.words.size() ? " or " : ", ";
    words += word.name;
    if (meant) words += " (" + std::string(word.meaning) + ")";
  }
  // With meanings the fault reads "--dialect needs qb (QuickBASIC, QBasic, QB64) or fb (FreeBASIC,
  // PowerBASIC), not 'x'"; without them the value comes first and the names follow in brackets.
  if (meant) return spelling + " needs " + words + ", not '" + value + "'";
  return spelling + " " + value + ": not " + std::string(option.what) + " (" +
         words + ")";
}

// The fault of `word.value`, if any; sets `word.count` for a count.
std::string CheckValue(const OptionInfo& option, OptionWord& word) {
  if (option.count) {
    const bool counted = ParseCount(word.value, word.count);
    // Without an upper limit there is no range to name, and any count that ParseCount can read
    // passes.
    if (option.high == kNoLimit)
      return counted ? std::string()
                     : word.spelling + " " + word.value + ": not " +
                           std::string(option.what);
    // Both limits are included: "-j 10000" passes, while "-j 0" gives "-j needs a number of jobs
    // from 1 to 10000, not '0'".
    if (counted && word.count >= option.low && word.count <= option.high)
      return {};
    return word.spelling + " needs " + std::string(option.what) + " from " +
           std::to_string(option.low) + " to " + std::to_string(option.high) +
           ", not '" + word.value + "'";
  }
  // An option without a word list takes any text. An optional value was already matched against
  // its words in ReadAs.
  if (option.words.empty() || option.form == ValueForm::kOptional) return {};
  for (const ValueWord& known : option.words)
    if (word.value == known.name) return {};
  return BadWord(option, word.spelling, word.value);
}

// Reads `arguments[i]` as `option`; see ReadOption.
std::optional<OptionWord> ReadAs(const OptionInfo& option,
                                 const std::vector<std::string>& arguments,
                                 std::size_t& i, std::string& error) {
  const std::string& word = arguments[i];
  // Tries the spellings in turn; `continue` inside the switch moves on to the next spelling. When
  // none fits, `i` and `error` are left as they were, so the caller can try another option.
  for (std::string_view spelling : option.spellings) {
    OptionWord read{option.id, std::string(spelling), {}};
    const bool exact = SameSpelling(option, spelling, word);
    // The cut is limited to the word's length, because substr throws when it starts past the end,
    // as it would for a word shorter than the spelling.
    const std::string_view rest =
        std::string_view(word).substr(std::min(spelling.size(), word.size()));
    bool separate = false;
    switch (option.form) {
      case ValueForm::kNone:
        if (!exact) continue;
        // Keeps the word as the user typed it, which may differ in case from the table's spelling.
        read.spelling = word;
        return read;
      case ValueForm::kSeparate:
        // Takes "-o x", "-o=x" and "--output=x", but not "-ox": something written onto the
        // spelling must start with "=".
        if (!exact && !(word.starts_with(spelling) && rest.starts_with('=')))
          continue;
        separate = exact;
        if (!exact) read.value = rest.substr(1);
        break;
      case ValueForm::kDigits:
        // One digit after the spelling is enough to claim the word. So "-j4" gives 4, and "-j4x"
        // is claimed too and then refused by CheckValue with the fault of the value, not as an
        // unknown option.
        if (!exact && !(word.starts_with(spelling) && !rest.empty() &&
                        rest[0] >= '0' && rest[0] <= '9'))
          continue;
        separate = exact;
        if (!exact) read.value = rest;
        break;
      case ValueForm::kJoined:
        // The rest may be empty, as for a bare "-Wno-"; judging the name is left to the caller.
        if (!word.starts_with(spelling)) continue;
        read.value = rest;
        return read;
      case ValueForm::kOptional:
        // A bare "--tree" is complete and has an empty value; the next word is not taken as its
        // value.
        if (exact) return read;
        for (const ValueWord& value : option.words)
          if (rest.starts_with('=') && rest.substr(1) == value.name) {
            read.value = value.name;
            return read;
          }
        // "--tree=" with some other word is not read as this option at all, so it ends as an
        // unknown word, for which MeantOption can suggest the right one.
        continue;
    }
    // The spelling was the last word, so its value is missing. `i` stays on the spelling.
    if (separate && i + 1 == arguments.size()) {
      error = read.spelling + " needs " + std::string(option.what);
      return read;
    }
    // Moves `i` onto the value, so that on return it is at the last word that belongs to the
    // option and the caller steps on from there. The next word is taken whatever it looks like,
    // even with a leading dash.
    if (separate) read.value = arguments[++i];
    error = CheckValue(option, read);
    return read;
  }
  return std::nullopt;
}

// The name an option's spelling or a word holds, in upper case: without
// its dashes or slash, and for a word without its value.
std::string NameOf(std::string_view word, bool without_value) {
  // "--output=x" becomes "OUTPUT" without its value, and "/BackTrack" becomes "BACKTRACK". A word
  // of dashes and slashes alone, or an empty one, has no name.
  const std::size_t start = word.find_first_not_of("-/");
  // A word that starts with neither is no option written otherwise.
  if (start == 0 || start == std::string_view::npos) return {};
  word.remove_prefix(start);
  if (without_value) word = word.substr(0, word.find('='));
  return UpperCase(word);
}

}  // namespace

// Takes decimal digits only, with no sign or spaces. The limit of 18 digits keeps the largest
// value, 999999999999999999, within a 64-bit count, so the sum below cannot overflow there.
// `count` is left alone when the text is refused.
bool ParseCount(std::string_view text, std::size_t& count) {
  if (text.empty() || text.size() > 18 ||
      text.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  count = 0;
  for (char c : text) count = count * 10 + static_cast<std::size_t>(c - '0');
  return true;
}

std::span<const OptionInfo> Options() { return Table(); }

// An id that the table lacks gives its first entry, so the reference is always usable; a new
// OptionId therefore needs its own entry to be told apart.
const OptionInfo& Option(OptionId id) {
  for (const OptionInfo& option : Table())
    if (option.id == id) return option;
  return Table().front();
}

std::span<const ModeLine> ModeLines() { return kModeLines; }

const ModeLine& LineOf(ModeId mode) {
  for (const ModeLine& line : kModeLines)
    if (line.mode == mode) return line;
  return kModeLines[0];
}

std::span<const OptionUse> OptionUses() { return kUses; }

std::span<const EveryModeUse> EveryModeUses() { return kEveryMode; }

// Gives one row for each option of the mode, the first, in table order. Rows without an option are
// left out, which lets callers dereference `option` without a test. The pointers lead into the
// constant table and stay valid.
std::vector<const OptionUse*> FirstUses(ModeId mode) {
  std::vector<const OptionUse*> uses;
  for (const OptionUse& use : kUses) {
    if (use.mode != mode || !use.option) continue;
    const bool seen = std::any_of(
        uses.begin(), uses.end(),
        [&](const OptionUse* u) { return u->option == use.option; });
    if (!seen) uses.push_back(&use);
  }
  return uses;
}

std::string_view ModeFlag(ModeId mode) { return LineOf(mode).flag; }

// Works only for options without a value, and compares the first spelling alone.
bool IsOption(OptionId id, std::string_view word) {
  const OptionInfo& option = Option(id);
  return option.form == ValueForm::kNone &&
         SameSpelling(option, option.spellings.front(), word);
}

bool IsBackTrack(std::string_view word) {
  const OptionInfo& option = Option(OptionId::kBackTrack);
  return SameSpelling(option, option.spellings.front(), word);
}

// Recognises "-backtrack" and "--BackTrack", in any case: one or two dashes where the slash
// belongs.
bool IsBackTrackWithDashes(std::string_view word) {
  const std::size_t dashes = word.find_first_not_of('-');
  // The search gives npos for an empty word or one of dashes alone; that is greater than 2, so
  // this test also keeps substr below within the word.
  if (dashes == 0 || dashes > 2) return false;
  const std::string_view spelling = Option(OptionId::kBackTrack).spellings[0];
  return UpperCase(word.substr(dashes)) == UpperCase(spelling.substr(1));
}

// On success `i` is at the last word the option used, not after it. A returned option may come
// with a fault in `error`; no result means the word is none of the mode's options.
std::optional<OptionWord> ReadOption(ModeId mode,
                                     const std::vector<std::string>& arguments,
                                     std::size_t& i, std::string& error) {
  for (const OptionUse* use : FirstUses(mode))
    if (auto read = ReadAs(Option(*use->option), arguments, i, error))
      return read;
  return std::nullopt;
}

// Removes the mode's standing options, with their values, wherever they stand, so that the
// remaining words keep their order and can be judged by position. `error` has to be empty at the
// call, or nothing is taken. The result is grouped by option: "-j 2 -o a -o b" gives both outputs
// before the jobs. After a fault, the options taken so far are already gone from `arguments`.
std::vector<OptionWord> TakeStandingOptions(ModeId mode,
                                            std::vector<std::string>& arguments,
                                            std::string& error) {
  std::vector<OptionWord> taken;
  for (const OptionUse* use : FirstUses(mode)) {
    if (!(use->flags & kStanding)) continue;
    const OptionInfo& option = Option(*use->option);
    for (std::size_t i = 0; i < arguments.size() && error.empty();) {
      const std::size_t at = i;
      auto read = ReadAs(option, arguments, i, error);
      if (!read) {
        ++i;
        continue;
      }
      if (!error.empty()) break;
      taken.push_back(std::move(*read));
      // ReadAs left `i` on the option's last word, so one or two words go: from "in -o x -j2",
      // with `at` 1 and `i` 2, "in -j2" is left.
      arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at),
                      arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      // The word after the removed ones has moved to `at` and has yet to be looked at.
      i = at;
    }
    if (!error.empty()) break;
  }
  return taken;
}

// Finds the spelling nearest to a word that was not recognised, or nothing when none is near
// enough. The allowed edits grow with the name: none up to two letters, one up to five, two
// beyond. So "--ouput=x" has the name "OUPUT", one edit from "OUTPUT", and gives "--output".
std::optional<std::string> MeantOption(ModeId mode, std::string_view word) {
  const std::string name = NameOf(word, /*without_value=*/true);
  if (name.empty() || name.size() > check::kLongestSuggested)
    return std::nullopt;
  // A short name is too near to many: one edit away from "j" is any letter.
  const std::size_t edits = name.size() <= 2 ? 0 : name.size() <= 5 ? 1 : 2;
  std::optional<std::string> meant;
  const OptionInfo* meant_option = nullptr;
  // One more than the allowed edits, so the test for a smaller distance lets in exactly those
  // within the limit.
  std::size_t best = edits + 1;
  std::vector<OptionId> taken;
  for (const OptionUse* use : FirstUses(mode)) taken.push_back(*use->option);
  for (const EveryModeUse& use : kEveryMode) taken.push_back(use.option);
  const auto weigh = [&](std::string_view spelling, const OptionInfo* option) {
    // best - 1 is the largest distance that would still win, so it serves as the bound of the
    // search. On a tie the spelling weighed first stays.
    const std::size_t distance =
        check::EditDistance(name, NameOf(spelling, false), best - 1);
    if (distance < best) {
      best = distance;
      meant = std::string(spelling);
      meant_option = option;
    }
  };
  for (OptionId id : taken) {
    const OptionInfo& option = Option(id);
    // In "-Wno-NAME" nothing marks where the value starts, so NameOf would keep it in the name and
    // its letters would count as edits.
    if (option.form == ValueForm::kJoined) continue;
    for (std::string_view spelling : option.spellings) weigh(spelling, &option);
  }
  // A misspelt mode flag leaves the run to the translation, which then
  // meets it: the mode is the likelier meaning.
  if (mode == kT)
    for (const ModeLine& line : kModeLines)
      if (!line.flag.empty()) weigh(line.flag, nullptr);
  // An optional value that is not one of its words (--tree=word) was
  // written for the nearest of them.
  const std::size_t equals = word.find('=');
  // The pointer is null when the nearest spelling is a mode's flag, which has no words to choose
  // from.
  if (meant && meant_option && meant_option->form == ValueForm::kOptional &&
      equals != std::string_view::npos) {
    const std::string value = UpperCase(word.substr(equals + 1));
    // Allows up to two edits. For "--tree=word", "WORD" is one edit from "WORDS", so the
    // suggestion becomes "--tree=words"; when no word is that near, the bare "--tree" stays.
    std::size_t nearest = 3;
    for (const ValueWord& known : meant_option->words) {
      const std::size_t distance =
          check::EditDistance(value, UpperCase(known.name), nearest - 1);
      if (distance < nearest) {
        nearest = distance;
        *meant = std::string(meant_option->spellings.front()) + "=" +
                 std::string(known.name);
      }
    }
  }
  return meant;
}

// `what` names the kind of word in the message. With "option" and "--ouput=x" the result is
// "unknown option '--ouput=x'; did you mean --output?", and without a near spelling it ends after
// the quoted word.
std::string UnknownOption(ModeId mode, std::string_view word,
                          std::string_view what) {
  std::string message =
      "unknown " + std::string(what) + " '" + std::string(word) + "'";
  if (const auto meant = MeantOption(mode, word))
    message += "; did you mean " + std::string(*meant) + "?";
  return message;
}

}  // namespace rdgen
