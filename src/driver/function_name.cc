#include "driver/function_name.h"

#include <array>
#include <utility>

namespace rdgen {
namespace {

// Small and capital letter of the code-page-437 pairs that take part.
constexpr std::pair<unsigned char, unsigned char> kCodePageLetters[] = {
    {0x87, 0x80}, {0x81, 0x9A}, {0x82, 0x90}, {0x84, 0x8E},
    {0x86, 0x8F}, {0x94, 0x99}, {0xA4, 0xA5},
};

struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
};

constexpr CaseTables MakeCaseTables() {
  CaseTables tables;
  for (int c = 0; c < 256; ++c) {
    tables.upper[c] = static_cast<unsigned char>(c);
    tables.lower[c] = static_cast<unsigned char>(c);
  }
  for (int c = 'a'; c <= 'z'; ++c) {
    tables.upper[c] = static_cast<unsigned char>(c - 'a' + 'A');
    tables.lower[c - 'a' + 'A'] = static_cast<unsigned char>(c);
  }
  for (auto [small, capital] : kCodePageLetters) {
    tables.upper[small] = capital;
    tables.lower[capital] = small;
  }
  return tables;
}

constexpr CaseTables kCase = MakeCaseTables();

bool IsSeparator(char c) { return c == '.' || c == '_'; }

}  // namespace

char UpperCaseChar(char c) {
  return static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]);
}

char LowerCaseChar(char c) {
  return static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]);
}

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
