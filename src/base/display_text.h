// How grammar text is shown to a reader, in one place: text that is valid
// UTF-8 as such; otherwise every byte as the code-page-437 character it
// stands for (the code page whose letters the case rules use), in UTF-8.
// Control characters are shown as visible escapes (\xNN), so that no
// grammar byte can move a terminal's cursor or break a page. The output
// file's bytes are never shown this way: they stay as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rdgen {

// What stands where a shown text is cut.
inline constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

struct DisplayText {
  std::string text;  // UTF-8
  // For each byte offset of the input (and its end): the characters before
  // it, and the blanks (TABs where the input has a TAB) that put a caret
  // under it.
  std::vector<std::size_t> characters;
  std::string pad;
  std::vector<std::size_t> pad_end;
};

// `keep_tabs`: a TAB stays a TAB (in source lines, for the caret);
// otherwise it is escaped like the other control characters.
DisplayText Display(std::string_view bytes, bool keep_tabs = true);

// The shown text of `bytes`, at most `limit` characters of it (0: all),
// cut with an ellipsis.
std::string Shown(std::string_view bytes, std::size_t limit = 0);

bool IsValidUtf8(std::string_view bytes);

// The length of the character at `at` when every display shows it as it
// is: printable UTF-8. 0 for a control character (TAB among them) or a
// byte that begins no UTF-8 character, which a text meant to be copied
// (a command line) writes as an escape instead.
std::size_t PrintableAt(std::string_view bytes, std::size_t at);

}  // namespace rdgen
