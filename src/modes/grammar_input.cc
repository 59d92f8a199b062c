/*
 * Fetches chosen lines for a report by reading the grammar a second time.
 */
#include "modes/grammar_input.h"

#include "report/report.h"

namespace rdgen::modes {

std::map<int64_t, std::string> GrammarInput::Lines(
    const std::set<int64_t>& wanted) {
  if (!CanReadAgain()) return {};
  return report::ReadLines(FromStart(), wanted);
}

}  // namespace rdgen::modes
