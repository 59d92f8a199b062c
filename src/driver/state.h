// The shared state of one translation run. Everything a run needs lives in
// one RunState, so that any number of translations can run in one process.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "driver/byte_io.h"
#include "driver/diagnostics.h"

namespace rdgen {

// Every text of the tool holds at most this many bytes.
inline constexpr std::size_t kTextLimit = 32750;

// Throws the run-time error "string too long" when a text would grow beyond
// kTextLimit.
void CheckTextLength(std::size_t length, std::string_view what);

// `text` without the blanks (code 32, never TAB) at its ends.
std::string_view TrimBlanks(std::string_view text);

// The current rule's tokens at indices 1 to TokenCount(); every other index
// up to kLastIndex reads as the empty text. The tokens share one arena, so
// clearing is constant time whatever the previous rule held.
class TokenStore {
 public:
  static constexpr int kLastIndex = 2000;

  void Clear();
  int TokenCount() const { return static_cast<int>(ends_.size()) - 1; }

  // Appends a token at index TokenCount() + 1.
  void Store(std::string_view text, SourcePos pos) {
    CheckIndex(TokenCount() + 1);
    arena_.append(text);
    ends_.push_back(static_cast<uint32_t>(arena_.size()));
    positions_.push_back(pos);
  }

  // A token built in place, byte by byte: OpenToken() starts it after the
  // stored tokens, AppendToToken() grows it, CommitToken() stores it as the
  // next token, DropToken() forgets it. No other token is stored while one
  // is open.
  void OpenToken() { open_start_ = arena_.size(); }
  void AppendToToken(char c) {
    if (OpenSize() >= kTextLimit) CheckTextLength(OpenSize() + 1, "a token");
    arena_.push_back(c);
  }
  void AppendToToken(std::string_view bytes) {
    CheckTextLength(OpenSize() + bytes.size(), "a token");
    arena_.append(bytes);
  }
  std::string_view OpenText() const {
    return std::string_view(arena_).substr(open_start_);
  }
  void CommitToken(SourcePos pos) {
    CheckIndex(TokenCount() + 1);
    ends_.push_back(static_cast<uint32_t>(arena_.size()));
    positions_.push_back(pos);
  }
  void DropToken() { arena_.resize(open_start_); }

  // The token at `index`; an index outside 0 to kLastIndex is a run-time
  // error, as in an array of that size.
  std::string_view operator[](int index) const {
    CheckIndex(index);
    if (index == 0 || index > TokenCount()) return {};
    const uint32_t begin = ends_[index - 1];
    return std::string_view(arena_).substr(begin, ends_[index] - begin);
  }
  SourcePos Pos(int index) const;

 private:
  static void CheckIndex(int index) {
    if (index < 0 || index > kLastIndex) [[unlikely]]
      ThrowIndexError();
  }
  [[noreturn]] static void ThrowIndexError();

  std::size_t OpenSize() const { return arena_.size() - open_start_; }

  std::string arena_;
  std::size_t open_start_ = 0;
  // ends_[i]: end in arena_ of token i; ends_[0] is 0, the empty token 0.
  std::vector<uint32_t> ends_ = {0};
  std::vector<SourcePos> positions_;
};

// One text per FUNCTION of the current rule: index 1 is the rule's own,
// 2 upwards its groups', 0 is never used.
class FunctionBuffers {
 public:
  static constexpr int kLastIndex = 200;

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

  // A rule that needs a buffer beyond kLastIndex.
  [[noreturn]] static void ThrowTooManyFunctions();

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

struct RunState {
  RunState(ByteSource& grammar, Sink& output, bool back_track_mode)
      : Grammar(grammar), Output(output), BackTrackMode(back_track_mode) {}

  int TokenCount() const { return TokenList.TokenCount(); }
  template <typename... Parts>
  void Emit(int BufferIndex, int indent, const Parts&... parts) {
    OutputBuffers.Emit(BufferIndex, indent, parts...);
  }

  ByteSource& Grammar;
  Sink& Output;
  const bool BackTrackMode;

  // Where the grammar is being read, for diagnostics: the current line and
  // the position of its first byte, so that a column is a subtraction.
  int32_t Line = 1;
  int64_t LineStart = 1;
  int64_t AfterCarriageReturn = 0;  // the position after the last CR
  SourcePos PosAt(int64_t position) const {
    return {Line, static_cast<int32_t>(position - LineStart + 1)};
  }
  SourcePos ReadPos() const { return PosAt(Grammar.Position()); }

  TokenStore TokenList;
  int TokenCursor = 0;
  bool RuleEnded = false;
  // Set when a rule's reading ran into the end of the input.
  bool InputExhausted = false;
  // True when the rule's reading ran into the end of input with a name or
  // quoted terminal unfinished; its start is then in PendingPos.
  bool TokenPending = false;
  SourcePos PendingPos;

  FunctionBuffers OutputBuffers;
  int BufferCount = 1;
  int IndentLevel = 0;
  std::string RuleName;
};

}  // namespace rdgen
