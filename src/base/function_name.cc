#include "base/function_name.h"

#include <utility>

namespace rdgen {
namespace {

// Small and capital letter of the code-page-437 pairs that take part.
constexpr std::pair<unsigned char, unsigned char> kCodePageLetters[] = {
    {0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E},
    {0x86, 0x8F}, {0x94, 0x99}, {0xA4, 0xA5},
};

constexpr CaseTable MakeCaseTable(bool capital) {
  CaseTable table{};
  for (int c = 0; c < 256; ++c) table.bytes[c] = static_cast<unsigned char>(c);
  for (int c = 'a'; c <= 'z'; ++c) {
    const int upper = c - 'a' + 'A';
    if (capital)
      table.bytes[c] = static_cast<unsigned char>(upper);
    else
      table.bytes[upper] = static_cast<unsigned char>(c);
  }
  for (auto [small, big] : kCodePageLetters) {
    if (capital)
      table.bytes[small] = big;
    else
      table.bytes[big] = small;
  }
  return table;
}

bool IsSeparator(char c) { return c == '.' || c == '_'; }

}  // namespace

constinit const CaseTable kUpperCaseTable = MakeCaseTable(true);
constinit const CaseTable kLowerCaseTable = MakeCaseTable(false);

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperCaseChar(c);
  return result;
}

void AppendFunctionName(std::string_view name, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + name.size());
  char* result = out.data() + start;
  // A word starts at the first character and after every separator; its
  // first character is capitalised unless it is the name's last one. A
  // separator at a word start is left as it is and starts the next word.
  bool word_start = true;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = LowerCaseChar(name[i]);
    if (word_start && i + 1 < name.size()) c = UpperCaseChar(c);
    word_start = IsSeparator(c);
    result[i] = c;
  }
}

std::string FunctionName(std::string_view name) {
  std::string result;
  AppendFunctionName(name, result);
  return result;
}

}  // namespace rdgen
