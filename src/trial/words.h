// The words of a sample, as the default word scanner of a host framework
// would cut them. The scanner cuts each word from the sample's bytes when
// the run reaches it, and from any word it can find the next, so a run
// holds no word it is not looking at and going back is keeping a word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/diagnostics.h"
#include "walk/model.h"

namespace rdgen::trial {

struct Word {
  enum class Kind : std::uint8_t {
    kOther,
    kIdentifier,
    kNumber,
    kString,
    kEnd  // the end of the input, after the last word
  };
  std::size_t begin = 0;  // byte offsets in the sample
  std::size_t end = 0;
  std::size_t index = 0;  // the words before it
  Kind kind = Kind::kEnd;
  bool terminal = false;  // its text is one of the grammar's terminals
  bool AtEnd() const { return kind == Kind::kEnd; }
};

// The grammar's quoted terminals without their quotes: the keywords and
// operators that the scanner takes as one word and that are never
// identifiers.
std::set<std::string, std::less<>> Terminals(const Model& model);

// The terminals by their first byte, for the scanner's longest match. A
// first byte of few terminals holds them longest first and is searched in
// turn; one of many is looked up by text for each length its terminals
// have, so that a word costs the same however many terminals the grammar
// has. Made once for many samples.
class TerminalTable {
 public:
  explicit TerminalTable(const std::set<std::string, std::less<>>& terminals);
  // The length of the longest terminal that `text` starts with, or 0.
  std::size_t LongestAt(std::string_view text) const;
  bool Holds(std::string_view text) const;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  struct ByFirst {
    std::vector<std::string> few;      // longest first, or empty
    std::vector<std::size_t> lengths;  // of many, longest first, or empty
  };
  std::array<ByFirst, 256> by_first_;
  std::unordered_set<std::string, TextHash, std::equal_to<>> many_;
};

// How a sample is cut into words.
enum class Cut {
  // Blanks, TABs and line ends separate words; a word is the longest of a
  // terminal, an identifier (a letter, then letters, digits or "_"), a
  // number (digits with an optional fraction), a double-quoted string, or
  // else one character: in a sample that is valid UTF-8 one UTF-8
  // character, otherwise one byte.
  kWords,
  // One word per line, taken as it is (CR LF, CR or LF end a line).
  kLines,
};

class WordScanner {
 public:
  // `sample` must outlive the scanner.
  WordScanner(std::string_view sample,
              const std::set<std::string, std::less<>>& terminals,
              Cut cut = Cut::kWords);
  // With a table made before, which must outlive the scanner: for a caller
  // that scans many samples of one grammar.
  WordScanner(std::string_view sample, const TerminalTable& terminals,
              Cut cut = Cut::kWords);

  Word First() const;
  // The word after `word`; the end of the input stays there. The end of
  // the input begins (and ends) where the last word ended, so that a report
  // there points just after it.
  Word After(const Word& word) const;
  // The word that begins at `offset`, a word's `begin`, with `index` words
  // before it.
  Word Resume(std::size_t offset, std::size_t index) const {
    return At(offset, index);
  }
  std::string_view Text(const Word& word) const {
    return sample_.substr(word.begin, word.end - word.begin);
  }
  std::string_view Sample() const { return sample_; }
  // Whether the sample is valid UTF-8, so that its characters are UTF-8
  // characters and it is shown as such.
  bool IsUtf8() const { return utf8_; }

  // The line and column of a byte of the sample (1-based), with lines
  // counted as the grammar reader counts them, and columns in bytes, as the
  // report takes them, or with `characters` in characters, as a reader
  // counts them. Cheap for a byte near the one asked before.
  SourcePos PosOf(std::size_t offset, bool characters = false) const;

  // Calls `visit` with every word in order.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (Word w = First(); !w.AtEnd(); w = After(w)) visit(w);
  }

 private:
  Word At(std::size_t offset, std::size_t index) const;
  Word WordAt(std::size_t offset, std::size_t index) const;
  Word LineAt(std::size_t offset, std::size_t index) const;
  std::size_t CharacterLength(std::size_t offset) const;

  std::string_view sample_;
  // Its own table, or one it shares with the caller.
  std::shared_ptr<const TerminalTable> terminals_;
  Cut cut_;
  bool utf8_;
  // The place PosOf found last.
  mutable std::size_t known_offset_ = 0;
  mutable SourcePos known_pos_;
  mutable std::int64_t known_characters_ = 1;  // its column in characters
};

// A word as the messages, the trace and the tree show it: at most 40
// characters, and only its start is read, however long it is.
std::string ShownWord(std::string_view text);

// The kind a word would have if the scanner had cut it.
Word::Kind KindOf(std::string_view text);

// The texts of all words, for comparing with what a host would see.
std::vector<std::string> WordTexts(const WordScanner& scanner);

}  // namespace rdgen::trial
