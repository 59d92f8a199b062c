// The modes of the program, one table: the dispatch and the help text come
// from it, with each mode's options from the option table.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "modes/exit_code.h"

namespace rdgen {

struct Console {
  std::ostream& out;
  std::ostream& err;
  bool is_terminal;  // standard output is a terminal
};

struct Mode {
  ModeId id;              // its flag and options are the option table's
  std::string_view help;  // what the help says about it, indented
  // Runs the mode on the arguments without its flag; returns the exit code.
  ExitCode (*run)(std::vector<std::string>& arguments, const Console& console);
};

std::span<const Mode> Modes();
const Mode& FindMode(ModeId id);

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
