/*
 * Reads a whole grammar through the driver's run state, discards the output, and records the
 * rules, groups, calls and syntax faults met on the way. A rule's tokens are walked by recursive
 * descent over the one cursor in RunState, which a nested group moves on for the alternative
 * around it. Groups join the model while their rule is still being walked, so FUNCTIONs are
 * referred to by index. Names are resolved only after the last rule; a stop or error before that
 * leaves a partial, unresolved model beside its outcome.
 */
#include "check/model.h"

#include <new>
#include <unordered_map>

#include "driver/function_name.h"
#include "driver/rule_driver.h"
#include "driver/state.h"
#include "generator/generator.h"

namespace rdgen::check {
namespace {

class NullSink final : public Sink {
 public:
  void Write(std::string_view) override {}
};

// Narrower than IsPunctuationName: a ":" after an item is no suffix and is walked as a name.
bool IsSuffixToken(std::string_view token) {
  return token == "?" || token == "+" || token == "*";
}

// The place right after a token, where a missing ";" belongs.
SourcePos EndOf(std::string_view token, SourcePos start) {
  SourcePos end = start;
  for (std::size_t i = 0; i < token.size(); ++i) {
    const char c = token[i];
    if (c == '\r' || (c == '\n' && (i == 0 || token[i - 1] != '\r'))) {
      ++end.line;
      end.column = 1;
    } else if (c != '\n') {
      ++end.column;
    }
  }
  return end;
}

// Walks one rule's tokens the way the code generator does.
class RuleWalker {
 public:
  RuleWalker(RunState& s, Model& m) : s_(s), m_(m) {}

  void WalkRule() {
    rule_ = AddFunction(s_.RuleName, false, s_.TokenList.Pos(1));
    // The walk steps the cursor before it reads, so the body starts at token 3. With BufferCount
    // back at 1, the rule's first group is number 2.
    s_.TokenCursor = 2;
    s_.BufferCount = 1;
    do {
      Alternative alternative;
      const End end = WalkAlternative(alternative, rule_);
      // Indexed only after the walk, because groups inside the alternative grow the vector and
      // would invalidate an earlier reference.
      m_.functions[rule_].alternatives.push_back(std::move(alternative));
      if (end == End::kClosed)
        AddFinding(SyntaxFinding::Kind::kStrayParen, s_.TokenCursor, rule_);
    } while (s_.TokenCursor < s_.TokenCount());
  }

 private:
  enum class End { kEnded, kClosed };

  int AddFunction(std::string name, bool is_group, SourcePos pos) {
    Function f;
    f.name = std::move(name);
    f.symbol = std::string(s_.TokenList[1]);
    f.pos = pos;
    f.is_group = is_group;
    // A rule belongs to itself: the size before the push is the index it is about to get.
    f.rule = is_group ? rule_ : static_cast<int>(m_.functions.size());
    m_.functions.push_back(std::move(f));
    return static_cast<int>(m_.functions.size()) - 1;
  }

  // The returned reference holds only until the next finding is added.
  SyntaxFinding& AddFinding(SyntaxFinding::Kind kind, int token, int function) {
    SyntaxFinding finding;
    finding.kind = kind;
    finding.pos = s_.TokenList.Pos(token);
    finding.text = std::string(s_.TokenList[token]);
    finding.function = function;
    m_.findings.push_back(std::move(finding));
    return m_.findings.back();
  }

  // A "=" inside a body is usually the head of the next rule after a
  // missing ";": then the ";" belongs after the token before that head.
  void AddStrayEquals(int function) {
    const int equals = s_.TokenCursor;
    SyntaxFinding& finding =
        AddFinding(SyntaxFinding::Kind::kStrayEquals, equals, function);
    // The token before the head must lie in the body, past token 2. In A = b C = d the second "="
    // is token 5, so the ";" goes after b, token 3.
    if (equals - 2 > 2) {
      finding.text = std::string(s_.TokenList[equals - 1]);
      finding.has_semicolon_place = true;
      finding.semicolon_place =
          EndOf(s_.TokenList[equals - 2], s_.TokenList.Pos(equals - 2));
    }
  }

  SourcePos AlternativeStart() const {
    const int next = s_.TokenCursor + 1;
    return next <= s_.TokenCount() ? s_.TokenList.Pos(next)
                                   : s_.TokenList.Pos(s_.TokenCount());
  }

  End WalkAlternative(Alternative& alternative, int function) {
    alternative.pos = AlternativeStart();
    for (;;) {
      if (s_.TokenCursor > s_.TokenCount()) return End::kEnded;
      const int index = ++s_.TokenCursor;
      const std::string_view T = s_.TokenList[index];
      if (T == "|" || T == ";" || T.empty()) return End::kEnded;
      if (T == ")") return End::kClosed;
      Element element;
      element.text = std::string(T);
      element.pos = s_.TokenList.Pos(index);
      if (T == "{") {
        element.kind = Element::Kind::kAction;
        element.text.clear();
        // Stops on the "}", which the next round steps past. The round then ends without looking
        // for a suffix, so a "?" after an action is walked as a name.
        for (std::string_view text;
             (text = s_.TokenList[++s_.TokenCursor]) != "}";)
          element.text.append(text);
        alternative.elements.push_back(std::move(element));
        continue;
      }
      if (T == "=") {
        element.kind = Element::Kind::kStrayEquals;
        alternative.elements.push_back(std::move(element));
        // Needs the cursor still on the "="; what follows it becomes a further alternative.
        AddStrayEquals(function);
        return End::kEnded;
      }
      if (T == "(") {
        element.kind = Element::Kind::kGroup;
        element.function = WalkGroup(index);
      } else if (IsQuotedTerminal(T)) {
        element.kind = Element::Kind::kTerminal;
      } else {
        element.kind = Element::Kind::kNonTerminal;
        if (IsPunctuationName(T))
          AddFinding(SyntaxFinding::Kind::kSuffixAsName, index, function);
      }
      const std::string_view next = s_.TokenList[s_.TokenCursor + 1];
      if (IsSuffixToken(next)) {
        element.suffix = next[0];
        element.suffix_pos = s_.TokenList.Pos(s_.TokenCursor + 1);
        ++s_.TokenCursor;
      }
      alternative.elements.push_back(std::move(element));
    }
  }

  int WalkGroup(int open_paren) {
    // Taken before the body is walked, so numbers follow the opening parentheses: in rule R, ( a (
    // b ) ) ( c ) gives R2, R3 for the inner group, then R4.
    const int number = ++s_.BufferCount;
    if (number > FunctionBuffers::kLastIndex)
      FunctionBuffers::ThrowTooManyFunctions();
    const int group = AddFunction(s_.RuleName + std::to_string(number), true,
                                  s_.TokenList.Pos(open_paren));
    for (;;) {
      Alternative alternative;
      const End end = WalkAlternative(alternative, group);
      m_.functions[group].alternatives.push_back(std::move(alternative));
      if (end == End::kClosed) return group;
      // The ";" closes the group with a finding; running out of tokens instead stops the whole
      // walk. A "|" or stray "=" goes round for another alternative.
      if (s_.TokenList[s_.TokenCursor] == ";") {
        AddFinding(SyntaxFinding::Kind::kUnclosedGroup, open_paren, group);
        return group;
      }
      if (s_.TokenCursor > s_.TokenCount())
        throw FatalStop{std::string(kMissingParen),
                        s_.TokenList.Pos(open_paren)};
    }
  }

  RunState& s_;
  Model& m_;
  int rule_ = 0;
};

// Points every non-terminal at the first rule with its FUNCTION name.
void ResolveNames(Model& m) {
  std::unordered_map<std::string, int> rules;
  for (int i = 0; i < static_cast<int>(m.functions.size()); ++i)
    if (!m.functions[i].is_group)
      rules.emplace(UpperCase(m.functions[i].name), i);
  for (Function& f : m.functions)
    for (Alternative& alternative : f.alternatives)
      for (Element& element : alternative.elements) {
        if (element.kind != Element::Kind::kNonTerminal) continue;
        const auto rule = rules.find(UpperCase(FunctionName(element.text)));
        element.function = rule == rules.end() ? kHost : rule->second;
      }
}

}  // namespace

ModelOutcome BuildModel(ByteSource& grammar) {
  ModelOutcome result;
  NullSink sink;
  RunState s(grammar, sink, false);
  try {
    SkipHeader(s);
    do {
      if (ReadNextRule(s)) RuleWalker(s, result.model).WalkRule();
    } while (!s.Grammar.AtEnd());
    // Waits for all rules, since a name may be called before its rule is read.
    ResolveNames(result.model);
  } catch (FatalStop& stop) {
    result.outcome.kind = Outcome::Kind::kFatalStop;
    result.outcome.fatal = std::move(stop);
  } catch (RunTimeError& error) {
    result.outcome.kind = Outcome::Kind::kRunTimeError;
    result.outcome.error = std::move(error);
    // The failing rule's first token, or the reading position when no token is held.
    result.outcome.pos = s.TokenCount() > 0 ? s.TokenList.Pos(1) : s.ReadPos();
  } catch (std::bad_alloc&) {
    result.outcome.kind = Outcome::Kind::kRunTimeError;
    result.outcome.error = {kOutOfMemory, "out of memory"};
  }
  return result;
}

}  // namespace rdgen::check
