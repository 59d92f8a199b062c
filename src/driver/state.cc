#include "driver/state.h"

namespace rdgen {

void CheckTextLength(std::size_t length, std::string_view what) {
  if (length > kTextLimit)
    throw RunTimeError{kStringTooLong,
                       "string too long: " + std::string(what) + " exceeds " +
                           std::to_string(kTextLimit) + " bytes"};
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void TokenStore::Clear() {
  arena_.clear();
  ends_.clear();
  positions_.clear();
}

void TokenStore::CheckIndex(int index) {
  if (index < 0 || index > kLastIndex)
    throw RunTimeError{kSubscriptOutOfRange,
                       "subscript out of range: a rule holds more than " +
                           std::to_string(kLastIndex) + " tokens"};
}

void TokenStore::Store(std::string_view text, SourcePos pos) {
  CheckIndex(TokenCount() + 1);
  arena_.append(text);
  ends_.push_back(static_cast<uint32_t>(arena_.size()));
  positions_.push_back(pos);
}

std::string_view TokenStore::operator[](int index) const {
  CheckIndex(index);
  if (index == 0 || index > TokenCount()) return {};
  const uint32_t begin = index == 1 ? 0 : ends_[index - 2];
  return std::string_view(arena_).substr(begin, ends_[index - 1] - begin);
}

SourcePos TokenStore::Pos(int index) const {
  if (index < 1 || index > TokenCount()) return {};
  return positions_[index - 1];
}

void FunctionBuffers::Clear(int used) {
  for (int i = 0; i <= used && i <= kLastIndex; ++i) texts_[i].clear();
}

namespace {

bool IsBlankOnly(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

void FunctionBuffers::Emit(int BufferIndex, int indent,
                         std::initializer_list<std::string_view> parts) {
  std::size_t length = static_cast<std::size_t>(indent) + 2;
  bool blank = true;
  for (std::string_view part : parts) {
    length += part.size();
    blank = blank && IsBlankOnly(part);
  }
  if (blank) return;
  if (BufferIndex < 0 || BufferIndex > kLastIndex)
    throw RunTimeError{kSubscriptOutOfRange,
                       "subscript out of range: a rule needs more than " +
                           std::to_string(kLastIndex) + " FUNCTIONs"};
  std::string& text = texts_[BufferIndex];
  CheckTextLength(text.size() + length, "a FUNCTION's text");
  text.append(static_cast<std::size_t>(indent), ' ');
  for (std::string_view part : parts) text.append(part);
  text.append("\r\n");
}

}  // namespace rdgen
