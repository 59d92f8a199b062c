/*
 * Turns grammar text, FUNCTIONs and alternative numbers into phrases for messages, with Quote as
 * the shared step that puts grammar text in single quotes and bounds its length.
 */
#include "check/wording.h"

#include "base/display_text.h"

namespace rdgen::check {

std::string Quote(std::string_view text) {
  constexpr std::size_t kLongestQuote = 40;
  std::string quoted = "'";
  quoted += Shown(text, kLongestQuote);
  quoted += '\'';
  return quoted;
}

std::string DescribeFunction(bool is_group, std::string_view name,
                             std::string_view symbol) {
  if (!is_group) return "rule " + Quote(symbol);
  // The group's name is passed to Shown without the length limit that Quote sets for the symbol.
  return "group " + Shown(name) + "% of rule " + Quote(symbol);
}

std::string Describe(const Function& function) {
  return DescribeFunction(function.is_group(), function.name(),
                          function.symbol());
}

// Expects `first` <= `last`: only equal and adjacent ends are told apart from the rest.
std::string AlternativeRange(int first, int last) {
  if (first == last) return "alternative " + std::to_string(first);
  return "alternatives " + std::to_string(first) +
         (last == first + 1 ? " and " : " to ") + std::to_string(last);
}

}  // namespace rdgen::check
