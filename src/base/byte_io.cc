/*
 * Skips a byte-order mark and reads grammars from memory, where the window spans the whole text
 * and moving is pointer arithmetic.
 */
#include "base/byte_io.h"

#include <algorithm>

namespace rdgen {

void SkipByteOrderMark(ByteSource& source) {
  if (source.Position() != 1) return;
  if (source.Window().starts_with("\xEF\xBB\xBF")) source.Skip(3);
}

StringSource::StringSource(std::string_view text) { Reset(text); }

void StringSource::Reset(std::string_view text) {
  window_ = reinterpret_cast<const unsigned char*>(text.data());
  next_ = window_;
  end_ = window_ + text.size();
  window_offset_ = 0;
}

void StringSource::SetPosition(int64_t position) {
  // In a 5-byte text, position 0 gives offset 0 and position 9 gives 5, the end.
  const int64_t offset = std::clamp<int64_t>(position - 1, 0, end_ - window_);
  next_ = window_ + offset;
}

}  // namespace rdgen
