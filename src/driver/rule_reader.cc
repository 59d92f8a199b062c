#include "driver/rule_reader.h"

#include <algorithm>
#include <utility>

#include "base/display_text.h"
#include "base/function_name.h"
#include "grammar/header_line.h"
#include "grammar/line_ends.h"
#include "grammar/tokenizer.h"

namespace rdgen {
namespace {

// A header line longer than a text may be, `line` its first bytes. The
// skip reads each line whole before it knows whether it is a "%token"
// line, the first line of every grammar and each line after a "%token"
// line alike, so a line that is none says why it was read.
RunTimeError HeaderLineTooLong(std::string_view line, bool first) {
  const std::string limit = std::to_string(kTextLimit);
  std::string first_word;
  if (InHeader(TrimBlanks(line), first_word))
    return {kStringTooLong,
            "string too long: the \"%token\" line exceeds " + limit + " bytes"};
  return {kStringTooLong,
          first ? "string too long: the first line exceeds " + limit +
                      " bytes, and it is read whole to see whether it is a "
                      "\"%token\" line; below a shorter first line it would "
                      "fit"
                : "string too long: the line exceeds " + limit +
                      " bytes, and a line after a \"%token\" line is read "
                      "whole to see whether it is one too; below a shorter "
                      "line it would fit"};
}

// One header line: the bytes up to a line end, or up to the end of input.
void ReadHeaderLine(ByteSource& grammar, std::string& line, bool first) {
  if (grammar.AtEnd())
    throw RunTimeError{kInputPastEnd,
                       "input past end of file: the grammar holds no rule "
                       "after its \"%token\" header"};
  line.clear();
  for (;;) {
    const int c = grammar.Read();
    if (c == ByteSource::kEnd) return;
    if (IsLineEnd(c)) return FinishLineEnd(grammar, c);
    if (line.size() >= kTextLimit) throw HeaderLineTooLong(line, first);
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

// The note for a rule head that lacks its "=", and the token it stands at;
// an empty note for none. "=" is a name character, so "s=" or "=a" is one
// name; other notations' ways of starting a rule, and a ";" that ends a rule
// too early, leave a head that the note can name.
std::pair<std::string, int> RuleHeadHint(std::string_view head,
                                         std::string_view next) {
  const auto took_equals = [&](int token, std::string_view how) {
    std::string hint(1, '\'');
    hint.append(Shown(token == 1 ? head : next, 40))
        .append("' is read as one name; ")
        .append(how);
    return std::pair{std::move(hint), token};
  };
  if (head.size() > 1 && head.ends_with('='))
    return took_equals(1, "put a blank before '='");
  if (head.size() > 1 && head.find('=') != std::string_view::npos)
    return took_equals(1, "put blanks around '='");
  if (next.size() > 1 && next.starts_with('='))
    return took_equals(2, "put a blank after '='");
  if (head == "=") return {"the rule has no name before its '='", 1};
  if (head == ";") return {"this ';' ends no rule: is it one too many?", 1};
  if (head == "|" || head == ")" || head.starts_with('"'))
    return {
        "a rule starts with its name: did a ';' end the rule before too "
        "early?",
        1};
  if (next == ":")
    return {"a rule's name is followed by '=', not ':' (nor ':=' or '::=')", 2};
  if (next == "->") return {"a rule's name is followed by '=', not '->'", 2};
  return {};
}

void CheckRuleHead(const GrammarReader& reader) {
  if (reader.TokenList[2] == "=") return;
  const int culprit = reader.TokenCount() >= 2 ? 2 : 1;
  FatalStop stop{std::string(kMissingEquals), reader.TokenList.Pos(culprit)};
  if (!AddCommentMarkHint(reader, stop)) {
    const std::string_view next =
        reader.TokenCount() >= 2 ? reader.TokenList[2] : std::string_view{};
    auto [hint, token] = RuleHeadHint(reader.TokenList[1], next);
    if (!hint.empty()) {
      stop.hint = std::move(hint);
      stop.hint_pos = reader.TokenList.Pos(token);
    }
  }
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
    // The line that ends the skip is read again from its start; a failure
    // while it is read names its place.
    reader.grammar.KeepFrom(CharPosition);
    reader.place = {skipped + 1, CharPosition, 0};
    ReadHeaderLine(reader.grammar, line, skipped == 0);
    const std::string_view LineText = TrimBlanks(line);
    if (!InHeader(LineText, FirstWord)) {
      reader.grammar.SetPosition(CharPosition);
      reader.grammar.KeepFrom(0);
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
