// The rule driver: translates one rule into its FUNCTION blocks.
#pragma once

#include "driver/state.h"

namespace rdgen {

// Reads the next rule and, when it is complete, writes all its FUNCTION
// blocks to the output. Writes nothing for a reading that found only blanks
// and comments before the end of input.
void ProcessRule(RunState& s);

}  // namespace rdgen
