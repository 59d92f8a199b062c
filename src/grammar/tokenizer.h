// The rule tokenizer: reads the grammar one rule at a time into the token
// list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "base/diagnostics.h"
#include "grammar/line_ends.h"
#include "grammar/token_store.h"

namespace rdgen {

// The characters that end a name; every other byte is part of one.
inline constexpr std::string_view Delimiters = "\":| ;\r\n\t%()?+*'{}";

// Positions in Delimiters: what each byte is to the tokenizer, and to every
// reader that follows its lexical modes without its tokens (the parallel
// splitter). ORDER: Delimiters.
namespace delimiter {
enum : int {
  kOrdinary = 0,
  kQuote = 1,
  kColon = 2,
  kBar = 3,
  kBlank = 4,
  kSemicolon = 5,
  kCarriageReturn = 6,
  kLineFeed = 7,
  kTab = 8,
  kPercent = 9,
  kOpenParen = 10,
  kCloseParen = 11,
  kQuestion = 12,
  kPlus = 13,
  kStar = 14,
  kApostrophe = 15,
  kOpenBrace = 16,
  kCloseBrace = 17,
};
static_assert(Delimiters.size() == kCloseBrace &&
              Delimiters[kQuote - 1] == '"' &&
              Delimiters[kSemicolon - 1] == ';' &&
              Delimiters[kApostrophe - 1] == '\'' &&
              Delimiters[kCloseBrace - 1] == '}');

constexpr std::array<unsigned char, 256> MakeTable() {
  std::array<unsigned char, 256> table{};
  for (std::size_t i = 0; i < Delimiters.size(); ++i)
    table[static_cast<unsigned char>(Delimiters[i])] =
        static_cast<unsigned char>(i + 1);
  return table;
}
inline constexpr std::array<unsigned char, 256> kTable = MakeTable();
}  // namespace delimiter

// 1-based position of `c` in Delimiters, 0 for an ordinary character.
constexpr int FindChar(unsigned char c) { return delimiter::kTable[c]; }

// A byte that stands between tokens without being one.
constexpr bool IsBlank(unsigned char c) {
  const int kind = FindChar(c);
  return kind == delimiter::kBlank || kind == delimiter::kTab ||
         kind == delimiter::kCarriageReturn || kind == delimiter::kLineFeed;
}

// Where the grammar is being read and the tokens of the rule read last.
struct GrammarReader {
  explicit GrammarReader(ByteSource& grammar) : grammar(grammar) {}

  int TokenCount() const { return TokenList.TokenCount(); }

  ByteSource& grammar;

  // The current line and the position of its first byte.
  LinePlace place;
  SourcePos PosAt(int64_t position) const { return place.PosAt(position); }
  SourcePos ReadPos() const { return PosAt(grammar.Position()); }

  // The words after "%token" in the header lines, in order.
  std::vector<std::string> declared_tokens;

  TokenStore TokenList;
  bool RuleEnded = false;
  // Set when a rule's reading ran into the end of the input.
  bool input_exhausted = false;
  // True when the rule's reading ran into the end of input with a name or
  // quoted terminal unfinished; its start is then in pending_pos.
  bool token_pending = false;
  SourcePos pending_pos;
  // The unfinished token is a quoted terminal: its quote was never closed.
  bool pending_is_quote = false;
  // Set when a comment inside the rule starts with what looks like a quoted
  // terminal in apostrophes ('+'); its place is then in quote_like_comment_pos.
  bool quote_like_comment = false;
  SourcePos quote_like_comment_pos;
};

// Fills the token list with the tokens of the next rule, up to and including
// its ";". Sets RuleEnded; sets input_exhausted when the reading ran into the
// end of input instead.
void ReadRule(GrammarReader& reader);

}  // namespace rdgen
