// The modes of the program, one table: the dispatch, each mode's own
// command line and the help text all come from it.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modes/exit_code.h"

namespace rdgen {

struct Console {
  std::ostream& out;
  std::ostream& err;
  bool is_terminal;  // standard output is a terminal
};

struct Mode {
  std::string_view flag;      // e.g. "--check"; empty for the translation
  std::string_view synopsis;  // the usage of the mode
  std::string_view help;      // what the help says about it, indented
  // Runs the mode on the arguments without its flag; returns the exit code.
  ExitCode (*run)(std::vector<std::string>& arguments, const Console& console);
};

std::span<const Mode> Modes();
// The mode with `flag` ("" for the translation); it must exist.
const Mode& FindMode(std::string_view flag);

// Prints `message` and the mode's synopsis; returns the exit code of a bad
// command line.
ExitCode ReportBadCommand(const Console& console, const Mode& mode,
                          std::string_view message);

// Empty for a check's name; else the fault of a -Wno-NAME or -Werror=NAME,
// with the check likely meant.
std::string UnknownCheck(const std::string& name);

// The help text: every mode, option and check.
void PrintHelp(std::ostream& out);

// The modes' runs, each in its own file.
ExitCode RunTranslation(std::vector<std::string>& arguments,
                        const Console& console);
ExitCode RunCheck(std::vector<std::string>& arguments, const Console& console);
ExitCode RunDiagram(std::vector<std::string>& arguments,
                    const Console& console);
// Where --diagram writes the page of the grammar file `grammar` when no -o
// says: beside it, its name up to the first "." then ".html".
std::string DefaultPagePath(const std::string& grammar);
ExitCode RunTry(std::vector<std::string>& arguments, const Console& console);
ExitCode RunDeclares(std::vector<std::string>& arguments,
                     const Console& console);
ExitCode RunLsp(std::vector<std::string>& arguments, const Console& console);

}  // namespace rdgen
