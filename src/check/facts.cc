#include "check/facts.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "base/function_name.h"
#include "check/aside.h"

namespace rdgen::check {
namespace {

using Kind = Element::Kind;

// Runs `aside` on a thread of its own while `here` runs on this one, or
// both here in turn where no thread may be had or started; what either
// throws is thrown once both are done.
template <typename Here>
void AtOnce(bool may_start, std::function<void()> aside, Here here) {
  Aside beside(may_start, std::move(aside));
  here();
  beside.Join();
}

// The calls of a FUNCTION one at a time, for Tarjan's: each graph has a
// cursor, from its start, that Next moves on, giving -1 past the last.
struct ListedCalls {
  const FunctionLists& lists;
  using Cursor = uint32_t;
  std::size_t size() const { return lists.size(); }
  int Next(int f, Cursor& at) const {
    const auto calls = lists[static_cast<std::size_t>(f)];
    return at < calls.size() ? calls[at++] : -1;
  }
};

// The model's own calls, read where they stand rather than listed first:
// a grammar of many FUNCTIONs holds them at its peak.
struct ModelCalls {
  const Model& model;
  struct Cursor {
    uint32_t alternative = 0, element = 0;
  };
  std::size_t size() const { return model.functions.size(); }
  int Next(int f, Cursor& at) const {
    const auto alternatives = model.functions[f].alternatives();
    for (; at.alternative < alternatives.size(); ++at.alternative) {
      const auto elements = alternatives[at.alternative].elements();
      while (at.element < elements.size()) {
        const Element& e = elements[at.element++];
        if (Refers(e)) return e.function;
      }
      at.element = 0;
    }
    return -1;
  }
};

// Iteratively: grammars can be deep.
template <typename Graph>
std::vector<int> ComponentsOf(const Graph& graph) {
  // Tarjan's, in two arrays rather than four: a FUNCTION not yet reached
  // has the index -1, one on the stack its index, one whose component is
  // known kDone, and then its `low` holds the component's number.
  constexpr int kDone = -2;
  const int n = static_cast<int>(graph.size());
  std::vector<int> index(n, -1), low(n, 0), stack;
  int next_index = 0, next_component = 0;
  // Each FUNCTION on the path with the next of its calls to follow.
  std::vector<std::pair<int, typename Graph::Cursor>> work;
  for (int root = 0; root < n; ++root) {
    if (index[root] != -1) continue;
    work.push_back({root, {}});
    while (!work.empty()) {
      auto& [v, at] = work.back();
      if (index[v] == -1) {
        index[v] = low[v] = next_index++;
        stack.push_back(v);
      }
      if (const int w = graph.Next(v, at); w >= 0) {
        if (index[w] == -1) {
          work.push_back({w, {}});
        } else if (index[w] != kDone) {
          low[v] = std::min(low[v], index[w]);
        }
        continue;
      }
      const int done = v;
      work.pop_back();
      if (!work.empty())
        low[work.back().first] = std::min(low[work.back().first], low[done]);
      if (low[done] == index[done]) {
        int w;
        do {
          w = stack.back();
          stack.pop_back();
          index[w] = kDone;
          low[w] = next_component;
        } while (w != done);
        ++next_component;
      }
    }
  }
  return low;
}

}  // namespace

std::vector<int> Components(const FunctionLists& graph) {
  return ComponentsOf(ListedCalls{graph});
}

FunctionLists::FunctionLists(const std::vector<int>& list_of) {
  int count = 0;
  for (int k : list_of) count = std::max(count, k + 1);
  ends_.assign(static_cast<std::size_t>(count), 0);
  for (int k : list_of) ++ends_[k];
  for (std::size_t k = 1; k < ends_.size(); ++k) ends_[k] += ends_[k - 1];
  members_.resize(list_of.size());
  // Backwards, so that each list's members keep their order.
  std::vector<std::uint32_t> next = ends_;
  for (std::size_t f = list_of.size(); f-- > 0;)
    members_[--next[list_of[f]]] = static_cast<int>(f);
}

void FunctionLists::CloseAsSet() {
  const auto begin =
      members_.begin() +
      (ends_.empty() ? 0 : static_cast<std::ptrdiff_t>(ends_.back()));
  std::sort(begin, members_.end());
  members_.erase(std::unique(begin, members_.end()), members_.end());
  Close();
}

GrammarFacts::GrammarFacts(const Model& model, FactScope scope, int threads)
    : model_(model), scope_(scope) {
  if (scope_ == FactScope::kHangs || scope_ == FactScope::kCalls) {
    ComputeCallFacts();
    return;
  }
  const bool aside = threads > 1;
  // The words are numbered while the calls are worked out: neither reads
  // what the other makes, and no other set is made before the first sets.
  CallFacts calls;
  AtOnce(
      aside, [this] { InternWords(); },
      [this, &calls] { calls = ComputeCallFacts(); });
  ComputeFirst(FunctionLists(calls.knots));
  calls.knots = std::vector<int>();
  if (scope_ == FactScope::kWordsForBackTrack)
    ComputeOneWordFirst(calls.groups);
  // The follow sets are the facts' largest piece of work; the fail-late
  // fixpoint makes no set, and keeps its flags apart from those the
  // follow sets read until both are done. The call groups go with it.
  std::vector<std::uint8_t> fails_late;
  AtOnce(
      aside,
      [this, &calls, &fails_late] {
        fails_late = FailingLate(calls.groups);
        calls.groups = FunctionLists();
      },
      [this] { ComputeFollow(); });
  for (int f = 0; f < Size(); ++f) flags_[f] |= fails_late[f];
  // The sets the fixpoints grew through, and those of the rest of each
  // sequence, go.
  std::vector<Words> singles(word_texts_.size());
  for (std::size_t word = 0; word < singles.size(); ++word)
    singles[word] = SingleOf(static_cast<int>(word));
  sets_.KeepOnly({singles, first_, follow_, one_word_first_});
}

// Nullable, productive and the left calls and their knots. The fixpoints
// go over the FUNCTIONs of each component of all calls, a component after
// every one it calls, so that each component settles once.
GrammarFacts::CallFacts GrammarFacts::ComputeCallFacts() {
  call_knots_ = ComponentsOf(ModelCalls{model_});
  CallFacts calls{FunctionLists(call_knots_), {}};
  flags_.assign(Size(), 0);
  // Both at once, each FUNCTION's elements read twice while at hand.
  FixPoint(flags_, kNullable | kProductive, calls.groups,
           [this](const Function& f, Flag flag) {
             return std::any_of(f.alternatives().begin(),
                                f.alternatives().end(),
                                [this, flag](const Alternative& a) {
                                  return flag == kNullable ? AlwaysSucceeds(a)
                                                           : AllProductive(a);
                                });
           });
  // The facts of calls alone need the groups no further, and those for
  // the hang checks not the knots of all calls: they go before the left
  // calls are worked out, which a grammar of many FUNCTIONs holds at its
  // peak.
  if (scope_ == FactScope::kHangs || scope_ == FactScope::kCalls)
    calls.groups = FunctionLists();
  if (scope_ == FactScope::kHangs) call_knots_ = std::vector<int>();
  calls.knots = FindKnots(FindLeftCalls());
  return calls;
}

std::vector<std::uint8_t> GrammarFacts::FailingLate(
    const FunctionLists& groups) const {
  std::vector<std::uint8_t> late(Size(), 0);
  FixPoint(late, kFailsLate, groups, [&](const Function& f, Flag) {
    return std::any_of(f.alternatives().begin(), f.alternatives().end(),
                       [&](const Alternative& a) {
                         bool consumed = false;
                         for (const Element& e : a.elements()) {
                           if (Refers(e) && (late[e.function] & kFailsLate))
                             return true;
                           if (consumed && CanFail(e)) return true;
                           consumed = consumed || Consumes(e);
                         }
                         return false;
                       });
  });
  return late;
}

bool GrammarFacts::CallsItself(int f) const {
  for (const Alternative& a : FunctionAt(f).alternatives())
    for (const Element& e : a.elements())
      if (Refers(e) && e.function == f) return true;
  return false;
}

// Least fixpoint of sets that only grow, group by group in the order of
// the calls that add to them: `grow(f, set)` is `set` with what f adds to
// it, the very set when that is nothing, and then its scratch goes. A
// FUNCTION alone in its group settles in one pass unless `grows_itself`
// says its set adds to itself.
template <typename Grow, typename GrowsItself>
void GrammarFacts::GrowSets(std::vector<Words>& sets,
                            const FunctionLists& groups, Grow grow,
                            GrowsItself grows_itself) {
  sets.assign(Size(), WordSets::kEmpty);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::span<const int> group = groups[g];
    const bool once = group.size() == 1 && !grows_itself(group[0]);
    for (bool changed = true; changed;) {
      changed = false;
      for (int f : group) {
        const std::size_t mark = sets_.Mark();
        const Words grown = grow(f, sets[f]);
        if (grown == sets[f]) {
          sets_.Release(mark);
        } else {
          sets[f] = grown;
          changed = !once;
        }
      }
    }
  }
}

// The words on which an alternative that needs exactly one element can
// succeed by that element's taking just the word.
void GrammarFacts::ComputeOneWordFirst(const FunctionLists& groups) {
  GrowSets(
      one_word_first_, groups,
      [this](int f, Words words) {
        for (const Alternative& a : FunctionAt(f).alternatives()) {
          const Element* needed = nullptr;
          int count = 0;
          for (const Element& x : a.elements())
            if (!Nullable(x) && ++count == 1) needed = &x;
          if (count == 1) words = sets_.Union(words, OneWordFirst(*needed));
        }
        return words;
      },
      [this](int f) { return CallsItself(f); });
}

// Least fixpoint of `holds` over the FUNCTIONs, group by group in the
// order of all calls: near-linear, also on long chains of rules.
template <typename Holds>
void GrammarFacts::FixPoint(std::vector<std::uint8_t>& known, unsigned flags,
                            const FunctionLists& groups, Holds holds) const {
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (bool changed = true; changed;) {
      changed = false;
      for (int f : groups[g])
        for (const Flag flag : {kNullable, kProductive, kFailsLate})
          if ((flags & flag) && !(known[f] & flag) &&
              holds(FunctionAt(f), flag)) {
            known[f] |= flag;
            changed = true;
          }
    }
}

bool GrammarFacts::Nullable(const Element& e) const {
  if (e.kind() == Kind::kAction) return true;
  if (e.kind() == Kind::kStrayEquals) return false;
  if (e.suffix() == '?' || e.suffix() == '*') return true;
  return Refers(e) && Nullable(e.function);
}

bool GrammarFacts::AlwaysSucceeds(const Alternative& a) const {
  return std::all_of(a.elements().begin(), a.elements().end(),
                     [this](const Element& e) { return Nullable(e); });
}

bool GrammarFacts::AllProductive(const Alternative& a) const {
  return std::all_of(a.elements().begin(), a.elements().end(),
                     [this](const Element& e) { return Productive(e); });
}

bool GrammarFacts::Productive(const Element& e) const {
  if (e.kind() == Kind::kStrayEquals) return false;
  if (e.suffix() == '?' || e.suffix() == '*') return true;
  return !Refers(e) || Productive(e.function);
}

template <typename Visit>
void GrammarFacts::ForEachLeftCall(int f, Visit visit) const {
  for (const Alternative& a : FunctionAt(f).alternatives())
    for (const Element& e : a.elements()) {
      if (Refers(e)) visit(e);
      if (!Nullable(e)) break;
    }
}

FunctionLists GrammarFacts::FindLeftCalls() const {
  FunctionLists left_calls;
  left_calls.Reserve(static_cast<std::size_t>(Size()), 0);
  for (int f = 0; f < Size(); ++f) {
    ForEachLeftCall(f, [&](const Element& e) { left_calls.Add(e.function); });
    left_calls.Close();
  }
  return left_calls;
}

// A knot is left recursive when it ties two FUNCTIONs or more, or when its
// one FUNCTION calls itself. Only the left-recursive FUNCTIONs keep their
// knots and left calls; the knot of every FUNCTION, returned, orders the
// first sets.
std::vector<int> GrammarFacts::FindKnots(const FunctionLists& left_calls) {
  std::vector<int> knots = Components(left_calls);
  std::vector<int> knot_size(Size(), 0);
  for (int f = 0; f < Size(); ++f) ++knot_size[knots[f]];
  for (int f = 0; f < Size(); ++f) {
    left_call_count_ += left_calls[f].size();
    const bool calls_itself =
        std::find(left_calls[f].begin(), left_calls[f].end(), f) !=
        left_calls[f].end();
    if (knot_size[knots[f]] == 1 && !calls_itself) continue;
    flags_[f] |= kLeftRecursive;
    recursive_.push_back({f, knots[f], knot_size[knots[f]]});
    ForEachLeftCall(f, [&](const Element& e) { recursive_calls_.Add({&e}); });
    recursive_calls_.Close();
  }
  recursive_calls_.Fit();
  recursive_.shrink_to_fit();
  if (recursive_.size() * 4 >= static_cast<std::size_t>(Size())) {
    recursive_at_.assign(Size(), -1);
    for (std::size_t at = 0; at < recursive_.size(); ++at)
      recursive_at_[recursive_[at].function] = static_cast<int>(at);
  }
  return knots;
}

int GrammarFacts::RecursiveAt(int f) const {
  if (!recursive_at_.empty()) return recursive_at_[f];
  const auto at = std::lower_bound(
      recursive_.begin(), recursive_.end(), f,
      [](const Recursive& r, int function) { return r.function < function; });
  return at != recursive_.end() && at->function == f
             ? static_cast<int>(at - recursive_.begin())
             : -1;
}

std::span<const Call> GrammarFacts::LeftCalls(int f) const {
  const int at = RecursiveAt(f);
  return at == -1 ? std::span<const Call>() : recursive_calls_[at];
}

// A FUNCTION outside every left-recursive knot is a knot of its own, told
// apart from the others' by a number below zero.
int GrammarFacts::Knot(int f) const {
  const int at = RecursiveAt(f);
  return at == -1 ? -1 - f : recursive_[at].knot;
}

int GrammarFacts::KnotSize(int f) const {
  const int at = RecursiveAt(f);
  return at == -1 ? 1 : recursive_[at].knot_size;
}

// Every word of the grammar gets its number before any set is gathered, so
// that the sets can be read without changing the table; each word's set of
// it alone is made as it is numbered, so that word w's is set w + 1. A
// terminal's text and a host's name as written are never the same text, so
// one table by the model's text numbers finds the words of both.
void GrammarFacts::InternWords() {
  // Up to the last text that is a word, so that names alone take nothing.
  model_.ForEachElement([this](const Element& e) {
    const bool host = e.kind() == Kind::kNonTerminal && e.function == kHost;
    if (e.kind() != Kind::kTerminal && !host) return;
    if (e.text_id() >= word_of_text_.size())
      word_of_text_.resize(e.text_id() + 1, -1);
    int& word = word_of_text_[e.text_id()];
    if (word != -1) return;
    if (!host) {
      word = NewWord(model_.texts.At(e.text_id()));
      return;
    }
    // Names that differ only in letter case are the same host.
    const TextRef name = host_words_.Intern(FunctionName(e.text()) + "%");
    host_word_of_.resize(host_words_.size(), -1);
    int& host_word = host_word_of_[name.id()];
    if (host_word == -1) host_word = NewWord(name);
    word = host_word;
  });
  word_of_text_.shrink_to_fit();
  word_texts_.shrink_to_fit();
}

int GrammarFacts::NewWord(TextRef text) {
  word_texts_.push_back(text);
  const int word = static_cast<int>(word_texts_.size()) - 1;
  sets_.Single(word);
  return word;
}

Words GrammarFacts::SingleOf(int word) { return word + 1; }

Words GrammarFacts::FirstOf(const Element& e) const {
  if (e.kind() == Kind::kTerminal ||
      (e.kind() == Kind::kNonTerminal && e.function == kHost))
    return SingleOf(word_of_text_[e.text_id()]);
  if (Refers(e)) return first_[e.function];
  return WordSets::kEmpty;
}

Words GrammarFacts::FirstOf(const Alternative& a, WordSets& scratch) const {
  bool nullable = true;
  return FirstOfRest(a, 0, nullable, scratch);
}

Words GrammarFacts::FirstOfRest(const Alternative& a, std::size_t from,
                                bool& nullable, WordSets& scratch) const {
  Words first = WordSets::kEmpty;
  nullable = true;
  for (std::size_t k = from; k < a.elements().size() && nullable; ++k) {
    first = scratch.Union(first, FirstOf(a.elements()[k]));
    nullable = Nullable(a.elements()[k]);
  }
  return first;
}

// In the order of the left calls, which are the only ones that add first
// words; a knot's FUNCTIONs settle to one shared set.
void GrammarFacts::ComputeFirst(const FunctionLists& knots) {
  GrowSets(
      first_, knots,
      [this](int f, Words first) {
        for (const Alternative& a : FunctionAt(f).alternatives())
          first = sets_.Union(first, FirstOf(a));
        return first;
      },
      [this](int f) { return LeftRecursive(f); });
}

// What follows the call in its sequence, what follows its caller when the
// rest can be empty, and its own first words under a loop. The fixed part
// is gathered in one pass; what flows from callers to callees then spreads
// along a worklist.
void GrammarFacts::ComputeFollow() {
  follow_.assign(Size(), WordSets::kEmpty);
  FunctionLists inherits;  // caller -> callees
  for (int g = 0; g < Size(); ++g) {
    for (const Alternative& a : FunctionAt(g).alternatives()) {
      // Walking backwards, `after` is the first words of the rest.
      Words after = WordSets::kEmpty;
      bool rest_nullable = true;
      for (std::size_t k = a.elements().size(); k-- > 0;) {
        const Element& e = a.elements()[k];
        if (Refers(e)) {
          Words& follow = follow_[e.function];
          follow = sets_.Union(follow, after);
          if (e.suffix() == '*' || e.suffix() == '+')
            follow = sets_.Union(follow, first_[e.function]);
          if (rest_nullable && e.function != g) inherits.Add(e.function);
        }
        if (Nullable(e)) {
          after = sets_.Union(after, FirstOf(e));
        } else {
          after = FirstOf(e);
          rest_nullable = false;
        }
      }
    }
    inherits.CloseAsSet();
  }
  inherits.Fit();
  std::vector<int> work(Size());
  std::vector<char> queued(Size(), 1);
  for (int g = 0; g < Size(); ++g) work[g] = Size() - 1 - g;
  while (!work.empty()) {
    const int g = work.back();
    work.pop_back();
    queued[g] = 0;
    for (int f : inherits[g]) {
      const Words before = follow_[f];
      follow_[f] = sets_.Union(follow_[f], follow_[g]);
      if (follow_[f] != before && !queued[f]) {
        queued[f] = 1;
        work.push_back(f);
      }
    }
  }
}

bool GrammarFacts::Consumes(const Element& e) const {
  if (e.kind() == Kind::kTerminal) return true;
  if (e.kind() == Kind::kNonTerminal && e.function == kHost) return true;
  return Refers(e) && first_[e.function] != WordSets::kEmpty;
}

bool GrammarFacts::CanFail(const Element& e) const {
  return e.kind() != Kind::kAction && !Nullable(e);
}

Words GrammarFacts::OneWordFirst(const Element& e) const {
  if (Refers(e)) return one_word_first_[e.function];
  if (e.kind() == Kind::kTerminal ||
      (e.kind() == Kind::kNonTerminal && e.function == kHost))
    return FirstOf(e);
  return WordSets::kEmpty;
}

}  // namespace rdgen::check
