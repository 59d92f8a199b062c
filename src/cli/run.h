// The program: arguments in, files written, exit code out.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "modes/exit_code.h"

namespace rdgen {

// Runs the tool on the program's arguments (without the program name).
// `out` receives the usage line, the version and what a mode prints as its
// result, `err` every report.
ExitCode Run(const std::vector<std::string>& arguments, std::ostream& out,
             std::ostream& err, bool clear_console);

}  // namespace rdgen
