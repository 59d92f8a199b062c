#include "trial/words.h"

#include <algorithm>

namespace rdgen::trial {
namespace {

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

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
  if (n + 1 < text.size() && text[n] == '.' && IsDigit(text[n + 1])) {
    n += 2;
    while (n < text.size() && IsDigit(text[n])) ++n;
  }
  return n;
}

std::size_t StringLength(std::string_view text) {
  if (text.empty() || text[0] != '"') return 0;
  const std::size_t close = text.find('"', 1);
  return close == std::string_view::npos ? 0 : close + 1;
}

std::size_t TerminalLength(
    std::string_view text,
    const std::set<std::string, std::less<>>& terminals) {
  std::size_t longest = 0;
  // Terminals that are prefixes of `text` sort at or before it, and only
  // those sharing its first character can match.
  for (auto it = terminals.upper_bound(text); it != terminals.begin();) {
    --it;
    if (it->empty() || (*it)[0] != text[0]) break;
    if (text.starts_with(*it) && it->size() > longest) longest = it->size();
  }
  return longest;
}

// Advances `pos` over `bytes` of the sample, counting lines as the grammar
// reader does.
void Advance(std::string_view bytes, SourcePos& pos, char& previous) {
  for (char c : bytes) {
    if (c == '\r' || (c == '\n' && previous != '\r')) {
      ++pos.line;
      pos.column = 1;
    } else if (c != '\n') {
      ++pos.column;
    }
    previous = c;
  }
}

}  // namespace

Word::Kind KindOf(std::string_view text) {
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
    if (e.kind == Element::Kind::kTerminal && e.text.size() > 2)
      terminals.emplace(e.text.substr(1, e.text.size() - 2));
  });
  return terminals;
}

std::vector<Word> ScanWords(
    std::string_view sample,
    const std::set<std::string, std::less<>>& terminals) {
  std::vector<Word> words;
  SourcePos pos;
  char previous = 0;
  while (!sample.empty()) {
    if (IsSeparator(sample[0])) {
      Advance(sample.substr(0, 1), pos, previous);
      sample.remove_prefix(1);
      continue;
    }
    const std::size_t length =
        std::max({TerminalLength(sample, terminals), IdentifierLength(sample),
                  NumberLength(sample), StringLength(sample), std::size_t{1}});
    const std::string_view text = sample.substr(0, length);
    words.push_back({std::string(text), pos, KindOf(text)});
    Advance(text, pos, previous);
    sample.remove_prefix(length);
  }
  return words;
}

std::vector<Word> WordsPerLine(std::string_view sample) {
  std::vector<Word> words;
  int64_t line = 1;
  while (!sample.empty()) {
    const std::size_t end = sample.find_first_of("\r\n");
    const std::string_view text = sample.substr(0, end);
    words.push_back({std::string(text), {line, 1}, KindOf(text)});
    if (end == std::string_view::npos) break;
    const std::size_t skip =
        sample.substr(end).starts_with("\r\n") ? end + 2 : end + 1;
    sample.remove_prefix(skip);
    ++line;
  }
  return words;
}

}  // namespace rdgen::trial
