// The rule tokenizer: reads the grammar one rule at a time into the token
// list of the run.
#pragma once

#include <string_view>

#include "driver/state.h"

namespace rdgen {

// The characters that end a name; every other byte is part of one.
inline constexpr std::string_view Delimiters = "\":| ;\r\n\t%()?+*'{}";

// 1-based position of `c` in Delimiters, 0 for an ordinary character.
int FindChar(unsigned char c);

// Fills the token list with the tokens of the next rule, up to and including
// its ";". Sets RuleEnded; sets InputExhausted when the reading ran into the
// end of input instead.
void ReadRule(RunState& s);

}  // namespace rdgen
