// Faults of the rule syntax that the emitted code silently carries: a stray
// "=", a ")" at rule level, a "(" that runs into the rule's ";", a suffix
// token that follows no item. The walk's listener below records them, for
// --check and for the translation's warnings alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/text_pool.h"
#include "grammar/token_store.h"
#include "walk/walk.h"

namespace rdgen {

struct SyntaxFinding {
  enum class Kind {
    kStrayEquals,
    kStrayParen,
    kSuffixAsName,
    kUnclosedGroup,
    // Other notations' marks, which this one reads otherwise: an action
    // whose text reads as grammar ({ "," item }), a "[" or "]" taken as a
    // name, a terminal in apostrophes taken as a comment.
    kActionAsGrammar,
    kBracketAsName,
    kApostropheComment,
  };
  Kind kind;
  SourcePos pos;
  std::string_view text;  // the token concerned, or the rule head for "="
  // For a stray "=" that follows a rule head: where the missing ";" belongs.
  bool has_semicolon_place = false;
  SourcePos semicolon_place;
  // The FUNCTION it stands in: its name without "%", the rule's name as
  // written, and whether it is a group's.
  std::string function_name;
  std::string_view symbol;
  bool in_group = false;
};

// `finding` with its texts stored in `texts`, for a finding that moves to
// a pool other than the one it was recorded with.
inline SyntaxFinding InPool(SyntaxFinding finding, TextPool& texts) {
  finding.text = texts.Intern(finding.text).view();
  finding.symbol = texts.Intern(finding.symbol).view();
  return finding;
}

// Whether an action's text reads as grammar rather than BASIC: it holds a
// "|", begins with a quoted terminal, or has one between two names, none of
// which a BASIC statement does ({ "," item }, { a | b }, { a "," b }).
bool ReadsAsGrammar(std::string_view action);

// A punctuation token that the walk takes as a name when it follows no
// item: "?", "+", "*" or ":".
inline bool IsPunctuationName(std::string_view token) {
  return IsSuffixToken(token) || token == ":";
}

class FindingRecorder {
 public:
  // Texts go into `texts`, findings onto `findings`.
  FindingRecorder(const TokenStore& tokens, TextPool& texts,
                  std::vector<SyntaxFinding>& findings)
      : TokenList(tokens), texts_(texts), findings_(findings) {}

  void BeginRule(std::string_view name) {
    rule_name_ = name;
    bracket_open_ = false;
  }
  // The rule just read holds a comment that begins like a terminal in
  // apostrophes ('+'), at `apostrophe`.
  void ApostropheComment(SourcePos apostrophe);
  void BeginFunction(int function, int open_paren) {
    open_parens_[function] = open_paren;
  }
  void BeginAlternative(int, int) {}
  void Item(int function, ItemKind kind, int token, std::string_view text, int,
            char, int) {
    if (kind != ItemKind::kNonTerminal) return;
    if (IsPunctuationName(text))
      Add(SyntaxFinding::Kind::kSuffixAsName, token, function);
    else if (text == "[" || (text == "]" && !bracket_open_))
      Add(SyntaxFinding::Kind::kBracketAsName, token, function);
    if (text == "[") bracket_open_ = true;
  }
  void CloseItem(int, char) {}
  void BeginAction(int, int brace) { brace_ = brace; }
  void ActionToken(int function, int token) {
    if (TokenList[token] != "}" && ReadsAsGrammar(TokenList[token]))
      Add(SyntaxFinding::Kind::kActionAsGrammar, brace_, function);
  }
  void EndAlternative(int function, AlternativeEnd why, int token) {
    if (why == AlternativeEnd::kEquals)
      AddStrayEquals(token, function);
    else if (why == AlternativeEnd::kParen && function == 1)
      Add(SyntaxFinding::Kind::kStrayParen, token, function);
    else if (why == AlternativeEnd::kSemicolon && function != 1)
      Add(SyntaxFinding::Kind::kUnclosedGroup, open_parens_[function],
          function);
  }
  void EndFunction(int) {}

 private:
  SyntaxFinding& Add(SyntaxFinding::Kind kind, int token, int function);
  void AddStrayEquals(int equals, int function);

  const TokenStore& TokenList;
  TextPool& texts_;
  std::vector<SyntaxFinding>& findings_;
  std::string_view rule_name_;
  int open_parens_[kLastFunction + 1] = {};
  int brace_ = 0;              // of the action being walked
  bool bracket_open_ = false;  // a "[" came before in the rule
};

}  // namespace rdgen
