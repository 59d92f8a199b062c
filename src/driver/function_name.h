// Letter case and the naming rule of the emitted FUNCTIONs.
#pragma once

#include <string>
#include <string_view>

namespace rdgen {

// Case mapping over bytes: A to Z and seven letter pairs of code page 437;
// every other byte is left alone.
char UpperCaseChar(char c);
char LowerCaseChar(char c);
std::string UpperCase(std::string_view text);

// The FUNCTION name of a grammar symbol, without its "%": all lower case,
// except the first character and every character that follows "." or "_",
// unless it is the last one. The result has the length of the input.
std::string FunctionName(std::string_view name);
// The same, appended to `out`.
void AppendFunctionName(std::string_view name, std::string& out);

}  // namespace rdgen
