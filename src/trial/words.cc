/*
 * Cuts a sample into words or lines on demand and tells the line and column of a byte. First and
 * After both go through At, which picks the line or the word cutter, and a step needs only the
 * word before it. The word cutter takes the longer of what the length functions read and what the
 * terminal table matches; the table is filled in its constructor and only read afterwards. PosOf
 * is the one const method that changes state, a remembered place, so two threads must not call it
 * on one scanner at once.
 */
#include "trial/words.h"

#include <algorithm>

#include "base/display_text.h"
#include "grammar/line_ends.h"

namespace rdgen::trial {
namespace {

// ASCII only, whatever the locale: a byte of 0x80 or above is no letter, so an identifier ends
// before it.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == ' ' || c == '\t' || IsLineEnd(c); }

std::size_t IdentifierLength(std::string_view text) {
  if (text.empty() || !IsLetter(text[0])) return 0;
  std::size_t n = 1;
  while (n < text.size() &&
         (IsLetter(text[n]) || IsDigit(text[n]) || text[n] == '_'))
    ++n;
  return n;
}

std::size_t NumberLength(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  if (n == 0) return 0;
  // The point counts only with a digit behind it: "1.5" gives 3, but "1." and "1..2" give 1 and
  // leave the point to the next word.
  if (n + 1 < text.size() && text[n] == '.' && IsDigit(text[n + 1])) {
    n += 2;
    while (n < text.size() && IsDigit(text[n])) ++n;
  }
  return n;
}

// Counts both quotes. A backslash does not escape a quote, the string may run over line ends, and
// without a closing quote the result is 0.
std::size_t StringLength(std::string_view text) {
  if (text.empty() || text[0] != '"') return 0;
  const std::size_t close = text.find('"', 1);
  return close == std::string_view::npos ? 0 : close + 1;
}

// Passes the byte before as well, since the LF of a CR LF does not end a second line. Needs i <
// text.size().
bool EndsLineAt(std::string_view text, std::size_t i) {
  return EndsLine(text[i], i == 0 ? '\0' : text[i - 1]);
}

}  // namespace

Word::Kind KindOf(std::string_view text) {
  // The length functions return 0 for no match, which equals the size of an empty text, hence the
  // test for empty first.
  if (!text.empty() && IdentifierLength(text) == text.size())
    return Word::Kind::kIdentifier;
  if (!text.empty() && NumberLength(text) == text.size())
    return Word::Kind::kNumber;
  if (text.size() >= 2 && StringLength(text) == text.size())
    return Word::Kind::kString;
  return Word::Kind::kOther;
}

std::set<std::string, std::less<>> Terminals(const Model& model) {
  std::set<std::string, std::less<>> terminals;
  model.ForEachElement([&](const Element& e) {
    // A size over 2 means there is something between the quotes, so an empty terminal is left out.
    if (e.kind() == Element::Kind::kTerminal && e.text().size() > 2)
      terminals.emplace(e.text().substr(1, e.text().size() - 2));
  });
  return terminals;
}

// Past this many terminals of one first byte a hash look-up for each of
// their lengths is cheaper than comparing with each in turn.
constexpr std::size_t kFewTerminals = 16;

TerminalTable::TerminalTable(
    const std::set<std::string, std::less<>>& terminals) {
  // The cast keeps bytes from 0x80 up from becoming a negative index where char is signed.
  for (const std::string& t : terminals)
    if (!t.empty())
      by_first_[static_cast<unsigned char>(t[0])].few.push_back(t);
  for (ByFirst& list : by_first_) {
    if (list.few.size() <= kFewTerminals) {
      std::stable_sort(list.few.begin(), list.few.end(),
                       [](const std::string& a, const std::string& b) {
                         return a.size() > b.size();
                       });
      continue;
    }
    for (std::string& t : list.few) {
      // The size has to be read before the move on the next line empties the string.
      list.lengths.push_back(t.size());
      many_.insert(std::move(t));
    }
    // Drops the moved-from strings, so that a first byte has entries in `few` or in `lengths`, not
    // in both.
    list.few.clear();
    std::sort(list.lengths.begin(), list.lengths.end(), std::greater<>());
    // unique removes only neighbours, so it relies on the sort: lengths 2, 3, 3 become 3, 2.
    list.lengths.erase(std::unique(list.lengths.begin(), list.lengths.end()),
                       list.lengths.end());
  }
}

// Both lists run from long to short, so the first hit is the longest: with "<" and "<=" in the
// table, "<=5" gives 2.
std::size_t TerminalTable::LongestAt(std::string_view text) const {
  if (text.empty()) return 0;
  const ByFirst& list = by_first_[static_cast<unsigned char>(text[0])];
  for (const std::string& t : list.few)
    if (text.starts_with(t)) return t.size();
  for (const std::size_t length : list.lengths)
    if (length <= text.size() && many_.contains(text.substr(0, length)))
      return length;
  return 0;
}

bool TerminalTable::Holds(std::string_view text) const {
  if (text.empty()) return false;
  const ByFirst& list = by_first_[static_cast<unsigned char>(text[0])];
  for (const std::string& t : list.few)
    if (t == text) return true;
  return !list.lengths.empty() && many_.contains(text);
}

WordScanner::WordScanner(std::string_view sample,
                         const std::set<std::string, std::less<>>& terminals,
                         Cut cut)
    : sample_(sample),
      terminals_(std::make_shared<const TerminalTable>(terminals)),
      cut_(cut),
      utf8_(IsValidUtf8(sample)) {}

WordScanner::WordScanner(std::string_view sample,
                         const TerminalTable& terminals, Cut cut)
    : sample_(sample),
      // Shared without being owned: the caller keeps the table.
      terminals_(std::shared_ptr<const TerminalTable>(), &terminals),
      cut_(cut),
      utf8_(IsValidUtf8(sample)) {}

Word WordScanner::First() const {
  Word first = At(0, 0);
  // With no word at all, as in a sample of blanks, there is no last word to point after, so the
  // end is put at 0.
  if (first.AtEnd()) first.begin = first.end = 0;
  return first;
}

Word WordScanner::After(const Word& word) const {
  if (word.AtEnd()) return word;
  std::size_t next = word.end;
  // A line stops at its line end or at the end of the sample, so `next` is on a line end here. CR
  // LF is stepped over as 2 bytes, but LF LF as 1, which leaves an empty line as a word of its
  // own. A line end that closes the sample starts no further line.
  if (cut_ == Cut::kLines && next < sample_.size())
    next += next + 1 < sample_.size() && !EndsLineAt(sample_, next + 1) &&
                    IsLineEnd(sample_[next + 1])
                ? 2
                : 1;
  Word after = At(next, word.index + 1);
  // Moves the end back over any separators skipped on the way to it.
  if (after.AtEnd()) after.begin = after.end = word.end;
  return after;
}

Word WordScanner::At(std::size_t offset, std::size_t index) const {
  return cut_ == Cut::kLines ? LineAt(offset, index) : WordAt(offset, index);
}

Word WordScanner::LineAt(std::size_t offset, std::size_t index) const {
  Word word;
  word.index = index;
  word.begin = word.end = offset;
  // The kind is still kEnd here. An empty line before the end of the sample gets past this and
  // becomes a word of kind kOther.
  if (offset >= sample_.size()) return word;
  word.end = static_cast<std::size_t>(
      std::find_if(sample_.begin() + static_cast<std::ptrdiff_t>(offset),
                   sample_.end(), [](char c) { return IsLineEnd(c); }) -
      sample_.begin());
  const std::string_view text = Text(word);
  word.kind = KindOf(text);
  word.terminal = terminals_->Holds(text);
  return word;
}

std::size_t WordScanner::CharacterLength(std::size_t offset) const {
  const auto lead = static_cast<unsigned char>(sample_[offset]);
  // In valid UTF-8 the lead byte alone gives the length, so no further byte is checked: 0xC3 gives
  // 2. `offset` must be where a character begins.
  if (!utf8_ || lead < 0xC0) return 1;
  return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

Word WordScanner::WordAt(std::size_t offset, std::size_t index) const {
  while (offset < sample_.size() && IsSeparator(sample_[offset])) ++offset;
  Word word;
  word.index = index;
  word.begin = word.end = offset;
  if (offset >= sample_.size()) return word;
  const std::string_view rest(sample_.data() + offset, sample_.size() - offset);
  // At most one of the identifier, the number and the string can start
  // here, by the first byte; the longest of it, a terminal and one
  // character is the word, and which reading gave it decides its kind, as
  // the same text read alone would.
  std::size_t length = 0;
  Word::Kind kind = Word::Kind::kOther;
  const char first = rest[0];
  if (IsLetter(first)) {
    length = IdentifierLength(rest);
    kind = Word::Kind::kIdentifier;
  } else if (IsDigit(first)) {
    length = NumberLength(rest);
    kind = Word::Kind::kNumber;
  } else if (first == '"' && (length = StringLength(rest)) != 0) {
    kind = Word::Kind::kString;
  } else {
    // A quote that is never closed also lands here and is a word of one byte. The length is thus
    // at least 1, so After moves forward.
    length = CharacterLength(offset);
  }
  const std::size_t terminal = terminals_->LongestAt(rest);
  // On a tie the kind stays: with the terminal "if", the text "if" is an identifier with
  // `terminal` set, while "iffy" is a plain identifier of length 4.
  if (terminal > length) {
    length = terminal;
    kind = Word::Kind::kOther;
  }
  word.end = offset + length;
  word.terminal = terminal == length;
  word.kind = kind;
  return word;
}

SourcePos WordScanner::PosOf(std::size_t offset, bool characters) const {
  offset = std::min(offset, sample_.size());
  if (offset < known_offset_) {
    std::int64_t ends = 0;
    for (std::size_t i = offset; i < known_offset_; ++i)
      ends += EndsLineAt(sample_, i);
    std::size_t start = offset;
    while (start > 0 && !IsLineEnd(sample_[start - 1])) --start;
    known_pos_ = {known_pos_.line - ends, 1};
    known_characters_ = 1;
    known_offset_ = start;
  }
  for (; known_offset_ < offset; ++known_offset_) {
    const auto byte = static_cast<unsigned char>(sample_[known_offset_]);
    if (EndsLineAt(sample_, known_offset_)) {
      ++known_pos_.line;
      known_pos_.column = 1;
      known_characters_ = 1;
    } else if (!IsLineEnd(static_cast<char>(byte))) {
      ++known_pos_.column;
      // Continuation bytes of UTF-8 add a column but no character, so a two-byte character adds 2
      // to one count and 1 to the other. The LF of a CR LF adds to neither.
      known_characters_ += !utf8_ || (byte & 0xC0) != 0x80;
    }
  }
  if (characters) return {known_pos_.line, known_characters_};
  return known_pos_;
}

std::string ShownWord(std::string_view text) {
  constexpr std::size_t kLimit = 40;
  // Most words are short and printable ASCII, which shows as it is.
  if (text.size() <= kLimit &&
      std::all_of(text.begin(), text.end(),
                  [](char c) { return c >= ' ' && c <= '~'; }))
    return std::string(text);
  // Enough bytes for more than kLimit characters, cut where a character
  // begins.
  std::size_t cut = std::min(text.size(), 4 * kLimit + 4);
  // Starting from 164 bytes, at most 3 are given up in valid UTF-8, and the 161 left still hold
  // more than 40 characters of up to 4 bytes.
  while (cut < text.size() && cut > 0 &&
         (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
    --cut;
  return Shown(text.substr(0, cut), kLimit);
}

// The texts are copies, so they may outlive the sample. The end of the input is not among them.
std::vector<std::string> WordTexts(const WordScanner& scanner) {
  std::vector<std::string> texts;
  scanner.ForEach([&](const Word& w) { texts.emplace_back(scanner.Text(w)); });
  return texts;
}

}  // namespace rdgen::trial
