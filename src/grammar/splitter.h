// The parallel translation's splitter: cuts the grammar into pieces of
// whole rules that readers of their own can tokenize apart, each from the
// place of its first byte. It lives beside the tokenizer because it follows
// the tokenizer's lexical modes without its tokens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/byte_io.h"
#include "base/diagnostics.h"
#include "grammar/line_ends.h"

namespace rdgen {

// A run of whole rules (the last piece: whatever follows the last rule),
// with the place of its first byte.
struct GrammarPiece {
  std::string text;
  int64_t line = 1;
  int64_t column = 1;
};

// Cuts the grammar after a ";" that ends a rule once a piece holds
// `piece_bytes`. It follows the tokenizer's lexical modes: a ";" inside a
// quoted terminal, an action block or a comment ends nothing, and a "}"
// outside an action block opens one. Lines are counted by the one rule of
// line ends. Blanks, line ends and comments between rules belong to no
// rule: a piece starts at a rule's first byte, and one that has grown to
// its size by them ends there, so that no stretch of them, however long,
// is held.
class Splitter {
 public:
  // Splits `grammar` from where it stands, which is at `place` (after the
  // header).
  Splitter(ByteSource& grammar, const LinePlace& place, std::size_t piece_bytes)
      : grammar_(grammar), place_(place), piece_bytes_(piece_bytes) {}

  // The next piece; false at the end of the input. A failure to read the
  // grammar comes after the piece of the complete rules before it.
  bool Next(GrammarPiece& piece);

  // Where the reading stands, for a failure to read further.
  SourcePos Place() const { return place_.PosAt(grammar_.Position()); }

 private:
  enum class Mode { kRule, kQuoted, kAction, kComment };

  std::size_t SkipPlain(std::string_view window, std::size_t n) const;
  bool Step(char c, int64_t position);
  bool SkipBetweenRules();
  std::size_t PassBetweenRules(std::string_view window, std::size_t n,
                               std::size_t most);

  ByteSource& grammar_;
  LinePlace place_;
  Mode mode_ = Mode::kRule;
  // After a rule's ";" (and at the start) up to the next rule's first byte.
  bool between_rules_ = true;
  const std::size_t piece_bytes_;
  std::optional<RunTimeError> failure_;
};

}  // namespace rdgen
