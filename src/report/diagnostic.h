// A diagnostic as every mode reports it: a place, a severity, a message,
// the name of the check that made it, and notes at other places.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"

namespace rdgen::report {

enum class Severity { kError, kWarning, kNote };

struct Note {
  SourcePos pos;
  std::string message;
};

struct Diagnostic {
  SourcePos pos;
  Severity severity = Severity::kWarning;
  std::string message;
  std::string_view check;  // its name, as in -Wno-NAME; empty for none
  std::vector<Note> notes;
};

}  // namespace rdgen::report
