/*
 * Tests the command line's options from two sides: what parsing makes of given words, and whether
 * the texts that users read agree with the code. The parsing tests feed words to ReadOption,
 * TakeStandingOptions and MeantOption and compare the option, the position or words left over, and
 * the error or question. The documentation tests read the manual page and the README from the
 * source tree, or print the help, and look there for what the table or the code's constants yield.
 * A changed spelling, synopsis or default can therefore fail here until those texts follow.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/modes.h"
#include "cli/option_help.h"
#include "modes/modes.h"
#include "search/search.h"

namespace rdgen {
namespace {

using Words = std::vector<std::string>;

// The loops over the modes go by this list, which is kept by hand: a new ModeId that is not added
// here goes unchecked by them.
constexpr ModeId kAllModes[] = {ModeId::kTranslate, ModeId::kCheck,
                                ModeId::kDiagram,   ModeId::kTry,
                                ModeId::kDeclares,  ModeId::kLsp};

// Reads a file under RDGEN_SOURCE_DIR, a macro the build has to define. A file that cannot be
// opened gives an empty string, so the failure shows only in what the caller then looks for.
std::string SourceFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(RDGEN_SOURCE_DIR) / name,
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One call of ReadOption, starting at the first word, with its expected outcome. Where `id` is
// nullopt only `error` is compared besides; `value` and `next` are not looked at.
struct ReadCase {
  ModeId mode;
  Words arguments;
  std::optional<OptionId> id;  // nullopt: no option of the mode
  std::string value;
  std::size_t next;  // where `i` stands after the option
  std::string error;
};

class ReadOptionTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadOptionTest, ReadsTheValueInEveryForm) {
  const ReadCase& c = GetParam();
  std::size_t i = 0;
  std::string error;
  const auto read = ReadOption(c.mode, c.arguments, i, error);
  // Compared before the early return below, so a word that is no option of the mode must also
  // leave the error empty.
  EXPECT_EQ(error, c.error);
  ASSERT_EQ(read.has_value(), c.id.has_value());
  if (!read) return;
  EXPECT_EQ(read->id, *c.id);
  EXPECT_EQ(read->value, c.value);
  // The index ends on the last word the option used, not past it: 1 after "--start" "r", 0 after
  // "--start=r".
  EXPECT_EQ(i, c.next);
}

using enum OptionId;
constexpr ModeId kT = ModeId::kTranslate;
constexpr ModeId kC = ModeId::kCheck;
constexpr ModeId kY = ModeId::kTry;

// A word refused as an option and an option with a bad value are different outcomes. "-j=4" gives
// nullopt and no error, since digits must follow -j directly or as the next word; "-j0" is read as
// kJobs with the value "0" and an error about the range. A bad separate value is still consumed,
// so "-j" "10001" leaves the index at 1. "-Werror" and "-Werror=x" share a beginning but must come
// out as two different options.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadOptionTest,
    ::testing::Values(
        ReadCase{kT, {"/bAcKtRaCk"}, kBackTrack, "", 0, ""},
        ReadCase{kC, {"--start", "r"}, kStart, "r", 1, ""},
        ReadCase{kC, {"--start=r"}, kStart, "r", 0, ""},
        // A separate value is whatever word follows, option or not.
        ReadCase{kC, {"--start", "-Werror"}, kStart, "-Werror", 1, ""},
        ReadCase{kC, {"--start"}, kStart, "", 0, "--start needs a rule name"},
        ReadCase{kT, {"--output", "x"}, kOutput, "x", 1, ""},
        ReadCase{kT, {"-o=x"}, kOutput, "x", 0, ""},
        ReadCase{kT, {"-ox"}, std::nullopt, "", 0, ""},
        ReadCase{kT, {"-j4"}, kJobs, "4", 0, ""},
        ReadCase{kT, {"-j", "4"}, kJobs, "4", 1, ""},
        ReadCase{kT, {"-j=4"}, std::nullopt, "", 0, ""},
        ReadCase{kT,
                 {"-j0"},
                 kJobs,
                 "0",
                 0,
                 "-j needs a number of jobs from 1 to 10000, not '0'"},
        ReadCase{kT,
                 {"-j", "10001"},
                 kJobs,
                 "10001",
                 1,
                 "-j needs a number of jobs from 1 to 10000, not '10001'"},
        ReadCase{kC,
                 {"--search-budget", "-1"},
                 kSearchBudget,
                 "-1",
                 1,
                 "--search-budget -1: not a number of inputs"},
        ReadCase{kY,
                 {"--grammar-limit"},
                 kGrammarLimit,
                 "",
                 0,
                 "--grammar-limit needs a number of bytes"},
        ReadCase{kT,
                 {"--dialect", "QB"},
                 kDialect,
                 "QB",
                 1,
                 "--dialect needs qb (QuickBASIC, QBasic, QB64) or fb "
                 "(FreeBASIC, PowerBASIC), not 'QB'"},
        ReadCase{kC,
                 {"--format=xml"},
                 kFormat,
                 "xml",
                 0,
                 "--format xml: not a report format (text, json, sarif)"},
        ReadCase{kC, {"-Werror=x"}, kErrorCheck, "x", 0, ""},
        ReadCase{kC, {"-Werror"}, kWarningsAreErrors, "", 0, ""},
        ReadCase{kC, {"-Wno-"}, kDisableCheck, "", 0, ""},
        ReadCase{kY, {"--tree=words"}, kTree, "words", 0, ""},
        ReadCase{kY, {"--tree=x"}, std::nullopt, "", 0, ""},
        // Each mode reads only its own options.
        ReadCase{kC, {"-o", "x"}, std::nullopt, "", 0, ""},
        ReadCase{kY, {"--search-budget", "3"}, std::nullopt, "", 0, ""}));

TEST(OptionsTest, TakesStandingOptionsOutInTheTablesOrder) {
  std::string error;
  // -o is taken before -j, so -j takes no file name for its number.
  Words words{"g.txt", "-j", "-o", "x.bas"};
  const auto taken = TakeStandingOptions(kT, words, error);
  // The option at fault stays among the arguments and is missing from the returned ones; only -o
  // and its value are gone.
  EXPECT_EQ(words, (Words{"g.txt", "-j"}));
  EXPECT_EQ(error, "-j needs a number of jobs");
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].value, "x.bas");
  // Here -o takes the next word, "-j", as its file name. No -j is left to be read afterwards, so
  // "3" remains as an ordinary word and there is no error.
  words = {"-o", "-j", "3", "g.txt"};
  // The string still holds the first call's message, which would fail the last check.
  error.clear();
  TakeStandingOptions(kT, words, error);
  EXPECT_EQ(words, (Words{"3", "g.txt"}));
  EXPECT_EQ(error, "");
}

TEST(OptionsTest, AsksAboutTheOptionLikelyMeant) {
  // The answer depends on the mode: "--diagrm" suggests --diagram to the translation but nothing
  // to --check. A value is repeated in the suggestion only where it was itself corrected:
  // "--fromat=json" gives just "--format", "--tre=Words" gives "--tree=words", and "--tree=xyzzy",
  // near none of the words, falls back to "--tree".
  const struct {
    ModeId mode;
    std::string_view word;
    std::string_view meant;  // empty: no question
  } cases[] = {
      {kT, "--backtrack", "/BackTrack"},
      {kC, "-BACKTRACK", "/BackTrack"},
      {kC, "--strat", "--start"},
      {kC, "--fromat=json", "--format"},
      {kT, "--outptu", "--output"},
      {kY, "--tre", "--tree"},
      {kY, "--tree=word", "--tree=words"},
      {kY, "--tre=Words", "--tree=words"},
      {kY, "--tree=xyzzy", "--tree"},
      {kC, "-Werro", "-Werror"},
      {ModeId::kLsp, "--stdi", "--stdio"},
      // A misspelt mode flag leaves the run to the translation.
      {kT, "--chek", "--check"},
      {kT, "--Declares", "--declares"},
      {kT, "--diagrm", "--diagram"},
      {kT, "--dialet=qb", "--dialect"},
      // Too short to guess at, or near nothing the mode takes.
      {kT, "--x", ""},
      {kC, "-j", ""},
      {kC, "--frobnicate", ""},
      {kC, "--tree", ""},
      {kC, "--diagrm", ""},
  };
  for (const auto& c : cases) {
    const auto meant = MeantOption(c.mode, c.word);
    // No suggestion (nullopt) is turned into the empty string that stands for it in the cases.
    EXPECT_EQ(meant.value_or(""), c.meant) << c.word;
  }
  // A word without a dash or slash is no option.
  EXPECT_FALSE(MeantOption(kT, "backtrack"));
  // One or two dashes and any letter case are accepted, but the name itself must be exact; a slash
  // or a third dash is refused.
  for (std::string_view word : {"-backtrack", "--BackTrack"})
    EXPECT_TRUE(IsBackTrackWithDashes(word)) << word;
  for (std::string_view word : {"/backtrack", "---backtrack", "-Backtrak"})
    EXPECT_FALSE(IsBackTrackWithDashes(word)) << word;
  EXPECT_EQ(UnknownOption(kC, "--strat"),
            "unknown option '--strat'; did you mean --start?");
}

TEST(OptionsTest, NamesOptionsAndModesFromTheTable) {
  // An option is named by its first spelling, so kOutput appears as -o although --output is read
  // as well.
  EXPECT_EQ(OptionList(kT), "/BackTrack, -o FILE, -j N and --dialect NAME");
  EXPECT_EQ(ModesTaking(kWarningsAreErrors), "rdgen --check and rdgen --try");
  EXPECT_EQ(Synopsis(ModeId::kLsp), "rdgen --lsp [--stdio]");
}

// The manual page's SYNOPSIS is the table's.
TEST(OptionsTest, ManualPageSynopsisIsTheTables) {
  const std::string page = SourceFile("docs/rdgen.1");
  const std::string head = ".SH SYNOPSIS\n";
  const std::size_t from = page.find(head);
  ASSERT_NE(from, std::string::npos);
  // The search starts at the synopsis heading, so the section ends at the first description
  // heading after it. Everything between the two must match byte for byte, line ends included.
  const std::size_t to = page.find(".SH DESCRIPTION\n", from);
  ASSERT_NE(to, std::string::npos);
  EXPECT_EQ(page.substr(from + head.size(), to - from - head.size()),
            ManPageSynopsis());
}

// The README shows each mode's usage as the help does, and its usage
// lines show no other.
TEST(OptionsTest, ReadmeUsageLinesAreTheTables) {
  const std::string readme = SourceFile("README.md");
  for (ModeId mode : kAllModes) {
    const std::string synopsis = Synopsis(mode);
    EXPECT_NE(readme.find(synopsis), std::string::npos) << synopsis;
    // The beginning of a usage line up to its first "[", as in "rdgen --lsp [", after a line break
    // and four blanks. Each synopsis needs a "[": without one, npos + 1 is 0 and only the break
    // and the blanks would be searched for.
    const std::string start =
        "\n    " + synopsis.substr(0, synopsis.find('[') + 1);
    // The 5 skips the line break and the four blanks. The comparison takes in the closing line
    // break, so a README line that goes on after the synopsis fails too.
    for (std::size_t at = readme.find(start); at != std::string::npos;
         at = readme.find(start, at + 1))
      EXPECT_EQ(readme.compare(at + 5, synopsis.size() + 1, synopsis + "\n"), 0)
          << readme.substr(at + 5, readme.find('\n', at + 5) - at - 5);
  }
}

// The defaults and limits that the help gives are the code's, which its
// text cannot take from them.
TEST(OptionsTest, HelpGivesTheCodesDefaults) {
  std::ostringstream printed;
  PrintHelp(printed);
  std::string help;  // the help with its line ends and indents as blanks
  // A run of blanks and line ends becomes one blank, so a phrase that the help wraps onto an
  // indented second line is still found.
  for (char c : printed.str()) {
    const bool space = c == ' ' || c == '\n';
    if (!(space && !help.empty() && help.back() == ' '))
      help += space ? ' ' : c;
  }
  // Left as constructed, so it holds the default limits that the last two phrases quote.
  const modes::TryRequest tried;
  for (const std::string& phrase :
       {"default " + std::to_string(search::kDefaultBudget) + ";",
        "each run within " + std::to_string(search::kStepsPerInput) + " steps",
        "all runs within " + std::to_string(search::kSearchSteps),
        "(default " + std::to_string(tried.grammar_limit) + ";",
        "(default " + std::to_string(tried.grammar_steps) + ")"})
    EXPECT_NE(help.find(phrase), std::string::npos) << phrase;
}

// Each option is taken by a mode and described in the manual page.
TEST(OptionsTest, EveryOptionIsTakenAndDocumented) {
  const std::string page = SourceFile("docs/rdgen.1");
  // Only the text from this heading on counts, so a mention in the synopsis does not pass for a
  // description. If the heading is gone, find gives npos and substr throws, which fails the test.
  const std::string options = page.substr(page.find(".SH OPTIONS"));
  for (const OptionInfo& option : Options()) {
    std::string roff;
    // The manual page writes a dash as a backslash and a dash, so "--start" is looked for as
    // "\-\-start".
    for (char c : option.spellings.front()) {
      if (c == '-') roff += '\\';
      roff += c;
    }
    EXPECT_NE(options.find(roff), std::string::npos) << roff;
    // These two belong to no single mode and come from EveryModeUses, so the search through the
    // synopses below is not needed for them.
    bool taken = option.id == kHelp || option.id == kVersion;
    for (ModeId mode : kAllModes)
      taken = taken || Synopsis(mode).find(option.spellings.front()) !=
                           std::string::npos;
    EXPECT_TRUE(taken) << option.spellings.front();
  }
}

}  // namespace
}  // namespace rdgen
