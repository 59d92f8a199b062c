/*
 * Converts between three ways of naming a place in a document's text: a byte offset, the client's
 * Position (line from 0, column in code units of the agreed encoding) and a SourcePos (line and
 * byte column from 1). The conversions rest on starts_, the offset at which each line begins, so
 * both ways of replacing text rebuild it before they return. Whether bytes are read as UTF-8 is
 * decided line by line, so one bad byte changes the counting on its own line only.
 */
#include "lsp/text_document.h"

#include <algorithm>

#include "base/display_text.h"
#include "grammar/line_ends.h"

namespace rdgen::lsp {
namespace {

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  // Callers ask only at the first byte of a sequence in a valid line, so a continuation byte (0x80
  // to 0xBF) never gets here.
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return 2;
}

// The code units that one character takes: a character of four UTF-8
// bytes is two UTF-16 units. A byte of a line that is not UTF-8 stands for
// a code-page-437 character, one UTF-16 unit, two or three UTF-8 bytes
// (the bytes below 0x80 stand for themselves).
int64_t UnitsOf(std::size_t bytes, bool valid, unsigned char lead,
                Encoding encoding) {
  if (!valid) {
    if (encoding == Encoding::kUtf16 || lead < 0x80) return 1;
    return static_cast<int64_t>(
        Display(std::string_view(reinterpret_cast<const char*>(&lead), 1))
            .text.size());
  }
  if (encoding == Encoding::kUtf8) return static_cast<int64_t>(bytes);
  return bytes == 4 ? 2 : 1;
}

}  // namespace

void TextDocument::IndexLines() { starts_ = LineStarts(text_); }

std::size_t TextDocument::LineEndOffset(int64_t line) const {
  if (line + 1 >= LineCount()) return text_.size();
  // The next line's start less the bytes of the line end: with a start of 4 and a two-byte line
  // end, this line's text ends at 2.
  return starts_[line + 1] - LineEndBytesBefore(text_, starts_[line + 1]);
}

std::string_view TextDocument::Line(int64_t line) const {
  if (line < 0 || line >= LineCount()) return {};
  return std::string_view(text_).substr(starts_[line],
                                        LineEndOffset(line) - starts_[line]);
}

std::size_t TextDocument::Offset(Position position, Encoding encoding) const {
  if (position.line < 0) return 0;
  if (position.line >= LineCount()) return text_.size();
  const std::string_view line = Line(position.line);
  const bool valid = IsValidUtf8(line);
  std::size_t at = 0;
  int64_t units = 0;
  // A column past the line's end stops before its line end. One inside a surrogate pair moves past
  // the character: column 1 on a four-byte character gives byte 4.
  while (at < line.size() && units < position.character) {
    const auto lead = static_cast<unsigned char>(line[at]);
    const std::size_t bytes =
        valid ? std::min(SequenceLength(lead), line.size() - at) : 1;
    units += UnitsOf(bytes, valid, lead, encoding);
    at += bytes;
  }
  return starts_[position.line] + at;
}

Position TextDocument::PositionOf(std::size_t offset, Encoding encoding) const {
  offset = std::min(offset, text_.size());
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
  const int64_t line = (after - starts_.begin()) - 1;
  const std::string_view text = Line(line);
  // An offset within the line end counts as the end of the line's text.
  const std::size_t column = std::min(offset - starts_[line], text.size());
  const bool valid = IsValidUtf8(text);
  int64_t units = 0;
  for (std::size_t at = 0; at < column;) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t bytes =
        valid ? std::min(SequenceLength(lead), text.size() - at) : 1;
    units += UnitsOf(bytes, valid, lead, encoding);
    at += bytes;
  }
  return {line, units};
}

std::size_t TextDocument::OffsetOf(SourcePos pos) const {
  if (pos.line < 1) return 0;
  if (pos.line > LineCount()) return text_.size();
  const std::size_t start = starts_[pos.line - 1];
  const std::size_t column = pos.column < 1 ? 0 : pos.column - 1;
  return std::min(start + column, text_.size());
}

SourcePos TextDocument::SourcePosOf(std::size_t offset) const {
  offset = std::min(offset, text_.size());
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
  const int64_t line = (after - starts_.begin()) - 1;
  return {line + 1, static_cast<int64_t>(offset - starts_[line]) + 1};
}

void TextDocument::Replace(Range range, std::string_view text,
                           Encoding encoding) {
  // Both ends are resolved before the edit, while starts_ still matches the text; a reversed range
  // is put in order.
  std::size_t from = Offset(range.start, encoding);
  std::size_t to = Offset(range.end, encoding);
  if (to < from) std::swap(from, to);
  text_.replace(from, to - from, text);
  IndexLines();
}

void TextDocument::ReplaceAll(std::string text) {
  text_ = std::move(text);
  IndexLines();
}

}  // namespace rdgen::lsp
