// The rule driver: translates one rule into its FUNCTION blocks.
#pragma once

#include "driver/state.h"

namespace rdgen {

// Skips the leading lines whose first word is "%token", and the blank lines
// among and after them, leaving the grammar at the first other line.
void SkipHeader(RunState& s);

// Resets the per-rule state and reads the next rule into the token list.
// False when the reading found only blanks and comments before the end of
// the input; a rule cut short by the end or without "=" is a fatal stop.
// On true, RuleName holds the rule's FUNCTION name.
bool ReadNextRule(RunState& s);

// Reads the next rule and, when it is complete, writes all its FUNCTION
// blocks to the output.
void ProcessRule(RunState& s);

}  // namespace rdgen
