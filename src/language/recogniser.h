// The reference recogniser: Earley's algorithm with the nullable
// treatment of Aycock and Horspool, so that any context-free grammar, left
// recursion and ambiguity included, gets the answer of its language, never
// one that depends on the order of alternatives. It also says where a
// sample leaves the language and, for a sample in it, gives a derivation.
// Leo's items for right recursion keep the chart linear on every LR-regular
// grammar: a completion that can only climb one chain of right-recursive
// items puts the chain's top in the set, and the chart's queries find the
// items it hides again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "language/grammar.h"

namespace rdgen::language {

// The input: for each word, the tests it passes (its terminal, if its text
// is one, and the classes it belongs to).
class Input {
 public:
  void Add(std::span<const int> tests) {
    tests_.insert(tests_.end(), tests.begin(), tests.end());
    ends_.push_back(static_cast<uint32_t>(tests_.size()));
  }
  void Add(std::initializer_list<int> tests) {
    Add(std::span<const int>(tests.begin(), tests.size()));
  }
  std::size_t size() const { return ends_.size(); }
  std::span<const int> TestsOf(std::size_t word) const {
    const uint32_t begin = word == 0 ? 0 : ends_[word - 1];
    return {tests_.data() + begin, ends_[word] - begin};
  }
  bool Passes(std::size_t word, int test) const {
    for (int t : TestsOf(word))
      if (t == test) return true;
    return false;
  }

 private:
  std::vector<int> tests_;
  std::vector<uint32_t> ends_;
};

struct Answer {
  bool derives = false;
  // Where no sentence can go on: the word that leaves the language
  // (input.size() for the end of the input), what the grammar expects
  // there, and whether a sentence could end there instead.
  std::size_t stop = 0;
  std::vector<int> expected;
  bool end_allowed = false;
  // The run took more steps than it was given (an ambiguous grammar) and
  // stopped: nothing above holds, and the chart gives no derivation.
  bool gave_up = false;
};

// A node of a derivation: non-terminal `nt` derives words [begin, end)
// by production `production`.
struct Node {
  int nt = 0;
  int production = 0;
  std::size_t begin = 0, end = 0;
};

// A child of a node: a non-terminal over a span, or the word `begin` that
// passed a test (nt < 0).
struct Child {
  Symbol symbol = 0;
  std::size_t begin = 0, end = 0;
};

class Recogniser {
 public:
  // Without `leo`, every completed item stays in the chart and a
  // derivation tries every split of a span (the plain algorithm, which the
  // optimised one is tested against).
  explicit Recogniser(const Grammar& grammar, bool leo = true);

  // Runs on `input` and keeps the chart for Expand; `input` must outlive
  // the calls of Expand. Past `step_limit` steps (Steps) the run gives up.
  Answer Recognise(const Input& input,
                   std::size_t step_limit = static_cast<std::size_t>(-1));

  // How non-terminal `nt` derives [begin, end) (known to hold), the lowest
  // alternative first; none of the `avoid` non-terminals over the same span
  // among the children, so that a derivation read top-down ends.
  std::optional<Node> Expand(int nt, std::size_t begin, std::size_t end,
                             std::span<const int> avoid = {}) const;
  // The children of a node that Expand gave.
  std::vector<Child> Children(const Node& node,
                              std::span<const int> avoid = {}) const;
  // Whether `nt` derives [begin, end) in the chart of the last run.
  bool Derives(int nt, std::size_t begin, std::size_t end) const;

  // The room the last run held, in items.
  std::size_t ItemCount() const { return items_.size(); }
  // The steps the last run took: each item of its sets, each item it
  // moved past a completed non-terminal (whether the set held it already
  // or not), each link of a chain of Leo's items it climbed, and for a
  // completion from a set of more than 64 items the bits of its size (the
  // steps of its search there). On an
  // unambiguous grammar that a parser with bounded look-ahead reads they
  // grow in proportion to the input; an ambiguous grammar may take a
  // number that grows with the cube of the input.
  std::size_t Steps() const { return steps_; }

 private:
  struct Item {
    uint32_t dotted;
    uint32_t origin;
  };
  static constexpr Symbol kComplete = -1;

  Symbol Next(uint32_t dotted) const { return next_[dotted]; }
  // Each non-terminal's shortest empty derivation, or -1, where the test
  // `end_test` (-1: none) counts as nothing.
  std::vector<int> EmptyProductions(int end_test) const;
  // The set after the last word, where `""` holds.
  bool AtEnd(std::size_t set) const;
  bool NullableIn(int nt, std::size_t set) const;
  int EmptyProductionIn(int nt, std::size_t set) const;
  uint32_t DottedStart(int production) const { return dotted_of_[production]; }
  void Add(uint32_t dotted, uint32_t origin);
  void AdvanceAll(std::span<const Item> items);
  void ScanPast(std::span<const Item> items);
  void Predict(int nt, uint32_t set);
  void PredictItems(int nt, uint32_t set);
  void Complete(const Item& item, uint32_t set);
  // The one item of a finished set that waits for `nt`, where that item
  // ends its production once past it (so that a completion of `nt` from
  // there climbs on to it and nothing else), or nullptr.
  const Item* LeoWaiting(std::size_t set, Symbol nt) const;
  // The top of the chain that a completion climbs from the item
  // LeoWaiting gave (Leo's item): each item of the chain waits in its own
  // set alone for the one below.
  Item LeoTop(const Item* waiting, std::size_t set);
  // Whether set `set` holds production `production` complete from
  // `origin`, as the plain algorithm would: present, or hidden by Leo's
  // items.
  bool HasComplete(std::size_t set, int production, std::size_t origin) const;
  void CloseSet(uint32_t set);
  void SortSet(uint32_t set);
  bool ScanInto(uint32_t set);
  // Moves the items of set `word` past the tests the word passes.
  void ScanWord(std::size_t word);
  void Expected(uint32_t set, Answer& answer) const;
  std::span<const Item> Set(std::size_t set) const {
    return {items_.data() + begins_[set],
            (set + 1 < begins_.size() ? begins_[set + 1] : items_.size()) -
                begins_[set]};
  }
  // Items of a finished set whose next symbol is `next`.
  std::span<const Item> Waiting(std::size_t set, Symbol next) const;
  std::span<const Item> WaitingIn(std::span<const Item> set, Symbol next) const;
  bool Has(std::size_t set, uint32_t dotted, uint32_t origin) const;
  // A child over its parent's whole span: it must derive it without any of
  // `avoid`, else the derivation would go round.
  bool EndsBelow(int nt, std::size_t begin, std::size_t end,
                 std::span<const int> avoid) const;
  bool Split(int production, std::size_t begin, std::size_t end,
             std::span<const int> avoid, std::vector<Child>* children) const;
  // Symbols 1 to k of the production over [begin, at).
  bool SplitFrom(int production, std::size_t begin, std::size_t end,
                 std::size_t at, std::size_t k, std::span<const int> avoid,
                 std::vector<Child>& found) const;

  const Grammar& grammar_;
  const bool optimised_;
  const Input* input_ = nullptr;
  std::size_t steps_ = 0, step_limit_ = 0;
  bool OverLimit() const { return steps_ > step_limit_; }
  // The tops of chains climbed, by the index of the item waiting at the
  // foot of the climb (plus one; 0: a free slot), in open addressing.
  struct TopSlot {
    std::size_t foot = 0;
    Item top{};
  };
  // Where climbs are many, the tops by the set of their foot, the others
  // of a set in `tops_`.
  std::vector<TopSlot> set_tops_;
  void KeepTopsBySet();
  std::vector<TopSlot> tops_;
  std::size_t tops_used_ = 0;
  static constexpr std::size_t kLongClimb = 3;
  const Item* KnownTop(std::size_t index, std::size_t set) const;
  void KeepTop(std::size_t index, std::size_t set, Item top);
  void KeepInTable(std::size_t index, Item top);
  bool chains_hide_ = false;  // whether a chain of two or more was climbed
  std::vector<std::size_t> climb_;
  // The completed items Leo's items hide in a set, (dotted << 32 | origin)
  // sorted: worked out from the set's completions when a query needs
  // them, for the last few sets asked about.
  struct Hidden {
    std::size_t set;
    std::vector<uint64_t> items;
  };
  mutable std::vector<Hidden> hidden_;
  const std::vector<uint64_t>& HiddenIn(std::size_t set) const;
  // Every dotted production: the symbol after the dot (kComplete at the
  // end) and its production.
  std::vector<Symbol> next_;
  std::vector<int> production_of_;
  std::vector<uint32_t> dotted_of_;
  // Of each dotted production, the words its symbols before the dot take
  // where all of them are tests, else -1.
  std::vector<int> prefix_words_;
  // The nullable non-terminals' shortest empty derivation.
  std::vector<int> empty_production_;
  std::vector<int> end_empty_production_;  // with `""` as nothing
  // The non-terminals whose completion may start a chain of Leo's items
  // (those on a cycle of right recursion, unless the plain algorithm was
  // asked for), and each dotted production's left-hand side.
  std::vector<char> leo_from_;
  std::vector<int> lhs_of_;

  // Mutable: a set of more than kSortedWhole items is only grouped by the
  // symbol after the dot (all that recognising needs) and put in its whole
  // order, which Has needs, when a derivation first asks.
  mutable std::vector<Item> items_;
  static constexpr std::size_t kSortedWhole = 64;
  mutable std::vector<uint32_t> grouped_;  // the sets grouped only
  std::vector<std::size_t> group_sizes_;   // by symbol, from the first test
  std::vector<Symbol> symbols_;
  std::vector<Item> grouping_;
  void SortWhole(std::vector<Item>::iterator begin,
                 std::vector<Item>::iterator end) const;
  void GroupByNext(uint32_t set);
  std::vector<std::size_t> begins_;
  // The items of the set being made, for telling a new one from a repeat:
  // open addressing over slots stamped with the set they belong to, so
  // that a new set starts empty without clearing them.
  struct Slot {
    uint64_t item = 0;
    uint32_t set = 0;  // the stamp of the set it belongs to
  };
  std::vector<Slot> slots_;
  std::size_t slots_used_ = 0;
  // Stamps the slots and the predictions of the set being made.
  uint32_t stamp_ = 0;
  bool InSet(uint64_t item);
  void BeginSet();
  // Predictions leave out what the next word fails, but where the grammar
  // stops the set is made whole again from its kernel.
  bool look_ahead_ = true;
  void CloseWhole(uint32_t set);
  std::vector<uint32_t> predicted_at_;  // the stamp of its last prediction
  // The items a prediction of each non-terminal adds, from
  // prediction_begin_[nt]: those that start with a non-terminal, then from
  // prediction_tests_[nt] those that start with a test, by the test.
  struct Prediction {
    int test;
    uint32_t dotted;
  };
  std::vector<Prediction> predictions_;
  std::vector<uint32_t> prediction_begin_, prediction_tests_;
};

}  // namespace rdgen::language
