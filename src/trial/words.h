// The words of a sample, as the default word scanner of a host framework
// would cut them, each with its place in the sample.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "walk/model.h"

namespace rdgen::trial {

struct Word {
  enum class Kind { kOther, kIdentifier, kNumber, kString };
  std::string text;
  SourcePos pos;
  Kind kind = Kind::kOther;
};

// The grammar's quoted terminals without their quotes: the keywords and
// operators that the scanner takes as one word and that are never
// identifiers.
std::set<std::string, std::less<>> Terminals(const Model& model);

// Blanks, TABs and line ends separate words; a word is the longest of a
// terminal, an identifier (a letter, then letters, digits or "_"), a number
// (digits with an optional fraction), a double-quoted string, or else one
// character.
std::vector<Word> ScanWords(
    std::string_view sample,
    const std::set<std::string, std::less<>>& terminals);

// One word per line, taken as it is (CR LF, CR or LF end a line).
std::vector<Word> WordsPerLine(std::string_view sample);

// The kind a word would have if the scanner had cut it.
Word::Kind KindOf(std::string_view text);

}  // namespace rdgen::trial
