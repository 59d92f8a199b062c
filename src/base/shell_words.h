// Command lines that a report prints for the user to run, such as the
// replay of a finding: every word quoted so that a POSIX shell passes it
// as it is, whatever it holds, and the whole line written in printable
// UTF-8 only, so that it also shows as it is wherever the report is read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rdgen {

// `word` as one shell word: between single quotes when every character is
// printable, else as $'...' with each other byte as an octal escape. An
// argument cannot hold a NUL byte; PrintfLines writes one.
std::string ShellWord(std::string_view word);

// The command that writes each of `lines` followed by a line end: printf
// '%s\n' with the lines as shell words, or, when one holds a byte that is
// not printable (NUL too), printf '%b\n' with such bytes as octal escapes.
std::string PrintfLines(const std::vector<std::string>& lines);

}  // namespace rdgen
