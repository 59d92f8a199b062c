#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace rdgen {
namespace {

TEST(CommandLineTest, AsksForTheUsageLine) {
  for (std::string_view tail : {"", "   ", "?", " /? ", "/h", "-H", " -? "}) {
    EXPECT_EQ(ParseCommandTail(tail).mode, Invocation::Mode::kUsage) << tail;
  }
  EXPECT_EQ(ParseCommandTail("--help").mode, Invocation::Mode::kHelp);
  EXPECT_EQ(ParseCommandTail("--version").mode, Invocation::Mode::kVersion);
}

struct TailCase {
  std::string_view tail;
  std::string_view input;
  std::string_view output;
  bool back_track;
};

class CommandTailTest : public ::testing::TestWithParam<TailCase> {};

TEST_P(CommandTailTest, DerivesNamesAndOption) {
  const Invocation run = ParseCommandTail(GetParam().tail);
  EXPECT_EQ(run.mode, Invocation::Mode::kTranslate);
  EXPECT_EQ(run.InputName, GetParam().input);
  EXPECT_EQ(run.OutputName, GetParam().output);
  EXPECT_EQ(run.BackTrackMode, GetParam().back_track);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, CommandTailTest,
    ::testing::Values(
        TailCase{"g.txt", "g.txt", "g.bas", false},
        TailCase{"  g.txt  ", "g.txt", "g.bas", false},
        TailCase{"g.txt /backtrack", "g.txt", "g.bas", true},
        TailCase{"g.txt /BackTrack x", "g.txt", "g.bas", false},
        TailCase{"g.txt /back", "g.txt", "g.bas", false},
        TailCase{"g /BackTrack", "g", "g.bas", true},
        TailCase{"g.tar.gz", "g.tar.gz", "g.bas", false},
        // Only whole-word occurrences of the grammar's name are removed, so
        // a short name cannot eat into the option.
        TailCase{"b /backtrack", "b", "b.bas", true},
        TailCase{"b /BACKTRACK", "b", "b.bas", true},
        TailCase{"g.txt g.txt /BackTrack", "g.txt", "g.bas", true},
        // The base name is cut in the file's own name, not in a directory.
        TailCase{"src.old/g.txt", "src.old/g.txt", "src.old/g.bas", false},
        TailCase{"./g.txt", "./g.txt", "./g.bas", false},
        TailCase{"../g.txt", "../g.txt", "../g.bas", false},
        TailCase{"/tmp/x.y/g", "/tmp/x.y/g", "/tmp/x.y/g.bas", false}));

TEST(CommandLineTest, RemovesOnlyWholeWords) {
  EXPECT_EQ(RemoveWord("b /backtrack", "b"), " /backtrack");
  EXPECT_EQ(RemoveWord("ab b ba b", "b"), "ab  ba ");
  EXPECT_EQ(RemoveWord("x", ""), "x");
}

}  // namespace
}  // namespace rdgen
