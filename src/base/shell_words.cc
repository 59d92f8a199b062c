#include "base/shell_words.h"

#include <algorithm>

#include "base/display_text.h"

namespace rdgen {
namespace {

bool Printable(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = PrintableAt(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// `lead` and the byte's three octal digits: three, so that a digit after
// the escape is never read as part of it.
void AppendOctal(std::string& out, std::string_view lead, char byte) {
  const auto value = static_cast<unsigned char>(byte);
  out += lead;
  out += static_cast<char>('0' + (value >> 6));
  out += static_cast<char>('0' + ((value >> 3) & 7));
  out += static_cast<char>('0' + (value & 7));
}

// Calls `printable` with each printable character of `text` and `other`
// with each byte of the rest.
template <typename Printable, typename Other>
void ForEachPart(std::string_view text, Printable printable, Other other) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = PrintableAt(text, i);
    if (length == 0) {
      other(text[i]);
      ++i;
    } else {
      printable(text.substr(i, length));
      i += length;
    }
  }
}

// Between single quotes every byte stands for itself, but a quote ends
// them: it is written '\'' (end, an escaped quote, begin again).
void AppendSingleQuoted(std::string& out, std::string_view text) {
  out += '\'';
  for (char c : text) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  out += '\'';
}

// A word for printf's %b, which reads backslash escapes in it: a
// backslash doubled, each byte that is not printable as \0 and its octal
// digits.
std::string ForPercentB(std::string_view text) {
  std::string escaped;
  ForEachPart(
      text,
      [&](std::string_view character) {
        if (character == "\\")
          escaped += "\\\\";
        else
          escaped += character;
      },
      [&](char byte) { AppendOctal(escaped, "\\0", byte); });
  return escaped;
}

}  // namespace

std::string ShellWord(std::string_view word) {
  std::string quoted;
  if (Printable(word)) {
    AppendSingleQuoted(quoted, word);
    return quoted;
  }
  // $'...' reads backslash escapes: a backslash and a quote are escaped
  // too.
  quoted = "$'";
  ForEachPart(
      word,
      [&](std::string_view character) {
        if (character == "\\" || character == "'") quoted += '\\';
        quoted += character;
      },
      [&](char byte) { AppendOctal(quoted, "\\", byte); });
  return quoted + "'";
}

std::string PrintfLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return "printf ''";
  const bool printable =
      std::all_of(lines.begin(), lines.end(),
                  [](const std::string& line) { return Printable(line); });
  std::string command = printable ? "printf '%s\\n'" : "printf '%b\\n'";
  for (const std::string& line : lines) {
    command += ' ';
    AppendSingleQuoted(command, printable ? line : ForPercentB(line));
  }
  return command;
}

}  // namespace rdgen
