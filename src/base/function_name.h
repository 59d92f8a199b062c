// Letter case and the naming rule of the emitted FUNCTIONs.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace rdgen {

struct CaseTable {
  unsigned char bytes[256];
};
extern const CaseTable kUpperCaseTable;
extern const CaseTable kLowerCaseTable;

// Case mapping over bytes: A to Z and seven letter pairs of code page 437;
// every other byte is left alone.
inline char UpperCaseChar(char c) {
  return static_cast<char>(
      kUpperCaseTable.bytes[static_cast<unsigned char>(c)]);
}
inline char LowerCaseChar(char c) {
  return static_cast<char>(
      kLowerCaseTable.bytes[static_cast<unsigned char>(c)]);
}
// Whether `a` and `b` are one name letter case aside, as the emitted
// code's names compare.
inline bool SameLetterCaseAside(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return UpperCaseChar(x) == UpperCaseChar(y);
  });
}
std::string UpperCase(std::string_view text);

// The FUNCTION name of a grammar symbol, without its "%": all lower case,
// except the first character and every character that follows "." or "_",
// unless it is the last one. The result has the length of the input.
std::string FunctionName(std::string_view name);
// The same, appended to `out`.
void AppendFunctionName(std::string_view name, std::string& out);

}  // namespace rdgen
