/*
 * Enforces the text length limit by throwing, and trims blanks by narrowing the view, without
 * copying.
 */
#include "base/text.h"

#include <string>

#include "base/diagnostics.h"

namespace rdgen {

void CheckTextLength(std::size_t length, std::string_view what) {
  if (length > kTextLimit)
    throw RunTimeError{kStringTooLong,
                       "string too long: " + std::string(what) + " exceeds " +
                           std::to_string(kTextLimit) + " bytes"};
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Empty or all-blank text ends here; substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace rdgen
