// The token list of the rule being read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/text.h"

namespace rdgen {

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

}  // namespace rdgen
