#include "lsp/spans.h"

#include <algorithm>

#include "base/byte_io.h"
#include "base/text.h"
#include "grammar/tokenizer.h"

namespace rdgen::lsp {
namespace {

constexpr std::string_view kHeaderWord = "%token";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsNameByte(char c) {
  return FindChar(static_cast<unsigned char>(c)) == 0 &&
         static_cast<unsigned char>(c) != ByteSource::kEndOfFileMark;
}

std::size_t LineEnd(std::string_view text, std::size_t from) {
  const std::size_t end = text.find_first_of("\r\n", from);
  return end == std::string_view::npos ? text.size() : end;
}

// The header: the lines from the start whose first word is "%token", a
// blank line keeping the word of the line before it.
std::size_t ScanHeader(std::string_view text, std::size_t at,
                       std::vector<Span>& spans) {
  std::string_view first_word;
  while (at < text.size()) {
    const std::size_t end = LineEnd(text, at);
    const std::string_view line = TrimBlanks(text.substr(at, end - at));
    if (!line.empty()) first_word = line.substr(0, line.find(' '));
    if (first_word != kHeaderWord) return at;
    if (!line.empty()) spans.push_back({Span::Kind::kHeader, at, end});
    at = end;
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
  }
  return at;
}

std::size_t Closing(std::string_view text, std::size_t from, char close) {
  const std::size_t end = text.find(close, from);
  return end == std::string_view::npos ? text.size() : end + 1;
}

}  // namespace

std::vector<Span> ScanSpans(std::string_view text) {
  const std::size_t stop = std::min(text.find('\x1A'), text.size());
  text = text.substr(0, stop);
  std::vector<Span> spans;
  std::size_t at = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  at = ScanHeader(text, at, spans);
  while (at < text.size()) {
    const char c = text[at];
    std::size_t end = at + 1;
    Span::Kind kind = Span::Kind::kPunctuation;
    switch (c) {
      case ' ':
      case '\t':
      case '\r':
      case '\n':
        ++at;
        continue;
      case '"':
        kind = Span::Kind::kTerminal;
        end = Closing(text, at + 1, '"');
        break;
      case '{':
      case '}':
        kind = Span::Kind::kAction;
        end = Closing(text, at + 1, '}');
        break;
      case '\'':
        kind = Span::Kind::kComment;
        end = LineEnd(text, at);
        break;
      default:
        if (IsNameByte(c)) {
          kind = Span::Kind::kName;
          while (end < text.size() && IsNameByte(text[end])) ++end;
        }
    }
    spans.push_back({kind, at, end});
    at = end;
  }
  return spans;
}

const Span* SpanAt(const std::vector<Span>& spans, std::size_t offset) {
  const auto after = std::upper_bound(
      spans.begin(), spans.end(), offset,
      [](std::size_t at, const Span& s) { return at < s.begin; });
  if (after == spans.begin()) return nullptr;
  const Span& span = *(after - 1);
  return offset < span.end ? &span : nullptr;
}

}  // namespace rdgen::lsp
