#include "driver/rule_reader.h"

#include <algorithm>

#include "base/display_text.h"
#include "base/function_name.h"
#include "grammar/line_ends.h"
#include "grammar/tokenizer.h"

namespace rdgen {
namespace {

// One header line: the bytes up to a line end, or up to the end of input.
void ReadHeaderLine(ByteSource& grammar, std::string& line) {
  if (grammar.AtEnd())
    throw RunTimeError{kInputPastEnd,
                       "input past end of file: the grammar holds no rule "
                       "after its \"%token\" header"};
  line.clear();
  for (;;) {
    const int c = grammar.Read();
    if (c == ByteSource::kEnd) return;
    if (IsLineEnd(c)) return FinishLineEnd(grammar, c);
    if (line.size() >= kTextLimit)
      CheckTextLength(line.size() + 1, "a header line");
    line.push_back(static_cast<char>(c));
  }
}

void ResetForRule(GrammarReader& reader) {
  reader.TokenList.Clear();
  reader.RuleEnded = false;
  reader.input_exhausted = false;
  reader.token_pending = false;
  reader.pending_is_quote = false;
  reader.quote_like_comment = false;
}

// The first quoted terminal of the rule that holds a line end, or 0. A
// terminal is rarely meant to span lines (its BASIC string would not
// compile): one that does has most likely lost its closing quote, so that
// every quote after it pairs with the wrong one.
int FirstTerminalOverALineEnd(const GrammarReader& reader) {
  for (int i = 1; i <= reader.TokenCount(); ++i) {
    const std::string_view token = reader.TokenList[i];
    if (token.starts_with('"') && std::ranges::any_of(token, IsLineEnd))
      return i;
  }
  return 0;
}

SourcePos PlaceAfterToken(const GrammarReader& reader, int token) {
  SourcePos pos = reader.TokenList.Pos(token);
  char previous = 0;
  StepOver(reader.TokenList[token], pos, previous);
  return pos;
}

// Other languages' comment marks are names here, so that a comment written
// with one is read as the head of a rule.
bool AddCommentMarkHint(const GrammarReader& reader, FatalStop& stop) {
  const std::string_view head = reader.TokenList[1];
  if (!head.starts_with('#') && !head.starts_with("//") &&
      !head.starts_with("--") && UpperCase(head) != "REM")
    return false;
  stop.hint =
      "comments start with an apostrophe and run to the end of the line: '" +
      Shown(head, 40) + "' is read as a name";
  stop.hint_pos = reader.TokenList.Pos(1);
  return true;
}

// A rule that the end of input cut short before its ";" is an error; blanks,
// line ends and comments after the last rule are not.
// A quote that is never closed takes the rest of the file, the ";" too: the
// stop points at the quote, and its note at the end of the file, or at an
// earlier terminal of the rule that runs over a line end, where the quote
// was more likely lost. An action block never closed takes it too.
void AddUnfinishedRuleHint(const GrammarReader& reader, bool open_quote,
                           FatalStop& stop) {
  if (const int spanning = FirstTerminalOverALineEnd(reader)) {
    stop.hint =
        "this quoted terminal runs over a line end, so each '\"' after it "
        "pairs with the wrong one: is its closing '\"' missing?";
    stop.hint_pos = reader.TokenList.Pos(spanning);
  } else if (open_quote) {
    stop.hint =
        "the quoted terminal runs to here, the end of the file: its closing "
        "'\"' is missing";
    stop.hint_pos = reader.ReadPos();
  } else if (reader.TokenCount() > 0 &&
             reader.TokenList[reader.TokenCount()] == "{") {
    // An action block keeps its "{" when the end of the file cuts its text;
    // a "}" outside one opens one too, and is stored as "{".
    stop.hint =
        "the action block that this brace opens runs to the end of the "
        "file: no '}' closes it";
    stop.hint_pos = reader.TokenList.Pos(reader.TokenCount());
  } else if (reader.TokenCount() > 0 && !reader.quote_like_comment) {
    // A comment that took the ";" gets its own note from the caller.
    stop.hint = "the rule runs to the end of the file: insert ';' here";
    // A name cut by the end of the file is not in the list yet.
    stop.hint_pos = reader.token_pending
                        ? reader.ReadPos()
                        : PlaceAfterToken(reader, reader.TokenCount());
  }
}

void CheckRuleComplete(const GrammarReader& reader) {
  if (!reader.token_pending && reader.TokenCount() == 0) return;
  const bool open_quote = reader.token_pending && reader.pending_is_quote;
  FatalStop stop{std::string(kMissingSemicolon),
                 open_quote || reader.TokenCount() == 0
                     ? reader.pending_pos
                     : reader.TokenList.Pos(1)};
  if (reader.TokenCount() == 0 || !AddCommentMarkHint(reader, stop))
    AddUnfinishedRuleHint(reader, open_quote, stop);
  throw stop;
}

// "=" is a name character, so "s=" or "=a" is one name, and the rule then
// lacks its "=".
void AddSwallowedEqualsHint(const GrammarReader& reader, FatalStop& stop) {
  const std::string_view head = reader.TokenList[1];
  const std::string_view next =
      reader.TokenCount() >= 2 ? reader.TokenList[2] : std::string_view{};
  int token = 1;
  std::string_view how;
  if (head.size() > 1 && head.ends_with('=')) {
    how = "' is read as one name; put a blank before '='";
  } else if (head.size() > 1 && head.find('=') != std::string_view::npos) {
    how = "' is read as one name; put blanks around '='";
  } else if (next.size() > 1 && next.starts_with('=')) {
    token = 2;
    how = "' is read as one name; put a blank after '='";
  } else {
    return;
  }
  std::string hint(1, '\'');
  hint.append(Shown(reader.TokenList[token], 40)).append(how);
  stop.hint = std::move(hint);
  stop.hint_pos = reader.TokenList.Pos(token);
}

// Other notations' ways of starting a rule, and a ";" that ends a rule too
// early, leave a head that the note can name.
void AddRuleHeadHint(const GrammarReader& reader, FatalStop& stop) {
  const std::string_view head = reader.TokenList[1];
  const std::string_view next =
      reader.TokenCount() >= 2 ? reader.TokenList[2] : std::string_view{};
  int token = 1;
  std::string_view hint;
  if (head == "=") {
    hint = "the rule has no name before its '='";
  } else if (head == ";") {
    hint = "this ';' ends no rule: is it one too many?";
  } else if (head == "|" || head == ")" || head.starts_with('"')) {
    hint =
        "a rule starts with its name: did a ';' end the rule before too "
        "early?";
  } else if (next == ":" || next == "->") {
    token = 2;
    hint = next == ":" ? "a rule's name is followed by '=', not ':' (nor "
                         "':=' or '::=')"
                       : "a rule's name is followed by '=', not '->'";
  } else {
    return;
  }
  stop.hint = std::string(hint);
  stop.hint_pos = reader.TokenList.Pos(token);
}

void CheckRuleHead(const GrammarReader& reader) {
  if (reader.TokenList[2] == "=") return;
  const int culprit = reader.TokenCount() >= 2 ? 2 : 1;
  FatalStop stop{std::string(kMissingEquals), reader.TokenList.Pos(culprit)};
  if (!AddCommentMarkHint(reader, stop)) AddSwallowedEqualsHint(reader, stop);
  if (stop.hint.empty()) AddRuleHeadHint(reader, stop);
  throw stop;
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

void SkipHeader(GrammarReader& reader) {
  SkipByteOrderMark(reader.grammar);
  std::string line;
  std::string FirstWord;
  for (int64_t skipped = 0;; ++skipped) {
    const int64_t CharPosition = reader.grammar.Position();
    // The line that ends the skip is read again from its start.
    reader.grammar.KeepFrom(CharPosition);
    ReadHeaderLine(reader.grammar, line);
    const std::string_view LineText = TrimBlanks(line);
    if (!LineText.empty()) FirstWord = LineText.substr(0, LineText.find(' '));
    if (FirstWord != "%token") {
      reader.grammar.SetPosition(CharPosition);
      reader.grammar.KeepFrom(0);
      reader.place = {skipped + 1, CharPosition, 0};
      return;
    }
    NoteDeclaredTokens(LineText, reader.declared_tokens);
  }
}

bool ReadNextRule(GrammarReader& reader, std::string& RuleName) {
  ResetForRule(reader);
  ReadRule(reader);
  if (reader.input_exhausted) {
    CheckRuleComplete(reader);
    return false;
  }
  CheckRuleHead(reader);
  RuleName = FunctionName(reader.TokenList[1]);
  return true;
}

}  // namespace rdgen
