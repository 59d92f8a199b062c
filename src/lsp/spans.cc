/*
 * Splits grammar text into spans: header lines, quoted terminals, braced actions, comments, names
 * and single punctuation bytes. ScanSpans steps over a byte order mark, lets ScanHeader take the
 * header, then calls SpanFrom at each byte that is no separator. The spans come out in order and
 * without overlap, which the binary search in SpanAt relies on. RuleEndFrom walks with the same
 * SpanFrom, so that a ';' inside quotes, an action or a comment ends no rule.
 */
#include "lsp/spans.h"

#include <algorithm>

#include "base/byte_io.h"
#include "base/text.h"
#include "grammar/header_line.h"
#include "grammar/line_ends.h"
#include "grammar/tokenizer.h"

namespace rdgen::lsp {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsNameByte(char c) {
  return FindChar(static_cast<unsigned char>(c)) == 0 &&
         static_cast<unsigned char>(c) != ByteSource::kEndOfFileMark;
}

// A byte between spans: a blank or a line end.
bool Separates(char c) { return c == ' ' || c == '\t' || IsLineEnd(c); }

std::size_t LineEnd(std::string_view text, std::size_t from) {
  const std::size_t end = text.find_first_of(kLineEndOrEndMark, from);
  return end == std::string_view::npos ? text.size() : end;
}

// The "%token" header, as the rule reader skips it.
std::size_t ScanHeader(std::string_view text, std::size_t at,
                       std::vector<Span>& spans) {
  std::string first_word;
  while (at < text.size()) {
    const std::size_t end = LineEnd(text, at);
    const std::string_view line = TrimBlanks(text.substr(at, end - at));
    if (!InHeader(line, first_word)) return at;
    if (!line.empty()) spans.push_back({Span::Kind::kHeader, at, end});
    at = end;
    if (at < text.size()) ++at;
    // A second line-end byte that ends no line of its own belongs to the one before, so both are
    // stepped over together.
    if (at < text.size() && IsLineEnd(text[at]) &&
        !EndsLine(text[at], text[at - 1]))
      ++at;
  }
  return at;
}

// After the closing byte, or at the end mark or the end of the text.
std::size_t Closing(std::string_view text, std::size_t from, char close) {
  const char stops[] = {close, static_cast<char>(ByteSource::kEndOfFileMark)};
  // The end mark stops an unclosed span but stays outside it, whereas the closing byte is
  // included: for "ab" in quotes at offset 0 the result is 4.
  const std::size_t end = text.find_first_of(std::string_view(stops, 2), from);
  if (end == std::string_view::npos) return text.size();
  return text[end] == close ? end + 1 : end;
}

}  // namespace

Span SpanFrom(std::string_view text, std::size_t at) {
  // The empty span tells RuleEndFrom to stop; any other span holds at least one byte, so the scans
  // advance.
  if (at >= text.size() ||
      static_cast<unsigned char>(text[at]) == ByteSource::kEndOfFileMark)
    return {Span::Kind::kPunctuation, at, at};
  const char c = text[at];
  switch (c) {
    case '"':
      return {Span::Kind::kTerminal, at, Closing(text, at + 1, '"')};
    case '{':
    case '}':
      return {Span::Kind::kAction, at, Closing(text, at + 1, '}')};
    case '\'':
      return {Span::Kind::kComment, at, LineEnd(text, at)};
    default:
      if (!IsNameByte(c)) return {Span::Kind::kPunctuation, at, at + 1};
      std::size_t end = at + 1;
      while (end < text.size() && IsNameByte(text[end])) ++end;
      return {Span::Kind::kName, at, end};
  }
}

std::vector<Span> ScanSpans(std::string_view text) {
  // Without an end mark find returns npos, the largest value, and min picks the size.
  const std::size_t stop = std::min(text.find('\x1A'), text.size());
  text = text.substr(0, stop);
  std::vector<Span> spans;
  std::size_t at = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  at = ScanHeader(text, at, spans);
  while (at < text.size()) {
    if (Separates(text[at])) {
      ++at;
      continue;
    }
    const Span span = SpanFrom(text, at);
    spans.push_back(span);
    at = span.end;
  }
  return spans;
}

std::size_t RuleEndFrom(std::string_view text, std::size_t begin) {
  for (std::size_t at = begin; at < text.size();) {
    if (Separates(text[at])) {
      ++at;
      continue;
    }
    const Span span = SpanFrom(text, at);
    if (span.end == span.begin) break;  // the end mark
    if (span.kind == Span::Kind::kPunctuation && text[at] == ';')
      return span.end;
    at = span.end;
  }
  return text.size();
}

const Span* SpanAt(const std::vector<Span>& spans, std::size_t offset) {
  // Finds the first span that begins after the offset; the one before it is the only candidate.
  // With spans [0,4) and [5,8), offset 6 gives the second, while offset 4 lies in the gap and
  // gives null.
  const auto after = std::upper_bound(
      spans.begin(), spans.end(), offset,
      [](std::size_t at, const Span& s) { return at < s.begin; });
  if (after == spans.begin()) return nullptr;
  const Span& span = *(after - 1);
  return offset < span.end ? &span : nullptr;
}

}  // namespace rdgen::lsp
