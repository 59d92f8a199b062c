#include "driver/rule_driver.h"

#include "base/function_name.h"
#include "grammar/tokenizer.h"

namespace rdgen {
namespace {

// One header line: the bytes up to CR (with one LF after it), up to a lone
// LF, or up to the end of input.
void ReadHeaderLine(ByteSource& grammar, std::string& line) {
  if (grammar.AtEnd())
    throw RunTimeError{kInputPastEnd,
                       "input past end of file: the grammar holds no rule "
                       "after its \"%token\" header"};
  line.clear();
  for (;;) {
    const int c = grammar.Read();
    if (c == ByteSource::kEnd || c == '\n') return;
    if (c == '\r') {
      if (grammar.Peek() == '\n') grammar.Read();
      return;
    }
    if (line.size() >= kTextLimit)
      CheckTextLength(line.size() + 1, "a header line");
    line.push_back(static_cast<char>(c));
  }
}

void ResetForRule(GrammarReader& s) {
  s.TokenList.Clear();
  s.RuleEnded = false;
  s.InputExhausted = false;
  s.TokenPending = false;
  s.QuoteLikeComment = false;
}

// A rule that the end of input cut short before its ";" is an error; blanks,
// line ends and comments after the last rule are not.
void CheckRuleComplete(const GrammarReader& s) {
  if (s.TokenCount() > 0)
    throw FatalStop{std::string(kMissingSemicolon), s.TokenList.Pos(1)};
  if (s.TokenPending)
    throw FatalStop{std::string(kMissingSemicolon), s.PendingPos};
}

void CheckRuleHead(const GrammarReader& s) {
  if (s.TokenList[2] == "=") return;
  const int culprit = s.TokenCount() >= 2 ? 2 : 1;
  throw FatalStop{std::string(kMissingEquals), s.TokenList.Pos(culprit)};
}

// The words after "%token" on a header line.
void NoteDeclaredTokens(std::string_view line,
                        std::vector<std::string>& declared) {
  if (!line.starts_with("%token ")) return;
  line.remove_prefix(7);
  while (!(line = TrimBlanks(line)).empty()) {
    const std::size_t end = line.find(' ');
    declared.emplace_back(line.substr(0, end));
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  }
}

}  // namespace

void SkipHeader(GrammarReader& s) {
  SkipByteOrderMark(s.Grammar);
  std::string line;
  std::string FirstWord;
  for (int64_t skipped = 0;; ++skipped) {
    const int64_t CharPosition = s.Grammar.Position();
    // The line that ends the skip is read again from its start.
    s.Grammar.KeepFrom(CharPosition);
    ReadHeaderLine(s.Grammar, line);
    const std::string_view LineText = TrimBlanks(line);
    if (!LineText.empty()) FirstWord = LineText.substr(0, LineText.find(' '));
    if (FirstWord != "%token") {
      s.Grammar.SetPosition(CharPosition);
      s.Grammar.KeepFrom(0);
      s.Line = skipped + 1;
      s.LineStart = CharPosition;
      return;
    }
    NoteDeclaredTokens(LineText, s.DeclaredTokens);
  }
}

bool ReadNextRule(GrammarReader& s, std::string& RuleName) {
  ResetForRule(s);
  ReadRule(s);
  if (s.InputExhausted) {
    CheckRuleComplete(s);
    return false;
  }
  CheckRuleHead(s);
  RuleName = FunctionName(s.TokenList[1]);
  return true;
}

}  // namespace rdgen
