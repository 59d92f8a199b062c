// The "%token" header that may open a grammar: the lines from the start
// whose first word is "%token", a blank line counting as the line before
// it. The rule reader skips it and the language server marks it; both ask
// here, so that they never disagree on where the rules begin.
#pragma once

#include <string>
#include <string_view>

namespace rdgen {

inline constexpr std::string_view kHeaderWord = "%token";

// Whether `line` (its blanks trimmed) is still a header line. `first_word`
// carries the first word of the last line that was not blank from one call
// to the next; it starts empty.
inline bool InHeader(std::string_view line, std::string& first_word) {
  if (!line.empty()) first_word = line.substr(0, line.find(' '));
  return first_word == kHeaderWord;
}

}  // namespace rdgen
