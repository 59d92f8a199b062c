// What the grammar's FUNCTIONs can do, worked out once over the model and
// then only read by the checks:
//
// - nullable: the FUNCTION can succeed without consuming a word; in this
//   recogniser such a FUNCTION always succeeds.
// - productive: it can succeed on some finite input.
// - left calls: the calls it makes before it has consumed a word, and the
//   knots they tie (the strongly connected components of the left calls);
//   left recursive: it is in a knot of two or more, or calls itself so.
// - first: the words it can start with (quoted terminals, and host
//   recognisers as their FUNCTION name with "%").
// - follow: the words that can come after a call of it, where it is called.
// - fail-late: it can consume words and then fail, which keeps them
//   consumed without /BackTrack.
// - one-word first: the words on which it can succeed by taking just that
//   word, through an alternative that needs exactly one element (only
//   worked out for /BackTrack).
//
// Words are numbers into the table of word texts; sets of them share their
// structure (word_sets.h), so a FUNCTION's first words point at its
// callees' and add its own.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "check/word_sets.h"
#include "walk/model.h"

namespace rdgen::check {

// How far the facts are worked out: a caller that wants only the calls
// (left recursion, loops that never end) does not pay for the words.
enum class FactScope {
  kCalls,              // nullable, productive, the left calls and knots
  kWords,              // also first, follow and fail-late
  kWordsForBackTrack,  // also one-word
};

// A call of FUNCTION `to` at `pos`.
struct Call {
  int to;
  CompactPos pos;
};

// The calls of every FUNCTION in one list, FUNCTION by FUNCTION, so that a
// large grammar's calls cost no heap block per FUNCTION.
class CallGraph {
 public:
  std::size_t size() const { return starts_.size() - 1; }
  std::span<const Call> operator[](std::size_t f) const {
    return std::span<const Call>(calls_).subspan(starts_[f],
                                                 starts_[f + 1] - starts_[f]);
  }
  // The calls of the next FUNCTION: each added, then the FUNCTION closed.
  void Add(const Call& call) { calls_.push_back(call); }
  void Close() { starts_.push_back(calls_.size()); }
  // Without the spare room the list grew with.
  void Fit() {
    calls_.shrink_to_fit();
    starts_.shrink_to_fit();
  }

 private:
  std::vector<Call> calls_;
  std::vector<std::size_t> starts_ = {0};
};

// The element calls a FUNCTION of the grammar (a group, or a non-terminal
// with a rule).
inline bool Refers(const Element& e) {
  return (e.kind == Element::Kind::kGroup ||
          e.kind == Element::Kind::kNonTerminal) &&
         e.function != kHost;
}

using Words = WordSets::Set;

class GrammarFacts {
 public:
  GrammarFacts(const Model& model, FactScope scope);
  GrammarFacts(const GrammarFacts&) = delete;
  GrammarFacts& operator=(const GrammarFacts&) = delete;

  const Model& model() const { return model_; }
  FactScope scope() const { return scope_; }
  int Size() const { return static_cast<int>(model_.functions.size()); }
  const Function& FunctionAt(int f) const { return model_.functions[f]; }

  // --- every scope ---
  bool Nullable(int f) const { return nullable_[f]; }
  bool Productive(int f) const { return productive_[f]; }
  std::span<const Call> LeftCalls(int f) const { return left_calls_[f]; }
  // The knot of left calls that `f` is in, and how many FUNCTIONs it ties.
  int Knot(int f) const { return knot_[f]; }
  int KnotSize(int f) const { return knot_size_[knot_[f]]; }
  bool LeftRecursive(int f) const { return left_recursive_[f]; }
  bool Nullable(const Element& e) const;
  // In this recogniser such an alternative always succeeds.
  bool AlwaysSucceeds(const Alternative& a) const;

  // --- FactScope::kWords and beyond ---
  Words First(int f) const { return first_[f]; }
  Words Follow(int f) const { return follow_[f]; }
  bool FailsLate(int f) const { return fail_late_[f]; }
  std::string_view WordText(int word) const { return word_texts_[word]; }
  // The words `e` can start with.
  Words FirstOf(const Element& e) const;
  // The words an alternative can start with; the union is made in
  // `scratch` (the facts' own sets, or scratch room over them).
  Words FirstOf(const Alternative& a) const { return FirstOf(a, sets_); }
  Words FirstOf(const Alternative& a, WordSets& scratch) const;
  // The words elements[from...] of `a` can start with; `nullable` tells
  // whether all of them can succeed without input.
  Words FirstOfRest(const Alternative& a, std::size_t from,
                    bool& nullable) const {
    return FirstOfRest(a, from, nullable, sets_);
  }
  Words FirstOfRest(const Alternative& a, std::size_t from, bool& nullable,
                    WordSets& scratch) const;
  // Where the sets live. Questions about them make scratch sets, which
  // the asker drops when done (WordSets::Mark and Release): the facts
  // themselves stay as they were. Askers on several threads each ask in
  // scratch room of their own (WordSets::ScratchOver).
  WordSets& Sets() const { return sets_; }

  // --- FactScope::kWordsForBackTrack ---
  // The words on which the element can succeed by consuming just that word.
  Words OneWordFirst(const Element& e) const;

 private:
  template <typename Grow>
  void GrowSets(std::vector<Words>& sets,
                const std::vector<std::vector<int>>& groups, Grow grow);
  template <typename Holds>
  void FixPoint(std::vector<char>& set,
                const std::vector<std::vector<int>>& groups, Holds holds);
  void FindLeftCalls();
  void FindKnots();
  void InternWords();
  int Intern(std::string_view text);
  void ComputeFirst(const std::vector<std::vector<int>>& left_groups);
  void ComputeFollow();
  void ComputeOneWordFirst(const std::vector<std::vector<int>>& groups);
  bool Productive(const Element& e) const;
  bool Consumes(const Element& e) const;
  bool CanFail(const Element& e) const;

  const Model& model_;
  FactScope scope_;
  std::vector<char> nullable_, productive_, left_recursive_, fail_late_;
  CallGraph left_calls_;
  std::vector<int> knot_, knot_size_;
  mutable WordSets sets_;
  std::vector<Words> first_, follow_, one_word_first_;
  // Terminals are the model's own texts; host words are made here.
  std::deque<std::string> host_words_;
  std::unordered_map<std::string_view, int> word_ids_;
  std::vector<std::string_view> word_texts_;
  std::vector<Words> single_;  // each word's set of it alone
};

}  // namespace rdgen::check
