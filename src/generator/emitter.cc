/*
 * Turns the walk's events for a rule into the text of BASIC FUNCTIONs. BeginFunction(1) starts a
 * rule and a higher number starts a group's FUNCTION inside it, each collecting lines in its own
 * buffer. Item opens nested tests by raising IndentLevel and CloseItem undoes that, so the calls
 * must pair up. Nothing reaches the sink until EndFunction(1) writes the buffers in order; a rule
 * stopped before that leaves no partial output.
 */
#include "generator/emitter.h"

#include "base/function_name.h"
#include "base/host_names.h"

namespace rdgen {
namespace {

// The decimal texts of the group numbers, made once.
struct GroupNumbers {
  GroupNumbers() {
    for (int i = 0; i <= kLastFunction; ++i) texts[i] = std::to_string(i);
  }
  std::string texts[kLastFunction + 1];
};

// `group` must lie in 0 to kLastFunction, as it indexes the table unchecked. The view stays valid,
// since the table is static.
std::string_view GroupNumber(int group) {
  static const GroupNumbers numbers;
  return numbers.texts[group];
}

}  // namespace

bool NeedsWordAdvance(std::string_view Condition, bool IsTerminal) {
  return IsTerminal || Condition == host::kIdentifierTest;
}

void Emitter::WriteFatalStop(const FatalStop& stop) {
  output_.Write(stop.message);
  output_.Write("\r\n");
  written_ += stop.message.size() + 2;
  output_.EndOfRule();
}

void Emitter::BeginFunction(int function, int) {
  if (function == 1)
    BeginRuleFunction();
  else
    BeginGroupFunction(function);
}

void Emitter::BeginRuleFunction() {
  // Clear needs the previous rule's BufferCount, so it comes before the reset to 1.
  OutputBuffers.Clear(BufferCount);
  BufferCount = 1;
  saved_indents_.clear();
  Emit(1, 0, host::kFunctionHead, RuleName, host::kIntegerSuffix,
       host::kFunctionHeadEnd);
  if (dialect_ == host::Dialect::kQuickBasic)
    rule_test_.assign(RuleName).append(host::kIntegerSuffix);
  if (BackTrackMode) Emit(1, 0, host::kRuleStoreBeginning);
  IndentLevel = 2;
}

void Emitter::BeginGroupFunction(int group) {
  BufferCount = group;
  // The group's test in its caller is its FUNCTION name with "%".
  std::string& test = group_tests_[group];
  // With RuleName "Expr" and group 2 this gives "Expr2%". Item later uses the stored text as the
  // group's test, so the group must have begun before its Item call.
  test.assign(RuleName).append(GroupNumber(group)).append(host::kIntegerSuffix);
  Emit(group, 0, host::kFunctionHead, test, host::kFunctionHeadEnd);
  if (BackTrackMode) Emit(group, 0, host::kGroupStoreBeginning);
  // The interrupted FUNCTION resumes at this indent once EndFunction pops it.
  saved_indents_.push_back(IndentLevel);
  IndentLevel = 2;
}

void Emitter::BeginAlternative(int function, int alternative) {
  if (alternative != 1 && BackTrackMode)
    Emit(function, IndentLevel, host::kBackTrack);
}

void Emitter::Item(int function, ItemKind kind, int, std::string_view text,
                   int group, char suffix, int) {
  const bool IsTerminal = kind == ItemKind::kTerminal;
  Condition.clear();
  if (kind == ItemKind::kGroup) {
    Condition.append(group_tests_[group]);
  } else if (IsTerminal) {
    Condition.append(host::kWordEquals).append(text);
  } else {
    AppendFunctionName(text, Condition);
    Condition.append(host::kIntegerSuffix);
  }

  switch (suffix) {
    // "?" and "*" return without raising IndentLevel, as their code is complete here; CloseItem
    // skips the same two. "+" leaves an IF open, like a plain item, so two plain items from indent
    // 2 put what follows at 14.
    case '?':
      TranslateOptional(function, IsTerminal);
      return;
    case '+':
      TranslateOneOrMore(function, IsTerminal);
      break;
    case '*':
      TranslateZeroOrMore(function, IsTerminal);
      return;
    default:
      Emit(function, IndentLevel, host::kIf, Condition, host::kThen);
      if (NeedsWordAdvance(Condition, IsTerminal))
        Emit(function, IndentLevel + 6, host::kGetWord);
  }
  // The rest of the sequence runs inside the item's test.
  IndentLevel += 6;
}

void Emitter::CloseItem(int function, char suffix) {
  if (suffix == '?' || suffix == '*') return;
  IndentLevel -= 6;
  Emit(function, IndentLevel, host::kEndIf);
}

void Emitter::BeginAction(int, int) {
  ActionLine.assign(static_cast<std::size_t>(IndentLevel), ' ');
}

void Emitter::ActionToken(int function, int token) {
  const std::string_view T = TokenList[token];
  if (T == "\r\n" || T == "}") {
    // The indent is 0 because ActionLine already starts with its blanks. The line end or "}"
    // itself is not copied, and a line with no tokens is dropped by Emit as blank.
    Emit(function, 0, ActionLine);
    ActionLine.assign(static_cast<std::size_t>(IndentLevel), ' ');
  } else {
    CheckTextLength(ActionLine.size() + T.size() + 1, "an action line");
    ActionLine.append(T).push_back(' ');
  }
}

void Emitter::EndAlternative(int function, AlternativeEnd why, int) {
  switch (why) {
    case AlternativeEnd::kEquals:
      Emit(function, IndentLevel, host::kStrayEquals);
      return;
    case AlternativeEnd::kPastEnd:
      return;
    default:
      EmitSuccess(function);
  }
}

void Emitter::EndFunction(int function) {
  if (BackTrackMode) Emit(function, 2, host::kBackTrack);
  Emit(function, 0, host::kFunctionEnd);
  if (function == 1) {
    WriteBuffers(BufferCount);
    // A rule's own FUNCTION pushed no indent, so it must not reach the pop below.
    return;
  }
  IndentLevel = saved_indents_.back();
  saved_indents_.pop_back();
}

void Emitter::EmitSuccess(int BufferIndex) {
  if (dialect_ == host::Dialect::kFreeBasic)
    return OutputBuffers.EmitPair(BufferIndex, IndentLevel, host::kSucceed,
                                  host::kExitFunction);
  // This form returns success by assigning to the FUNCTION's own name, which buffer 1 keeps in
  // rule_test_ and a group in group_tests_.
  const std::string_view name =
      BufferIndex == 1 ? std::string_view(rule_test_)
                       : std::string_view(group_tests_[BufferIndex]);
  Emit(BufferIndex, IndentLevel, name, host::kSucceedAssigned);
  Emit(BufferIndex, IndentLevel, host::kExitFunction);
}

void Emitter::TranslateOptional(int BufferIndex, bool IsTerminal) {
  if (NeedsWordAdvance(Condition, IsTerminal))
    Emit(BufferIndex, IndentLevel, host::kIf, Condition, host::kThenGetWord);
  else
    Emit(BufferIndex, IndentLevel, Condition);
}

// The WHILE loop of "*" and "+"; `body` is written inside it after the word
// advance.
void Emitter::EmitLoop(int BufferIndex, bool IsTerminal,
                       std::string_view body) {
  const int I = IndentLevel;
  Emit(BufferIndex, I, host::kWhile, Condition);
  if (NeedsWordAdvance(Condition, IsTerminal))
    Emit(BufferIndex, I + 6, host::kGetWord);
  Emit(BufferIndex, I + 6, body);
  Emit(BufferIndex, I, host::kWend);
}

void Emitter::TranslateZeroOrMore(int BufferIndex, bool IsTerminal) {
  // The empty body adds no line, since Emit drops blank ones.
  EmitLoop(BufferIndex, IsTerminal, {});
}

void Emitter::TranslateOneOrMore(int BufferIndex, bool IsTerminal) {
  Emit(BufferIndex, IndentLevel, host::kFoundReset);
  EmitLoop(BufferIndex, IsTerminal, host::kFoundSet);
  // The loop alone cannot tell zero passes from several, so the flag it sets is tested here.
  // CloseItem writes the matching END IF.
  Emit(BufferIndex, IndentLevel, host::kIfFound);
}

void Emitter::WriteBuffers(int used) {
  for (int i = 1; i <= used; ++i) {
    const std::string_view text = OutputBuffers.Text(i);
    // The span leaves out the separating line end: a first text of 100 bytes gives 0 to 100, and
    // the next starts at 102.
    if (spans_) spans_->push_back({written_, written_ + text.size()});
    output_.Write(text);
    output_.Write("\r\n");
    written_ += text.size() + 2;
  }
  output_.EndOfRule();
}

}  // namespace rdgen
