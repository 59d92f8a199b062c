#include "cli/modes.h"

#include "base/display_text.h"
#include "check/checks.h"
#include "cli/command_line.h"

namespace rdgen {
namespace {

const Mode kModes[] = {
    {"", "rdgen InFile [/BackTrack] [-o FILE] [-j N] [--dialect qb|fb]",
     "      Translates InFile. The output is InFile's name up to the first\n"
     "      \".\" of its file name, followed by \".bas\"; \"-\" as InFile "
     "reads\n"
     "      standard input and writes standard output. Warns, as --check\n"
     "      names them, of the faults of the rules' syntax that the output\n"
     "      carries and of left recursion and loops that never end (in a\n"
     "      grammar file of up to 256 KiB); the output and the exit status\n"
     "      stay the same. Clears the screen first when standard output is\n"
     "      a terminal.\n"
     "      /BackTrack   every FUNCTION saves the reading state on entry and\n"
     "                   restores it before each further alternative; it\n"
     "                   takes effect only as the one word after InFile\n"
     "                   (-o, -j and --dialect aside)\n"
     "      -o FILE      write FILE instead (also --output FILE,\n"
     "                   --output=FILE); - for standard output\n"
     "      -j N         translate on N threads, at most 8; the output is\n"
     "                   the same (default: one per core, at most 8, and 1\n"
     "                   on two cores or fewer)\n"
     "      --dialect qb write each FUNCTION's result as QuickBASIC, QBasic\n"
     "                   and QB64 take it, assigned to the FUNCTION's name\n"
     "                   (Sum% = 1); fb, the default, assigns it to FUNCTION\n"
     "                   as FreeBASIC and PowerBASIC take it\n",
     RunTranslation},
    {"--check",
     "rdgen --check InFile [/BackTrack] [-Werror] [-Werror=NAME]... "
     "[-Wno-NAME]... [--start RULE]... [--search-budget N] "
     "[--format=text|json|sarif]",
     "      Reports the faults of the grammar on standard error; writes no\n"
     "      file.\n"
     "      /BackTrack   check the grammar as translated with /BackTrack\n"
     "      -Werror      treat warnings as errors\n"
     "      -Werror=NAME treat the warnings of the check NAME as errors\n"
     "      -Wno-NAME    turn the check NAME off\n"
     "      --start RULE an entry rule (repeatable; default: the first rule)\n"
     "      --search-budget N\n"
     "                   run at most N short inputs through the recogniser\n"
     "                   and the grammar in search of a disagreement\n"
     "                   (recogniser-accepts, recogniser-rejects; default\n"
     "                   10000; 0 turns the search off), each run within\n"
     "                   100000 steps (calls of FUNCTIONs and tests of\n"
     "                   words) and all runs within 6000000\n"
     "      --format=FORMAT (also --format FORMAT)\n"
     "                   text: the report above (the default); json: one\n"
     "                   record per diagnostic; sarif: SARIF 2.1.0, for\n"
     "                   code-scanning services; json and sarif go to\n"
     "                   standard output\n",
     RunCheck},
    {"--diagram",
     "rdgen --diagram InFile [/BackTrack] [--start RULE]... "
     "[--search-budget N] [-o FILE]",
     "      Writes railroad diagrams of every rule to InFile's name up to the\n"
     "      first \".\" of its file name, followed by \".html\": one page\n"
     "      that needs nothing else, with what --check finds in the same\n"
     "      mode marked, the search's findings with their input and replay.\n"
     "      /BackTrack, --start RULE and --search-budget N as for --check\n"
     "      -o FILE      write FILE instead; - for standard output\n",
     RunDiagram},
    {"--try",
     "rdgen --try InFile [/BackTrack] [--start RULE] [--tree[=words]] "
     "[--trace] "
     "[--host NAME=PATTERN]... [--token NAME=PATTERN]... [--words] "
     "[-Werror] [-Werror=NAME]... [-Wno-NAME]... [--grammar-limit BYTES] "
     "[--grammar-steps STEPS] [SAMPLE|-]",
     "      Runs the recogniser that the translation would emit on the words\n"
     "      of SAMPLE (standard input when it is - or missing) and says\n"
     "      whether it accepts them, or where and why it fails.\n"
     "      /BackTrack   run it as translated with /BackTrack\n"
     "      --start RULE the FUNCTION to call (default: the first rule)\n"
     "      --tree       print the parse tree of an accepted sample, with\n"
     "                   the FUNCTIONs that consumed words and failed\n"
     "      --tree=words the same with each word as a leaf\n"
     "      --trace      print every FUNCTION entered and left, every test\n"
     "                   and host call, indented by depth\n"
     "      --host NAME=PATTERN\n"
     "                   the host FUNCTION NAME accepts a word matching\n"
     "                   PATTERN whole (RE2 syntax), or PATTERN is\n"
     "                   identifier, number or string; Number and\n"
     "                   Digits mean a number, Text a string; a NAME\n"
     "                   that holds = is written \"NAME\"\n"
     "      --token NAME=PATTERN\n"
     "                   the same, never taking a terminal of the grammar\n"
     "      --words      the sample holds one word per line\n"
     "      Beside it, says whether the grammar, read as a context-free\n"
     "      grammar, derives the sample, and warns where the two differ\n"
     "      (recogniser-accepts, recogniser-rejects) with the run's decisive\n"
     "      step.\n"
     "      -Werror      a disagreement makes the exit status 1\n"
     "      -Werror=NAME a disagreement of the check NAME does\n"
     "      -Wno-NAME    leave the disagreements of the check NAME\n"
     "                   unreported (NAME: recogniser-accepts or\n"
     "                   recogniser-rejects)\n"
     "      --grammar-limit BYTES\n"
     "                   the largest sample the grammar's answer is worked\n"
     "                   out for (default 262144; 0: never)\n"
     "      --grammar-steps STEPS\n"
     "                   the steps the grammar's answer may take for each\n"
     "                   byte of the sample, a sample under 4 KiB counting\n"
     "                   as 4 KiB (default 16); past them, as on an\n"
     "                   ambiguous grammar, a note says it was not worked\n"
     "                   out\n",
     RunTry},
    {"--declares",
     "rdgen --declares InFile [/BackTrack] [-o FILE] [--dialect qb|fb]",
     "      Writes to standard output what the host framework needs: a\n"
     "      DECLARE SUB line for GetWord and Errormsg, a DECLARE FUNCTION\n"
     "      line for every FUNCTION the translation emits and every host\n"
     "      FUNCTION it calls, then the grammar's quoted terminals, longest\n"
     "      first, as DATA lines after their count.\n"
     "      /BackTrack   as translated with /BackTrack: StoreBeginning and\n"
     "                   BackTrack are declared too\n"
     "      -o FILE      write FILE instead, whole or not at all\n"
     "      --dialect qb the same declarations serve both dialects; taken so\n"
     "                   that a build passes the translation's options\n",
     RunDeclares},
    {"--lsp", "rdgen --lsp [--stdio]",
     "      Serves the Language Server Protocol on standard input and\n"
     "      output for an editor: the diagnostics of --check as you type,\n"
     "      navigation, hover with the emitted BASIC, rename, completion,\n"
     "      quick fixes, and the commands rdgen.try, rdgen.diagram and\n"
     "      rdgen.translate. Exit status 0 after the editor's shutdown and\n"
     "      exit, 1 otherwise.\n",
     RunLsp},
};

constexpr std::string_view kHelpIntro =
    "Reads a grammar in extended BNF and writes a BASIC recogniser with one\n"
    "FUNCTION per rule and per parenthesised group.\n"
    "\n";

constexpr std::string_view kHelpEnd =
    "  rdgen --help     this text\n"
    "  rdgen --version  the version\n";

constexpr std::string_view kExitText =
    "\n"
    "Exit status: 0 success, 1 grammar error (for --check: an error was\n"
    "reported), 2 run-time failure or bad command line.\n";

}  // namespace

std::span<const Mode> Modes() { return kModes; }

const Mode& FindMode(std::string_view flag) {
  for (const Mode& mode : kModes)
    if (mode.flag == flag) return mode;
  return kModes[0];
}

ExitCode ReportBadCommand(const Console& console, const Mode& mode,
                          std::string_view message) {
  // The message quotes the command line's words, which may hold any byte.
  console.err << "rdgen: error: " << Shown(message) << "\n"
              << "usage: " << mode.synopsis << "  (see rdgen --help)\n";
  return kExitRunTimeFailure;
}

std::string UnknownCheck(const std::string& name) {
  if (check::FindCheck(name)) return {};
  std::string error = "unknown check '" + name + "'";
  if (const check::CheckInfo* meant = check::ClosestCheck(name))
    error += "; did you mean '" + std::string(meant->name) + "'?";
  return error;
}

void PrintHelp(std::ostream& out) {
  out << kUsageLine << "\n\n" << kHelpIntro;
  for (const Mode& mode : kModes)
    out << "  " << mode.synopsis << '\n' << mode.help;
  out << kHelpEnd << "\nChecks of --check:\n";
  for (const check::CheckInfo& info : check::kChecks) {
    std::string name(info.name);
    name.resize(22, ' ');
    out << "  " << name
        << (info.severity == check::Severity::kError ? "error    "
                                                     : "warning  ")
        << info.help << '\n';
  }
  out << kExitText;
}

}  // namespace rdgen
