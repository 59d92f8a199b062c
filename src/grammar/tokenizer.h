// The rule tokenizer: reads the grammar one rule at a time into the token
// list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "base/diagnostics.h"
#include "grammar/token_store.h"

namespace rdgen {

// The characters that end a name; every other byte is part of one.
inline constexpr std::string_view Delimiters = "\":| ;\r\n\t%()?+*'{}";

// 1-based position of `c` in Delimiters, 0 for an ordinary character.
int FindChar(unsigned char c);

// Where the grammar is being read and the tokens of the rule read last.
struct GrammarReader {
  explicit GrammarReader(ByteSource& grammar) : grammar(grammar) {}

  int TokenCount() const { return TokenList.TokenCount(); }

  ByteSource& grammar;

  // The current line and the position of its first byte, so that a column
  // is a subtraction.
  int64_t line = 1;
  int64_t line_start = 1;
  int64_t after_carriage_return = 0;  // the position after the last CR
  SourcePos PosAt(int64_t position) const {
    return {line, position - line_start + 1};
  }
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
