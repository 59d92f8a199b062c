/*
 * Writes the host code for an item followed by "?", "+" or "*" and tells the caller how to go on.
 * A true result means the suffix token is still to be stepped over, CloseLine is what to write
 * after the rest, and NestRest asks for the rest to be indented one level deeper.
 */
#include "generator/generator.h"
#include "host_interface/host_names.h"

namespace rdgen {

bool TranslateSuffix(RunState& s, std::string_view Condition,
                     std::string_view& CloseLine, bool& NestRest,
                     int BufferIndex, bool IsTerminal) {
  NestRest = false;
  CloseLine = host::kEndIf;
  const std::string_view next = s.TokenList[s.TokenCursor + 1];
  if (next == "?") {
    TranslateOptional(s, Condition, BufferIndex, IsTerminal);
    CloseLine = {};
    return true;
  }
  if (next == "+") {
    TranslateOneOrMore(s, Condition, BufferIndex, IsTerminal);
    NestRest = true;
    return true;
  }
  if (next == "*") {
    TranslateZeroOrMore(s, Condition, BufferIndex, IsTerminal);
    CloseLine = {};
    return true;
  }
  // Nothing has been written yet: the caller must open the IF that CloseLine ends.
  NestRest = true;
  return false;
}

void TranslateOptional(RunState& s, std::string_view Condition, int BufferIndex,
                       bool IsTerminal) {
  // A failed match must not hold back the rest, so the IF guards only the word advance, and other
  // conditions stand as plain statements.
  if (NeedsWordAdvance(Condition, IsTerminal))
    s.Emit(BufferIndex, s.IndentLevel, host::kIf, Condition,
           host::kThenGetWord);
  else
    s.Emit(BufferIndex, s.IndentLevel, Condition);
}

namespace {

// The WHILE loop of "*" and "+"; `body` is written inside it after the word
// advance.
void EmitLoop(RunState& s, std::string_view Condition, int BufferIndex,
              bool IsTerminal, std::string_view body) {
  const int I = s.IndentLevel;
  s.Emit(BufferIndex, I, host::kWhile, Condition);
  if (NeedsWordAdvance(Condition, IsTerminal))
    s.Emit(BufferIndex, I + 6, host::kGetWord);
  s.Emit(BufferIndex, I + 6, body);
  s.Emit(BufferIndex, I, host::kWend);
}

}  // namespace

void TranslateZeroOrMore(RunState& s, std::string_view Condition,
                         int BufferIndex, bool IsTerminal) {
  EmitLoop(s, Condition, BufferIndex, IsTerminal, {});
}

void TranslateOneOrMore(RunState& s, std::string_view Condition,
                        int BufferIndex, bool IsTerminal) {
  // Reset before the loop and set in its body, the flag tells one match from none; the IF after
  // the loop stays open around the rest.
  s.Emit(BufferIndex, s.IndentLevel, host::kFoundReset);
  EmitLoop(s, Condition, BufferIndex, IsTerminal, host::kFoundSet);
  s.Emit(BufferIndex, s.IndentLevel, host::kIfFound);
}

}  // namespace rdgen
