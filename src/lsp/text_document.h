// A document as the editor holds it: its text, and the map between the
// protocol's positions (a line and a count of code units, UTF-16 or UTF-8)
// and byte offsets and the 1-based byte columns of the grammar's places.
// Lines end as the tokenizer ends them (CR, LF or CR LF). A line that is
// not valid UTF-8 counts each byte as the one character the report shows
// for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"

namespace rdgen::lsp {

enum class Encoding { kUtf16, kUtf8 };

// A place as the protocol counts it, 0-based.
struct Position {
  int64_t line = 0;
  int64_t character = 0;
  auto operator<=>(const Position&) const = default;
};

struct Range {
  Position start;
  Position end;
};

class TextDocument {
 public:
  TextDocument() = default;
  explicit TextDocument(std::string text) : text_(std::move(text)) {
    IndexLines();
  }

  const std::string& text() const { return text_; }
  int64_t LineCount() const { return static_cast<int64_t>(starts_.size()); }
  // The line without its line end; empty past the last line.
  std::string_view Line(int64_t line) const;

  // The byte offset of `position`; a line past the end gives the end of
  // the text, a character past the line's end gives its end.
  std::size_t Offset(Position position, Encoding encoding) const;
  Position PositionOf(std::size_t offset, Encoding encoding) const;

  // The grammar's 1-based line and byte column and back.
  std::size_t OffsetOf(SourcePos pos) const;
  SourcePos SourcePosOf(std::size_t offset) const;
  Position PositionOf(SourcePos pos, Encoding encoding) const {
    return PositionOf(OffsetOf(pos), encoding);
  }

  // Replaces the text between two positions, or all of it.
  void Replace(Range range, std::string_view text, Encoding encoding);
  void ReplaceAll(std::string text);

 private:
  void IndexLines();
  std::size_t LineEndOffset(int64_t line) const;

  std::string text_;
  std::vector<std::size_t> starts_ = {0};  // each line's first byte
};

}  // namespace rdgen::lsp
