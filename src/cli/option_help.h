// What the help, the usage lines and the manual page say of the options,
// from the option table.
#pragma once

#include <ostream>
#include <string>

#include "cli/options.h"

namespace rdgen {

// The usage of `mode`: "rdgen --check InFile [/BackTrack] ...".
std::string Synopsis(ModeId mode);
// Every mode's usage as the lines of the manual page's SYNOPSIS, the
// options that every mode takes last.
std::string ManPageSynopsis();

// The options of `mode` as the help names them, "/BackTrack, -o FILE, -j
// N and --dialect NAME"; and the modes that take `id`, "rdgen --check and
// rdgen --try".
std::string OptionList(ModeId mode);
std::string ModesTaking(OptionId id);

// The help's lines of the options of `mode`, indented; and of the options
// that every mode takes, each with the program's name.
void PrintOptionHelp(ModeId mode, std::ostream& out);
void PrintEveryModeHelp(std::ostream& out);

}  // namespace rdgen
