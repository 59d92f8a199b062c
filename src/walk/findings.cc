/*
 * Turns what the walk reports into SyntaxFinding records and judges whether an action's text looks
 * like grammar. Add fills a finding from a token's number; ApostropheComment fills one itself, as
 * it is handed a place and no token number. Both name the FUNCTION from rule_name_, so BeginRule
 * has to come first, and both take their text views from the pool.
 */
#include "walk/findings.h"

#include <array>

#include "grammar/line_ends.h"

namespace rdgen {
namespace {

// The place right after a token, where a missing ";" belongs.
SourcePos EndOf(std::string_view token, SourcePos start) {
  SourcePos end = start;
  char previous = 0;
  StepOver(token, end, previous);
  return end;
}

// The bytes that end a name in an action's text, for ReadsAsGrammar.
constexpr std::array<bool, 256> kEndsName = [] {
  std::array<bool, 256> ends{};
  // Bytes not listed count as part of a name, digits, "%" and those above 127 among them; the cast
  // keeps the last from giving a negative index.
  for (const char c : std::string_view(" \t\r\n\"|()*+?,;=:<>&-/\\^'"))
    ends[static_cast<unsigned char>(c)] = true;
  return ends;
}();

bool IsNameByte(char c) { return !kEndsName[static_cast<unsigned char>(c)]; }

}  // namespace

bool ReadsAsGrammar(std::string_view action) {
  // Two earlier words are enough: a "," b gives kName, kQuoted, kName and reads as grammar, while
  // PRINT "a"; b does not, as the ";" comes between as kOther.
  enum class Word { kNone, kName, kQuoted, kOther };
  Word before_last = Word::kNone, last = Word::kNone;
  bool first = true;
  for (std::size_t i = 0; i < action.size();) {
    const char c = action[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    Word word = Word::kOther;
    if (c == '|') return true;
    if (c == '"') {
      const std::size_t close = action.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      if (first) return true;
      word = Word::kQuoted;
      i = close + 1;
    } else if (IsNameByte(c)) {
      while (i < action.size() && IsNameByte(action[i])) ++i;
      word = Word::kName;
    } else {
      ++i;
    }
    if (word == Word::kName && last == Word::kQuoted &&
        before_last == Word::kName)
      return true;
    // A name and "=" first is a BASIC assignment.
    if (word == Word::kOther && action[i - 1] == '=' && last == Word::kName &&
        before_last == Word::kNone)
      return false;
    before_last = last;
    last = word;
    first = false;
  }
  return false;
}

void FindingRecorder::ApostropheComment(SourcePos apostrophe) {
  SyntaxFinding finding;
  finding.kind = SyntaxFinding::Kind::kApostropheComment;
  finding.pos = apostrophe;
  finding.text = texts_.Intern("'").view();
  finding.function_name = std::string(rule_name_);
  finding.symbol = texts_.Intern(TokenList[1]).view();
  findings_.push_back(std::move(finding));
}

SyntaxFinding& FindingRecorder::Add(SyntaxFinding::Kind kind, int token,
                                    int function) {
  SyntaxFinding finding;
  finding.kind = kind;
  finding.pos = TokenList.Pos(token);
  finding.text = texts_.Intern(TokenList[token]).view();
  finding.function_name = std::string(rule_name_);
  if (function != 1) finding.function_name += std::to_string(function);
  finding.symbol = texts_.Intern(TokenList[1]).view();
  finding.in_group = function != 1;
  findings_.push_back(std::move(finding));
  // The reference holds only until the next finding is added, as the vector may then move.
  return findings_.back();
}

// A "=" inside a body is usually the head of the next rule after a missing
// ";": then the ";" belongs after the token before that head.
void FindingRecorder::AddStrayEquals(int equals, int function) {
  SyntaxFinding& finding =
      Add(SyntaxFinding::Kind::kStrayEquals, equals, function);
  // In a = b c = d the stray "=" is token 5: the text becomes c, token 4, and the ";" goes after
  // b, token 3. In a = b = c it is token 4, so 2 > 2 fails and the text stays "=".
  if (equals - 2 > 2) {
    finding.text = texts_.Intern(TokenList[equals - 1]).view();
    finding.has_semicolon_place = true;
    finding.semicolon_place =
        EndOf(TokenList[equals - 2], TokenList.Pos(equals - 2));
  }
}

}  // namespace rdgen
