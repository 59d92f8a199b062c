// The walk over one rule's tokens: the only code that moves TokenCursor.
// It reports what it meets to a listener, and every mode sees the rule
// through it: the emitter writes the FUNCTIONs, the model builder records
// them for the checks, the diagram and the trial runs.
//
// The listener is a template parameter, so the events cost no virtual call
// on the translation's hot path. A listener has these members:
//   void BeginFunction(int function, int open_paren);
//       function 1 is the rule's own FUNCTION (open_paren 0), 2 upwards its
//       groups' in the order of their "(".
//   void BeginAlternative(int function, int alternative);  // 1-based
//   void Item(int function, ItemKind kind, int token,
//             std::string_view text, int group,
//             char suffix, int suffix_token);
//       token: the item's token ("(" for a group, whose FUNCTION `group` has
//       been walked already); suffix: '?', '+', '*' or 0, and its token
//       (0 for none). The rest of the
//       alternative follows inside the item, up to CloseItem.
//   void CloseItem(int function, char suffix);
//   void BeginAction(int function, int brace);
//   void ActionToken(int function, int token);  // every token up to "}"
//   void EndAlternative(int function, AlternativeEnd why, int token);
//   void EndFunction(int function);
#pragma once

#include <string_view>

#include "base/diagnostics.h"
#include "grammar/token_store.h"

namespace rdgen {

// A rule has at most this many FUNCTIONs: its own and its groups'. The
// walk is its one guard (WalkGroup); every table by FUNCTION is this long.
inline constexpr int kLastFunction = 200;

// A rule that needs a FUNCTION beyond kLastFunction.
[[noreturn]] void ThrowTooManyFunctions();

enum class ItemKind { kTerminal, kNonTerminal, kGroup };

// Why an alternative ended: at "|", ";", ")", a stray "=", the empty token
// after the last one, or (with nothing to emit) with the cursor already
// past the tokens.
enum class AlternativeEnd {
  kBar,
  kSemicolon,
  kParen,
  kEquals,
  kEndOfTokens,
  kPastEnd
};

// A token whose first and last character are double quotes: a terminal.
inline bool IsQuotedTerminal(std::string_view token) {
  return !token.empty() && token.front() == '"' && token.back() == '"';
}

inline bool IsSuffixToken(std::string_view token) {
  return token == "?" || token == "+" || token == "*";
}

template <typename Listener>
class RuleWalk {
 public:
  RuleWalk(const TokenStore& tokens, Listener& listener)
      : TokenList(tokens), listener_(listener) {}

  // Walks the rule whose "=" is token 2.
  void WalkRule() {
    BufferCount = 1;
    TokenCursor = 2;
    listener_.BeginFunction(1, 0);
    int alternative = 0;
    do {
      listener_.BeginAlternative(1, ++alternative);
      bool AlternativeEnded = false;
      bool GroupClosed = false;
      WalkSequence(AlternativeEnded, GroupClosed, 1);
    } while (TokenCursor < TokenList.TokenCount());
    listener_.EndFunction(1);
  }

 private:
  // One alternative, each item enclosing the rest of it. On return one
  // flag is set: AlternativeEnded at "|", ";", a stray "=" or the end of
  // the tokens, GroupClosed at ")".
  void WalkSequence(bool& AlternativeEnded, bool& GroupClosed, int function) {
    if (TokenCursor > TokenList.TokenCount()) {
      AlternativeEnded = true;
      listener_.EndAlternative(function, AlternativeEnd::kPastEnd, TokenCursor);
      return;
    }
    const int token = ++TokenCursor;
    const std::string_view T = TokenList[token];
    if (T == "|" || T == ";" || T.empty()) {
      AlternativeEnded = true;
      listener_.EndAlternative(function,
                               T == "|"   ? AlternativeEnd::kBar
                               : T == ";" ? AlternativeEnd::kSemicolon
                                          : AlternativeEnd::kEndOfTokens,
                               token);
      return;
    }
    if (T == ")") {
      GroupClosed = true;
      listener_.EndAlternative(function, AlternativeEnd::kParen, token);
      return;
    }
    if (T == "{") {
      WalkAction(function);
      WalkSequence(AlternativeEnded, GroupClosed, function);
      return;
    }
    if (T == "=") {
      AlternativeEnded = true;
      listener_.EndAlternative(function, AlternativeEnd::kEquals, token);
      return;
    }
    int group = 0;
    ItemKind kind = ItemKind::kNonTerminal;
    if (T == "(") {
      kind = ItemKind::kGroup;
      group = WalkGroup();
    } else if (IsQuotedTerminal(T)) {
      kind = ItemKind::kTerminal;
    }
    const std::string_view next = TokenList[TokenCursor + 1];
    const char suffix = IsSuffixToken(next) ? next[0] : 0;
    listener_.Item(function, kind, token, T, group, suffix,
                   suffix != 0 ? TokenCursor + 1 : 0);
    if (suffix != 0) ++TokenCursor;
    WalkSequence(AlternativeEnded, GroupClosed, function);
    listener_.CloseItem(function, suffix);
  }

  // The group whose "(" TokenCursor stands on, as a FUNCTION of its own.
  int WalkGroup() {
    const int open_paren = TokenCursor;
    const int G = ++BufferCount;
    if (G > kLastFunction) ThrowTooManyFunctions();
    listener_.BeginFunction(G, open_paren);
    for (int alternative = 1;; ++alternative) {
      listener_.BeginAlternative(G, alternative);
      bool AlternativeEnded = false;
      bool GroupClosed = false;
      WalkSequence(AlternativeEnded, GroupClosed, G);
      if (GroupClosed || TokenList[TokenCursor] == ";") break;
      // An inner group took the rule's ";": nothing is left to close this.
      if (TokenCursor > TokenList.TokenCount())
        throw FatalStop{std::string(kMissingParen), TokenList.Pos(open_paren)};
    }
    listener_.EndFunction(G);
    return G;
  }

  void WalkAction(int function) {
    listener_.BeginAction(function, TokenCursor);
    for (;;) {
      const int token = ++TokenCursor;
      listener_.ActionToken(function, token);
      if (TokenList[token] == "}") return;
    }
  }

  const TokenStore& TokenList;
  Listener& listener_;
  int TokenCursor = 0;
  int BufferCount = 1;
};

// Sends every event to two listeners, the first first.
template <typename First, typename Second>
class BothListeners {
 public:
  BothListeners(First& first, Second& second)
      : first_(first), second_(second) {}
  void BeginRule(std::string_view name) {
    first_.BeginRule(name);
    second_.BeginRule(name);
  }
  void BeginFunction(int f, int open_paren) {
    first_.BeginFunction(f, open_paren);
    second_.BeginFunction(f, open_paren);
  }
  void BeginAlternative(int f, int alternative) {
    first_.BeginAlternative(f, alternative);
    second_.BeginAlternative(f, alternative);
  }
  void Item(int f, ItemKind kind, int token, std::string_view text, int group,
            char suffix, int suffix_token) {
    first_.Item(f, kind, token, text, group, suffix, suffix_token);
    second_.Item(f, kind, token, text, group, suffix, suffix_token);
  }
  void CloseItem(int f, char suffix) {
    first_.CloseItem(f, suffix);
    second_.CloseItem(f, suffix);
  }
  void BeginAction(int f, int brace) {
    first_.BeginAction(f, brace);
    second_.BeginAction(f, brace);
  }
  void ActionToken(int f, int token) {
    first_.ActionToken(f, token);
    second_.ActionToken(f, token);
  }
  void EndAlternative(int f, AlternativeEnd why, int token) {
    first_.EndAlternative(f, why, token);
    second_.EndAlternative(f, why, token);
  }
  void EndFunction(int f) {
    first_.EndFunction(f);
    second_.EndFunction(f);
  }
  void ApostropheComment(SourcePos apostrophe) {
    if constexpr (requires { first_.ApostropheComment(apostrophe); })
      first_.ApostropheComment(apostrophe);
    if constexpr (requires { second_.ApostropheComment(apostrophe); })
      second_.ApostropheComment(apostrophe);
  }

 private:
  First& first_;
  Second& second_;
};

}  // namespace rdgen
