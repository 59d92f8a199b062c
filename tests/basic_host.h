// The host side of the test-only executor: a host framework written in
// BASIC (its main program, SUBs, FUNCTIONs and DATA lines), run beside the
// emitted FUNCTIONs. It knows just the forms that the example host of
// examples/ uses.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "basic_framework.h"

namespace rdgen::testing {

class HostProgram {
 public:
  virtual ~HostProgram() = default;
  // What the emitted code calls: the host's Word$, SUBs and FUNCTIONs.
  virtual Framework& framework() = 0;
  virtual void SetEmittedCode(EmittedCode& code) = 0;
  // Runs the main program to its END; returns what it PRINTed.
  virtual std::string Run() = 0;
};

// `command` is COMMAND$; OPEN reads the files of `files` by name. A form
// the executor does not know throws std::runtime_error naming its line.
std::unique_ptr<HostProgram> LoadHostProgram(
    std::string_view program, std::string_view command,
    const std::map<std::string, std::string>& files);

}  // namespace rdgen::testing
