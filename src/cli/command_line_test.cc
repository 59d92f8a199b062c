#include "cli/command_line.h"

#include <gtest/gtest.h>

#include "cli/options.h"

namespace rdgen {
namespace {

using Words = std::vector<std::string>;

TEST(CommandLineTest, AsksForTheUsageLine) {
  // The empty list also checks that the parser returns before it asks for the first argument.
  for (const Words& words : {Words{}, Words{"   "}, Words{"?"}, Words{" /? "},
                             Words{"/h"}, Words{"-H"}, Words{" -? "}}) {
    EXPECT_TRUE(ParseTranslation(words).usage)
        << ::testing::PrintToString(words);
  }
}

// The views refer to string literals, which outlive the suite; the words are owned because the
// parser takes a vector of strings.
struct ArgumentsCase {
  Words arguments;
  std::string_view input;
  std::string_view output;
  bool back_track;
};

class ArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(ArgumentsTest, DerivesNamesAndOption) {
  const Invocation run = ParseTranslation(GetParam().arguments);
  EXPECT_FALSE(run.usage);
  EXPECT_EQ(run.InputName, GetParam().input);
  EXPECT_EQ(run.OutputName, GetParam().output);
  EXPECT_EQ(run.BackTrackMode, GetParam().back_track);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ArgumentsTest,
    ::testing::Values(
        ArgumentsCase{{"g.txt"}, "g.txt", "g.bas", false},
        ArgumentsCase{{"g.txt", "/backtrack"}, "g.txt", "g.bas", true},
        ArgumentsCase{{"g.txt", "/BackTrack", "x"}, "g.txt", "g.bas", false},
        ArgumentsCase{{"g.txt", "/back"}, "g.txt", "g.bas", false},
        ArgumentsCase{{"g", "/BackTrack"}, "g", "g.bas", true},
        ArgumentsCase{{"g.tar.gz"}, "g.tar.gz", "g.bas", false},
        // Only whole-word occurrences of the grammar's name are removed, so
        // a short name cannot eat into the option.
        ArgumentsCase{{"b", "/backtrack"}, "b", "b.bas", true},
        ArgumentsCase{{"b", "/BACKTRACK"}, "b", "b.bas", true},
        ArgumentsCase{{"g.txt", "g.txt", "/BackTrack"}, "g.txt", "g.bas", true},
        // The shell has split the words: a blank belongs to the path.
        ArgumentsCase{{"my dir/g.txt"}, "my dir/g.txt", "my dir/g.bas", false},
        ArgumentsCase{{"my dir/g.txt", "/BackTrack"},
                      "my dir/g.txt",
                      "my dir/g.bas",
                      true},
        // The base name is cut in the file's own name, not in a directory.
        ArgumentsCase{
            {"src.old/g.txt"}, "src.old/g.txt", "src.old/g.bas", false},
        ArgumentsCase{{"./g.txt"}, "./g.txt", "./g.bas", false},
        ArgumentsCase{{"../g.txt"}, "../g.txt", "../g.bas", false},
        ArgumentsCase{{"/tmp/x.y/g"}, "/tmp/x.y/g", "/tmp/x.y/g.bas", false}));

TEST(CommandLineTest, WarnsOfEveryIgnoredOptionWord) {
  EXPECT_EQ(ParseTranslation({"g.txt", "/Backtrak"}).warnings,
            Words{"option '/Backtrak' ignored: the translation's options are "
                  "/BackTrack, -o FILE, -j N and --dialect NAME"});
  EXPECT_EQ(ParseTranslation({"g.txt", "-BackTrack"}).warnings,
            Words{"option '-BackTrack' ignored: did you mean /BackTrack?"});
  // Only /BackTrack is asked about: the rule of the word after InFile is
  // its rule.
  EXPECT_EQ(ParseTranslation({"g.txt", "-O"}).warnings,
            Words{"option '-O' ignored: the translation's options are "
                  "/BackTrack, -o FILE, -j N and --dialect NAME"});
  // A -W word belongs to --check or --try, which a newcomer may not know
  // yet.
  EXPECT_EQ(ParseTranslation({"g.txt", "-Wno-left-recursion"}).warnings,
            Words{"option '-Wno-left-recursion' ignored: only rdgen --check "
                  "and rdgen --try take -W options"});
  const Invocation both = ParseTranslation({"g.txt", "/BackTrack", "-v"});
  EXPECT_FALSE(both.BackTrackMode);
  ASSERT_EQ(both.warnings.size(), 2u);
  EXPECT_NE(both.warnings[0].find("only when it stands alone"),
            std::string::npos);
  EXPECT_TRUE(ParseTranslation({"g.txt", "/BackTrack"}).warnings.empty());
  // The grammar file is the first word, also after a switch written first.
  const Invocation switch_first = ParseTranslation({"/backtrack", "g.txt"});
  EXPECT_EQ(switch_first.InputName, "/backtrack");
  EXPECT_FALSE(switch_first.BackTrackMode);
  EXPECT_EQ(switch_first.warnings,
            Words{"'/backtrack' stands where the grammar file goes, so the "
                  "words after it are ignored: write the grammar file first "
                  "(rdgen g.txt /BackTrack)"});
  EXPECT_NE(ParseTranslation({"/BackTrack", "g.txt", "-v"})
                .warnings.front()
                .find("(rdgen InFile /BackTrack)"),
            std::string::npos);
}

// The value of the option -o, the last one given, or nothing.
std::optional<std::string> TakeOutput(Words& words, std::string& error) {
  std::optional<std::string> output;
  for (const OptionWord& option :
       TakeStandingOptions(ModeId::kDiagram, words, error))
    output = option.value;
  return output;
}

TEST(CommandLineTest, TakesTheOutputOptionOut) {
  std::string error;
  Words words{"-o", "out.bas", "g.txt", "/BackTrack"};
  EXPECT_EQ(TakeOutput(words, error), "out.bas");
  EXPECT_EQ(words, (Words{"g.txt", "/BackTrack"}));
  words = {"g.txt", "--output=x.bas"};
  EXPECT_EQ(TakeOutput(words, error), "x.bas");
  EXPECT_EQ(words, Words{"g.txt"});
  words = {"g.txt", "--output"};
  EXPECT_FALSE(TakeOutput(words, error));
  EXPECT_EQ(error, "--output needs a file name");
}

TEST(CommandLineTest, RemovesOnlyWholeWords) {
  EXPECT_EQ(RemoveWord("b /backtrack", "b"), " /backtrack");
  // The b at 1 and the one at 5 touch an a and stay; those at 3 and 8 go, and their blanks remain,
  // hence two in a row and one at the end.
  EXPECT_EQ(RemoveWord("ab b ba b", "b"), "ab  ba ");
  EXPECT_EQ(RemoveWord("x", ""), "x");
}

}  // namespace
}  // namespace rdgen
