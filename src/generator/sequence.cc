/*
 * Turns one alternative into nested host code by recursion: TranslateSequence takes the next
 * token, and TranslateItem writes that item's test, has the rest translated inside or after it,
 * then writes the closing line. The token cursor in the run state is shared by the whole
 * recursion, and the two flags carry the reason for stopping back out to the callers.
 */
#include "driver/function_name.h"
#include "generator/generator.h"
#include "host_interface/host_names.h"

namespace rdgen {
namespace {

void EmitSuccess(RunState& s, int BufferIndex) {
  s.Emit(BufferIndex, s.IndentLevel, host::kSucceed);
  s.Emit(BufferIndex, s.IndentLevel, host::kExitFunction);
}

// The item's own lines, then the rest of the sequence inside them.
void TranslateItem(RunState& s, std::string_view Condition, bool IsTerminal,
                   bool& AlternativeEnded, bool& GroupClosed, int BufferIndex) {
  std::string_view CloseLine;
  bool NestRest = false;
  if (TranslateSuffix(s, Condition, CloseLine, NestRest, BufferIndex,
                      IsTerminal)) {
    // TranslateSuffix only peeks at the suffix, so the cursor steps over it here, before the rest
    // is read.
    ++s.TokenCursor;
  } else {
    s.Emit(BufferIndex, s.IndentLevel, host::kIf, Condition, host::kThen);
    if (NeedsWordAdvance(Condition, IsTerminal))
      s.Emit(BufferIndex, s.IndentLevel + 6, host::kGetWord);
  }
  if (NestRest) s.IndentLevel += 6;
  // For `a "x"` this nests the test of "x" inside that of a, with the success lines innermost; the
  // two closing lines follow as the calls return.
  TranslateSequence(s, AlternativeEnded, GroupClosed, BufferIndex);
  if (NestRest) s.IndentLevel -= 6;
  s.Emit(BufferIndex, s.IndentLevel, CloseLine);
}

}  // namespace

bool NeedsWordAdvance(std::string_view Condition, bool IsTerminal) {
  return IsTerminal || Condition == host::kIdentifierTest;
}

void TranslateSequence(RunState& s, bool& AlternativeEnded, bool& GroupClosed,
                       int BufferIndex) {
  if (s.TokenCursor > s.TokenCount()) AlternativeEnded = true;
  if (AlternativeEnded) return;

  ++s.TokenCursor;
  const std::string_view T = s.TokenList[s.TokenCursor];
  if (T == "|" || T == ";" || T.empty()) {
    AlternativeEnded = true;
    EmitSuccess(s, BufferIndex);
    return;
  }
  if (T == ")") {
    EmitSuccess(s, BufferIndex);
    // AlternativeEnded stays unset, so a caller can tell a closed group from a finished
    // alternative.
    GroupClosed = true;
    return;
  }
  if (T == "{") {
    CopyAction(s, BufferIndex);
    TranslateSequence(s, AlternativeEnded, GroupClosed, BufferIndex);
    return;
  }
  if (T == "=") {
    AlternativeEnded = true;
    s.Emit(BufferIndex, s.IndentLevel, host::kStrayEquals);
    return;
  }

  std::string Condition;
  bool IsTerminal = false;
  if (T == "(") {
    TranslateGroup(s, Condition);
  } else if (IsQuotedTerminal(T)) {
    Condition.append(host::kWordEquals).append(T);
    IsTerminal = true;
  } else {
    AppendFunctionName(T, Condition);
    Condition.append(host::kIntegerSuffix);
  }
  TranslateItem(s, Condition, IsTerminal, AlternativeEnded, GroupClosed,
                BufferIndex);
}

}  // namespace rdgen
