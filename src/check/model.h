// A model of the grammar as the emitted code will see it: every FUNCTION
// (rule or group) with its alternatives and elements. It is built by the
// same walk over the tokens that the generator makes, so a ")" at rule
// level ends an alternative, a stray "=" ends one, a suffix token that
// follows no item is a name, and the list shorthand is its two groups.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/byte_io.h"
#include "driver/diagnostics.h"
#include "driver/translation.h"

namespace rdgen::check {

inline constexpr int kHost = -1;  // a non-terminal without a rule

// A punctuation token that the generator takes as a name when it follows no
// item: "?", "+", "*" or ":".
inline bool IsPunctuationName(std::string_view token) {
  return token == "?" || token == "+" || token == "*" || token == ":";
}

struct Element {
  enum class Kind { kTerminal, kNonTerminal, kGroup, kAction, kStrayEquals };
  Kind kind = Kind::kNonTerminal;
  // The token: a terminal with its quotes, a name as written; for an
  // action block its text.
  std::string text;
  SourcePos pos;
  char suffix = 0;  // '?', '+', '*', or 0 for none
  SourcePos suffix_pos;
  // For a group its FUNCTION; for a non-terminal its rule's FUNCTION or
  // kHost.
  int function = kHost;
};

struct Alternative {
  std::vector<Element> elements;
  SourcePos pos;  // its first token, or the token that ends it when empty
};

struct Function {
  std::string name;    // the FUNCTION name without "%"
  std::string symbol;  // the rule's name as written (for a group: its rule's)
  SourcePos pos;       // a rule's name, a group's "("
  bool is_group = false;
  int rule = 0;  // the FUNCTION of the rule it belongs to
  std::vector<Alternative> alternatives;
};

// Faults of the rule syntax that the walk meets.
struct SyntaxFinding {
  enum class Kind { kStrayEquals, kStrayParen, kSuffixAsName, kUnclosedGroup };
  Kind kind;
  SourcePos pos;
  std::string text;  // the token concerned, or the rule head for "="
  // For a stray "=" that follows a rule head: where the missing ";" belongs.
  bool has_semicolon_place = false;
  SourcePos semicolon_place;
  int function = 0;  // the FUNCTION it stands in
};

struct Model {
  std::vector<Function> functions;  // in source order
  std::vector<SyntaxFinding> findings;
};

struct ModelOutcome {
  Outcome outcome;  // kDone, or the fatal stop or run-time error met
  Model model;
};

ModelOutcome BuildModel(ByteSource& grammar);

}  // namespace rdgen::check
