// Text rules shared by every layer: the length limit of a text and trimming.
#pragma once

#include <cstddef>
#include <string_view>

namespace rdgen {

// Every text of the tool holds at most this many bytes.
inline constexpr std::size_t kTextLimit = 32750;

// Throws the run-time error "string too long" when a text would grow beyond
// kTextLimit.
void CheckTextLength(std::size_t length, std::string_view what);

// `text` without the blanks (code 32, never TAB) at its ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace rdgen
