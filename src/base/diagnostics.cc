#include "base/diagnostics.h"

namespace rdgen {

std::string FormatRunTimeError(const RunTimeError& error) {
  return "\nError " + std::to_string(error.number) + " " + error.where + ": " +
         error.reason + "\n";
}

std::string FormatGrammarError(std::string_view file, const FatalStop& stop) {
  std::string text(file);
  text += ':' + std::to_string(stop.pos.line) + ':' +
          std::to_string(stop.pos.column) + ": error: " + stop.message + '\n';
  return text;
}

}  // namespace rdgen
