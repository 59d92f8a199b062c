#include "grammar/splitter.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "grammar/tokenizer.h"

namespace rdgen {
namespace {

using namespace delimiter;

constexpr char kEndMark = static_cast<char>(ByteSource::kEndOfFileMark);

// The bytes that matter in each mode: line ends and the end mark always;
// outside any text the tokenizer's delimiters that end a rule or open a
// text; inside a text the byte that closes it.
constexpr std::array<unsigned char, 256> MakeStops(bool (*stops)(int kind)) {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const int kind = FindChar(static_cast<unsigned char>(c));
    table[c] = kind == kCarriageReturn || kind == kLineFeed ||
               c == ByteSource::kEndOfFileMark || stops(kind);
  }
  return table;
}
constexpr bool StopsARule(int kind) {
  return kind == kSemicolon || kind == kQuote || kind == kApostrophe ||
         kind == kOpenBrace || kind == kCloseBrace;
}
constexpr bool StopsNothingMore(int) { return false; }
constexpr std::array<unsigned char, 256> kRuleStops = MakeStops(StopsARule);
constexpr std::array<unsigned char, 256> kCommentStops =
    MakeStops(StopsNothingMore);

}  // namespace

bool Splitter::Next(GrammarPiece& piece) {
  if (failure_) throw *failure_;
  piece.text.clear();
  if (!SkipBetweenRules()) return false;
  const SourcePos start = Place();
  piece.line = start.line;
  piece.column = start.column;
  std::size_t rules_end = 0;  // the end of the last complete rule
  for (;;) {
    std::string_view window;
    try {
      window = grammar_.Window();
    } catch (RunTimeError& error) {
      if (rules_end == 0) throw;
      failure_ = std::move(error);
      piece.text.resize(rules_end);
      return true;
    }
    if (window.empty()) break;
    std::size_t n = 0;
    bool cut = false;
    bool end = false;
    while (n < window.size()) {
      if (between_rules_) {
        const std::size_t held = piece.text.size() + n;
        if (held >= piece_bytes_) {
          cut = true;
          break;
        }
        n = PassBetweenRules(window, n, piece_bytes_ - held);
        continue;
      }
      // Most bytes change nothing: skip them in bulk.
      n = SkipPlain(window, n);
      if (n == window.size()) break;
      const char c = window[n];
      if (c == kEndMark) {
        end = true;
        break;
      }
      const bool rule_ended =
          Step(c, grammar_.Position() + static_cast<int64_t>(n));
      ++n;
      if (!rule_ended) continue;
      between_rules_ = true;
      rules_end = piece.text.size() + n;
      if (rules_end >= piece_bytes_) {
        cut = true;
        break;
      }
    }
    piece.text.append(window.substr(0, n));
    grammar_.Skip(n);
    if (cut) return true;
    if (end) break;
  }
  return !piece.text.empty();
}

// The first byte at or after `n` that may matter in the current mode.
// Inside an action or a quoted terminal, whose texts are long, the closing
// byte and the line ends are searched with memchr.
std::size_t Splitter::SkipPlain(std::string_view window, std::size_t n) const {
  const char* data = window.data();
  const std::size_t size = window.size();
  if (mode_ == Mode::kAction || mode_ == Mode::kQuoted) {
    std::size_t stop = size;
    for (char c : {mode_ == Mode::kAction ? '}' : '"', '\r', '\n', kEndMark}) {
      const void* found = std::memchr(data + n, c, stop - n);
      if (found)
        stop = static_cast<std::size_t>(static_cast<const char*>(found) - data);
    }
    return stop;
  }
  const unsigned char* stops =
      (mode_ == Mode::kRule ? kRuleStops : kCommentStops).data();
  while (n < size && !stops[static_cast<unsigned char>(data[n])]) ++n;
  return n;
}

// Takes one byte at `position`; true when it ends a rule.
bool Splitter::Step(char c, int64_t position) {
  if (IsLineEnd(c)) {
    place_.NoteLineEnd(c, position);
    if (mode_ == Mode::kComment) mode_ = Mode::kRule;
    return false;
  }
  const int kind = FindChar(static_cast<unsigned char>(c));
  switch (mode_) {
    case Mode::kRule:
      if (kind == kSemicolon) return true;
      if (kind == kQuote) mode_ = Mode::kQuoted;
      if (kind == kApostrophe) mode_ = Mode::kComment;
      // A "}" outside an action block opens one just as "{" does.
      if (kind == kOpenBrace || kind == kCloseBrace) mode_ = Mode::kAction;
      return false;
    case Mode::kQuoted:
      if (kind == kQuote) mode_ = Mode::kRule;
      return false;
    case Mode::kAction:
      if (kind == kCloseBrace) mode_ = Mode::kRule;
      return false;
    case Mode::kComment:
      return false;
  }
  return false;
}

// Skips what stands between rules where the reading stands; false at the
// end of the input.
bool Splitter::SkipBetweenRules() {
  while (between_rules_) {
    const std::string_view window = grammar_.Window();
    if (window.empty()) return false;
    grammar_.Skip(PassBetweenRules(window, 0, window.size()));
  }
  return true;
}

// Passes at most `most` bytes from `n` on that stand between rules: blanks,
// line ends and comments. Returns where it stopped; at a rule's first byte
// (or the end mark, which ends the input also in a comment) the stretch is
// over.
std::size_t Splitter::PassBetweenRules(std::string_view window, std::size_t n,
                                       std::size_t most) {
  const std::size_t stop = std::min(window.size(), n + most);
  for (; n < stop; ++n) {
    const char c = window[n];
    if (c == kEndMark) {
      between_rules_ = false;
      return n;
    }
    if (IsLineEnd(c)) {
      place_.NoteLineEnd(c, grammar_.Position() + static_cast<int64_t>(n));
      mode_ = Mode::kRule;
    } else if (mode_ == Mode::kComment) {
      continue;
    } else if (FindChar(static_cast<unsigned char>(c)) == kApostrophe) {
      mode_ = Mode::kComment;
    } else if (!IsBlank(static_cast<unsigned char>(c))) {
      between_rules_ = false;
      return n;
    }
  }
  return n;
}

}  // namespace rdgen
