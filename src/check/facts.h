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

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/word_sets.h"
#include "walk/model.h"

namespace rdgen::check {

// How far the facts are worked out: a caller that wants only the calls
// (left recursion, loops that never end) does not pay for the words.
enum class FactScope {
  kHangs,              // nullable, productive, the left calls and knots
  kCalls,              // also the knots of all calls
  kWords,              // also first, follow and fail-late
  kWordsForBackTrack,  // also one-word
};

// A call of a FUNCTION: the calling element itself, which the model keeps
// in place, so that a call costs one pointer.
struct Call {
  const Element* element;
  int to() const { return element->function; }
  CompactPos pos() const { return element->pos; }
};

// Lists built a list at a time, each in one piece of a single array, so
// that many short lists (the calls of each FUNCTION, the FUNCTIONs of each
// knot) cost no heap block each.
template <typename T>
class PackedLists {
 public:
  std::size_t size() const { return ends_.size(); }
  std::span<const T> operator[](std::size_t k) const {
    const std::uint32_t begin = k == 0 ? 0 : ends_[k - 1];
    return std::span<const T>(members_).subspan(begin, ends_[k] - begin);
  }
  // Room for `lists` lists of `members` in all, where they are known, so
  // that the lists do not grow by doubling.
  void Reserve(std::size_t lists, std::size_t members) {
    ends_.reserve(lists);
    members_.reserve(members);
  }
  // Each member added, then the list closed.
  void Add(T member) { members_.push_back(member); }
  void Close() { ends_.push_back(static_cast<std::uint32_t>(members_.size())); }
  // Without the spare room the lists grew with.
  void Fit() {
    members_.shrink_to_fit();
    ends_.shrink_to_fit();
  }

 protected:
  std::vector<T> members_;
  // A grammar under 4 GB has fewer calls than 32 bits count.
  std::vector<std::uint32_t> ends_;
};

// The calls of every FUNCTION, FUNCTION by FUNCTION.
using CallGraph = PackedLists<Call>;

// Lists of FUNCTIONs.
class FunctionLists : public PackedLists<int> {
 public:
  FunctionLists() = default;
  // The FUNCTIONs of each number in `list_of`, list by list and in order
  // within a list; a list for every number up to the largest.
  explicit FunctionLists(const std::vector<int>& list_of);
  // Closes the list as a set: in ascending order, each member once.
  void CloseAsSet();
};

// The strongly connected components of `graph`, a number for each
// FUNCTION; a component is numbered after every component it calls.
std::vector<int> Components(const FunctionLists& graph);

// The element calls a FUNCTION of the grammar (a group, or a non-terminal
// with a rule).
inline bool Refers(const Element& e) {
  return (e.kind() == Element::Kind::kGroup ||
          e.kind() == Element::Kind::kNonTerminal) &&
         e.function != kHost;
}

using Words = WordSets::Set;

class GrammarFacts {
 public:
  // With `threads` above 1, a piece of the work runs on a thread of its
  // own while the rest goes on; the facts are the same.
  GrammarFacts(const Model& model, FactScope scope, int threads = 1);
  GrammarFacts(const GrammarFacts&) = delete;
  GrammarFacts& operator=(const GrammarFacts&) = delete;

  const Model& model() const { return model_; }
  FactScope scope() const { return scope_; }
  int Size() const { return static_cast<int>(model_.functions.size()); }
  const Function& FunctionAt(int f) const { return model_.functions[f]; }

  // --- every scope ---
  bool Nullable(int f) const { return Has(f, kNullable); }
  bool Productive(int f) const { return Has(f, kProductive); }
  // The calls of a left-recursive FUNCTION before it has consumed a word;
  // the others' calls are only counted.
  std::span<const Call> LeftCalls(int f) const;
  std::size_t LeftCallCount() const { return left_call_count_; }
  // The knot of left calls that `f` is in, and how many FUNCTIONs it ties.
  int Knot(int f) const;
  int KnotSize(int f) const;
  bool LeftRecursive(int f) const { return Has(f, kLeftRecursive); }
  // The knot of all calls that `f` is in: FUNCTIONs that call one another,
  // through any of their alternatives, share it (FactScope::kCalls on).
  int CallKnot(int f) const { return call_knots_[f]; }
  bool Nullable(const Element& e) const;
  // In this recogniser such an alternative always succeeds.
  bool AlwaysSucceeds(const Alternative& a) const;

  // --- FactScope::kWords and beyond ---
  Words First(int f) const { return first_[f]; }
  Words Follow(int f) const { return follow_[f]; }
  bool FailsLate(int f) const { return Has(f, kFailsLate); }
  std::string_view WordText(int word) const { return word_texts_[word].view(); }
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
  template <typename Grow, typename GrowsItself>
  void GrowSets(std::vector<Words>& sets, const FunctionLists& groups,
                Grow grow, GrowsItself grows_itself);
  // What is known of each FUNCTION, a bit each.
  enum Flag : std::uint8_t {
    kNullable = 1,
    kProductive = 2,
    kLeftRecursive = 4,
    kFailsLate = 8,
  };
  bool Has(int f, Flag flag) const { return (flags_[f] & flag) != 0; }
  // `holds(function, flag)` for each of `flags`, in `known`.
  template <typename Holds>
  void FixPoint(std::vector<std::uint8_t>& known, unsigned flags,
                const FunctionLists& groups, Holds holds) const;
  // The groups of all calls, and the knot of every FUNCTION.
  struct CallFacts {
    FunctionLists groups;
    std::vector<int> knots;
  };
  CallFacts ComputeCallFacts();
  bool CallsItself(int f) const;
  // Calls `visit` with each call `f` makes before it has consumed a word.
  template <typename Visit>
  void ForEachLeftCall(int f, Visit visit) const;
  FunctionLists FindLeftCalls() const;
  std::vector<int> FindKnots(const FunctionLists& left_calls);
  // The left-recursive FUNCTION's place in `recursive_`, or -1.
  int RecursiveAt(int f) const;
  void InternWords();
  int NewWord(TextRef text);
  static Words SingleOf(int word);
  void ComputeFirst(const FunctionLists& knots);
  void ComputeFollow();
  // The fail-late flag of each FUNCTION.
  std::vector<std::uint8_t> FailingLate(const FunctionLists& groups) const;
  void ComputeOneWordFirst(const FunctionLists& groups);
  bool Productive(const Element& e) const;
  bool AllProductive(const Alternative& a) const;
  bool Consumes(const Element& e) const;
  bool CanFail(const Element& e) const;

  const Model& model_;
  FactScope scope_;
  std::vector<std::uint8_t> flags_;
  // The left-recursive FUNCTIONs in order, with their knots, and their left
  // calls row by row: few FUNCTIONs of most grammars.
  struct Recursive {
    int function, knot, knot_size;
  };
  std::vector<Recursive> recursive_;
  // By FUNCTION: its place in `recursive_`, or -1; kept only where a
  // quarter of the FUNCTIONs or more are left recursive. The search for
  // cycles asks for a FUNCTION's knot at every call it follows, which in a
  // grammar of many knots would otherwise be a search of `recursive_` each
  // time; where they are few, the table would cost more than they do.
  std::vector<int> recursive_at_;
  CallGraph recursive_calls_;
  std::vector<int> call_knots_;  // by FUNCTION
  std::size_t left_call_count_ = 0;
  mutable WordSets sets_;
  std::vector<Words> first_, follow_, one_word_first_;
  // Terminals are the model's own texts; host words are made here.
  TextPool host_words_{1024};
  std::vector<int> host_word_of_;  // by host word text: its word
  std::vector<int> word_of_text_;  // by the model's text: its word or -1
  std::vector<TextRef> word_texts_;
};

}  // namespace rdgen::check
