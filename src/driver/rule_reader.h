// Reading a grammar one rule at a time: the "%token" header first, then
// each rule with the checks of its head and end.
#pragma once

#include <string>

#include "grammar/tokenizer.h"

namespace rdgen {

// Skips the "%token" header lines; the grammar is then positioned at the
// first byte of the line that ended the skip.
void SkipHeader(GrammarReader& reader);

// Reads the next rule into the token list and checks its head; false when
// only blanks and comments were left. Sets `RuleName` to the rule's
// FUNCTION name.
bool ReadNextRule(GrammarReader& reader, std::string& RuleName);

}  // namespace rdgen
