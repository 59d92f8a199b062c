// The code generator: translates the current rule's tokens, from the token
// after TokenCursor on, into the lines of the emitted FUNCTIONs.
#pragma once

#include <string>
#include <string_view>

#include "driver/state.h"

namespace rdgen {

// Translates one alternative into buffer `BufferIndex`, each item's test
// enclosing the translation of everything after it. On return one flag is
// set: AlternativeEnded at "|", ";", a stray "=" or the end of the tokens,
// GroupClosed at ")". IndentLevel is as it was on entry.
void TranslateSequence(RunState& s, bool& AlternativeEnded, bool& GroupClosed,
                       int BufferIndex);

// Writes the group whose "(" TokenCursor stands on as a FUNCTION of its own,
// in the next buffer, and sets `Condition` to that FUNCTION's test.
void TranslateGroup(RunState& s, std::string& Condition);

// Copies the action block whose "{" TokenCursor stands on into the buffer.
void CopyAction(RunState& s, int BufferIndex);

// Looks at the token after the item whose test is `Condition`. For "?", "+"
// or "*" it writes that form and returns true. `CloseLine` is the line to
// write after the rest of the sequence (empty for none), and `NestRest`
// tells whether the rest is nested 6 blanks deeper.
bool TranslateSuffix(RunState& s, std::string_view Condition,
                     std::string_view& CloseLine, bool& NestRest,
                     int BufferIndex, bool IsTerminal);

void TranslateOptional(RunState& s, std::string_view Condition, int BufferIndex,
                       bool IsTerminal);
void TranslateOneOrMore(RunState& s, std::string_view Condition,
                        int BufferIndex, bool IsTerminal);
void TranslateZeroOrMore(RunState& s, std::string_view Condition,
                         int BufferIndex, bool IsTerminal);

// A token whose first and last character are double quotes: a terminal.
inline bool IsQuotedTerminal(std::string_view token) {
  return !token.empty() && token.front() == '"' && token.back() == '"';
}

// A test of the current word that does not consume it: a quoted terminal or
// the host's Identifier%. The emitted code moves on with GetWord after it.
bool NeedsWordAdvance(std::string_view Condition, bool IsTerminal);

}  // namespace rdgen
