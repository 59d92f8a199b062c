// End-to-end runs of the real binary in a temporary directory: exit codes,
// which files exist, what the console shows.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/display_text.h"

namespace {

namespace fs = std::filesystem;

// An AddressSanitizer build reserves more address space than a tight limit
// leaves, and its leak check wants a thread at exit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

struct Result {
  int exit_code;
  std::string out;
  std::string err;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Whether `text` is valid UTF-8 without a control character: what shows
// as it is on any terminal.
bool Printable(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return false;
    if (byte == 0xC2 && i + 1 < text.size() &&
        static_cast<unsigned char>(text[i + 1]) < 0xA0)
      return false;  // a C1 control
  }
  return rdgen::IsValidUtf8(text);
}

std::string ManyRules(int count) {
  std::string grammar;
  for (int i = 0; i < count; ++i)
    grammar.append("r").append(std::to_string(i)).append(" = \"a\" b c ;\r\n");
  return grammar;
}

class EndToEndTest : public ::testing::Test {
 public:
  // Runs `script` with bash inside the directory, with $RDGEN naming the
  // binary; returns its exit status. The script is a file, so that it can
  // quote as a shell script does.
  int Shell(const std::string& script) {
    WriteFile(dir_ / ".script.sh", script);
    const std::string command = "cd '" + dir_.string() + "' && RDGEN='" +
                                RDGEN_BINARY + "' bash .script.sh";
    const int status = std::system(command.c_str());
    fs::remove(dir_ / ".script.sh");
    return WEXITSTATUS(status);
  }

 protected:
  void SetUp() override {
    // A parameterised test's name holds a "/": one directory, not two, so
    // that TearDown leaves nothing behind.
    std::string name =
        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = fs::temp_directory_path() /
           ("rdgen-e2e-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    for (auto place = mounts_.rbegin(); place != mounts_.rend(); ++place)
      Shell("umount '" + *place + "'");
    std::error_code ignored;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }

  // Runs rdgen with `arguments` (shell words) inside the directory. An
  // unprivileged run drops root's rights, so that permission faults show.
  Result Run(const std::string& arguments, bool unprivileged = false,
             const std::string& input = "/dev/null") {
    std::string runner;
    std::string binary = RDGEN_BINARY;
    if (unprivileged && ::geteuid() == 0) {
      // The build tree may not be open to others: run a copy from here.
      fs::permissions(dir_, fs::perms::all);
      // Once per test: a copy just run may still be busy for writing.
      const fs::path copy = dir_ / ".rdgen";
      fs::copy_file(RDGEN_BINARY, copy, fs::copy_options::skip_existing);
      fs::permissions(copy, fs::perms::owner_all | fs::perms::group_exec |
                                fs::perms::group_read | fs::perms::others_exec |
                                fs::perms::others_read);
      binary = copy.string();
      runner = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    const std::string command = "cd '" + dir_.string() + "' && " + runner +
                                "'" + binary + "' " + arguments +
                                " >stdout.txt 2>stderr.txt <'" + input + "'";
    const int status = std::system(command.c_str());
    Result result{WEXITSTATUS(status), ReadFile(dir_ / "stdout.txt"),
                  ReadFile(dir_ / "stderr.txt")};
    fs::remove(dir_ / "stdout.txt");
    fs::remove(dir_ / "stderr.txt");
    return result;
  }

  // Mounts `what` (mount's words before the place) on `place` in the
  // directory until the test ends; false where that is not allowed.
  bool MountOn(const std::string& place, const std::string& what) {
    if (::geteuid() != 0 ||
        Shell("mount " + what + " '" + place + "' 2>/dev/null") != 0)
      return false;
    mounts_.push_back(place);
    return true;
  }

  // Writes g.txt, a grammar of one rule, and returns its translation.
  std::string OneRuleGrammar() {
    WriteFile(dir_ / "g.txt", "r = \"a\" ;\r\n");
    const Result result = Run("g.txt -o -");
    EXPECT_EQ(result.exit_code, 0) << result.err;
    return result.out;
  }

  fs::path dir_;
  std::vector<std::string> mounts_;
};

TEST_F(EndToEndTest, UsageLineCreatesNoFile) {
  for (const char* arguments : {"", "'?'", "/h", "' -H '"}) {
    const Result result = Run(arguments);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, "Syntax: InFile [/BackTrack]\n") << arguments;
    EXPECT_EQ(result.err, "");
  }
  EXPECT_TRUE(fs::is_empty(dir_));
  const Result help = Run("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_TRUE(help.out.starts_with("Syntax: InFile [/BackTrack]\n"));
  EXPECT_TRUE(Run("--version").out.starts_with("rdgen "));
}

TEST_F(EndToEndTest, TranslatesIntoTheBasFile) {
  WriteFile(dir_ / "g.txt", "r = \"a\" ;\r\n");
  const Result result = Run("g.txt /backtrack");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(ReadFile(dir_ / "g.bas"),
            "FUNCTION r%()\r\n"
            "  StoreBeginning Word2$,WordPos2%,NextWord2$\r\n"
            "  IF Word$ = \"a\" THEN\r\n"
            "        GetWord\r\n"
            "        FUNCTION = 1\r\n"
            "        EXIT FUNCTION\r\n"
            "  END IF\r\n"
            "  BackTrack Word2$, WordPos2%,NextWord2$\r\n"
            "END FUNCTION\r\n"
            "\r\n");
}

TEST_F(EndToEndTest, OutputLandsBesideTheGrammar) {
  fs::create_directories(dir_ / "src.old");
  WriteFile(dir_ / "src.old" / "g.txt", "r = ;");
  EXPECT_EQ(Run("src.old/g.txt").exit_code, 0);
  EXPECT_TRUE(fs::exists(dir_ / "src.old" / "g.bas"));
  EXPECT_FALSE(fs::exists(dir_ / "src.bas"));
}

TEST_F(EndToEndTest, GrammarErrorExitsWithOneInCompilerForm) {
  WriteFile(dir_ / "g.txt", "a = x ;\r\nexpr : a ;\r\n");
  const Result result = Run("g.txt");
  EXPECT_EQ(result.exit_code, 1);
  // Each place with its source line and caret, as --check shows them; the
  // output file ends with the message alone.
  EXPECT_EQ(result.err,
            "g.txt:2:6: error: Missing \"=\"\n"
            "expr : a ;\n"
            "     ^\n"
            "g.txt:2:6: note: a rule's name is followed by '=', not ':' (nor "
            "':=' or '::=')\n"
            "expr : a ;\n"
            "     ^\n");
  EXPECT_TRUE(ReadFile(dir_ / "g.bas").ends_with("\r\n\r\nMissing \"=\"\r\n"));
}

TEST_F(EndToEndTest, MissingGrammarIsError53AndCreatesNoFile) {
  const Result result = Run("nothere.txt");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.err,
            "\nError 53 opening grammar file \"nothere.txt\": No such file or "
            "directory\n");
  EXPECT_FALSE(fs::exists(dir_ / "nothere.bas"));
}

TEST_F(EndToEndTest, EmptyGrammarIsError62AndLeavesAnEmptyFile) {
  WriteFile(dir_ / "g.txt", "");
  const Result result = Run("g.txt");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(result.err.starts_with("\nError 62 ")) << result.err;
  EXPECT_EQ(ReadFile(dir_ / "g.bas"), "");
}

TEST_F(EndToEndTest, OutputNamingTheGrammarLeavesItUntouched) {
  const std::string grammar = "r = x ;\r\n";
  WriteFile(dir_ / "g.bas", grammar);
  fs::create_hard_link(dir_ / "g.bas", dir_ / "h.txt");
  fs::create_hard_link(dir_ / "g.bas", dir_ / "g.txt");
  for (const char* arguments : {"g.bas", "g.txt"}) {
    const Result result = Run(arguments);
    EXPECT_EQ(result.exit_code, 2) << arguments;
    EXPECT_TRUE(
        result.err.starts_with("\nError 75 opening output file "
                               "\"g.bas\": the output would "
                               "overwrite the grammar file"))
        << result.err;
    EXPECT_EQ(ReadFile(dir_ / "g.bas"), grammar);
  }
  // Standard output opened on the grammar, in every mode that writes there.
  for (const char* command :
       {"\"$RDGEN\" g.bas -o - 1<>g.bas", "\"$RDGEN\" - -o - <g.bas 1<>g.bas",
        "\"$RDGEN\" --declares g.bas 1<>g.bas"}) {
    EXPECT_EQ(Shell(std::string(command) + " 2>err.txt"), 2) << command;
    EXPECT_TRUE(ReadFile(dir_ / "err.txt")
                    .starts_with("\nError 75 opening output file "
                                 "\"<stdout>\": the output would "
                                 "overwrite the grammar file"))
        << ReadFile(dir_ / "err.txt");
    EXPECT_EQ(ReadFile(dir_ / "g.bas"), grammar) << command;
  }
}

TEST_F(EndToEndTest, LimitErrorNamesThePlace) {
  std::string grammar = "a = x ;\r\nr = ";
  for (int i = 0; i < 2000; ++i) grammar += "a ";
  WriteFile(dir_ / "g.txt", grammar + ";\r\n");
  const Result result = Run("g.txt");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(
      result.err.starts_with("\nError 9 translating grammar file "
                             "\"g.txt\" at line 2, column 1: "))
      << result.err;
  EXPECT_TRUE(ReadFile(dir_ / "g.bas").starts_with("FUNCTION a%()\r\n"));
}

TEST_F(EndToEndTest, CheckReportsInCompilerFormAndWritesNoFile) {
  WriteFile(dir_ / "g.txt", "r = x? | \"y\" ;\nx = \"x\" ;\n");
  const Result result = Run("--check g.txt");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err,
            "g.txt:1:5: warning: the recogniser rejects `y`, which the "
            "grammar derives: alternative 1 of r% matched nothing; the "
            "grammar's parse takes alternative 2, \"y\" "
            "[-Wrecogniser-rejects]\n"
            "r = x? | \"y\" ;\n"
            "    ^\n"
            "rdgen: note: the grammar derives it: r%2( \"y\" )\n"
            "rdgen: note: replay: printf '%s\\n' 'y' | rdgen --try 'g.txt' "
            "--words\n"
            "rdgen: note: rewritten as `r = \"y\" | x? ;`, the rule reads the "
            "same language and the search finds no disagreement in it\n"
            "g.txt:1:10: warning: alternative 2 of rule 'r' is never tried: "
            "alternative 1 before it always succeeds [-Wshadowed-alternative]\n"
            "r = x? | \"y\" ;\n"
            "         ^\n"
            "g.txt:1:5: note: this alternative succeeds without consuming "
            "input\n"
            "r = x? | \"y\" ;\n"
            "    ^\n"
            "rdgen: note: for example, the recogniser rejects `y`, which the "
            "grammar derives\n"
            "2 warnings generated.\n");
  EXPECT_FALSE(fs::exists(dir_ / "g.bas"));
  // The search's budget is a count of inputs; none turns it off.
  EXPECT_EQ(Run("--check g.txt --search-budget 0").err.find("recogniser-"),
            std::string::npos);
  EXPECT_EQ(Run("--check g.txt --search-budget many").exit_code, 2);
  // The replay shows the disagreement the finding names.
  WriteFile(dir_ / "y.txt", "y\n");
  const Result replayed = Run("--try g.txt --words y.txt");
  EXPECT_EQ(replayed.exit_code, 1);
  EXPECT_NE(replayed.err.find("[-Wrecogniser-rejects]"), std::string::npos);
}

// Every replay that a finding prints is a shell command that, run as it
// stands, shows the finding's disagreement again and runs nothing else,
// whatever the terminals, the rule and host names and the file name hold;
// and it shows as it is, in printable UTF-8.
TEST_F(EndToEndTest, ReplaysRunInTheShellAsPrinted) {
  using namespace std::string_literals;
  const std::string injection = "`touch$IFS$HOME/PWNED`";
  const struct {
    std::string file;
    std::string grammar;
    std::string start;  // "": the first rule
  } cases[] = {
      {"g.txt", "r = \"\x1B[2J\" \"\x1B[2J\" | \"\x1B[2J\" ;\n", ""},
      {"g.txt", "r = \"\xFF\" \"\xFF\" | \"\xFF\" ;\n", ""},
      {"g.txt", "r = \"a\0b\" \"a\0b\" | \"a\0b\" ;\n"s, ""},
      {"g.txt", "r = \"t\tb\" \"t\tb\" | \"t\tb\" ;\n", ""},
      {"g.txt", "r = \"\xC2\x85\xC3\xA9\" \"z\" | \"\xC2\x85\xC3\xA9\" ;\n",
       ""},
      // What a shell or printf would read in a word.
      {"g.txt", "r = \"'$x\\c%s\\\\\" \"z\" | \"'$x\\c%s\\\\\" ;\n", ""},
      {"g.txt", "r = \"" + injection + "\" \"z\" | \"" + injection + "\" ;\n",
       ""},
      {"g.txt", "first = \"z\" ;\n" + injection + " = \"a\" \"b\" | \"a\" ;\n",
       injection},
      {"g.txt", "first = \"z\" ;\nx\\$y = \"a\" \"b\" | \"a\" ;\n", "x\\$y"},
#ifdef RDGEN_HAVE_RE2
      // Host names that a pattern, a definition or the shell would read.
      {"g.txt", "r = X[ \"a\" | X[ ;\n", ""},
      {"g.txt", "r = h\\ \"a\" | h\\ ;\n", ""},
      {"g.txt", "r = H=x \"a\" | H=x ;\n", ""},
      {"g.txt", "r = " + injection + " \"a\" | " + injection + " ;\n", ""},
      {"g.txt",
       "r = a\x1B"
       "b \"a\" | a\x1B"
       "b ;\n",
       ""},
      {"g.txt", "r = \xFFh \"a\" | \xFFh ;\n", ""},
      // Called on a UTF-8 input, which no such host's word is.
      {"g.txt", "r = \xFFh \"a\" | \"b\" \"c\" | \"b\" ;\n", ""},
#endif
      // File names.
      {"g\tx.txt", "r = \"a\" \"b\" | \"a\" ;\n", ""},
      {"it's $x.txt", "r = \"a\" \"b\" | \"a\" ;\n", ""},
      {"`touch${IFS}PWNED`.txt", "r = \"a\" \"b\" | \"a\" ;\n", ""},
      {"new\nline.txt", "r = \"a\" \"b\" | \"a\" ;\n", ""},
      {"\xFF\x1B.txt", "r = \"a\" \"b\" | \"a\" ;\n", ""},
  };
  // The script reads the arguments of --check from a file, so that the
  // test quotes nothing itself, and runs each replay in a shell where
  // rdgen is the binary under test and $HOME is the test's directory.
  const std::string script = R"(set -u
mkdir -p home && export HOME=$PWD/home
mapfile -d '' arguments <arguments
"$RDGEN" --check "${arguments[@]}" 2>report.txt
rdgen() { "$RDGEN" "$@"; }
while IFS= read -r line; do
  case "$line" in
    *"[-Wrecogniser-accepts]") name=recogniser-accepts ;;
    *"[-Wrecogniser-rejects]") name=recogniser-rejects ;;
    "rdgen: note: replay: "*)
      command=${line#rdgen: note: replay: }
      out=$(eval "$command" 2>&1)
      case "$out" in
        *"[-W$name]"*) echo "replayed" ;;
        *) printf 'not replayed: %s\n%s\n' "$command" "$out" ;;
      esac ;;
  esac
done <report.txt >replays.txt
)";
  for (const auto& c : cases) {
    const std::string label =
        "file " + c.file + ", start " + c.start + ", grammar " + c.grammar;
    WriteFile(dir_ / c.file, c.grammar);
    std::string arguments = c.file + '\0';
    if (!c.start.empty()) arguments += "--start\0"s + c.start + '\0';
    WriteFile(dir_ / "arguments", arguments);
    ASSERT_EQ(Shell(script), 0) << label;
    const std::string report = ReadFile(dir_ / "report.txt");
    const std::string replays = ReadFile(dir_ / "replays.txt");
    EXPECT_NE(replays, "") << label << "\n" << report;
    EXPECT_EQ(replays.find("not replayed"), std::string::npos) << label << "\n"
                                                               << replays;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("rdgen: note: replay: ")) {
        EXPECT_TRUE(Printable(line)) << label << "\n" << line;
      }
    }
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
      EXPECT_NE(entry.path().filename(), "PWNED") << label;
    fs::remove(dir_ / c.file);
  }
}

TEST_F(EndToEndTest, CheckExitCodes) {
  WriteFile(dir_ / "clean.txt", "r = \"a\" r | \"b\" ;\n");
  WriteFile(dir_ / "warning.txt", "r = \"a\" ) \"b\" ;\n");
  WriteFile(dir_ / "error.txt", "r = r \"a\" | \"b\" ;\n");
  WriteFile(dir_ / "fatal.txt", "r : \"a\" ;\n");
  const struct {
    const char* arguments;
    int exit_code;
  } cases[] = {
      {"--check clean.txt", 0},
      {"--check warning.txt", 0},
      {"--check warning.txt -Werror", 1},
      {"--check warning.txt -Werror -Wno-stray-paren", 0},
      {"--check error.txt", 1},
      {"--check error.txt -Wno-left-recursion", 0},
      {"--check fatal.txt", 1},
      {"--check clean.txt --start r", 0},
      {"--check clean.txt --start nothere", 2},
      {"clean.txt --check", 0},
      {"--check clean.txt --frobnicate", 2},
      {"--check nothere.txt", 2},
      {"--check clean.txt -Wno-nonsense", 2},
      {"--check warning.txt -Werror=stray-paren", 1},
      {"--check warning.txt -Werror=unreachable-rule", 0},
      {"--check warning.txt -Werror=stray-paren -Wno-stray-paren", 0},
      {"--check clean.txt -Werror=nonsense", 2},
      {"--check", 2},
  };
  for (const auto& c : cases) {
    const Result result = Run(c.arguments);
    EXPECT_EQ(result.exit_code, c.exit_code) << c.arguments << "\n"
                                             << result.err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "clean.bas"));
}

// -Werror=NAME promotes the warnings of that check alone, and says so; a
// mistyped check name gets the check it likely means.
TEST_F(EndToEndTest, CheckNamesOfTheWarningOptions) {
  WriteFile(dir_ / "g.txt", "r = \"a\" ) \"b\" ;\ns = \"c\" ;\n");
  const Result promoted = Run("--check g.txt -Werror=stray-paren");
  EXPECT_NE(promoted.err.find("error: \")\" closes no group"),
            std::string::npos)
      << promoted.err;
  EXPECT_NE(promoted.err.find("[-Werror=stray-paren]"), std::string::npos);
  EXPECT_NE(promoted.err.find("warning: rule 's'"), std::string::npos)
      << promoted.err;
  const struct {
    const char* option;
    const char* error;
  } mistyped[] = {
      {"-Wno-unreachable",
       "unknown check 'unreachable'; did you mean 'unreachable-rule'?"},
      {"-Werror=left-recursoin",
       "unknown check 'left-recursoin'; did you mean 'left-recursion'?"},
      {"-Wno-greedy", "unknown check 'greedy'; did you mean 'greedy-item'?"},
      {"-Wno-alternative", "unknown check 'alternative'\n"},
      {"-Wno-zzz", "unknown check 'zzz'\n"},
      {"-Wno-", "-Werror= and -Wno- need the name of a check after them"},
      {"-Werror=", "-Werror= and -Wno- need the name of a check after them"},
  };
  for (const auto& m : mistyped) {
    const Result result = Run(std::string("--check g.txt ") + m.option);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_NE(result.err.find(m.error), std::string::npos) << result.err;
  }
}

// The host names that --try knows and the README recommends are no BASIC
// keywords, so a grammar that uses them draws no basic-name warning.
TEST_F(EndToEndTest, RecommendedHostNamesAreNoKeywords) {
  WriteFile(dir_ / "g.txt", "r = number digits text ;\n");
  WriteFile(dir_ / "sample.txt", "1 2.5 \"three\"\n");
  const Result checked = Run("--check g.txt");
  EXPECT_EQ(checked.err.find("[-Wbasic-name]"), std::string::npos)
      << checked.err;
  EXPECT_EQ(Run("--try g.txt sample.txt").exit_code, 0);
}

// A grammar of many pieces has its model whole: a call resolved to a rule
// far behind it, a host name declared by the header, an undefined name
// reported at its place, and a fatal stop far into the file at its place,
// read from the file and from a pipe alike.
TEST_F(EndToEndTest, LargeGrammarsAreCheckedWhole) {
  std::string grammar = "%token Tail_Host\r\nstart = f0 late tail_host ;\r\n";
  int rules = 0;
  while (grammar.size() < 300 * 1024) {
    const std::string number = std::to_string(rules++);
    grammar.append("f").append(number).append(" = \"a\" f");
    grammar.append(std::to_string(rules)).append("? ;\r\n");
  }
  grammar.append("f").append(std::to_string(rules)).append(" = \"b\" ;\r\n");
  grammar.append("late = \"z\" missing ;\r\n");
  WriteFile(dir_ / "g.txt", grammar);
  std::string note = "g.txt:";
  note.append(std::to_string(rules + 4))
      .append(
          ":12: note: 'missing' has no rule: the host framework must supply "
          "FUNCTION Missing% [-Wundefined]\nlate = \"z\" missing ;\n"
          "           ^\n");
  const Result checked = Run("--check g.txt --search-budget 0");
  EXPECT_EQ(checked.exit_code, 0);
  EXPECT_EQ(checked.err, note);
  // The same grammar with a rule head that lacks its "=" two thirds in.
  const std::size_t cut = grammar.find("\r\nf", grammar.size() * 2 / 3) + 2;
  const auto stop_line =
      std::count(grammar.begin(), grammar.begin() + cut, '\n') + 1;
  std::string stop = grammar.substr(0, cut);
  stop.append("broken x ;\r\n").append(grammar.substr(cut));
  WriteFile(dir_ / "stop.txt", stop);
  std::string place = ":";
  place.append(std::to_string(stop_line)).append(":8: error: Missing \"=\"");
  for (const std::string& arguments :
       {std::string("--check stop.txt"), std::string("--check -")}) {
    const Result stopped = Run(arguments, false, (dir_ / "stop.txt").string());
    EXPECT_EQ(stopped.exit_code, 1) << arguments;
    EXPECT_NE(stopped.err.find(place), std::string::npos) << arguments << "\n"
                                                          << stopped.err;
  }
}

// Notes that point back over several reads of the file (rules defined
// again at the end of a grammar far longer than a read) show the lines
// they point at, as when the grammar comes from a pipe and is held whole.
// Each rule calls a name that has no rule, so that the report has gone out
// in many pieces before it comes to the rules defined again.
TEST_F(EndToEndTest, NotesFarBackShowTheirLinesFromTheFileAsFromAPipe) {
  const auto line = [](int rule) {
    const std::string number = std::to_string(rule);
    return std::string("r")
        .append(number)
        .append(" = \"\xC3\xA4\" r")
        .append(std::to_string(rule + 1))
        .append("? u")
        .append(number)
        .append(" ;");
  };
  std::string grammar = "start = r0 ;\n";
  int rules = 0;
  while (grammar.size() < 700 * 1024) grammar.append(line(rules++)) += "\r\n";
  grammar.append("r").append(std::to_string(rules)).append(" = \"b\" ;\n");
  // A run of rules long enough to cover every place between two of the
  // line starts the report notes, and rules either end.
  std::vector<int> again = {0, rules - 1, 1};
  for (int rule = rules / 2; rule < rules / 2 + 100; ++rule)
    again.push_back(rule);
  for (const int rule : again)
    grammar.append("r").append(std::to_string(rule)).append(" = \"c\" ;\n");
  WriteFile(dir_ / "g.txt", grammar);
  const Result from_file = Run("--check g.txt --search-budget 0");
  const Result from_pipe =
      Run("--check - --search-budget 0", false, (dir_ / "g.txt").string());
  EXPECT_EQ(from_file.exit_code, 1);
  EXPECT_EQ(from_pipe.exit_code, 1);
  for (const int rule : again) {
    std::string note = ":";
    note.append(std::to_string(rule + 2))
        .append(":1: note: the other definition is here\n")
        .append(line(rule))
        .append("\n^\n");
    EXPECT_NE(from_file.err.find(std::string("g.txt").append(note)),
              std::string::npos)
        << rule;
    EXPECT_NE(from_pipe.err.find(std::string("<stdin>").append(note)),
              std::string::npos)
        << rule;
  }
}

TEST_F(EndToEndTest, DiagramWritesOnePageBesideTheGrammar) {
  fs::create_directories(dir_ / "src.old");
  WriteFile(dir_ / "src.old" / "g.txt", "r = \"a\" r | b ;\n");
  const Result result = Run("--diagram src.old/g.txt");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string page = ReadFile(dir_ / "src.old" / "g.html");
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(page.find("<svg"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "src.old" / "g.bas"));

  WriteFile(dir_ / "fatal.txt", "r : a ;\n");
  EXPECT_EQ(Run("--diagram fatal.txt").exit_code, 1);
  EXPECT_FALSE(fs::exists(dir_ / "fatal.html"));
  EXPECT_EQ(Run("--diagram nothere.txt").exit_code, 2);
  EXPECT_EQ(Run("--diagram src.old/g.txt extra").exit_code, 2);
  // Another mode's option is named in the message, not taken for a file.
  for (const char* option :
       {"-Wno-basic-name", "--backtrack", "--start nothere",
        "--search-budget many", "--start"}) {
    const Result other = Run(std::string("--diagram src.old/g.txt ") + option);
    EXPECT_EQ(other.exit_code, 2) << option;
    EXPECT_NE(other.err.find(std::string(option).substr(0, 7)),
              std::string::npos)
        << other.err;
    EXPECT_EQ(other.err.find("grammar file"), std::string::npos) << other.err;
  }
  EXPECT_NE(Run("--diagram src.old/g.txt --backtrack")
                .err.find("did you mean /BackTrack?"),
            std::string::npos);
  WriteFile(dir_ / "self.html", "r = ;\n");
  const Result self = Run("--diagram self.html");
  EXPECT_EQ(self.exit_code, 2);
  EXPECT_EQ(ReadFile(dir_ / "self.html"), "r = ;\n");
}

// The page marks what --check finds in the same mode, the search's
// findings included, each with its input and the command that replays it:
// the checks' names and lines on the page are those of the report.
TEST_F(EndToEndTest, DiagramMarksWhatCheckFindsInTheSameMode) {
  WriteFile(dir_ / "g.txt",
            "s = x \"c\" | x \"d\" ;\r\nx = \"a\" | \"a\" \"b\" ;\r\n"
            "t = \"q\" s ;\r\n");
  // Each diagnostic as "name line", from the report and from the page;
  // the report's further places of one cause are each a mark of the page.
  const auto reported = [](const std::string& report) {
    std::multiset<std::string> found;
    const std::regex line(
        "g\\.txt:(\\d+):\\d+: (\\w+: .*\\[-W([a-z-]+)\\]|note: also here, )");
    std::string name;
    for (auto m = std::sregex_iterator(report.begin(), report.end(), line);
         m != std::sregex_iterator(); ++m) {
      if ((*m)[3].matched) name = (*m)[3].str();
      found.insert(name + " " + (*m)[1].str());
    }
    return found;
  };
  const auto marked = [](const std::string& page) {
    std::multiset<std::string> found;
    const std::regex mark("\\[-W([a-z-]+)\\] \\(line (\\d+)\\)");
    for (auto m = std::sregex_iterator(page.begin(), page.end(), mark);
         m != std::sregex_iterator(); ++m)
      found.insert((*m)[1].str() + " " + (*m)[2].str());
    return found;
  };
  for (const std::string options :
       {"", " /BackTrack", " /backtrack --start t", " --start t --start s",
        " --search-budget 0", " --search-budget=3 /BackTrack"}) {
    const Result check = Run("--check g.txt" + options);
    ASSERT_EQ(check.exit_code, 0) << options << check.err;
    const Result page = Run("--diagram g.txt -o p.html" + options);
    ASSERT_EQ(page.exit_code, 0) << options << page.err;
    EXPECT_EQ(page.err, "");
    const std::string html = ReadFile(dir_ / "p.html");
    EXPECT_EQ(marked(html), reported(check.err)) << options;
    // Every replay of the report is on the page as it is printed.
    const std::regex replay("note: replay: ([^\n]*)");
    for (auto m =
             std::sregex_iterator(check.err.begin(), check.err.end(), replay);
         m != std::sregex_iterator(); ++m)
      EXPECT_NE(html.find((*m)[0].str()), std::string::npos)
          << options << ": " << (*m)[1];
  }
}

struct FaultCase {
  std::string_view name;
  std::string_view setup;  // shell commands run in the directory first
  std::string_view arguments;
  std::string_view report;  // how stderr begins
  bool output_exists;
  bool unprivileged = false;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
  return out << c.name;
}

class FileFaultTest : public EndToEndTest,
                      public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FileFaultTest, ReportsTheErrorNumberAndExitsWithTwo) {
  const FaultCase& fault = GetParam();
  ASSERT_EQ(Shell(std::string(fault.setup)), 0);
  const Result result = Run(std::string(fault.arguments), fault.unprivileged);
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(result.err.starts_with(fault.report)) << result.err;
  EXPECT_EQ(fs::exists(fs::symlink_status(dir_ / "g.bas")),
            fault.output_exists);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FileFaultTest,
    ::testing::Values(
        FaultCase{"DirectoryMissing", "true", "nodir/g.txt",
                  "\nError 76 opening grammar file \"nodir/g.txt\"", false},
        FaultCase{"GrammarIsADirectory", "mkdir g.txt", "g.txt",
                  "\nError 75 opening grammar file \"g.txt\"", false},
        FaultCase{"OutputIsADirectory", "echo 'r = ;' >g.txt && mkdir g.bas",
                  "g.txt", "\nError 75 opening output file \"g.bas\"", true},
        FaultCase{"WildcardInName", "true", "'g*.txt'",
                  "\nError 64 opening grammar file \"g*.txt\"", false},
        FaultCase{"OutputReadOnly",
                  "echo 'r = ;' >g.txt && touch g.bas && chmod 444 g.bas",
                  "g.txt", "\nError 75 opening output file \"g.bas\"", true,
                  true},
        FaultCase{"GrammarUnreadable", "echo 'r = ;' >g.txt && chmod 000 g.txt",
                  "g.txt", "\nError 75 opening grammar file \"g.txt\"", false,
                  true},
        FaultCase{"OutputWhereNoFileCanBe", "true", "/proc/cpuinfo",
                  "\nError 75 opening output file \"/proc/cpuinfo.bas\": the "
                  "directory does not take new files",
                  false},
        FaultCase{"LinkIntoAMissingDirectory",
                  "echo 'r = ;' >g.txt && ln -s nodir/x.bas g.bas", "g.txt",
                  "\nError 76 opening output file \"g.bas\"", true},
        FaultCase{"EmptyOutputName", "echo 'r = ;' >g.txt", "g.txt -o ''",
                  "\nError 76 opening output file \"\"", false},
        FaultCase{"DiskFull", "echo 'r = ;' >g.txt && ln -s /dev/full g.bas",
                  "g.txt",
                  "\nError 61 writing output file \"g.bas\": No space left "
                  "on device",
                  true}));

// A failure in the third rule leaves exactly the first two rules' blocks,
// and for a fatal stop its message line after them.
TEST_F(EndToEndTest, FailureInTheThirdRuleKeepsTheFirstTwo) {
  const std::string two_rules = "a = x ;\r\nb = \"y\" ;\r\n";
  WriteFile(dir_ / "ok.txt", two_rules);
  ASSERT_EQ(Run("ok.txt").exit_code, 0);
  const std::string blocks = ReadFile(dir_ / "ok.bas");

  std::string many_tokens = "c = ";
  for (int i = 0; i < 2000; ++i) many_tokens += "z* ";
  const struct {
    std::string third_rule;
    int exit_code;
    std::string tail;
  } cases[] = {
      {"c : y ;\r\n", 1, "Missing \"=\"\r\n"},
      {"c = y\r\n", 1, "Missing \";\"\r\n"},
      {"c = x%%\r\n", 1, "Missing NonTerminal\r\n"},
      {many_tokens + ";\r\n", 2, ""},
      {"c = {" + std::string(40000, 'x') + "} ;\r\n", 2, ""},
  };
  for (const auto& c : cases) {
    WriteFile(dir_ / "g.txt", two_rules + c.third_rule);
    const Result result = Run("g.txt");
    EXPECT_EQ(result.exit_code, c.exit_code) << result.err;
    EXPECT_TRUE(ReadFile(dir_ / "g.bas") == blocks + c.tail) << result.err;
  }
}

}  // namespace

namespace {

constexpr std::string_view kGrammar = "r = \"a\" r | \"b\" ;\r\n";

TEST_F(EndToEndTest, PathWithABlankInEveryMode) {
  fs::create_directories(dir_ / "my dir");
  WriteFile(dir_ / "my dir" / "g.txt", kGrammar);
  EXPECT_EQ(Run("'my dir/g.txt' /BackTrack").exit_code, 0);
  EXPECT_NE(ReadFile(dir_ / "my dir" / "g.bas").find("StoreBeginning"),
            std::string::npos);
  EXPECT_EQ(Run("--check 'my dir/g.txt'").exit_code, 0);
  EXPECT_EQ(Run("--diagram 'my dir/g.txt'").exit_code, 0);
  EXPECT_TRUE(fs::exists(dir_ / "my dir" / "g.html"));
}

TEST_F(EndToEndTest, ModeFlagsAnywhereAndUnknownLongOptions) {
  WriteFile(dir_ / "g.txt", kGrammar);
  const Result check = Run("g.txt --check");
  EXPECT_EQ(check.exit_code, 0) << check.err;
  EXPECT_FALSE(fs::exists(dir_ / "g.bas"));
  EXPECT_TRUE(Run("g.txt --help").out.starts_with("Syntax: InFile"));
  const Result unknown = Run("g.txt --frobnicate");
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_NE(unknown.err.find("usage: rdgen InFile"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "g.bas"));
  // A second mode flag is no unknown option: it names the two, and the
  // first mode's synopsis follows.
  const struct {
    const char* arguments;
    const char* said;
  } second_modes[] = {
      {"g.txt --check --try",
       "--check and --try are two modes; a run takes one\nusage: rdgen "
       "--check InFile"},
      {"--diagram g.txt --declares",
       "--diagram and --declares are two modes; a run takes one\nusage: "
       "rdgen --diagram"},
      {"--check g.txt --check", "--check given twice\n"},
  };
  for (const auto& c : second_modes) {
    const Result result = Run(c.arguments);
    EXPECT_EQ(result.exit_code, 2) << c.arguments;
    EXPECT_TRUE(result.err.starts_with(std::string("rdgen: error: ") + c.said))
        << c.arguments << "\n"
        << result.err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "g.html"));
}

TEST_F(EndToEndTest, IgnoredOptionWordsAreWarnedOf) {
  WriteFile(dir_ / "g.txt", kGrammar);
  const Result result = Run("g.txt /Backtrak");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err,
            "rdgen: warning: option '/Backtrak' ignored: the translation's "
            "options are /BackTrack, -o FILE, -j N and --dialect NAME\n");
  EXPECT_EQ(ReadFile(dir_ / "g.bas").find("StoreBeginning"), std::string::npos);
}

// The QuickBASIC form differs from the default in the success lines alone,
// each assigning the FUNCTION's own name; /BackTrack still counts as the one
// word after the grammar.
TEST_F(EndToEndTest, DialectQbAssignsTheResultToTheFunctionName) {
  WriteFile(dir_ / "g.txt", "sum = term ( \"+\" term )* ;\nterm = \"x\" ;\n");
  for (const char* back_track : {"", " /BackTrack"}) {
    const std::string fb = Run(std::string("g.txt -o -") + back_track).out;
    for (const char* option : {" --dialect=qb", " --dialect qb"}) {
      const Result qb = Run(std::string("g.txt -o -") + option + back_track);
      EXPECT_EQ(qb.exit_code, 0) << qb.err;
      std::string expected = fb;
      for (const char* name : {"Sum%", "Sum2%", "Term%"}) {
        const std::string head = std::string("FUNCTION ") + name + "()";
        const std::size_t at =
            expected.find("FUNCTION = 1", expected.find(head));
        ASSERT_NE(at, std::string::npos) << name;
        expected.replace(at, 8, name);
      }
      EXPECT_EQ(qb.out, expected) << option << back_track;
    }
    EXPECT_EQ(Run(std::string("g.txt -o - --dialect=fb") + back_track).out, fb);
  }
}

TEST_F(EndToEndTest, BadDialectsAndBackTrackSpeltAsOtherToolsDo) {
  WriteFile(dir_ / "g.txt", kGrammar);
  struct Case {
    const char* arguments;
    int exit_code;
    const char* message;
  };
  for (const Case& c : {
           Case{"g.txt --dialect=qbasic", 2,
                "rdgen: error: --dialect needs qb (QuickBASIC, QBasic, QB64) "
                "or fb (FreeBASIC, PowerBASIC), not 'qbasic'\n"},
           Case{"g.txt --dialect", 2,
                "rdgen: error: --dialect needs a dialect, qb or fb\n"},
           Case{"g.txt --backtrack", 2,
                "rdgen: error: unknown option '--backtrack'; did you mean "
                "/BackTrack?\n"},
           Case{"g.txt -backtrack", 0,
                "rdgen: warning: option '-backtrack' ignored: did you mean "
                "/BackTrack?\n"},
           // Every mode asks the same question, of its own options.
           Case{"--check g.txt --backtrack", 2,
                "rdgen: error: unknown option '--backtrack'; did you mean "
                "/BackTrack?\n"},
           Case{"--diagram g.txt -BackTrack", 2,
                "rdgen: error: unknown option '-BackTrack'; did you mean "
                "/BackTrack?\n"},
           Case{"--try g.txt --strat r", 2,
                "rdgen: error: unknown option '--strat'; did you mean "
                "--start?\n"},
           Case{"--declares g.txt --dialct qb", 2,
                "rdgen: error: unknown option '--dialct'; did you mean "
                "--dialect?\n"},
           Case{"--lsp --stdi", 2,
                "rdgen: error: unknown argument '--stdi'; did you mean "
                "--stdio?\n"},
           Case{"--try g.txt --start", 2,
                "rdgen: error: --start needs a rule name\n"},
           Case{"--try g.txt --start a --start=b", 2,
                "rdgen: error: --try calls one start rule, not both 'a' and "
                "'b'\n"},
           Case{"--try g.txt --grammar-steps", 2,
                "rdgen: error: --grammar-steps needs a number of steps\n"},
       }) {
    const Result result = Run(c.arguments);
    EXPECT_EQ(result.exit_code, c.exit_code) << c.arguments;
    EXPECT_EQ(result.err.substr(0, result.err.find("usage:")), c.message)
        << c.arguments;
  }
}

TEST_F(EndToEndTest, OutputOptionAndStandardStreams) {
  WriteFile(dir_ / "g.txt", kGrammar);
  ASSERT_EQ(Run("g.txt").exit_code, 0);
  const std::string expected = ReadFile(dir_ / "g.bas");
  fs::remove(dir_ / "g.bas");

  for (const char* option :
       {"-o out.bas", "--output out.bas", "--output=out.bas"}) {
    EXPECT_EQ(Run(std::string("g.txt ") + option).exit_code, 0) << option;
    EXPECT_EQ(ReadFile(dir_ / "out.bas"), expected) << option;
    EXPECT_FALSE(fs::exists(dir_ / "g.bas")) << option;
    fs::remove(dir_ / "out.bas");
  }
  const Result to_stdout = Run("g.txt -o -");
  EXPECT_EQ(to_stdout.out, expected);
  const Result from_stdin = Run("-", false, (dir_ / "g.txt").string());
  EXPECT_EQ(from_stdin.exit_code, 0);
  EXPECT_EQ(from_stdin.out, expected);
  EXPECT_EQ(Run("- -o piped.bas", false, (dir_ / "g.txt").string()).exit_code,
            0);
  EXPECT_EQ(ReadFile(dir_ / "piped.bas"), expected);
  EXPECT_EQ(Run("g.txt -o g.txt").exit_code, 2);
  EXPECT_EQ(ReadFile(dir_ / "g.txt"), kGrammar);

  WriteFile(dir_ / "bad.txt", "r x ;\r\n");
  const Result named = Run("- -o -", false, (dir_ / "bad.txt").string());
  EXPECT_EQ(named.exit_code, 1);
  EXPECT_EQ(named.err, "<stdin>:1:3: error: Missing \"=\"\n");
  const Result checked = Run("--check -", false, (dir_ / "bad.txt").string());
  EXPECT_TRUE(checked.err.starts_with("<stdin>:1:3: error:")) << checked.err;
  EXPECT_EQ(Run("--diagram g.txt -o page.html").exit_code, 0);
  EXPECT_TRUE(ReadFile(dir_ / "page.html").starts_with("<!DOCTYPE html>"));
}

TEST_F(EndToEndTest, ByteOrderMarkInEveryMode) {
  WriteFile(dir_ / "plain.txt", kGrammar);
  WriteFile(dir_ / "marked.txt", "\xEF\xBB\xBF" + std::string(kGrammar));
  ASSERT_EQ(Run("plain.txt").exit_code, 0);
  ASSERT_EQ(Run("marked.txt").exit_code, 0);
  EXPECT_EQ(ReadFile(dir_ / "marked.bas"), ReadFile(dir_ / "plain.bas"));
  EXPECT_EQ(Run("--check marked.txt").err, "");
  WriteFile(dir_ / "bad.txt", "\xEF\xBB\xBFr x ;\r\n");
  EXPECT_EQ(Run("--check bad.txt").err,
            "bad.txt:1:3: error: Missing \"=\"\nr x ;\n  ^\n"
            "1 error generated.\n");
  EXPECT_EQ(Run("--diagram marked.txt").exit_code, 0);
}

// The names of the files that process `pid` holds open.
std::vector<std::string> OpenFiles(pid_t pid) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry :
       fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored))
    names.push_back(fs::read_symlink(entry.path(), ignored).string());
  return names;
}

bool AnyStartsWith(const std::vector<std::string>& names,
                   const std::string& prefix) {
  for (const std::string& name : names)
    if (name.starts_with(prefix)) return true;
  return false;
}

// The names in `dir` that start with `prefix`.
std::vector<std::string> FilesStartingWith(const fs::path& dir,
                                           const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with(prefix))
      names.push_back(entry.path().filename().string());
  return names;
}

class InterruptTest : public EndToEndTest {
 protected:
  // Runs rdgen on a FIFO grammar that delivers one rule and then stalls,
  // waits until the process holds open a file whose name starts with
  // `opened` (the run is then caught with its output open), and ends it by
  // `signal_number`. Returns the wait status.
  int InterruptRun(const std::string& output, const std::string& opened,
                   int signal_number) {
    const fs::path fifo = dir_ / "g.txt";
    fs::remove(fifo);
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string binary = RDGEN_BINARY;
    const std::string grammar = fifo.string();
    char* const argv[] = {
        const_cast<char*>(binary.c_str()), const_cast<char*>(grammar.c_str()),
        const_cast<char*>("-o"), const_cast<char*>(output.c_str()), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(
        ::posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv, environ),
        0);
    const int writer = ::open(fifo.c_str(), O_WRONLY);
    EXPECT_GE(writer, 0);
    EXPECT_GT(::write(writer, "a = x ;\r\n", 9), 0);
    for (int i = 0; i < 500 && !AnyStartsWith(OpenFiles(pid), opened); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(AnyStartsWith(OpenFiles(pid), opened)) << opened;
    ::kill(pid, signal_number);
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(writer);
    return status;
  }
};

// An interrupted run removes the new file it was writing and leaves the old
// output as it was, whatever signal ends it (a CPU-time limit, a timer, a
// quit key among them); SIGKILL, which no program can catch, leaves the old
// output too, and the new file beside it.
TEST_F(InterruptTest, InterruptedRunLeavesTheOldOutput) {
  const std::string old = "precious\r\n";
  // The signals that dump a core should leave none here.
  struct rlimit no_core = {0, 0};
  ASSERT_EQ(::setrlimit(RLIMIT_CORE, &no_core), 0);
  for (const bool had_output : {false, true})
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGXCPU,
                              SIGALRM, SIGUSR1, SIGUSR2, SIGKILL}) {
      fs::remove(dir_ / "g.bas");
      if (had_output) WriteFile(dir_ / "g.bas", old);
      const int status =
          InterruptRun((dir_ / "g.bas").string(),
                       (dir_ / ".g.bas.rdgen-").string(), signal_number);
      EXPECT_TRUE(WIFSIGNALED(status)) << signal_number;
      if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), signal_number);
      }
      if (had_output) {
        EXPECT_EQ(ReadFile(dir_ / "g.bas"), old) << signal_number;
      } else {
        EXPECT_FALSE(fs::exists(dir_ / "g.bas")) << signal_number;
      }
      const auto left = FilesStartingWith(dir_, ".g.bas.rdgen-");
      EXPECT_EQ(left.size(), signal_number == SIGKILL ? 1u : 0u)
          << signal_number;
      for (const std::string& name : left) fs::remove(dir_ / name);
    }
}

// A signal that comes once the new output has taken the old one's place
// no longer ends the run: the run ends by its own status, as its output
// says, and a run that ends by a signal always leaves the old output. The
// run is caught there by a grammar that stops, whose message goes out after
// the output is in place, into a full pipe on standard error.
TEST_F(InterruptTest, SignalAfterTheOutputIsInPlaceKeepsTheStatus) {
  WriteFile(dir_ / "g.txt", "a = \"x\" ;\r\nb = ( ( \"y\" ;\r\n");
  int err[2];
  ASSERT_EQ(::pipe2(err, O_NONBLOCK), 0);
  const std::string block(4096, 'x');
  while (::write(err[1], block.data(), block.size()) > 0) {
  }
  ASSERT_EQ(::fcntl(err[1], F_SETFL, 0), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  const std::string binary = RDGEN_BINARY;
  const std::string grammar = (dir_ / "g.txt").string();
  const std::string output = (dir_ / "g.bas").string();
  char* const argv[] = {
      const_cast<char*>(binary.c_str()), const_cast<char*>(grammar.c_str()),
      const_cast<char*>("-o"), const_cast<char*>(output.c_str()), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(
      ::posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(err[1]);
  for (int i = 0; i < 500 && !fs::exists(output); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(output));
  ::kill(pid, SIGTERM);
  char drained[4096];
  while (::read(err[0], drained, sizeof drained) > 0) {
  }
  ::close(err[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  if (WIFEXITED(status)) {
    EXPECT_EQ(WEXITSTATUS(status), 1);
  }
  EXPECT_TRUE(ReadFile(output).ends_with("Missing \")\"\r\n"));
}

// A device, a FIFO and a link to standard output are written as they are,
// and never removed: not by a signal, not when a page cannot be written
// whole. Device nodes need root.
TEST_F(InterruptTest, OutputsThatAreNoRegularFilesStay) {
  std::string grammar;
  for (int i = 0; i < 2000; ++i)
    grammar.append("r").append(std::to_string(i)).append(" = \"a\" b ;\r\n");
  WriteFile(dir_ / "big.txt", grammar);
  // A reader that takes one byte and goes: the page fails (exit 2).
  const struct {
    const char* script;
    const char* output;
    bool (*stays)(const fs::path&);
  } readers[] = {
      {"ln -s /dev/stdout out.html\n"
       "\"$RDGEN\" --diagram big.txt -o out.html 2>/dev/null |\n"
       "  head -c1 >/dev/null\n"
       "echo ${PIPESTATUS[0]} >status.txt\n",
       "out.html", [](const fs::path& p) { return fs::is_symlink(p); }},
      {"mkfifo page.fifo\n"
       "head -c1 page.fifo >/dev/null &\n"
       "\"$RDGEN\" --diagram big.txt -o page.fifo 2>/dev/null\n"
       "echo $? >status.txt\nwait\n",
       "page.fifo", [](const fs::path& p) { return fs::is_fifo(p); }},
  };
  for (const auto& reader : readers) {
    ASSERT_EQ(Shell(reader.script), 0) << reader.output;
    EXPECT_EQ(ReadFile(dir_ / "status.txt"), "2\n") << reader.output;
    EXPECT_TRUE(reader.stays(dir_ / reader.output)) << reader.output;
  }
  if (::geteuid() != 0) GTEST_SKIP() << "making device nodes needs root";
  ASSERT_EQ(Shell("mknod null c 1 3 && mknod full c 1 7"), 0);
  const int status =
      InterruptRun((dir_ / "null").string(), (dir_ / "null").string(), SIGTERM);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(fs::is_character_file(dir_ / "null"));
  const Result result = Run("--diagram big.txt -o full");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_TRUE(result.err.starts_with("\nError 61 writing output file \"full\""))
      << result.err;
  EXPECT_TRUE(fs::is_character_file(dir_ / "full"));
}

}  // namespace

namespace {

TEST_F(EndToEndTest, TryAnswersWithItsExitCode) {
  WriteFile(dir_ / "g.txt",
            "list = \"(\" item% \")\" ; item = identifier ;\r\n");
  WriteFile(dir_ / "good.txt", "( a , b )\n");
  WriteFile(dir_ / "bad.txt", "( a b )\n");
  const Result good = Run("--try g.txt good.txt");
  EXPECT_EQ(good.exit_code, 0) << good.err;
  EXPECT_EQ(good.out,
            "good.txt: accepted 5 words as List%\n"
            "good.txt: the grammar derives the sample\n");
  const Result piped = Run("--try g.txt", false, (dir_ / "good.txt").string());
  EXPECT_EQ(piped.out,
            "<stdin>: accepted 5 words as List%\n"
            "<stdin>: the grammar derives the sample\n");
  EXPECT_EQ(Run("--try g.txt -", false, (dir_ / "good.txt").string()).exit_code,
            0);
  const Result bad = Run("--try g.txt bad.txt");
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_EQ(bad.err,
            "bad.txt:1:5: error: expected one of \",\", \")\" but got \"b\"\n"
            "( a b )\n"
            "    ^\n"
            // The "," of the list shorthand stands at its "%".
            "g.txt:1:16: note: in List3%, called from List2% <- List%\n"
            "list = \"(\" item% \")\" ; item = identifier ;\n"
            "               ^\n");
  EXPECT_FALSE(fs::exists(dir_ / "g.bas"));
  EXPECT_EQ(Run("--try g.txt good.txt --start nosuch").exit_code, 2);
  EXPECT_EQ(Run("--try g.txt good.txt --frobnicate").exit_code, 2);
  WriteFile(dir_ / "host.txt", "r = hexnumber ;\r\n");
  const Result missing = Run("--try host.txt good.txt");
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_NE(missing.err.find("Hexnumber%"), std::string::npos) << missing.err;
  EXPECT_NE(missing.err.find("--host NAME=PATTERN"), std::string::npos);
  const Result unused = Run("--try g.txt good.txt --host other=number");
  EXPECT_EQ(unused.exit_code, 0);
  EXPECT_EQ(unused.err,
            "rdgen: warning: --host other=number: the grammar calls no host "
            "FUNCTION Other%\n");
  const Result no_sample = Run("--try g.txt nosuch.txt");
  EXPECT_EQ(no_sample.exit_code, 2);
  EXPECT_NE(no_sample.err.find("Error 53 opening sample file \"nosuch.txt\""),
            std::string::npos)
      << no_sample.err;
}

#ifdef RDGEN_HAVE_RE2
// A --host pattern matches the characters of a UTF-8 sample, and the bytes
// of any other.
TEST_F(EndToEndTest, HostPatternsMatchCharactersOfAUtf8Sample) {
  WriteFile(dir_ / "g.txt", "s = ch ;\n");
  WriteFile(dir_ / "utf8.txt", "\xC3\xA9\n");
  WriteFile(dir_ / "bytes.txt", "\xE9\n");
  const struct {
    const char* pattern;
    const char* sample;
    int exit_code;  // 0 accepted, 1 rejected, 2 a pattern that cannot serve
  } cases[] = {
      {".", "utf8.txt", 0},      {"[^ ]", "utf8.txt", 0},
      {"\\p{L}", "utf8.txt", 0}, {"\\x{E9}", "utf8.txt", 0},
      {"..", "utf8.txt", 1},     {".", "bytes.txt", 0},
      {"\\xE9", "bytes.txt", 0}, {"..", "bytes.txt", 1},
      {"\xE9", "utf8.txt", 2},
  };
  for (const auto& c : cases) {
    const Result result = Run(std::string("--try g.txt ") + c.sample +
                              " --host 'ch=" + c.pattern + "'");
    EXPECT_EQ(result.exit_code, c.exit_code)
        << c.pattern << " on " << c.sample << "\n"
        << result.err;
  }
  EXPECT_NE(Run("--try g.txt utf8.txt --host 'ch=\xE9'")
                .err.find("the sample is UTF-8, so the pattern matches "
                          "characters"),
            std::string::npos);
}

#endif

// A sample the recogniser and the grammar answer differently: the warning
// at the grammar's stop, the run's decisive step, the other mode; the exit
// status stays the recogniser's unless -Werror; no grammar answer past the
// limit.
TEST_F(EndToEndTest, TryWarnsWhereTheRecogniserPartsFromItsGrammar) {
  WriteFile(dir_ / "g.txt", "s = \"a\" ( \"b\" \"c\" )? \";\" ;\n");
  WriteFile(dir_ / "s.txt", "a\nb ;\n");
  const Result result = Run("--try g.txt s.txt");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out,
            "s.txt: accepted 3 words as s%\n"
            "s.txt: the grammar does not derive the sample\n");
  EXPECT_EQ(result.err,
            "s.txt:2:3: warning: the recogniser accepts the sample, but the "
            "grammar does not derive it: the grammar stops at \";\" "
            "(expected \"c\") [-Wrecogniser-accepts]\n"
            "b ;\n"
            "  ^\n"
            "g.txt:1:9: note: s2% consumed \"b\" at 2:1 and failed; s% went "
            "on without it\n"
            "s = \"a\" ( \"b\" \"c\" )? \";\" ;\n"
            "        ^\n"
            "rdgen: note: with /BackTrack the recogniser rejects the sample, "
            "as the grammar does\n");
  EXPECT_EQ(Run("--try g.txt s.txt -Werror").exit_code, 1);
  const Result unchecked = Run("--try g.txt s.txt -Werror --grammar-limit 5");
  EXPECT_EQ(unchecked.exit_code, 0);
  EXPECT_EQ(unchecked.out, "s.txt: accepted 3 words as s%\n");
  EXPECT_EQ(unchecked.err, "");
  EXPECT_EQ(Run("--try g.txt s.txt --grammar-limit lots").exit_code, 2);
}

// The grammar's answer takes steps in proportion to the sample: on right
// recursion it is worked out, on an ambiguous grammar it stops at its steps
// with a note, and the recogniser's answer stands as always.
TEST_F(EndToEndTest, TryGivesUpTheGrammarsAnswerPastItsSteps) {
  std::string words;
  for (int i = 0; i < 2000; ++i) words += "a ";
  WriteFile(dir_ / "s.txt", words + "\n");
  WriteFile(dir_ / "right.txt", "s = v ;\nv = \"a\" v? ;\n");
  const Result right = Run("--try right.txt s.txt");
  EXPECT_EQ(right.out,
            "s.txt: accepted 2000 words as s%\n"
            "s.txt: the grammar derives the sample\n");
  EXPECT_EQ(right.err, "");
  WriteFile(dir_ / "ambiguous.txt", "s = \"a\" s s | ;\n");
  const Result ambiguous = Run("--try ambiguous.txt s.txt -Werror");
  EXPECT_EQ(ambiguous.exit_code, 0);
  EXPECT_EQ(ambiguous.out, "s.txt: accepted 2000 words as s%\n");
  EXPECT_EQ(ambiguous.err,
            "rdgen: note: the grammar's answer was not worked out: the "
            "reference recogniser stopped after 65536 steps (16 for each byte "
            "of the sample), where the grammar is ambiguous or needs "
            "unbounded look-ahead (--grammar-steps sets the steps per byte)\n");
  WriteFile(dir_ / "short.txt", "a a a a a a a a a a a a\n");
  EXPECT_EQ(Run("--try ambiguous.txt short.txt").out,
            "short.txt: accepted 12 words as s%\n"
            "short.txt: the grammar derives the sample\n");
  const Result small = Run("--try ambiguous.txt short.txt --grammar-steps 0");
  EXPECT_EQ(small.out, "short.txt: accepted 12 words as s%\n");
  EXPECT_NE(small.err.find("stopped after 0 steps (0 for each byte"),
            std::string::npos)
      << small.err;
  EXPECT_EQ(Run("--try ambiguous.txt short.txt --grammar-steps x").exit_code,
            2);
}

// --try takes the warning options of --check for the two checks it reports,
// and refuses other names as --check refuses unknown ones.
TEST_F(EndToEndTest, TryTakesTheWarningOptionsOfItsChecks) {
  WriteFile(dir_ / "g.txt", "s = \"a\" ( \"b\" \"c\" )? \";\" ;\n");
  WriteFile(dir_ / "s.txt", "a\nb ;\n");
  const struct {
    const char* options;
    int exit_code;
    const char* err;  // what stderr holds; "" when it is empty
  } cases[] = {
      {"-Wno-recogniser-accepts", 0, ""},
      {"-Wno-recogniser-accepts -Werror", 0, ""},
      {"-Wno-recogniser-rejects", 0, "[-Wrecogniser-accepts]"},
      {"-Werror=recogniser-accepts", 1, "[-Wrecogniser-accepts]"},
      {"-Werror=recogniser-rejects", 0, "[-Wrecogniser-accepts]"},
      {"-Wno-recogniser-accept", 2,
       "unknown check 'recogniser-accept'; did you mean "
       "'recogniser-accepts'?"},
      {"-Werror=zzz", 2, "unknown check 'zzz'\n"},
      {"-Wno-left-recursion", 2,
       "--try reports only the checks recogniser-accepts and "
       "recogniser-rejects, not 'left-recursion'"},
  };
  for (const auto& c : cases) {
    const Result result = Run(std::string("--try g.txt s.txt ") + c.options);
    EXPECT_EQ(result.exit_code, c.exit_code) << c.options << "\n" << result.err;
    if (*c.err == '\0')
      EXPECT_EQ(result.err, "") << c.options;
    else
      EXPECT_NE(result.err.find(c.err), std::string::npos) << c.options << "\n"
                                                           << result.err;
  }
}

// A sample from a pipe is read whole whatever its size, and a reader that
// stops reading the trace or the tree ends the run at once and quietly.
TEST_F(EndToEndTest, TryReadsPipesAndEndsQuietlyWhenTheReaderGoes) {
  WriteFile(dir_ / "g.txt", "list = item* ; item = identifier ;\r\n");
  std::string sample;
  for (int i = 0; i < 200'000; ++i) sample += "abc ";
  WriteFile(dir_ / "big.txt", sample);
  EXPECT_EQ(Shell("cat big.txt | \"$RDGEN\" --try g.txt - >out.txt"), 0);
  EXPECT_EQ(ReadFile(dir_ / "out.txt"),
            "<stdin>: accepted 200000 words as List%\n");
  for (const std::string option : {"--trace", "--tree", "--tree=words"}) {
    EXPECT_EQ(Shell("\"$RDGEN\" --try g.txt big.txt " + option +
                    " 2>err.txt | head -1 >/dev/null; exit ${PIPESTATUS[0]}"),
              0)
        << option;
    EXPECT_EQ(ReadFile(dir_ / "err.txt"), "") << option;
  }
}

// A sample typed at a terminal gets one line on how to end it; a sample
// from a file or a pipe gets none.
TEST_F(EndToEndTest, TryTellsATerminalHowTheSampleEnds) {
  WriteFile(dir_ / "g.txt", "r = \"a\" ;\n");
  const std::string told =
      "rdgen: reading the sample from standard input until end of file "
      "(Ctrl-D)\n";
  EXPECT_EQ(Run("--try g.txt").err.find(told), std::string::npos);
  if (Shell("command -v script >/dev/null") != 0)
    GTEST_SKIP() << "no script(1) to give the run a terminal";
  ASSERT_EQ(Shell("printf 'a\\n' | script -qec '\"$RDGEN\" --try g.txt' "
                  "/dev/null | tr -d '\\r' >out.txt"),
            0);
  const std::string shown = ReadFile(dir_ / "out.txt");
  EXPECT_NE(shown.find(told), std::string::npos) << shown;
  EXPECT_NE(shown.find("<stdin>: accepted 1 word as r%\n"), std::string::npos)
      << shown;
}

// "expected one of" names a few dozen items, then how many more.
TEST_F(EndToEndTest, TryCapsWhatWasExpected) {
  std::string rule = "r =";
  for (int i = 0; i < 30; ++i)
    rule += (i ? " | \"k" : " \"k") + std::to_string(i) + "\"";
  WriteFile(dir_ / "g.txt", rule + " ;\r\n");
  WriteFile(dir_ / "s.txt", "x\n");
  const Result result = Run("--try g.txt s.txt");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("\"k22\", \"k23\" and 6 more but got \"x\""),
            std::string::npos)
      << result.err;
}

}  // namespace

namespace {

// The README shows the report of examples/broken.txt; it must be the real
// one.
TEST_F(EndToEndTest, ReadmeReportOfTheBrokenExampleIsTheRealOne) {
  const std::string readme = ReadFile(fs::path(RDGEN_SOURCE_DIR) / "README.md");
  const std::string command = "../build/rdgen --check broken.txt` prints";
  const std::size_t at = readme.find(command);
  ASSERT_NE(at, std::string::npos);
  const std::size_t open = readme.find("```\n", at) + 4;
  const std::size_t close = readme.find("```\n", open);
  fs::copy_file(fs::path(RDGEN_SOURCE_DIR) / "examples" / "broken.txt",
                dir_ / "broken.txt");
  const Result result = Run("--check broken.txt");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, readme.substr(open, close - open));
}

// The README quotes parts of reports without their commands beside them:
// a finding of the search, a rewrite's note, the note of a grammar's
// answer cut short. Each block, after the words that lead to it, is a
// part of the real report of the grammar it speaks of.
TEST_F(EndToEndTest, ReadmeExcerptsOfReportsAreTheRealOnes) {
  const std::string readme = ReadFile(fs::path(RDGEN_SOURCE_DIR) / "README.md");
  fs::copy_file(fs::path(RDGEN_SOURCE_DIR) / "examples" / "expr.txt",
                dir_ / "expr.txt");
  WriteFile(dir_ / "hidden.txt", "t = \"c\" | r ; r = \"c\" \"-\" | \"+\" ;\n");
  WriteFile(dir_ / "ambiguous.txt", "s = \"a\" s s | ;\n");
  std::string many;
  for (int i = 0; i < 100; ++i) many += "a ";
  WriteFile(dir_ / "many.txt", many + "\n");
  struct Case {
    const char* lead;  // the README's words just before the block
    const char* arguments;
  };
  const Case cases[] = {
      {"`examples/expr.txt` without `/BackTrack`:\n", "--check expr.txt"},
      {"`/BackTrack` needs):\n", "--check hidden.txt /BackTrack"},
      {"recogniser's answer stands as always:\n",
       "--try ambiguous.txt many.txt"},
  };
  for (const Case& c : cases) {
    const std::string lead = std::string(c.lead) + "\n```\n";
    const std::size_t at = readme.find(lead);
    ASSERT_NE(at, std::string::npos) << c.lead;
    const std::size_t from = at + lead.size();
    const std::string shown =
        readme.substr(from, readme.find("```\n", from) - from);
    const Result result = Run(c.arguments);
    EXPECT_NE(result.err.find(shown), std::string::npos)
        << c.arguments << "\nREADME:\n"
        << shown << "real:\n"
        << result.err;
  }
}

}  // namespace

namespace {

TEST_F(EndToEndTest, TranslationWarnsOfTheFaultsItCarries) {
  WriteFile(dir_ / "g.txt",
            "a = x ) y ;\r\nb = ( c ;\r\nd = e\r\nf = + g ;\r\n");
  const Result result = Run("g.txt");
  EXPECT_EQ(result.exit_code, 0);
  for (const char* name : {"[-Wstray-paren]", "[-Wunclosed-group]",
                           "[-Wstray-equals]", "[-Wsuffix-as-name]"})
    EXPECT_NE(result.err.find(name), std::string::npos) << name;
  EXPECT_TRUE(
      result.err.starts_with("g.txt:1:7: warning: \")\" closes no "
                             "group"))
      << result.err;
  EXPECT_NE(result.err.find("a = x ) y ;\n      ^\n"), std::string::npos);
  EXPECT_TRUE(ReadFile(dir_ / "g.bas").starts_with("FUNCTION a%()\r\n"));
}

// Other notations' repetition, option and quotes: the output stays as the
// grammar reads here, and the translation warns as --check does.
TEST_F(EndToEndTest, TranslationWarnsOfOtherNotations) {
  const std::string grammar =
      "items = item { \",\" item } ;\r\nopt = \"a\" [ \"b\" ] ;\r\n"
      "e = item ( '+' | '-' ) item ;\r\nitem = \"x\" ;\r\n";
  WriteFile(dir_ / "g.txt", grammar);
  const Result result = Run("g.txt");
  EXPECT_EQ(result.exit_code, 0);
  const Result checked = Run("--check g.txt --search-budget 0");
  for (const char* name :
       {"g.txt:1:14: warning: this action's text reads as "
        "grammar",
        "g.txt:2:11: warning: \"[\" is a name here",
        "g.txt:3:12: warning: this \"'\" starts a comment"}) {
    EXPECT_NE(result.err.find(name), std::string::npos) << name << result.err;
    EXPECT_NE(checked.err.find(name), std::string::npos) << name;
  }
  WriteFile(dir_ / "h.txt", grammar);
  Run("h.txt -o h.bas");
  EXPECT_NE(ReadFile(dir_ / "g.bas").find("\",\" item"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(EndToEndTest, DeclaresListsFunctionsHostsAndTerminals) {
  WriteFile(
      dir_ / "g.txt",
      "r = \"if\" x ( \"<=\" | \"<\" )* number ;\r\nx = identifier ;\r\n");
  const Result result = Run("--declares g.txt");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out,
            "DECLARE SUB GetWord ()\r\n"
            "DECLARE SUB Errormsg (Message$)\r\n"
            "DECLARE FUNCTION r% ()\r\n"
            "DECLARE FUNCTION r2% ()\r\n"
            "DECLARE FUNCTION x% ()\r\n"
            "DECLARE FUNCTION Number% ()\r\n"
            "DECLARE FUNCTION Identifier% ()\r\n"
            "' The grammar's terminals, longest first, after their count.\r\n"
            "DATA 3\r\n"
            "DATA \"<=\"\r\n"
            "DATA \"if\"\r\n"
            "DATA \"<\"\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "g.bas"));
  EXPECT_EQ(Run("--declares").exit_code, 2);
  EXPECT_EQ(Run("--declares g.txt g.txt").exit_code, 2);
  EXPECT_EQ(Run("--declares g.txt --tree").exit_code, 2);
}

// A build writes the declarations to a file, as it does the recogniser:
// the same bytes, never over the grammar, and an old file stays as it was
// when the grammar stops the run.
TEST_F(EndToEndTest, DeclaresWritesTheFileThatOutputNames) {
  WriteFile(dir_ / "g.txt", "r = \"a\" number ;\r\n");
  const std::string shown = Run("--declares g.txt /BackTrack").out;
  for (const char* option : {"-o g.bi", "--output=g.bi", "-o g.bi -o g.bi"}) {
    const Result result =
        Run(std::string("--declares g.txt /BackTrack ") + option);
    EXPECT_EQ(result.exit_code, 0) << option << result.err;
    EXPECT_EQ(result.out, "") << option;
    EXPECT_EQ(ReadFile(dir_ / "g.bi"), shown) << option;
  }
  EXPECT_EQ(Run("--declares g.txt /BackTrack -o -").out, shown);
  EXPECT_EQ(Run("--declares g.txt -o g.txt").exit_code, 2);
  EXPECT_EQ(ReadFile(dir_ / "g.txt"), "r = \"a\" number ;\r\n");
  EXPECT_EQ(Run("--declares g.txt -o").exit_code, 2);
  WriteFile(dir_ / "bad.txt", "r : \"a\" ;\r\n");
  EXPECT_EQ(Run("--declares bad.txt -o g.bi").exit_code, 1);
  EXPECT_EQ(ReadFile(dir_ / "g.bi"), shown);
}

// The manual page and the README's table list the checks of --help, in
// its order and with the same severities.
TEST_F(EndToEndTest, ManualPageAndReadmeListTheChecksOfHelp) {
  std::istringstream help(Run("--help").out);
  std::string listed;
  bool in_checks = false;
  for (std::string line; std::getline(help, line);) {
    if (line == "Checks of --check:") in_checks = true;
    std::istringstream words(line);
    std::string name, severity;
    if (in_checks && line.starts_with("  ") && words >> name >> severity)
      listed += name + " (" + severity + ")\n";
  }
  std::istringstream page(
      ReadFile(fs::path(RDGEN_SOURCE_DIR) / "docs" / "rdgen.1"));
  std::string documented;
  in_checks = false;
  for (std::string line; std::getline(page, line);) {
    if (line.starts_with(".SH")) in_checks = line == ".SH CHECKS";
    if (!in_checks || !line.starts_with(".BR ")) continue;
    std::string entry;
    for (std::size_t i = 4; i < line.size(); ++i)
      if (line[i] != '\\' && line[i] != '"') entry += line[i];
    documented += entry.replace(entry.find("  "), 2, " ") + "\n";
  }
  EXPECT_FALSE(listed.empty());
  EXPECT_EQ(documented, listed);
  std::istringstream readme(ReadFile(fs::path(RDGEN_SOURCE_DIR) / "README.md"));
  std::string tabled;
  for (std::string line; std::getline(readme, line);) {
    // A row of the table: | `name` | severity | what it reports |
    if (!line.starts_with("| `")) continue;
    const std::size_t name_end = line.find("` | ");
    const std::size_t severity_end = line.find(" |", name_end + 4);
    if (name_end == std::string::npos || severity_end == std::string::npos)
      continue;
    const std::string severity =
        line.substr(name_end + 4, severity_end - name_end - 4);
    if (severity == "error" || severity == "warning")
      tabled += line.substr(3, name_end - 3) + " (" + severity + ")\n";
  }
  EXPECT_EQ(tabled, listed);
}

// The messages that the README quotes in its prose (one line of the real
// output, written across its own lines) are what rdgen says.
TEST_F(EndToEndTest, ReadmeQuotedMessagesAreTheRealOnes) {
  std::string readme;
  bool blank = false;  // the README's line ends and indents are one blank
  for (char c : ReadFile(fs::path(RDGEN_SOURCE_DIR) / "README.md")) {
    const bool space = c == ' ' || c == '\n';
    if (!(space && blank)) readme += space ? ' ' : c;
    blank = space;
  }
  WriteFile(dir_ / "g.txt", "r = \"a\" ;\n");
  WriteFile(dir_ / "s.txt", "s= \"a\" ;\n");
  WriteFile(dir_ / "large.txt", ManyRules(20000));
  const struct {
    const char* arguments;
    const char* quoted;
  } cases[] = {
      {"g.txt /Backtrak -o -",
       "rdgen: warning: option '/Backtrak' ignored: the translation's "
       "options are /BackTrack, -o FILE, -j N and --dialect NAME"},
      {"g.txt -backtrack -o -", "did you mean /BackTrack?"},
      {"g.txt -Werror -o -",
       "only rdgen --check and rdgen --try take -W options"},
      {"--check g.txt --strat r",
       "unknown option '--strat'; did you mean --start?"},
      {"--chek g.txt", "unknown option '--chek'; did you mean --check?"},
      {"--check g.txt -Wno-unreachable",
       "unknown check 'unreachable'; did you mean 'unreachable-rule'?"},
      {"--check s.txt", "'s=' is read as one name; put a blank before '='"},
      {"large.txt -o -",
       "rdgen: note: the grammar was not searched for left recursion or "
       "loops that never end, as it is larger than 256 KiB; rdgen --check "
       "searches it"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(readme.find(std::string("`") + c.quoted + "`"), std::string::npos)
        << "the README does not quote: " << c.quoted;
    const Result result = Run(c.arguments);
    EXPECT_NE(result.err.find(c.quoted), std::string::npos)
        << c.arguments << "\n"
        << result.err;
  }
}

// The README's --declares example is the real output of its grammar.
TEST_F(EndToEndTest, ReadmeDeclaresExampleIsTheRealOne) {
  const std::string readme = ReadFile(fs::path(RDGEN_SOURCE_DIR) / "README.md");
  const std::string grammar =
      "r = \"if\" identifier ( \"<=\" | \"<\" ) number ;";
  const std::string lead = "`" + grammar + "`:\n\n```\n";
  const std::size_t at = readme.find(lead);
  ASSERT_NE(at, std::string::npos);
  const std::size_t from = at + lead.size();
  std::string shown;
  for (char c : readme.substr(from, readme.find("```", from) - from))
    shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
  WriteFile(dir_ / "g.txt", grammar + "\n");
  EXPECT_EQ(Run("--declares g.txt").out, shown);
}

// The README's example of the notation is a grammar a newcomer may copy:
// it reads, and its names are no BASIC keywords that --check warns of.
TEST_F(EndToEndTest, ReadmeNotationExampleNamesNoBasicKeyword) {
  const std::string readme = ReadFile(fs::path(RDGEN_SOURCE_DIR) / "README.md");
  const std::size_t from = readme.find("## The grammar notation\n\n");
  ASSERT_NE(from, std::string::npos);
  std::istringstream lines(readme.substr(from + 25));
  std::string grammar;
  for (std::string line; std::getline(lines, line) && line.starts_with("    ");)
    grammar += line.substr(4) + "\n";
  ASSERT_NE(grammar.find("%token"), std::string::npos);
  WriteFile(dir_ / "g.txt", grammar);
  const Result result = Run("--check g.txt");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err.find("[-Wbasic-name]"), std::string::npos) << result.err;
}

// The /BackTrack code also calls the two statements that save and restore
// the reading state; the rest is the same in any letter case of the option.
TEST_F(EndToEndTest, DeclaresWithBackTrackAddsItsStatements) {
  WriteFile(dir_ / "g.txt", "r = \"a\" number ;\r\n");
  const std::string plain = Run("--declares g.txt").out;
  const std::string saving =
      "DECLARE SUB StoreBeginning (Word2$, WordPos2%, NextWord2$)\r\n"
      "DECLARE SUB BackTrack (Word2$, WordPos2%, NextWord2$)\r\n";
  const std::size_t after_subs = plain.find("DECLARE FUNCTION");
  std::string expected = plain;
  expected.insert(after_subs, saving);
  for (const char* option : {"/BackTrack", "/backtrack"}) {
    const Result result = Run(std::string("--declares g.txt ") + option);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, expected) << option;
  }
}

// The README's make rule, tried as it stands there: a grammar that --check
// finds an error in stops the build before it is translated.
TEST_F(EndToEndTest, MakefileRuleOfTheReadme) {
  const std::string readme = ReadFile(fs::path(RDGEN_SOURCE_DIR) / "README.md");
  const std::string lead = "```make\n";
  const std::size_t from = readme.find(lead) + lead.size();
  ASSERT_NE(from, std::string::npos + lead.size());
  std::string rule = readme.substr(from, readme.find("```", from) - from);
  for (std::size_t at = rule.find("\trdgen "); at != std::string::npos;
       at = rule.find("\trdgen ", at + 1))
    rule.replace(at + 1, 5, RDGEN_BINARY);
  WriteFile(dir_ / "Makefile", rule);
  WriteFile(dir_ / "expr.txt", "e = t ( \"+\" t )* ;\r\nt = identifier ;\r\n");
  WriteFile(dir_ / "bad.txt", "e = t ;\r\nt x ;\r\n");
  WriteFile(dir_ / "loop.txt", "e = e \"+\" t | t ;\r\nt = number ;\r\n");
  EXPECT_EQ(Shell("make -s expr.bas expr.bi >/dev/null 2>&1"), 0);
  EXPECT_TRUE(ReadFile(dir_ / "expr.bas").starts_with("FUNCTION e%()\r\n"));
  EXPECT_EQ(ReadFile(dir_ / "expr.bi"), Run("--declares expr.txt").out);
  for (const char* failing : {"bad.bas", "loop.bas"}) {
    EXPECT_NE(Shell(std::string("make -s ") + failing + " >/dev/null 2>&1"), 0)
        << failing;
    EXPECT_FALSE(fs::exists(dir_ / failing)) << failing;
  }
}

}  // namespace

namespace {

TEST_F(EndToEndTest, LateHeaderLineGetsANote) {
  WriteFile(dir_ / "g.txt", "' tokens\r\n%token A\r\nr = x ;\r\n");
  const Result result = Run("--check g.txt");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("g.txt:2:1: note: the \"%token\" header ends"),
            std::string::npos)
      << result.err;
}

}  // namespace

namespace {

TEST_F(EndToEndTest, JobsOptionKeepsTheBytes) {
  std::string grammar;
  for (int i = 0; i < 3000; ++i)
    grammar.append("r")
        .append(std::to_string(i))
        .append(" = \"a\" ( b | c )* d% ;\r\n");
  grammar += "bad x ;\r\n";
  WriteFile(dir_ / "g.txt", grammar);
  const Result serial = Run("g.txt -j 1 -o serial.bas");
  const Result parallel = Run("g.txt -j4 -o parallel.bas");
  EXPECT_EQ(serial.exit_code, 1);
  EXPECT_EQ(parallel.exit_code, 1);
  EXPECT_EQ(serial.err, parallel.err);
  EXPECT_TRUE(ReadFile(dir_ / "serial.bas") == ReadFile(dir_ / "parallel.bas"));
  for (const char* bad : {"g.txt -j", "g.txt -j 0", "g.txt -j x", "g.txt -j3x"})
    EXPECT_EQ(Run(bad).exit_code, 2) << bad;
}

}  // namespace

namespace {

// The README's sessions ("$ " and a command, then what it shows, standard
// output and error as a terminal shows them, up to the next command or the
// end of the block; "..." ends an output shown in part) are the real ones.
TEST_F(EndToEndTest, ReadmeTrySessionIsTheRealOne) {
  std::istringstream readme(ReadFile(fs::path(RDGEN_SOURCE_DIR) / "README.md"));
  struct Session {
    std::string command;
    std::string shown;
    bool in_part = false;
  };
  std::vector<Session> sessions;
  bool open = false;  // the last session's output goes on
  const auto close = [&] {
    if (!open) return;
    open = false;
    Session& last = sessions.back();
    last.in_part = last.shown.ends_with("...\n");
    if (last.in_part) last.shown.resize(last.shown.size() - 4);
  };
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("$ ") || line == "```") close();
    if (line.starts_with("$ ")) {
      sessions.push_back({line.substr(2), "", false});
      open = true;
    } else if (open) {
      sessions.back().shown += line + "\n";
    }
  }
  ASSERT_EQ(sessions.size(), 4u);
  const fs::path examples = fs::path(RDGEN_SOURCE_DIR) / "examples";
  fs::create_directories(dir_ / "examples");
  for (const char* name :
       {"stmt.txt", "stmt.sample", "stmt-broken.sample", "expr.txt"})
    fs::copy_file(examples / name, dir_ / "examples" / name);
  for (const Session& session : sessions) {
    Shell("rdgen() { \"$RDGEN\" \"$@\"; }\n" + session.command +
          " >out.txt 2>&1\n");
    const std::string out = ReadFile(dir_ / "out.txt");
    if (session.in_part)
      EXPECT_TRUE(out.starts_with(session.shown)) << session.command << "\n"
                                                  << out;
    else
      EXPECT_EQ(out, session.shown) << session.command;
  }
  EXPECT_EQ(
      Run("--try examples/stmt.txt examples/stmt-broken.sample").exit_code, 1);
}

}  // namespace

namespace {

// A write that cannot be done ends the run with an error number, never by
// a signal: a full standard output, a pipe whose reader went away, a
// file-size limit.
TEST_F(EndToEndTest, WriteFailuresAreErrorsNotSignals) {
  EXPECT_EQ(Shell("\"$RDGEN\" --help >/dev/full 2>/dev/null"), 2);
  std::string grammar;
  for (int i = 0; i < 100000; ++i)
    grammar.append("r").append(std::to_string(i)).append(" = \"a\" b c ;\r\n");
  WriteFile(dir_ / "g.txt", grammar);
  EXPECT_EQ(Shell("\"$RDGEN\" g.txt -o - 2>err.txt | head -c 10 >/dev/null\n"
                  "echo ${PIPESTATUS[0]} >status.txt\n"),
            0);
  EXPECT_EQ(ReadFile(dir_ / "status.txt"), "2\n");
  EXPECT_NE(ReadFile(dir_ / "err.txt").find("Error 71"), std::string::npos);
  EXPECT_EQ(Shell("ulimit -f 100\n\"$RDGEN\" g.txt -j 1 2>err.txt\n"
                  "echo $? >status.txt\n"),
            0);
  EXPECT_EQ(ReadFile(dir_ / "status.txt"), "2\n");
  EXPECT_NE(ReadFile(dir_ / "err.txt").find("Error 61"), std::string::npos);
}

}  // namespace

namespace {

// A really full disk: the output is cut back to the end of the last rule
// that reached it whole, in the serial and the parallel run alike, and a
// page is removed. Needs a small filesystem of its own.
TEST_F(EndToEndTest, FullDiskKeepsWholeRulesOnly) {
  const fs::path small = dir_ / "small";
  fs::create_directories(small);
  if (!MountOn("small", "-t tmpfs -o size=200k tmpfs"))
    GTEST_SKIP() << "mounting a small filesystem is not allowed here";
  std::string grammar;
  for (int i = 0; i < 20000; ++i)
    grammar.append("r").append(std::to_string(i)).append(" = \"a\" b c ;\r\n");
  WriteFile(dir_ / "g.txt", grammar);
  ASSERT_EQ(Run("g.txt -j 1 -o whole.bas").exit_code, 0);
  const std::string whole = ReadFile(dir_ / "whole.bas");
  for (const char* jobs : {"-j 1", "-j 4"}) {
    const Result result = Run(std::string("g.txt ") + jobs + " -o small/g.bas");
    EXPECT_EQ(result.exit_code, 2) << jobs;
    EXPECT_NE(result.err.find("Error 61"), std::string::npos) << result.err;
    const std::string kept = ReadFile(small / "g.bas");
    EXPECT_FALSE(kept.empty()) << jobs;
    EXPECT_TRUE(kept.ends_with("END FUNCTION\r\n\r\n")) << jobs;
    EXPECT_TRUE(whole.starts_with(kept)) << jobs;
    fs::remove(small / "g.bas");
  }
  WriteFile(dir_ / "page.txt", grammar);
  EXPECT_EQ(Run("--diagram page.txt -o small/page.html").exit_code, 2);
  EXPECT_FALSE(fs::exists(small / "page.html"));
}

}  // namespace

namespace {

// A file system with no inode left takes no new file, but the old output
// may still be written where it stands.
TEST_F(EndToEndTest, NoInodeLeftWritesWhereTheOutputStands) {
  const fs::path small = dir_ / "small";
  fs::create_directories(small);
  if (!MountOn("small", "-t tmpfs -o size=1m,nr_inodes=2 tmpfs"))
    GTEST_SKIP() << "mounting a small filesystem is not allowed here";
  const std::string expected = OneRuleGrammar();
  WriteFile(small / "g.bas", "old\n");
  ASSERT_NE(Shell("touch small/more 2>/dev/null"), 0);
  const Result result = Run("g.txt -o small/g.bas");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(ReadFile(small / "g.bas"), expected);
}

// A file on which another is mounted (one bound into a container) cannot
// be replaced by a rename: it is written where it stands, through to the
// file mounted on it.
TEST_F(EndToEndTest, MountedFileIsWrittenWhereItStands) {
  const std::string expected = OneRuleGrammar();
  WriteFile(dir_ / "shown.bas", "old\n");
  WriteFile(dir_ / "mounted.bas", "old\n");
  if (!MountOn("mounted.bas", "--bind shown.bas"))
    GTEST_SKIP() << "mounting a file is not allowed here";
  const Result result = Run("g.txt -o mounted.bas");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(ReadFile(dir_ / "mounted.bas"), expected);
  EXPECT_EQ(ReadFile(dir_ / "shown.bas"), expected);
  EXPECT_TRUE(FilesStartingWith(dir_, ".mounted.bas.rdgen-").empty());
  // Two runs that write it at once take turns: it holds one of them whole.
  WriteFile(dir_ / "many.txt", ManyRules(100000));
  ASSERT_EQ(Run("many.txt -o plain.bas").exit_code, 0);
  ASSERT_EQ(Run("many.txt /BackTrack -o back.bas").exit_code, 0);
  EXPECT_EQ(Shell("\"$RDGEN\" many.txt -j 1 -o mounted.bas &\n"
                  "\"$RDGEN\" many.txt /BackTrack -o mounted.bas &\n"
                  "wait %1 && wait %2\n"),
            0);
  const std::string held = ReadFile(dir_ / "mounted.bas");
  EXPECT_TRUE(held == ReadFile(dir_ / "plain.bas") ||
              held == ReadFile(dir_ / "back.bas"));
}

// The header skip goes back to the line that ended it without seeking, so
// a grammar from a pipe works also when the line arrives in pieces or the
// header is longer than one read.
TEST_F(EndToEndTest, GrammarFromAPipe) {
  EXPECT_EQ(Shell("( printf 'r = '; sleep 0.3; printf '\"x\" y ;\\r\\n' ) |\n"
                  "  \"$RDGEN\" /dev/stdin -o slow.bas 2>/dev/null\n"),
            0);
  EXPECT_TRUE(ReadFile(dir_ / "slow.bas").starts_with("FUNCTION r%()\r\n"));
  std::string grammar;
  for (int i = 0; i < 1300; ++i)
    grammar.append("%token ").append(50, 'A').append("\r\n");
  grammar.append("r = x ;\r\n");
  WriteFile(dir_ / "long.txt", grammar);
  EXPECT_EQ(Shell("cat long.txt | \"$RDGEN\" - -o piped.bas 2>/dev/null"), 0);
  ASSERT_EQ(Run("long.txt -o direct.bas").exit_code, 0);
  EXPECT_EQ(ReadFile(dir_ / "piped.bas"), ReadFile(dir_ / "direct.bas"));
}

// A FIFO gives its bytes once, so the warnings of the faults its output
// carries come without source lines; opening it again would wait for a
// writer for ever.
// The translation warns of the faults that make its recogniser hang, in
// the words of --check, on one thread or many, and its output and exit
// status stay those of a grammar without them.
TEST_F(EndToEndTest, TranslationWarnsOfFaultsThatHang) {
  struct Case {
    const char* grammar;
    const char* option;
    const char* check;
  };
  for (const Case& c :
       {Case{"e = e \"+\" t | t ;\r\nt = number ;\r\n", "",
             "[-Wleft-recursion]"},
        Case{"a = b \"x\" ;\r\nb = ( a | \"y\" ) ;\r\n", " /BackTrack",
             "[-Wleft-recursion]"},
        Case{"r = \"a\" ( s )* ;\r\ns = \"b\"? {n = n + 1} ;\r\n", "",
             "[-Wnullable-loop]"}}) {
    WriteFile(dir_ / "g.txt", c.grammar);
    const std::string option = c.option;
    // The search's findings and notes are --check's own.
    const Result checked = Run("--check g.txt --search-budget 0" + option);
    for (const char* jobs : {" -j 1", " -j 4"}) {
      const Result translated = Run("g.txt" + option + jobs);
      EXPECT_EQ(translated.exit_code, 0) << c.grammar;
      std::string expected;
      std::istringstream lines(checked.err);
      bool in_hang = false;
      for (std::string line; std::getline(lines, line);) {
        if (line.ends_with(" generated.")) continue;  // --check's count
        const bool head = line.starts_with("g.txt:");
        if (head)
          in_hang = line.find(c.check) != std::string::npos ||
                    (in_hang && line.find(": note: ") != std::string::npos &&
                     line.find("[-W") == std::string::npos);
        if (!in_hang) continue;
        if (const std::size_t at = line.find(": error: ");
            head && at != std::string::npos)
          line.replace(at, 9, ": warning: ");
        expected += line + "\n";
      }
      EXPECT_FALSE(expected.empty()) << checked.err;
      EXPECT_EQ(translated.err, expected) << c.grammar << jobs;
    }
  }
  WriteFile(dir_ / "clean.txt", "e = t ( \"+\" t )* ;\r\nt = number ;\r\n");
  const Result clean = Run("clean.txt");
  EXPECT_EQ(clean.exit_code, 0);
  EXPECT_EQ(clean.err, "");
}

// A grammar too large to hold its model for the search, or one that cannot
// be read again, is translated as it is, with a note that it was not
// searched.
TEST_F(EndToEndTest, TranslationSaysWhenItDidNotSearchForHangs) {
  std::string grammar;
  for (int i = 0; grammar.size() <= 256 * 1024; ++i)
    grammar += "rule" + std::to_string(i) + " = \"a\" rule" +
               std::to_string(i + 1) + "? ;\r\n";
  grammar += "e = e ;\r\n";
  WriteFile(dir_ / "g.txt", grammar);
  const Result large = Run("g.txt");
  EXPECT_EQ(large.exit_code, 0);
  EXPECT_EQ(large.err,
            "rdgen: note: the grammar was not searched for left recursion or "
            "loops that never end, as it is larger than 256 KiB; rdgen "
            "--check searches it\n");
  const Result piped = Run("- -o out.bas", false, (dir_ / "g.txt").string());
  EXPECT_EQ(piped.exit_code, 0);
  EXPECT_NE(piped.err.find("as it cannot be read again"), std::string::npos)
      << piped.err;
  EXPECT_EQ(ReadFile(dir_ / "out.bas"), ReadFile(dir_ / "g.bas"));
}

TEST_F(EndToEndTest, CarriedFaultsOfAFifoGrammar) {
  EXPECT_EQ(Shell("mkfifo g.fifo\n"
                  "printf 'r = ( x ;\\r\\n' > g.fifo &\n"
                  "timeout 20 \"$RDGEN\" g.fifo -o out.bas 2>err.txt\n"),
            0);
  EXPECT_EQ(ReadFile(dir_ / "err.txt"),
            "g.fifo:1:5: warning: group r2% of rule 'r' is not closed: it "
            "runs into the \";\" of the rule [-Wunclosed-group]\n"
            "rdgen: note: the grammar was not searched for left recursion "
            "or loops that never end, as it cannot be read again; rdgen "
            "--check searches it\n");
  EXPECT_TRUE(ReadFile(dir_ / "out.bas").starts_with("FUNCTION r%()\r\n"));
}

}  // namespace

namespace {

// With too little address space for the writer thread's stack, the run
// writes without it instead of aborting. The limit leaves the program
// about 4 MB beyond what it maps at its start, far less than a thread's
// 8 MB stack, so that the program can grow without the test failing
// for want of room to start.
TEST_F(EndToEndTest, NoWriterThreadStillWrites) {
  if (kAddressSanitizer)
    GTEST_SKIP() << "an AddressSanitizer build cannot start in 8 MB";
  WriteFile(dir_ / "g.txt", "r = \"a\" ( b | c )* ;\r\n");
  ASSERT_EQ(Run("g.txt -o expected.bas").exit_code, 0);
  EXPECT_EQ(Shell("ulimit -v 12000\n"
                  "\"$RDGEN\" g.txt -j 1 -o limited.bas 2>/dev/null\n"),
            0);
  EXPECT_EQ(ReadFile(dir_ / "limited.bas"), ReadFile(dir_ / "expected.bas"));
}

}  // namespace

namespace {

// Two runs writing the same output at once each write a file of their own
// and the last to finish puts it in place: the output is one run's, whole.
TEST_F(EndToEndTest, ConcurrentRunsLeaveOneWholeOutput) {
  WriteFile(dir_ / "g.txt", ManyRules(100000));
  ASSERT_EQ(Run("g.txt -o expected.bas").exit_code, 0);
  EXPECT_EQ(
      Shell("\"$RDGEN\" g.txt -j 1 -o g.bas & \"$RDGEN\" g.txt -o g.bas &\n"
            "wait %1 && wait %2\n"),
      0);
  EXPECT_TRUE(ReadFile(dir_ / "g.bas") == ReadFile(dir_ / "expected.bas"));
  EXPECT_TRUE(FilesStartingWith(dir_, ".g.bas.rdgen-").empty());
}

// The new output takes the old one's place with its mode; through a link
// it replaces the file the link points at, and the link stays. A new file
// gets the mode the umask leaves. Where the directory takes no new file but
// the file may be written, it is written where it stands.
TEST_F(EndToEndTest, ReplacedOutputKeepsModeAndLinks) {
  const std::string expected = OneRuleGrammar();
  ASSERT_EQ(Shell("mkdir sub && echo old >g.bas && chmod 604 g.bas &&\n"
                  "echo old >sub/real.bas && ln -s sub/real.bas link.bas &&\n"
                  "ln -s sub/new.bas dangling.bas &&\n"
                  "\"$RDGEN\" g.txt &&\n"
                  "\"$RDGEN\" g.txt -o link.bas &&\n"
                  "\"$RDGEN\" g.txt -o dangling.bas &&\n"
                  "(umask 027 && \"$RDGEN\" g.txt -o fresh.bas)\n"),
            0);
  EXPECT_EQ(ReadFile(dir_ / "g.bas"), expected);
  EXPECT_EQ(
      fs::status(dir_ / "g.bas").permissions(),
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.bas"));
  EXPECT_EQ(ReadFile(dir_ / "sub/real.bas"), expected);
  EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.bas"));
  EXPECT_EQ(ReadFile(dir_ / "sub/new.bas"), expected);
  EXPECT_EQ(
      fs::status(dir_ / "fresh.bas").permissions(),
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  if (::geteuid() != 0) GTEST_SKIP() << "the locked directory needs root";
  ASSERT_EQ(Shell("mkdir locked && echo old >locked/g.bas &&\n"
                  "chmod 666 locked/g.bas && chmod 555 locked\n"),
            0);
  EXPECT_EQ(Run("g.txt -o locked/g.bas", true).exit_code, 0);
  EXPECT_EQ(ReadFile(dir_ / "locked/g.bas"), expected);
}

// The new output takes the old one's extended attributes (an access
// control list is one) with its mode.
TEST_F(EndToEndTest, ReplacedOutputKeepsExtendedAttributes) {
  const std::string expected = OneRuleGrammar();
  const fs::path output = dir_ / "g.bas";
  WriteFile(output, "old\n");
  if (::setxattr(output.c_str(), "user.origin", "build", 5, 0) != 0)
    GTEST_SKIP() << "no extended attributes here";
  EXPECT_EQ(Run("g.txt").exit_code, 0);
  EXPECT_EQ(ReadFile(output), expected);
  char value[16] = {};
  EXPECT_EQ(::getxattr(output.c_str(), "user.origin", value, sizeof value), 5);
  EXPECT_STREQ(value, "build");
}

// A link to an open file of the run's (/dev/stdout, /dev/fd/N) is written
// through that open file, as standard output is: what the caller writes
// there next follows the output, an appending caller keeps what the file
// held, and a file since removed is no name to create.
TEST_F(EndToEndTest, LinksToOpenFilesAreWrittenThroughThem) {
  const std::string expected = OneRuleGrammar();
  const struct {
    const char* script;
    std::string held;  // what out.bas holds after it
  } cases[] = {
      {"(\"$RDGEN\" g.txt -o /dev/stdout && echo after) >out.bas\n",
       expected + "after\n"},
      {"echo before >out.bas && \"$RDGEN\" g.txt -o /dev/stdout >>out.bas\n",
       "before\n" + expected},
      {"exec 7>out.bas && \"$RDGEN\" g.txt -o /dev/fd/7 && echo after >&7\n",
       expected + "after\n"},
      {"exec 7>gone.bas && rm gone.bas && \"$RDGEN\" g.txt -o /dev/fd/7 &&\n"
       "cp /dev/fd/7 out.bas\n",
       expected},
      {"\"$RDGEN\" g.txt -o /dev/stdout >&- 2>/dev/null; echo $? >out.bas\n",
       "2\n"},
  };
  for (const auto& c : cases) {
    fs::remove(dir_ / "out.bas");
    EXPECT_EQ(Shell(c.script), 0) << c.script;
    EXPECT_EQ(ReadFile(dir_ / "out.bas"), c.held) << c.script;
    EXPECT_TRUE(FilesStartingWith(dir_, "gone.bas").empty()) << c.script;
    EXPECT_TRUE(FilesStartingWith(dir_, ".").empty()) << c.script;
  }
}

// A file of another owner that the run may write keeps its owner and
// group: a run that could not give them to a new file writes it where it
// stands, also in a directory where only a file's owner may replace it.
TEST_F(EndToEndTest, AnotherOwnersFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "files of another owner need root";
  const std::string expected = OneRuleGrammar();
  ASSERT_EQ(Shell("mkdir shared && chmod 1777 shared &&\n"
                  "for f in group.bas shared/sticky.bas; do\n"
                  "  echo old >$f && chown 0:100 $f && chmod 666 $f\n"
                  "done\n"),
            0);
  for (const char* output : {"group.bas", "shared/sticky.bas"}) {
    const Result result = Run(std::string("g.txt -o ") + output, true);
    EXPECT_EQ(result.exit_code, 0) << output << ": " << result.err;
    EXPECT_EQ(ReadFile(dir_ / output), expected) << output;
    struct stat info;
    ASSERT_EQ(::stat((dir_ / output).c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u) << output;
    EXPECT_EQ(info.st_gid, 100u) << output;
  }
}

// With little address space, the parallel translation runs on the threads
// that fit, or serially, and writes the whole output.
TEST_F(EndToEndTest, LittleAddressSpaceStillTranslates) {
  if (kAddressSanitizer)
    GTEST_SKIP() << "an AddressSanitizer build cannot start in so little";
  WriteFile(dir_ / "g.txt", ManyRules(20000));
  ASSERT_EQ(Run("g.txt -j 1 -o expected.bas").exit_code, 0);
  for (const char* kilobytes : {"30000", "60000", "120000", "240000"}) {
    EXPECT_EQ(Shell(std::string("echo precious >keep.bas\nulimit -v ") +
                    kilobytes + "\nexec \"$RDGEN\" g.txt -j 8 -o keep.bas\n"),
              0)
        << kilobytes;
    EXPECT_TRUE(ReadFile(dir_ / "keep.bas") == ReadFile(dir_ / "expected.bas"))
        << kilobytes;
  }
}

}  // namespace

namespace {

// The modes that read a grammar; the translations carry the warnings of
// their rules, the others stop before they look at them.
struct ModeRun {
  const char* arguments;
  bool warns = false;
};
constexpr ModeRun kGrammarModes[] = {
    {"g.txt", true},
    {"g.txt -j 4", true},
    {"--check g.txt"},
    {"--diagram g.txt -o p.html"},
    {"--try g.txt"},
    {"--declares g.txt"},
    {"--check g.txt /BackTrack"},
};

// The compiler-form lines of a report, each up to its severity:
// "g.txt:2:7: warning".
std::vector<std::string> Places(const std::string& err) {
  std::vector<std::string> places;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("g.txt:")) continue;
    const std::size_t severity = line.find(": ") + 2;
    places.push_back(line.substr(0, line.find(':', severity)));
  }
  return places;
}

// The same grammar under every shape of line end: each mode numbers the
// stray ")" and the stop on the same lines.
struct LineEndCase {
  const char* name;
  std::string grammar;
  int64_t paren_line;
  int64_t stop_line;
};

std::ostream& operator<<(std::ostream& out, const LineEndCase& c) {
  return out << c.name;
}

std::string WithLineEnds(const std::string& end) {
  return "%token A" + end + "r = x ) y ;" + end + end + "s = t ;" + end +
         "u v ;" + end;
}

// A comment line whose line end begins with the last byte of the first
// read of the grammar file (its reads are 256 KiB); a rule before it ends
// the header, whose lines are short.
std::string WithLineEndAtTheReadBoundary(const std::string& end) {
  const std::string head = "%token A\r\nq = \"q\" ;\r\n' ";
  return head + std::string((1 << 18) - 1 - head.size(), 'x') + end +
         "r = x ) y ;\r\n\r\ns = t ;\r\nu v ;\r\n";
}

class LineEndTest : public EndToEndTest,
                    public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(LineEndTest, EveryModeNumbersTheSameLines) {
  const LineEndCase& c = GetParam();
  WriteFile(dir_ / "g.txt", c.grammar);
  const std::string paren =
      "g.txt:" + std::to_string(c.paren_line) + ":7: warning";
  const std::string stop = "g.txt:" + std::to_string(c.stop_line) + ":3: error";
  for (const ModeRun& mode : kGrammarModes) {
    std::vector<std::string> expected = {stop};
    if (mode.warns) expected.insert(expected.begin(), paren);
    EXPECT_EQ(Places(Run(mode.arguments).err), expected) << mode.arguments;
  }
  // Without the stop, --check reports the stray ")" too, and every report
  // shows the line it numbers.
  std::string fine = c.grammar;
  fine.replace(fine.rfind("u v ;"), 5, "u = v ;");
  WriteFile(dir_ / "g.txt", fine);
  for (const char* arguments : {"g.txt", "g.txt -j 4", "--check g.txt"}) {
    const std::string err = Run(arguments).err;
    const std::size_t at = err.find(paren);
    ASSERT_NE(at, std::string::npos) << arguments << ": " << err;
    EXPECT_NE(err.find("\nr = x ) y ;\n      ^\n", at), std::string::npos)
        << arguments << ": " << err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LineEndTest,
    ::testing::Values(
        LineEndCase{"Cr", WithLineEnds("\r"), 2, 5},
        LineEndCase{"Lf", WithLineEnds("\n"), 2, 5},
        LineEndCase{"CrLf", WithLineEnds("\r\n"), 2, 5},
        // LF CR is two line ends, and the CR LF in LF CR LF CR is one.
        LineEndCase{"LfCr", WithLineEnds("\n\r"), 3, 8},
        LineEndCase{"CrLfAcrossTheReads", WithLineEndAtTheReadBoundary("\r\n"),
                    4, 7},
        LineEndCase{"CrAtTheEndOfARead", WithLineEndAtTheReadBoundary("\r"), 4,
                    7}),
    [](const auto& info) { return std::string(info.param.name); });

// The words of a --try sample are numbered by the same line ends.
TEST_F(EndToEndTest, TryNumbersTheSampleLinesUnderEveryLineEnd) {
  WriteFile(dir_ / "g.txt", "r = \"a\" \"b\" \"c\" ;\r\n");
  const std::pair<std::string, std::string> shapes[] = {
      {"\r", "s.txt:4:1: error"},
      {"\n", "s.txt:4:1: error"},
      {"\r\n", "s.txt:4:1: error"},
      {"\n\r", "s.txt:6:1: error"},
  };
  for (const auto& [end, place] : shapes) {
    WriteFile(dir_ / "s.txt", "a" + end + end + "b" + end + "x" + end);
    const Result result = Run("--try g.txt s.txt");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_TRUE(result.err.starts_with(place)) << result.err;
  }
}

// A fatal stop, its hint and its notes read the same in every mode, the
// columns counted in characters.
TEST_F(EndToEndTest, AFatalStopReadsTheSameInEveryMode) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"' tokens\r\n%token A\r\nr = x ;\r\n",
       {"g.txt:2:1: error", "g.txt:2:1: note"}},
      {"expr = term '+' term ;\r\n", {"g.txt:1:1: error", "g.txt:1:13: note"}},
      {"r = \"a\" ;\r\n\xC3\xA9 v ;\r\n", {"g.txt:2:3: error"}},
  };
  for (const auto& [grammar, expected] : cases) {
    WriteFile(dir_ / "g.txt", grammar);
    const std::string translated = Run("g.txt").err;
    EXPECT_EQ(Places(translated), expected) << grammar;
    for (const ModeRun& mode : kGrammarModes) {
      const std::string err = Run(mode.arguments).err;
      EXPECT_EQ(Places(err), expected) << mode.arguments << ": " << grammar;
      // The same lines, word for word, whatever else a mode shows.
      std::istringstream lines(translated);
      for (std::string line; std::getline(lines, line);)
        EXPECT_NE(err.find(line), std::string::npos)
            << mode.arguments << ": " << line;
    }
  }
}

// A write that fails is reported by its cause, with exit 2; for --check the
// report is the output. The reader of a pipe gone away is a FIFO whose only
// reader closes before the run starts, so that the run's first write meets
// it.
TEST_F(EndToEndTest, WriteFailuresNameTheirCause) {
  WriteFile(dir_ / "w.txt", "r = a | a ;\r\ns = b ;\r\n");
  WriteFile(dir_ / "many.txt", ManyRules(100));
  const struct {
    const char* command;
    const char* report;  // the start of standard error, or "" for none
  } cases[] = {
      {"\"$RDGEN\" --check w.txt 2>/dev/full", ""},
      {"(ulimit -f 0 && exec \"$RDGEN\" --check w.txt 2>report.txt)", ""},
      {"mkfifo p && exec 4<>p 5>p 4<&-\n"
       "\"$RDGEN\" --declares w.txt >&5 2>err.txt",
       "\nError 71 writing standard output: Broken pipe"},
      {"\"$RDGEN\" --declares w.txt >&- 2>err.txt",
       "\nError 75 writing standard output: Bad file descriptor"},
      {"(ulimit -f 1 && exec \"$RDGEN\" --declares many.txt >out.txt "
       "2>err.txt)",
       "\nError 61 writing standard output: File too large"},
  };
  for (const auto& c : cases) {
    fs::remove(dir_ / "err.txt");
    fs::remove(dir_ / "p");
    EXPECT_EQ(Shell(std::string(c.command) + "\necho $? >status.txt\n"), 0);
    EXPECT_EQ(ReadFile(dir_ / "status.txt"), "2\n") << c.command;
    if (*c.report) {
      EXPECT_EQ(ReadFile(dir_ / "err.txt"), std::string(c.report) + "\n")
          << c.command;
    }
  }
}

// Under a process limit no thread can be had for the trial run: --try
// and the search of --check run on a stack of their own on the thread they
// have, instead of failing, and --check and --diagram check and draw the
// rules on that thread alone. The run takes a user of its own, so that no
// other process counts against the limit.
TEST_F(EndToEndTest, TrialRunsWithoutAThread) {
  if (::geteuid() != 0) GTEST_SKIP() << "taking another user needs root";
  if (kAddressSanitizer) GTEST_SKIP() << "the leak check needs a thread";
  WriteFile(dir_ / "g.txt", "r = \"a\" ;\r\n");
  WriteFile(dir_ / "s.txt", "a\n");
  const std::string user = std::to_string(40000 + ::getpid() % 20000);
  fs::permissions(dir_, fs::perms::all);
  fs::copy_file(RDGEN_BINARY, dir_ / "rdgen-copy");
  fs::permissions(dir_ / "rdgen-copy", fs::perms::all);
  for (const char* arguments :
       {"--try g.txt s.txt", "--check g.txt", "--diagram g.txt -o p.html"}) {
    EXPECT_EQ(Shell("ulimit -u 1\nexec setpriv --reuid=" + user +
                    " --regid=" + user + " --clear-groups ./rdgen-copy " +
                    arguments + " >out.txt 2>err.txt\n"),
              0)
        << arguments << ": " << ReadFile(dir_ / "err.txt");
  }
}

}  // namespace

namespace {

// Bytes of the command line and of the sample reach the terminal escaped as
// the report escapes grammar text: a file name in an error and as the
// prefix of a diagnostic, option values, ignored option words, host names
// and the words of a parse tree.
TEST_F(EndToEndTest, ControlBytesFromTheCommandLineAreEscaped) {
  WriteFile(dir_ / "t.txt", "r = w ;\r\n");
  WriteFile(dir_ / "e.txt", "r = \"\x1B[2J\" ;\r\n");
  WriteFile(dir_ / "h.txt",
            "r = a\x1B"
            "b ;\r\n");
  WriteFile(dir_ / "s.txt", "\x1B[2J\n");
  WriteFile(dir_ / "g\x1B.txt", "r = a | a ;\r\n");
  const struct {
    const char* arguments;
    const char* shown;  // what standard error or output holds
  } cases[] = {
      {"$'nof\\e[2J.txt'", "\"nof\\x1B[2J.txt\""},
      {"--check $'g\\e.txt'", "g\\x1B.txt:1:"},
      {"--check t.txt --start $'\\e'", "--start \\x1B:"},
      {"--check t.txt $'-Wno-\\e'", "unknown check '\\x1B'"},
      {"$'--\\e'", "unknown option '--\\x1B'"},
      {"t.txt $'/\\e' -o x.bas", "option '/\\x1B' ignored"},
      {"--try h.txt s.txt", "host FUNCTION A\\x1Bb%"},
      {"--try e.txt s.txt --tree", "\nr% \\x1B[2J\n"},
      {"--lsp $'\\e'", "unknown argument '\\x1B'"},
  };
  for (const auto& c : cases) {
    Shell(std::string("\"$RDGEN\" ") + c.arguments + " >shown.txt 2>&1");
    const std::string shown = ReadFile(dir_ / "shown.txt");
    EXPECT_EQ(shown.find('\x1B'), std::string::npos) << c.arguments;
    EXPECT_NE(shown.find(c.shown), std::string::npos)
        << c.arguments << ": " << shown;
  }
}

}  // namespace
