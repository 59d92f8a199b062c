// The grammar read as a context-free grammar, the way its author wrote it
// rather than the way the emitted code runs it: every alternative, group,
// suffix and list as written, quoted terminals as words (but `""`, which
// holds only at the end of the input), `identifier` as any
// identifier that is not a terminal, each other name without a rule as a
// word class of its own. Actions derive nothing, an alternative cut by a
// stray "=" derives nothing at all. The reference recogniser reads this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "walk/model.h"

namespace rdgen::language {

// A symbol of a production: a non-terminal (>= 0) or a word test, which
// one word of the input must pass (kFirstTest - test, so below -1).
using Symbol = int32_t;
inline constexpr Symbol kFirstTest = -2;
inline bool IsTest(Symbol s) { return s <= kFirstTest; }
inline int TestOf(Symbol s) { return kFirstTest - s; }
inline Symbol TestSymbol(int test) { return kFirstTest - test; }

// A word test: a quoted terminal (its text without quotes), or a word class
// named by its FUNCTION name.
struct WordTest {
  bool is_class = false;
  std::string text;
};

// What made a non-terminal: a FUNCTION of the model, an item with a suffix
// (the element `element` of alternative `alternative` of `function`), or
// the start of all sentences.
struct NonTerminal {
  enum class Kind : char { kFunction, kOptional, kStar, kPlus, kStart };
  Kind kind = Kind::kFunction;
  int function = 0;
  int alternative = 0;  // 0-based
  int element = 0;      // 0-based
};

struct Production {
  int lhs = 0;
  int begin = 0;  // its symbols in Grammar::symbols
  int size = 0;
  int alternative = -1;  // a FUNCTION's alternative (0-based), or -1
};

class Grammar {
 public:
  // The language of the sentences of the FUNCTIONs `starts` (rules of
  // `model`).
  Grammar(const Model& model, const std::vector<int>& starts);
  // The languages of each of the FUNCTIONs `entries`, each with a start
  // symbol of its own, the first in use: for a caller that reads the
  // grammar from each entry in turn and shares what it makes of it.
  static Grammar OfEntries(const Model& model, const std::vector<int>& entries);
  // The start symbol becomes that of entry `k` (of OfEntries).
  void UseEntry(std::size_t k) { start_ = entry_starts_.at(k); }

  int StartSymbol() const { return start_; }
  const std::vector<NonTerminal>& NonTerminals() const { return nts_; }
  const std::vector<Production>& Productions() const { return productions_; }
  const std::vector<int>& ProductionsOf(int nt) const { return by_lhs_[nt]; }
  const Symbol* SymbolsOf(const Production& p) const {
    return symbols_.data() + p.begin;
  }
  // The non-terminal of a FUNCTION is its index in the model.
  int FunctionSymbol(int function) const { return function; }
  // The non-terminal of the suffixed element, or -1.
  int SuffixSymbol(int function, int alternative, int element) const;

  bool Nullable(int nt) const { return nullable_[nt]; }
  // The empty terminal `""` consumes nothing and holds only at the end of
  // the input, where the word stays empty: its test (-1 when the grammar has
  // none), and whether `nt` derives nothing there, `""` counting as nothing.
  int EndTest() const { return end_test_; }
  bool NullableAtEnd(int nt) const { return nullable_at_end_[nt]; }
  // Derives at least one sentence (productions that need a non-terminal
  // without one are left out, so every item the recogniser holds can end).
  bool Productive(int nt) const { return productive_[nt]; }

  const std::vector<WordTest>& Tests() const { return tests_; }
  // The test of the quoted terminal with this text (without quotes), or -1.
  int FindTerminal(std::string_view text) const;
  // The class test of a FUNCTION name (upper case, without "%"), or -1.
  int FindClass(std::string_view upper_name) const;
  int IdentifierClass() const { return identifier_; }
  // As the runner words what it expected: "\"+\"", "an identifier",
  // "Number%".
  std::string Shown(int test) const;

 private:
  // The FUNCTIONs of each start symbol.
  struct StartSets {
    std::vector<std::vector<int>> sets;
  };
  Grammar(const Model& model, const StartSets& starts);
  int AddNonTerminal(NonTerminal nt);
  int TestOfElement(const Element& e);
  Symbol SymbolOf(const Model& model, int function, int alternative,
                  int element);
  void AddProduction(int lhs, const std::vector<Symbol>& rhs, int alternative);
  void FindNullable();
  void FindProductive();

  std::vector<NonTerminal> nts_;
  std::vector<Production> productions_;
  std::vector<std::vector<int>> by_lhs_;
  std::vector<Symbol> symbols_;
  std::vector<WordTest> tests_;
  // Looked up by string_view, with no string made for it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  using TextMap =
      std::unordered_map<std::string, int, TextHash, std::equal_to<>>;
  TextMap terminal_ids_;
  TextMap class_ids_;
  // The quoted terminals again, for the look-up of every word of a
  // sample: open addressing by a hash that costs a few steps a byte.
  struct TerminalSlot {
    uint32_t hash = 0;
    int test = -1;  // -1: a free slot
  };
  std::vector<TerminalSlot> terminal_slots_;
  static uint32_t HashOfText(std::string_view text);
  void IndexTerminals();
  std::unordered_map<uint64_t, int> suffix_ids_;
  std::vector<bool> nullable_;
  std::vector<bool> nullable_at_end_;
  int end_test_ = -1;
  std::vector<bool> productive_;
  int identifier_ = -1;
  int start_ = 0;
  std::vector<int> entry_starts_;  // the start symbol of each entry
};

}  // namespace rdgen::language
