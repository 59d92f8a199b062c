/*
 * Holds the table that ties each mode's id to its help text and its run function, and builds the
 * messages around it. PrintHelp walks the table in order and draws the usage lines and option
 * lines from the option tables, so a mode's own text here covers only what it does. FindMode looks
 * a mode up by id, and ReportBadCommand uses the id to show that mode's synopsis after a fault.
 * UnknownCheck words the fault of a check name given on the command line. The table is constant,
 * so references to its entries stay valid throughout the run.
 */
#include "cli/modes.h"

#include "base/display_text.h"
#include "check/checks.h"
#include "cli/command_line.h"
#include "cli/option_help.h"
#include "cli/options.h"

namespace rdgen {
namespace {

// What the help says of each mode before its options' lines.
const Mode kModes[] = {
    {ModeId::kTranslate,
     "      Translates InFile. The output is InFile's name up to the first\n"
     "      \".\" of its file name, followed by \".bas\"; \"-\" as InFile "
     "reads\n"
     "      standard input and writes standard output. Warns, as --check\n"
     "      names them, of the faults of the rules' syntax that the output\n"
     "      carries and of left recursion and loops that never end (in a\n"
     "      grammar file of up to 256 KiB); the output and the exit status\n"
     "      stay the same. Clears the screen first when standard output is\n"
     "      a terminal and the output goes to a file.\n",
     RunTranslation},
    {ModeId::kCheck,
     "      Reports the faults of the grammar on standard error; writes no\n"
     "      file. The text report ends with how many errors and warnings\n"
     "      there were: \"3 errors and 1 warning generated.\"\n",
     RunCheck},
    {ModeId::kDiagram,
     "      Writes railroad diagrams of every rule to InFile's name up to the\n"
     "      first \".\" of its file name, followed by \".html\": one page\n"
     "      that needs nothing else, with what --check finds in the same\n"
     "      mode marked, the search's findings with their input and replay.\n",
     RunDiagram},
    {ModeId::kTry,
     "      Runs the recogniser that the translation would emit on the words\n"
     "      of SAMPLE (standard input when it is - or missing) and says\n"
     "      whether it accepts them, or where and why it fails.\n",
     RunTry},
    {ModeId::kDeclares,
     "      Writes to standard output what the host framework needs: a\n"
     "      DECLARE SUB line for GetWord and Errormsg, a DECLARE FUNCTION\n"
     "      line for every FUNCTION the translation emits and every host\n"
     "      FUNCTION it calls, then the grammar's quoted terminals, longest\n"
     "      first, as DATA lines after their count.\n",
     RunDeclares},
    {ModeId::kLsp,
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

// Starts with a line break because PrintHelp writes it straight after the last check's line, which
// leaves one blank line between the two.
constexpr std::string_view kExitText =
    "\n"
    "Exit status: 0 success (for --try: the sample was accepted), 1 grammar\n"
    "error (for --check: an error was reported; for --try: the sample was\n"
    "rejected or the run stopped), 2 run-time failure or bad command line.\n";

}  // namespace

std::span<const Mode> Modes() { return kModes; }

// An id without an entry gives the first mode, the translation, so the reference always points at
// a real entry.
const Mode& FindMode(ModeId id) {
  for (const Mode& mode : kModes)
    if (mode.id == id) return mode;
  return kModes[0];
}

ExitCode ReportBadCommand(const Console& console, const Mode& mode,
                          std::string_view message) {
  // The message quotes the command line's words, which may hold any byte.
  console.err << "rdgen: error: " << Shown(message) << "\n"
              << "usage: " << Synopsis(mode.id) << "  (see rdgen --help)\n";
  // A bad command line shares its exit code with a run-time failure, as kExitText tells the user.
  return kExitRunTimeFailure;
}

std::string UnknownCheck(const std::string& name) {
  if (check::FindCheck(name)) return {};
  // "-Wno-" and "-Werror=" with nothing after them are read as options with an empty value, so the
  // empty name arrives here and gets a message of its own instead of "unknown check ''".
  if (name.empty())
    return "-Werror= and -Wno- need the name of a check after them (rdgen "
           "--help lists the checks)";
  std::string error = "unknown check '" + name + "'";
  // A null result means that no check is close enough to suggest, and the message then ends after
  // the quoted name.
  if (const check::CheckInfo* meant = check::ClosestCheck(name))
    error += "; did you mean '" + std::string(meant->name) + "'?";
  return error;
}

void PrintHelp(std::ostream& out) {
  out << kUsageLine << "\n\n" << kHelpIntro;
  for (const Mode& mode : kModes) {
    out << "  " << Synopsis(mode.id) << '\n' << mode.help;
    // Writes the lines that belong to this mode alone; the options every mode takes follow once,
    // after the loop.
    PrintOptionHelp(mode.id, out);
  }
  PrintEveryModeHelp(out);
  out << "\nChecks of --check:\n";
  for (const check::CheckInfo& info : check::kChecks) {
    std::string name(info.name);
    // Pads the name to 22 columns so that the severities line up. A longer name would be cut to 22
    // characters, so a new check's name has to stay shorter than that to keep a space after it.
    name.resize(22, ' ');
    out << "  " << name
        << (info.severity == check::Severity::kError ? "error    "
                                                     : "warning  ")
        << info.help << '\n';
  }
  out << kExitText;
}

}  // namespace rdgen
