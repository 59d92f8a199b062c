#include "check/facts.h"

#include <algorithm>

#include "base/function_name.h"

namespace rdgen::check {
namespace {

using Kind = Element::Kind;
using CallGraph = std::vector<std::vector<Call>>;

// Strongly connected components, iteratively (grammars can be deep). A
// component is numbered after every component it calls.
std::vector<int> Components(const CallGraph& graph) {
  const int n = static_cast<int>(graph.size());
  std::vector<int> index(n, -1), low(n, 0), component(n, -1), stack;
  std::vector<char> on_stack(n, 0);
  int next_index = 0, next_component = 0;
  std::vector<std::pair<int, std::size_t>> work;
  for (int root = 0; root < n; ++root) {
    if (index[root] != -1) continue;
    work.push_back({root, 0});
    while (!work.empty()) {
      auto& [v, edge] = work.back();
      if (edge == 0 && index[v] == -1) {
        index[v] = low[v] = next_index++;
        stack.push_back(v);
        on_stack[v] = 1;
      }
      if (edge < graph[v].size()) {
        const int w = graph[v][edge++].to;
        if (index[w] == -1) {
          work.push_back({w, 0});
        } else if (on_stack[w]) {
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
          on_stack[w] = 0;
          component[w] = next_component;
        } while (w != done);
        ++next_component;
      }
    }
  }
  return component;
}

// The FUNCTIONs of each component, a component after every one it calls,
// so that a fixpoint settles each component once.
std::vector<std::vector<int>> Groups(const std::vector<int>& component) {
  int count = 0;
  for (int c : component) count = std::max(count, c + 1);
  std::vector<std::vector<int>> groups(static_cast<std::size_t>(count));
  for (int f = 0; f < static_cast<int>(component.size()); ++f)
    groups[component[f]].push_back(f);
  return groups;
}

// Every call each FUNCTION makes.
CallGraph AllCalls(const Model& model) {
  CallGraph calls(model.functions.size());
  for (std::size_t f = 0; f < calls.size(); ++f)
    for (const Alternative& a : model.functions[f].alternatives)
      for (const Element& e : a.elements)
        if (Refers(e)) calls[f].push_back({e.function, e.pos});
  return calls;
}

}  // namespace

// The long sets gathered here are sorted runs (a callee's first words,
// then a terminal, then another callee's), often the same words again:
// merging the runs pairwise, dropping repeats at every merge, costs at
// most a logarithm of the runs per word, and less the more they repeat.
void SortUnique(std::vector<int>& words) {
  constexpr std::size_t kShort = 64;
  if (words.size() <= kShort) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return;
  }
  words.erase(std::unique(words.begin(), words.end()), words.end());
  std::vector<std::size_t> bounds = {0};
  for (std::size_t i = 1; i < words.size(); ++i)
    if (words[i] < words[i - 1]) bounds.push_back(i);
  bounds.push_back(words.size());
  std::vector<int> merged;
  while (bounds.size() > 2) {
    merged.clear();
    std::vector<std::size_t> merged_bounds = {0};
    for (std::size_t run = 0; run + 1 < bounds.size(); run += 2) {
      const auto at = [&](std::size_t k) {
        return words.begin() + static_cast<std::ptrdiff_t>(bounds[k]);
      };
      if (run + 2 < bounds.size())
        std::set_union(at(run), at(run + 1), at(run + 1), at(run + 2),
                       std::back_inserter(merged));
      else
        merged.insert(merged.end(), at(run), at(run + 1));
      merged_bounds.push_back(merged.size());
    }
    words.swap(merged);
    bounds.swap(merged_bounds);
  }
}

void Merge(std::vector<int>& into, const std::vector<int>& more) {
  std::vector<int> merged;
  std::set_union(into.begin(), into.end(), more.begin(), more.end(),
                 std::back_inserter(merged));
  into = std::move(merged);
}

GrammarFacts::GrammarFacts(const Model& model, FactScope scope)
    : model_(model), scope_(scope) {
  const std::vector<std::vector<int>> call_groups =
      Groups(Components(AllCalls(model_)));
  FixPoint(nullable_, call_groups, [this](const Function& f) {
    return std::any_of(
        f.alternatives.begin(), f.alternatives.end(),
        [this](const Alternative& a) { return AlwaysSucceeds(a); });
  });
  FixPoint(productive_, call_groups, [this](const Function& f) {
    return std::any_of(
        f.alternatives.begin(), f.alternatives.end(),
        [this](const Alternative& a) {
          return std::all_of(
              a.elements.begin(), a.elements.end(),
              [this](const Element& e) { return Productive(e); });
        });
  });
  FindLeftCalls();
  FindKnots();
  if (scope_ == FactScope::kCalls) return;
  InternWords();
  ComputeFirst(Groups(knot_));
  ComputeFollow();
  FixPoint(fail_late_, call_groups, [this](const Function& f) {
    return std::any_of(f.alternatives.begin(), f.alternatives.end(),
                       [this](const Alternative& a) {
                         bool consumed = false;
                         for (const Element& e : a.elements) {
                           if (Refers(e) && fail_late_[e.function]) return true;
                           if (consumed && CanFail(e)) return true;
                           consumed = consumed || Consumes(e);
                         }
                         return false;
                       });
  });
  if (scope_ != FactScope::kWordsForBackTrack) return;
  FixPoint(one_word_, call_groups, [this](const Function& f) {
    return std::any_of(f.alternatives.begin(), f.alternatives.end(),
                       [this](const Alternative& a) {
                         const Element* needed = nullptr;
                         for (const Element& x : a.elements) {
                           if (Nullable(x)) continue;
                           if (needed) return false;
                           needed = &x;
                         }
                         return needed && SucceedsOnOneWord(*needed);
                       });
  });
}

// Least fixpoint of `holds` over the FUNCTIONs, group by group in the
// order of all calls: near-linear, also on long chains of rules.
template <typename Holds>
void GrammarFacts::FixPoint(std::vector<char>& set,
                            const std::vector<std::vector<int>>& groups,
                            Holds holds) {
  set.assign(Size(), 0);
  for (const std::vector<int>& group : groups)
    for (bool changed = true; changed;) {
      changed = false;
      for (int f : group)
        if (!set[f] && holds(Fn(f))) set[f] = changed = true;
    }
}

bool GrammarFacts::Nullable(const Element& e) const {
  if (e.kind == Kind::kAction) return true;
  if (e.kind == Kind::kStrayEquals) return false;
  if (e.suffix == '?' || e.suffix == '*') return true;
  return Refers(e) && nullable_[e.function];
}

bool GrammarFacts::AlwaysSucceeds(const Alternative& a) const {
  return std::all_of(a.elements.begin(), a.elements.end(),
                     [this](const Element& e) { return Nullable(e); });
}

bool GrammarFacts::Productive(const Element& e) const {
  if (e.kind == Kind::kStrayEquals) return false;
  if (e.suffix == '?' || e.suffix == '*') return true;
  return !Refers(e) || productive_[e.function];
}

void GrammarFacts::FindLeftCalls() {
  left_calls_.assign(Size(), {});
  for (int f = 0; f < Size(); ++f)
    for (const Alternative& a : Fn(f).alternatives)
      for (const Element& e : a.elements) {
        if (Refers(e)) left_calls_[f].push_back({e.function, e.pos});
        if (!Nullable(e)) break;
      }
}

// A knot is left recursive when it ties two FUNCTIONs or more, or when its
// one FUNCTION calls itself.
void GrammarFacts::FindKnots() {
  knot_ = Components(left_calls_);
  knot_size_.assign(Size(), 0);
  for (int f = 0; f < Size(); ++f) ++knot_size_[knot_[f]];
  left_recursive_.assign(Size(), 0);
  for (int f = 0; f < Size(); ++f) {
    const bool calls_itself =
        std::any_of(left_calls_[f].begin(), left_calls_[f].end(),
                    [f](const Call& call) { return call.to == f; });
    if (knot_size_[knot_[f]] > 1 || calls_itself) left_recursive_[f] = 1;
  }
}

// Every word of the grammar gets its number before any set is gathered, so
// that the sets can be read without changing the table.
void GrammarFacts::InternWords() {
  model_.ForEachElement([this](const Element& e) {
    if (e.kind == Kind::kTerminal)
      Intern(std::string(e.text));
    else if (e.kind == Kind::kNonTerminal && e.function == kHost)
      Intern(FunctionName(e.text) + "%");
  });
}

int GrammarFacts::Intern(std::string text) {
  const auto [at, inserted] =
      word_ids_.emplace(std::move(text), static_cast<int>(word_texts_.size()));
  if (inserted) word_texts_.push_back(at->first);
  return at->second;
}

void GrammarFacts::AddFirst(const Element& e, std::vector<int>& into) const {
  if (e.kind == Kind::kTerminal) {
    into.push_back(word_ids_.find(std::string(e.text))->second);
  } else if (e.kind == Kind::kNonTerminal && e.function == kHost) {
    into.push_back(word_ids_.find(FunctionName(e.text) + "%")->second);
  } else if (Refers(e)) {
    into.insert(into.end(), first_[e.function].begin(),
                first_[e.function].end());
  }
}

void GrammarFacts::AddFirstOf(const Alternative& a,
                              std::vector<int>& into) const {
  for (const Element& e : a.elements) {
    AddFirst(e, into);
    if (!Nullable(e)) break;
  }
}

std::vector<int> GrammarFacts::FirstOf(const Alternative& a) const {
  std::vector<int> first;
  AddFirstOf(a, first);
  SortUnique(first);
  return first;
}

std::vector<int> GrammarFacts::FirstOfRest(const Alternative& a,
                                           std::size_t from,
                                           bool& nullable) const {
  std::vector<int> first;
  nullable = true;
  for (std::size_t k = from; k < a.elements.size() && nullable; ++k) {
    AddFirst(a.elements[k], first);
    nullable = Nullable(a.elements[k]);
  }
  SortUnique(first);
  return first;
}

// Group by group in the order of the left calls, which are the only ones
// that add first words.
void GrammarFacts::ComputeFirst(
    const std::vector<std::vector<int>>& left_groups) {
  first_.assign(Size(), {});
  for (const std::vector<int>& group : left_groups)
    for (bool changed = true; changed;) {
      changed = false;
      for (int f : group) {
        std::vector<int> first;
        for (const Alternative& a : Fn(f).alternatives) AddFirstOf(a, first);
        SortUnique(first);
        if (first != first_[f]) {
          first_[f] = std::move(first);
          changed = true;
        }
      }
    }
}

// What follows the call in its sequence, what follows its caller when the
// rest can be empty, and its own first words under a loop. The fixed part
// is gathered in one pass; what flows from callers to callees then spreads
// along a worklist.
void GrammarFacts::ComputeFollow() {
  follow_.assign(Size(), {});
  std::vector<std::vector<int>> inherits(Size());  // caller -> callees
  for (int g = 0; g < Size(); ++g)
    for (const Alternative& a : Fn(g).alternatives) {
      // Walking backwards, `after` is the first words of the rest.
      std::vector<int> after;
      bool rest_nullable = true;
      for (std::size_t k = a.elements.size(); k-- > 0;) {
        const Element& e = a.elements[k];
        if (Refers(e)) {
          Merge(follow_[e.function], after);
          if (e.suffix == '*' || e.suffix == '+')
            Merge(follow_[e.function], first_[e.function]);
          if (rest_nullable && e.function != g)
            inherits[g].push_back(e.function);
        }
        std::vector<int> first;
        AddFirst(e, first);
        SortUnique(first);
        if (Nullable(e)) {
          Merge(after, first);
        } else {
          after = std::move(first);
          rest_nullable = false;
        }
      }
    }
  for (auto& callees : inherits) SortUnique(callees);
  std::vector<int> work;
  std::vector<char> queued(Size(), 1);
  for (int g = Size() - 1; g >= 0; --g) work.push_back(g);
  while (!work.empty()) {
    const int g = work.back();
    work.pop_back();
    queued[g] = 0;
    for (int f : inherits[g]) {
      const std::size_t before = follow_[f].size();
      Merge(follow_[f], follow_[g]);
      if (follow_[f].size() != before && !queued[f]) {
        queued[f] = 1;
        work.push_back(f);
      }
    }
  }
}

bool GrammarFacts::Consumes(const Element& e) const {
  if (e.kind == Kind::kTerminal) return true;
  if (e.kind == Kind::kNonTerminal && e.function == kHost) return true;
  return Refers(e) && !first_[e.function].empty();
}

bool GrammarFacts::CanFail(const Element& e) const {
  return e.kind != Kind::kAction && !Nullable(e);
}

bool GrammarFacts::SucceedsOnOneWord(const Element& e) const {
  if (e.kind == Kind::kTerminal) return true;
  if (e.kind == Kind::kNonTerminal && e.function == kHost) return true;
  return Refers(e) && one_word_[e.function];
}

}  // namespace rdgen::check
