// The one rule of line ends, for everything that numbers the lines of a
// grammar or a sample: CR, LF and CR LF each end one line. Readers meet it
// in four shapes, each here: counting bytes at known positions (the
// tokenizer, the splitter), stepping over a text byte by byte (the place
// after a token, a sample's words), reading line by line from a source
// (the header, a report's lines), and a text's lines by their offsets (the
// language server's documents, the rewrites of the search).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "base/diagnostics.h"

namespace rdgen {

// The bytes that end a line, and with them the end mark, which ends the
// input and so the last line: where a scan for the end of a line stops.
inline constexpr std::string_view kLineEndOrEndMark = "\r\n\x1A";
static_assert(kLineEndOrEndMark[2] == ByteSource::kEndOfFileMark);

constexpr bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

// True when the byte `c`, read after `previous` (any other byte at the
// start of a text), ends a line: a CR, or an LF that does not complete a
// CR LF.
constexpr bool EndsLine(char c, char previous) {
  return c == '\r' || (c == '\n' && previous != '\r');
}

// Where a reader that knows the positions of its bytes stands: the line and
// the position of its first byte, so that a column is a subtraction.
struct LinePlace {
  int64_t line = 1;
  int64_t line_start = 1;
  int64_t after_carriage_return = 0;  // the position after the last CR

  // Counts the line-end byte `c` read at the 1-based `position`.
  void NoteLineEnd(char c, int64_t position) {
    line_start = position + 1;
    if (c == '\n' && position == after_carriage_return) return;
    ++line;
    if (c == '\r') after_carriage_return = position + 1;
  }
  SourcePos PosAt(int64_t position) const {
    return {line, position - line_start + 1};
  }
};

// Moves `pos` over `bytes`: a column for each byte that is no line end, a
// line for each line end. `previous` carries the last byte from one call to
// the next, so that a CR LF split between two calls is one line end.
constexpr void StepOver(std::string_view bytes, SourcePos& pos,
                        char& previous) {
  for (const char c : bytes) {
    if (EndsLine(c, previous)) {
      ++pos.line;
      pos.column = 1;
    } else if (!IsLineEnd(c)) {
      ++pos.column;
    }
    previous = c;
  }
}

// After the line-end byte `c` has been read from `source`: takes the LF
// that completes a CR LF, so that the next byte read starts the next line.
inline void FinishLineEnd(ByteSource& source, int c) {
  if (c == '\r' && source.Peek() == '\n') source.Read();
}

// The offset of the first byte of each line of `text`, the first line
// starting at `first`: the LF of a CR LF belongs to the line the CR ended.
inline std::vector<std::size_t> LineStarts(std::string_view text,
                                           std::size_t first = 0) {
  std::vector<std::size_t> starts = {first};
  char previous = 0;
  for (std::size_t i = first; i < text.size(); ++i) {
    if (EndsLine(text[i], previous)) {
      const bool pair =
          text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
      starts.push_back(i + (pair ? 2 : 1));
    }
    previous = text[i];
  }
  return starts;
}

// The bytes of the line end that ends just before `line_start`, the start
// of a line after the first: two for a CR LF, else one.
constexpr std::size_t LineEndBytesBefore(std::string_view text,
                                         std::size_t line_start) {
  return line_start >= 2 && text[line_start - 1] == '\n' &&
                 text[line_start - 2] == '\r'
             ? 2
             : 1;
}

}  // namespace rdgen
