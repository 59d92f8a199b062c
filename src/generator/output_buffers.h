// The output buffers of the rule being translated: one text per FUNCTION.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/text.h"
#include "walk/walk.h"

namespace rdgen {

// One text per FUNCTION of the current rule: index 1 is the rule's own,
// 2 upwards its groups', 0 is never used.
class FunctionBuffers {
 public:
  static constexpr int kLastIndex = kLastFunction;

  // Empties buffers 0 to `used`; the others are empty already.
  void Clear(int used);

  // Appends one line made of `indent` blanks and `parts`, ended by CR LF.
  // A line that is empty or blanks only is never added. Inline, since the
  // output is mostly made of these lines.
  template <typename... Parts>
  void Emit(int BufferIndex, int indent, const Parts&... parts) {
    const std::string_view views[] = {std::string_view(parts)...};
    std::size_t length = static_cast<std::size_t>(indent) + 2;
    bool blank = true;
    for (std::string_view view : views) {
      length += view.size();
      blank = blank && IsBlankOnly(view);
    }
    if (blank) return;
    char* out = Extend(BufferIndex, length);
    const auto blanks = static_cast<std::size_t>(indent);
    if (blanks <= kBlanks.size())
      CopyShort(out, kBlanks.substr(0, blanks));
    else
      std::memset(out, ' ', blanks);
    out += indent;
    for (std::string_view view : views) {
      CopyShort(out, view);
      out += view.size();
    }
    out[0] = '\r';
    out[1] = '\n';
  }

  // Two lines at the same indent, `first` and `second` (neither blank), as
  // one append.
  void EmitPair(int BufferIndex, int indent, std::string_view first,
                std::string_view second) {
    const auto blanks = static_cast<std::size_t>(indent);
    char* out =
        Extend(BufferIndex, 2 * blanks + first.size() + second.size() + 4);
    for (std::string_view line : {first, second}) {
      if (blanks <= kBlanks.size())
        CopyShort(out, kBlanks.substr(0, blanks));
      else
        std::memset(out, ' ', blanks);
      out += blanks;
      CopyShort(out, line);
      out += line.size();
      out[0] = '\r';
      out[1] = '\n';
      out += 2;
    }
  }

  std::string_view Text(int index) const {
    return std::string_view(texts_[index].bytes).substr(0, texts_[index].size);
  }

 private:
  static constexpr std::string_view kBlanks = "                ";
  // Most parts of a line are a few bytes long; fixed-size copies of
  // overlapping words beat a call of memcpy for them.
  static void CopyShort(char* out, std::string_view bytes) {
    const std::size_t n = bytes.size();
    const char* in = bytes.data();
    if (n >= 8 && n <= 16) {
      uint64_t head, tail;
      std::memcpy(&head, in, 8);
      std::memcpy(&tail, in + n - 8, 8);
      std::memcpy(out, &head, 8);
      std::memcpy(out + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
      uint32_t head, tail;
      std::memcpy(&head, in, 4);
      std::memcpy(&tail, in + n - 4, 4);
      std::memcpy(out, &head, 4);
      std::memcpy(out + n - 4, &tail, 4);
    } else if (n < 4) {
      for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
    } else {
      std::memcpy(out, in, n);
    }
  }
  static bool IsBlankOnly(std::string_view text) {
    for (char c : text)
      if (c != ' ') return false;
    return true;
  }
  // Makes room for `length` more bytes in a buffer and returns where they go.
  char* Extend(int BufferIndex, std::size_t length) {
    if (BufferIndex >= 0 && BufferIndex <= kLastIndex) [[likely]] {
      Lines& text = texts_[BufferIndex];
      const std::size_t new_size = text.size + length;
      if (new_size <= text.bytes.size() && new_size <= kTextLimit) [[likely]] {
        char* out = text.bytes.data() + text.size;
        text.size = new_size;
        return out;
      }
    }
    return ExtendSlowly(BufferIndex, length);
  }
  // The same when the buffer must grow, or for a failure.
  char* ExtendSlowly(int BufferIndex, std::size_t length);

  // `bytes` only grows, so that a line is appended with plain copies; the
  // text is its first `size` bytes.
  struct Lines {
    std::string bytes;
    std::size_t size = 0;
  };
  std::array<Lines, kLastIndex + 1> texts_;
};

}  // namespace rdgen
