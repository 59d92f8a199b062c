// How diagnostics are printed: place, severity, check name, source line and
// caret; -Werror and -Wno-NAME.
#include "report/report.h"

#include <gtest/gtest.h>

#include <sstream>

namespace rdgen::report {
namespace {

const std::vector<Diagnostic> kDiagnostics = {
    {{1, 4},
     Severity::kWarning,
     "a warning",
     "stray-paren",
     {{{2, 3}, "see here"}}},
    {{2, 1}, Severity::kNote, "a note", "undefined", {}},
    {{0, 0}, Severity::kError, "no place", "", {}},
};

std::string Report(const ReportOptions& options, ReportCounts& counts) {
  StringSource source("a\tb c\r\n\tx y\nlast");
  const auto lines = ReadLines(source, LinesOf(kDiagnostics));
  std::ostringstream err;
  counts = PrintDiagnostics(err, "g.txt", kDiagnostics, lines, options);
  return err.str();
}

TEST(ReportTest, PrintsLikeACompiler) {
  ReportCounts counts;
  EXPECT_EQ(Report({}, counts),
            "g.txt:1:4: warning: a warning [-Wstray-paren]\n"
            "a\tb c\n"
            " \t ^\n"
            "g.txt:2:3: note: see here\n"
            "\tx y\n"
            "\t ^\n"
            "g.txt:2:1: note: a note [-Wundefined]\n"
            "\tx y\n"
            "^\n"
            "rdgen: error: no place\n");
  EXPECT_EQ(counts.errors, 1);
  EXPECT_EQ(counts.warnings, 1);
}

TEST(ReportTest, WerrorPromotesWarningsAndWnoSilencesAChecks) {
  ReportCounts counts;
  const std::string promoted = Report({true, {}}, counts);
  EXPECT_NE(promoted.find("g.txt:1:4: error: a warning [-Werror=stray-paren]"),
            std::string::npos);
  EXPECT_EQ(counts.errors, 2);
  const std::string silenced = Report({true, {"stray-paren"}}, counts);
  EXPECT_EQ(silenced.find("a warning"), std::string::npos);
  EXPECT_EQ(counts.errors, 1);
}

TEST(ReportTest, ReadsOnlyTheWantedLinesWhateverTheLineEnds) {
  StringSource source("one\rtwo\r\nthree\nfour");
  const auto lines = ReadLines(source, {2, 4});
  EXPECT_EQ(lines, (std::map<int64_t, std::string>{{2, "two"}, {4, "four"}}));
  // A place without a line (0) is passed over; Ctrl-Z ends the last line.
  StringSource marked("one\ntwo\x1A three\nfour");
  EXPECT_EQ(ReadLines(marked, {0, 2, 3}),
            (std::map<int64_t, std::string>{{2, "two"}}));
}

// Columns count characters where the line is UTF-8, and a long line is
// shown as a window around the caret.
TEST(ReportTest, CaretsByCharactersInAWindowOfTheLine) {
  const std::string umlauts = "wert = \"\xC3\xA4\" | \"\xC3\xA4\" ;";
  std::ostringstream err;
  PrintDiagnostic(err, "g.txt", {1, 16}, "warning", "w", {{1, umlauts}});
  EXPECT_EQ(err.str(),
            "g.txt:1:15: warning: w\n" + umlauts + "\n              ^\n");

  const std::string wide =
      std::string(1000, 'a') + "X" + std::string(1000, 'b');
  std::ostringstream window;
  PrintDiagnostic(window, "g.txt", {1, 1001}, "error", "e", {{1, wide}});
  const std::string shown = window.str();
  EXPECT_EQ(shown.find("g.txt:1:1001: error: e\n"), 0u);
  EXPECT_LT(shown.size(), 400u);
  EXPECT_NE(shown.find("\xE2\x80\xA6" + std::string(80, 'a') + "X" +
                       std::string(79, 'b') + "\xE2\x80\xA6\n"),
            std::string::npos);
  EXPECT_TRUE(shown.ends_with(std::string(81, ' ') + "^\n"));
}

// A report that goes out in pieces asks for lines ahead, lines passed
// and kept, lines passed and never read, and lines past the end: each
// piece sees what reading its lines from the start would give.
TEST(ReportTest, LinesAsTheyComeAreTheLinesReadFromTheStart) {
  const std::string grammar = "\xEF\xBB\xBFone\r\ntwo\rthree\nfour\r\n\nsix";
  const std::vector<std::set<int64_t>> pieces = {{2},    {1, 4}, {3},
                                                 {2, 6}, {5, 9}, {1}};
  StringSource source(grammar);
  LinesAsTheyCome lines(source);
  for (const std::set<int64_t>& wanted : pieces) {
    const std::map<int64_t, std::string>& got = lines.Lines(wanted);
    StringSource again(grammar);
    for (const auto& [line, text] : ReadLines(again, wanted))
      EXPECT_EQ(got.at(line), text) << line;
    EXPECT_FALSE(got.contains(9));
  }
}

}  // namespace
}  // namespace rdgen::report
