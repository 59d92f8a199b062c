// The example host framework of examples/, run by the test-only executor
// together with the code that rdgen emits, gives the answers of --try: the
// same samples accepted, and a rejection at the same place.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "basic_executor.h"

namespace rdgen {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(RDGEN_SOURCE_DIR) / "examples";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Output {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs rdgen with `arguments` (shell words) in `dir`.
Output Rdgen(const fs::path& dir, const std::string& arguments) {
  const fs::path err = dir / ".err";
  const std::string command = "cd '" + dir.string() + "' && '" + RDGEN_BINARY +
                              "' " + arguments + " 2>'" + err.string() + "'";
  Output output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.out.append(buffer, n);
  output.exit_code = WEXITSTATUS(::pclose(pipe));
  output.err = ReadFile(err);
  return output;
}

struct HostCase {
  std::string grammar;  // a file of examples/
  bool back_track;
  std::string sample_name;
  const char* sample;  // nullptr: the file of examples/ of that name
};

std::ostream& operator<<(std::ostream& out, const HostCase& c) {
  return out << c.grammar << " on " << c.sample_name;
}

class ExampleHostTest : public ::testing::TestWithParam<HostCase> {
 protected:
  void SetUp() override {
    std::string name =
        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '-';
    dir_ = fs::temp_directory_path() /
           ("rdgen-host-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// The place "NAME:LINE:COL" that a rejection names, or "accepted".
std::string Answer(const std::string& report, const std::string& name) {
  if (report == name + ": accepted\n") return "accepted";
  const std::size_t error = report.find(": error: ");
  return error == std::string::npos ? "no answer: " + report
                                    : report.substr(0, error);
}

// What rdgen makes of a grammar of examples/: the declarations, the
// recogniser and the whole host program before it.
struct Program {
  std::string host;
  std::string emitted;
};

// `start` is the file that names the start FUNCTION.
Program ProgramOf(const fs::path& dir, const std::string& grammar,
                  const std::string& option, const std::string& start) {
  const Output declares = Rdgen(dir, "--declares " + grammar + option);
  const Output emitted = Rdgen(dir, grammar + option + " -o -");
  EXPECT_EQ(declares.exit_code, 0) << declares.err;
  EXPECT_EQ(emitted.exit_code, 0) << emitted.err;
  return {declares.out + ReadFile(kExamples / "host.bas") + start, emitted.out};
}

Program ProgramOfExample(const fs::path& dir, const std::string& grammar,
                         const std::string& option) {
  fs::copy_file(kExamples / grammar, dir / grammar,
                fs::copy_options::overwrite_existing);
  const std::string stem = grammar.substr(0, grammar.find('.'));
  return ProgramOf(dir, grammar, option,
                   ReadFile(kExamples / (stem + "-start.bas")));
}

// The answers of --try and of the host program on one sample.
void ExpectSameAnswer(const fs::path& dir, const Program& program,
                      const std::string& grammar, const std::string& option,
                      const std::string& name, const std::string& sample) {
  std::ofstream(dir / name, std::ios::binary) << sample;
  const Output tried = Rdgen(dir, "--try " + grammar + option + " " + name);
  const auto run = testing::RunProgram(program.host, program.emitted, name,
                                       {{name, sample}});
  ASSERT_TRUE(run.ran);
  const std::string expected =
      tried.exit_code == 0 ? "accepted" : Answer(tried.err, name);
  // The host's answer is its last line: a start file may print before it.
  const std::size_t last =
      run.printed.size() < 2
          ? 0
          : run.printed.rfind('\n', run.printed.size() - 2) + 1;
  EXPECT_EQ(Answer(run.printed.substr(last), name), expected)
      << "sample:\n"
      << sample << "\nhost: " << run.printed << tried.err;
}

// In both dialects' forms: the host runs the FUNCTIONs alike whether they
// give their result to FUNCTION or to their own names.
TEST_P(ExampleHostTest, AnswersAsTryDoes) {
  const HostCase& c = GetParam();
  const std::string option = c.back_track ? " /BackTrack" : "";
  for (const char* dialect : {"", " --dialect=qb"}) {
    SCOPED_TRACE(dialect);
    const Program program = ProgramOfExample(dir_, c.grammar, option + dialect);
    ExpectSameAnswer(dir_, program, c.grammar, option, c.sample_name,
                     c.sample ? c.sample : ReadFile(kExamples / c.sample_name));
  }
}

// The README's samples, and samples that reach the corners of the word
// scanner: line ends of every kind, a string over a line end, an unclosed
// quote, a keyword where an identifier belongs, a number with two points,
// the empty input, and words left over.
INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleHostTest,
    ::testing::Values(
        HostCase{"stmt.txt", true, "stmt.sample", nullptr},
        HostCase{"stmt.txt", true, "stmt-broken.sample", nullptr},
        HostCase{"expr.txt", false, "expr.sample", nullptr},
        HostCase{"expr.txt", false, "leftover.sample", "1 2"},
        HostCase{"expr.txt", false, "dangling.sample", "1 +"},
        HostCase{"expr.txt", false, "empty.sample", ""},
        HostCase{"expr.txt", false, "blank.sample", " \r\n\t"},
        HostCase{"expr.txt", false, "quote.sample", "\"abc"},
        HostCase{"expr.txt", false, "points.sample", "x+1.5.2"},
        HostCase{"expr.txt", false, "lines.sample", "a\r\n+\rb\n*c\n\n-"},
        HostCase{"expr.txt", false, "line-ends.sample",
                 "a\r\n+\rb\n\r*c\n\r\n\r)"},
        HostCase{"expr.txt", false, "call.sample", "f(1, (2), g())"},
        HostCase{"expr.txt", false, "names.sample", "a_1+b2*c_"},
        HostCase{"stmt.txt", true, "keyword.sample",
                 "program end ; x := 1 ; end"},
        HostCase{"stmt.txt", true, "string.sample",
                 "program p ;\nprint \"a\nb\", 1 ;\nend\n"},
        HostCase{"stmt.txt", true, "assign.sample",
                 "program p ; a[1] := (2 ; end"},
        HostCase{"calc.txt", true, "calc.sample", nullptr},
        HostCase{"calc.txt", true, "unclosed.sample", "(1 + 2"},
        HostCase{"calc.txt", true, "operators.sample", "1 * / 2"}));

// The calculator's actions compute on the stack that the host shares: the
// value it prints follows precedence, associativity, parentheses and
// unary minus, in both dialects' forms. A rejected sample prints no value.
TEST_F(ExampleHostTest, CalculatorPrintsTheValue) {
  struct Case {
    const char* sample;
    const char* value;  // nullptr: rejected
  };
  const Case cases[] = {
      {"1 + 2 * 3", " 7"},
      {"2 * 3 + 1", " 7"},
      {"(1 + 2) * 3", " 9"},
      {"10 - 4 - 3", " 3"},
      {"100 / 10 / 5", " 2"},
      {"7 / 2", " 3"},
      {"-7 / 2", "-3"},
      {"-2 * -3", " 6"},
      {"- - 4", " 4"},
      {"-(1 + 2) * 3 - 8 / 2", "-13"},
      {"2 * (3 + 4) * 5 - 1", " 69"},
      {"((((5))))", " 5"},
      {"12345 * 1000", " 12345000"},
      {"1 +", nullptr},
      {"(1 + 2", nullptr},
      {"1 2", nullptr},
      {"", nullptr},
  };
  fs::copy_file(kExamples / "calc.txt", dir_ / "calc.txt");
  for (const char* dialect : {"", " --dialect=qb"}) {
    SCOPED_TRACE(dialect);
    const Program program = ProgramOfExample(
        dir_, "calc.txt", std::string(" /BackTrack") + dialect);
    for (const Case& c : cases) {
      const auto run = testing::RunProgram(
          program.host, program.emitted, "c.sample", {{"c.sample", c.sample}});
      ASSERT_TRUE(run.ran) << c.sample;
      if (c.value)
        EXPECT_EQ(run.printed,
                  std::string("value:") + c.value + "\nc.sample: accepted\n")
            << c.sample;
      else
        EXPECT_TRUE(run.printed.starts_with("c.sample:1:") &&
                    run.printed.find("value") == std::string::npos)
            << c.sample << ": " << run.printed;
    }
  }
}

// An action is a line of the FUNCTION it stands in: its variable is the
// program's only when the host declares it DIM SHARED; otherwise each call
// has its own, and the count is lost.
TEST_F(ExampleHostTest, ActionsShareOnlyWhatTheHostShares) {
  std::ofstream(dir_ / "g.txt")
      << "r = ( \"a\" {Count = Count + 1} )* \"b\" {PRINT Count} ;\n";
  const Program program =
      ProgramOf(dir_, "g.txt", "",
                "FUNCTION StartRule%\r\n  StartRule% = R%\r\nEND FUNCTION\r\n");
  for (const bool shared : {false, true}) {
    const std::string host =
        shared ? "DIM SHARED Count\r\n" + program.host : program.host;
    const auto run = testing::RunProgram(host, program.emitted, "g.sample",
                                         {{"g.sample", "a a a b"}});
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.printed,
              std::string(shared ? " 3 " : " 0 ") + "\ng.sample: accepted\n");
  }
}

// Alternatives that start alike: only a BackTrack that puts the whole
// reading state back lets the second one match.
TEST_F(ExampleHostTest, BacktracksAsTryDoes) {
  std::ofstream(dir_ / "g.txt")
      << "r = \"a\" \"b\" | \"a\" \"c\" ( \"d\" | \"e\" )* ;\n";
  const Program program =
      ProgramOf(dir_, "g.txt", " /BackTrack",
                "FUNCTION StartRule%\r\n  StartRule% = R%\r\nEND FUNCTION\r\n");
  for (const char* sample : {"a b", "a c", "a c e d", "a\nc x", "a d"})
    ExpectSameAnswer(dir_, program, "g.txt", " /BackTrack", "g.sample", sample);
}

// The README's way to take keywords in any letter case: terminals in upper
// case, and a host whose scanner upper-cases the word and the text it
// compares with the terminals.
TEST_F(ExampleHostTest, KeywordsMatchInAnyCaseWithAnUpperCaseScanner) {
  std::ofstream(dir_ / "g.txt") << "r = \"IF\" identifier \"THEN\" \"<=\" ;\n";
  Program program =
      ProgramOf(dir_, "g.txt", "",
                "FUNCTION StartRule%\r\n  StartRule% = R%\r\nEND FUNCTION\r\n");
  const auto upper_case = [&](const std::string& from, const std::string& to) {
    const std::size_t at = program.host.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    program.host.replace(at, from.size(), to);
  };
  upper_case("Word$ = MID$(Source$, At%, Length%)",
             "Word$ = UCASE$(MID$(Source$, At%, Length%))");
  upper_case("IF MID$(T$, At%, LEN(Terminal$(I%))) = Terminal$(I%) THEN",
             "IF UCASE$(MID$(T$, At%, LEN(Terminal$(I%)))) = Terminal$(I%) "
             "THEN");
  const struct {
    const char* sample;
    bool accepted;
  } cases[] = {{"IF x THEN <=", true},
               {"if x then <=", true},
               {"If Then_1 tHeN<=", true},
               {"if then then <=", false}};
  for (const auto& c : cases) {
    const auto run = testing::RunProgram(program.host, program.emitted,
                                         "g.sample", {{"g.sample", c.sample}});
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.printed == "g.sample: accepted\n", c.accepted)
        << c.sample << ": " << run.printed;
  }
}

// The README's samples edited at random (a word dropped, doubled, swapped
// for another or joined to the next, a line end of another kind): the
// answers run deep into both grammars and reach rejections of every kind.
class EditedSampleTest : public ExampleHostTest {};

std::vector<std::string> Pieces(const std::string& sample) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : sample) {
    piece += c;
    if (c == ' ' || c == '\n') {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

std::string Edited(const std::string& sample, std::mt19937& random) {
  static const char* const kWords[] = {
      "x ",  "end ", "1 ", "2.5 ", "\"s t\" ", ":= ",     "<> ",
      "( ",  ") ",   "; ", "+ ",   "@ ",       "\"open ", "3. ",
      "if ", "\r\n", "\r", "\n\r", "\t"};
  std::vector<std::string> pieces = Pieces(sample);
  const int edits = 1 + static_cast<int>(random() % 3);
  for (int e = 0; e < edits && !pieces.empty(); ++e) {
    const std::size_t at = random() % pieces.size();
    switch (random() % 4) {
      case 0:
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case 1:
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(at),
                      pieces[at]);
        break;
      case 2:
        pieces[at] = kWords[random() % std::size(kWords)];
        break;
      default:
        if (!pieces[at].empty()) pieces[at].pop_back();
        break;
    }
  }
  std::string edited;
  for (const std::string& piece : pieces) edited += piece;
  return edited;
}

TEST_F(EditedSampleTest, AnswersAsTryDoes) {
  struct Base {
    const char* grammar;
    const char* option;
    const char* sample;
  };
  std::mt19937 random(21);
  for (const Base& base : {Base{"stmt.txt", " /BackTrack", "stmt.sample"},
                           Base{"expr.txt", "", "expr.sample"},
                           Base{"calc.txt", " /BackTrack", "calc.sample"}}) {
    const Program program = ProgramOfExample(dir_, base.grammar, base.option);
    const std::string sample = ReadFile(kExamples / base.sample);
    for (int i = 0; i < 40; ++i)
      ExpectSameAnswer(dir_, program, base.grammar, base.option,
                       "edited.sample", Edited(sample, random));
  }
}

}  // namespace
}  // namespace rdgen
