// The shared state of one translation run. Everything a run needs lives in
// one RunState, so that any number of translations can run in one process.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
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
  int TokenCount() const { return static_cast<int>(ends_.size()); }

  // Appends a token at index TokenCount() + 1.
  void Store(std::string_view text, SourcePos pos);

  // The token at `index`; an index outside 0 to kLastIndex is a run-time
  // error, as in an array of that size.
  std::string_view operator[](int index) const;
  SourcePos Pos(int index) const;

 private:
  static void CheckIndex(int index);

  std::string arena_;
  std::vector<uint32_t> ends_;  // ends_[i]: end in arena_ of token i + 1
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
  // A line that is empty or blanks only is never added.
  void Emit(int BufferIndex, int indent,
            std::initializer_list<std::string_view> parts);

  std::string_view Text(int index) const { return texts_[index]; }

 private:
  std::array<std::string, kLastIndex + 1> texts_;
};

struct RunState {
  RunState(ByteSource& grammar, Sink& output, bool back_track_mode)
      : Grammar(grammar), Output(output), BackTrackMode(back_track_mode) {}

  int TokenCount() const { return TokenList.TokenCount(); }
  void Emit(int BufferIndex, int indent,
            std::initializer_list<std::string_view> parts) {
    OutputBuffers.Emit(BufferIndex, indent, parts);
  }

  ByteSource& Grammar;
  Sink& Output;
  const bool BackTrackMode;

  // Where the next byte of the grammar stands, for diagnostics.
  SourcePos ReadPos;
  bool AfterCarriageReturn = false;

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

  // Scratch text of the tokenizer, kept here so that its capacity is reused.
  std::string TokenText;
};

}  // namespace rdgen
