// A diagnostic as every mode reports it: a place, a severity, a message,
// the check that made it, and notes at other places.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "report/check_registry.h"

namespace rdgen::report {

struct Note {
  SourcePos pos;
  std::string message;
};

struct Diagnostic {
  SourcePos pos;
  Severity severity = Severity::kWarning;
  std::string message;
  std::optional<CheckId> check;  // none for a fault of no check
  std::vector<Note> notes;
};

}  // namespace rdgen::report
