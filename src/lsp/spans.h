// The grammar text cut as the tokenizer cuts it, with what the tokenizer
// drops kept: the "%token" header lines and the comments. Colouring,
// folding and the ranges of the server's answers read these spans; the
// meaning of a name (a rule or a host FUNCTION) comes from the model.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace rdgen::lsp {

struct Span {
  enum class Kind {
    kHeader,       // a "%token" line
    kComment,      // from "'" to the line end
    kName,         // a rule or host name, or the "=" of a rule
    kTerminal,     // a quoted terminal, quotes included
    kAction,       // "{" to "}", braces included
    kPunctuation,  // | ; ( ) ? + * % :
  };
  Kind kind;
  std::size_t begin;
  std::size_t end;
};

// In text order. An unclosed terminal or action runs to the end.
std::vector<Span> ScanSpans(std::string_view text);
// The span that starts at `at` outside the header and outside a comment,
// as ScanSpans cuts it, without cutting the text before it; empty at the
// end mark (0x1A), which ends the grammar.
Span SpanFrom(std::string_view text, std::size_t at);

// Where the rule whose name starts at `begin` ends: after its ";", or at
// the end of the text.
std::size_t RuleEndFrom(std::string_view text, std::size_t begin);

// The span that holds the byte at `offset`, or null.
const Span* SpanAt(const std::vector<Span>& spans, std::size_t offset);

}  // namespace rdgen::lsp
