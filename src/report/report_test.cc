// How diagnostics are printed: place, severity, check name, source line and
// caret; -Werror and -Wno-NAME.
#include "report/report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "test_support.h"

namespace rdgen::report {
namespace {

const std::vector<Diagnostic> kDiagnostics = {
    {{1, 4},
     Severity::kWarning,
     "a warning",
     CheckId::kStrayParen,
     {{{2, 3}, "see here"}}},
    {{2, 1}, Severity::kNote, "a note", CheckId::kUndefined, {}},
    {{0, 0}, Severity::kError, "no place", std::nullopt, {}},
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
  const std::string silenced = Report({true, {CheckId::kStrayParen}}, counts);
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

// The lines `pieces` ask for, a piece at a time, as LinesAsTheyCome gives
// them from `source` (`grammar` read through it), each piece held to the
// same lines read from the start.
void ExpectLinesAsReadFromTheStart(
    ByteSource& source, const std::string& grammar,
    const std::vector<std::set<int64_t>>& pieces) {
  LinesAsTheyCome lines(source);
  for (const std::set<int64_t>& wanted : pieces) {
    StringSource again(grammar);
    EXPECT_EQ(lines.Lines(wanted), ReadLines(again, wanted))
        << "piece asking first for line " << *wanted.begin();
  }
}

// Only a piece's own lines are kept, so a line asked for again after many
// others is read again from the line start noted at or before it: the
// first and last lines of a stride, those either side of a stride's edge,
// a line far back and the last line, each asked for after the reading has
// gone on well past it, from a window at a time and a byte at a time.
TEST(ReportTest, LinesAskedForAgainFarBackAreReadAgainFromTheNearestStart) {
  constexpr int64_t kStride = LinesAsTheyCome::kLineStride;
  std::string grammar;
  for (int64_t line = 1; line <= 5 * kStride; ++line)
    grammar.append("rule_")
        .append(std::to_string(line))
        .append(" = \"\xC3\xA4\" ;\n");
  const int64_t last = 5 * kStride + 1;
  grammar += "last = x ;";
  const std::vector<std::set<int64_t>> pieces = {
      {1, 2},
      {3 * kStride + 2},
      {1, kStride, kStride + 1, 3 * kStride + 3},
      {kStride - 1, 2 * kStride, 2 * kStride + 1, 2 * kStride + 2},
      {last},
      {1, 2 * kStride + 1, last, last + 1},
      {kStride + 1, 3 * kStride, 3 * kStride + 1, last},
  };
  StringSource whole(grammar);
  ExpectLinesAsReadFromTheStart(whole, grammar, pieces);
  testing::OneByteSource bytewise(grammar);
  ExpectLinesAsReadFromTheStart(bytewise, grammar, pieces);
}

// Every shape of line end at the edges of the strides: a line that ends
// with CR, LF, CR LF, or LF CR (an empty line after it) just before the
// start a stride notes, so that the start noted is the one the tokenizer
// counts.
TEST(ReportTest, LinesAskedForAgainAcrossLineEndsAtTheStridesEdges) {
  constexpr int64_t kStride = LinesAsTheyCome::kLineStride;
  for (const std::string end : {"\r", "\n", "\r\n", "\n\r"}) {
    std::string grammar = "\xEF\xBB\xBF";
    for (int64_t line = 1; line <= 4 * kStride; ++line)
      grammar.append("l")
          .append(std::to_string(line))
          .append(line % kStride == 0 || line % kStride == kStride - 1 ? end
                                                                       : "\n");
    std::vector<std::set<int64_t>> pieces = {{4 * kStride + 2}};
    for (int64_t edge = kStride; edge <= 4 * kStride; edge += kStride)
      pieces.push_back({edge - 1, edge, edge + 1, edge + 2});
    StringSource whole(grammar);
    ExpectLinesAsReadFromTheStart(whole, grammar, pieces);
    testing::OneByteSource bytewise(grammar);
    ExpectLinesAsReadFromTheStart(bytewise, grammar, pieces);
  }
}

// The report as JSON or SARIF of the diagnostics above, from a grammar
// named `file`.
std::string ReportAs(ReportFormat format, std::string_view file,
                     const std::vector<Diagnostic>& diagnostics) {
  StringSource source("a\tb c\r\n\tx y\nlast");
  std::ostringstream out;
  BatchPrinter printer(out, file, source, {}, format);
  printer.Print(diagnostics);
  printer.End();
  return out.str();
}

// JSON holds UTF-8 alone: a message that is not is shown as the text
// report shows grammar text; an empty report is an empty list.
TEST(ReportTest, JsonShowsTextThatIsNoUtf8AsTheReportShowsIt) {
  const std::string json =
      ReportAs(ReportFormat::kJson, "g.txt",
               {{{1, 1}, Severity::kError, "rule 'r\xE4'", std::nullopt, {}}});
  EXPECT_EQ(json,
            "[\n{\"check\":null,\"severity\":\"error\",\"file\":\"g.txt\","
            "\"line\":1,\"column\":1,\"message\":\"rule 'r\xCE\xA3'\","
            "\"notes\":[]}\n]\n");
  EXPECT_EQ(ReportAs(ReportFormat::kJson, "g.txt", {}), "[]\n");
}

// The grammar's name as SARIF's URI reference: relative paths as they
// are, with the bytes a URI cannot hold escaped; absolute ones as file
// URIs, a Windows one with its drive.
TEST(ReportTest, SarifNamesTheGrammarByAUri) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"g.txt", "g.txt"},
      {"dir/my grammar.txt", "dir/my%20grammar.txt"},
      {"dir\\g.txt", "dir/g.txt"},
      {"/home/u/g.txt", "file:///home/u/g.txt"},
      {"C:\\Users\\g.txt", "file:///C:/Users/g.txt"},
      {"<stdin>", "%3Cstdin%3E"},
      {"\xC3\xA4.txt", "%C3%A4.txt"},
  };
  for (const auto& [file, uri] : cases) {
    const std::string sarif =
        ReportAs(ReportFormat::kSarif, file, kDiagnostics);
    EXPECT_NE(sarif.find("{\"uri\":\"" + std::string(uri) + "\"}"),
              std::string::npos)
        << file;
  }
}

}  // namespace
}  // namespace rdgen::report
