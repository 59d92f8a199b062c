/*
 * Holds the parts of the token store and the FUNCTION buffers that are not inline: their resets, a
 * position lookup, and the paths that throw or grow a buffer. TokenStore's index check and
 * FunctionBuffers::Extend turn to these paths when a bound is passed or the room runs out.
 */
#include "driver/state.h"

#include <algorithm>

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
  // For "  ab " `first` is 2 and the last non-blank is at 3, so 3 - 2 + 1 = 2 characters are kept.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void TokenStore::Clear() {
  arena_.clear();
  // ends_[0] stays, the 0 at which token 1 begins, so TokenCount() is 0 again.
  ends_.resize(1);
  positions_.clear();
}

void TokenStore::ThrowIndexError() {
  throw RunTimeError{kSubscriptOutOfRange,
                     "subscript out of range: a rule holds more than " +
                         std::to_string(kLastIndex) + " tokens"};
}

SourcePos TokenStore::Pos(int index) const {
  // positions_ has no entry for token 0, hence the shift by one below; an index without a token
  // gets a default position instead of an error.
  if (index < 1 || index > TokenCount()) return {};
  return positions_[index - 1];
}

void FunctionBuffers::Clear(int used) {
  for (int i = 0; i <= used && i <= kLastIndex; ++i) texts_[i].size = 0;
}

void FunctionBuffers::ThrowTooManyFunctions() {
  throw RunTimeError{kSubscriptOutOfRange,
                     "subscript out of range: a rule needs more than " +
                         std::to_string(kLastIndex) + " FUNCTIONs"};
}

char* FunctionBuffers::ExtendSlowly(int BufferIndex, std::size_t length) {
  if (BufferIndex < 0 || BufferIndex > kLastIndex) ThrowTooManyFunctions();
  Lines& text = texts_[BufferIndex];
  const std::size_t new_size = text.size + length;
  // Checked before anything changes, so a throw leaves the buffer as it was.
  CheckTextLength(new_size, "a FUNCTION's text");
  if (text.bytes.size() < new_size)
    text.bytes.resize(std::max(new_size, 2 * text.bytes.size()));
  char* out = text.bytes.data() + text.size;
  text.size = new_size;
  return out;
}

}  // namespace rdgen
