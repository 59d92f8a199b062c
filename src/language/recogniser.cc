#include "language/recogniser.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

namespace rdgen::language {
namespace {

// The non-terminals on a cycle of "ends with": A ends with B where a
// production of A has B as its last symbol. Only a completion of one of
// them can start a chain of Leo's items longer than the grammar: elsewhere
// the plain completion costs no more. Tarjan's components, without
// recursion, so that a chain of many rules costs its length.
std::vector<bool> RightRecursive(const Grammar& g) {
  const auto& productions = g.Productions();
  const int nts = static_cast<int>(g.NonTerminals().size());
  const auto last = [&](int p) -> Symbol {
    const Production& production = productions[p];
    return production.size == 0 ? kFirstTest
                                : g.SymbolsOf(production)[production.size - 1];
  };
  std::vector<bool> on_cycle(nts, false);
  std::vector<int> index(nts, -1), low(nts, 0), stack;
  std::vector<bool> on_stack(nts, false);
  struct Frame {
    int nt;
    std::size_t next;  // the next of its productions to follow
  };
  std::vector<Frame> frames;
  int counter = 0;
  for (int root = 0; root < nts; ++root) {
    if (index[root] >= 0) continue;
    frames.push_back({root, 0});
    index[root] = low[root] = counter++;
    stack.push_back(root);
    on_stack[root] = true;
    while (!frames.empty()) {
      Frame& f = frames.back();
      const auto& own = g.ProductionsOf(f.nt);
      if (f.next < own.size()) {
        const Symbol to = last(own[f.next++]);
        if (IsTest(to)) continue;
        if (to == f.nt) on_cycle[to] = true;
        if (index[to] < 0) {
          index[to] = low[to] = counter++;
          stack.push_back(to);
          on_stack[to] = true;
          frames.push_back({to, 0});
        } else if (on_stack[to]) {
          low[f.nt] = std::min(low[f.nt], index[to]);
        }
        continue;
      }
      const int nt = f.nt;
      frames.pop_back();
      if (!frames.empty())
        low[frames.back().nt] = std::min(low[frames.back().nt], low[nt]);
      if (low[nt] != index[nt]) continue;
      // The root of a component: more than one member is a cycle.
      const bool cycle = stack.back() != nt;
      for (int member = -1; member != nt;) {
        member = stack.back();
        stack.pop_back();
        on_stack[member] = false;
        if (cycle) on_cycle[member] = true;
      }
    }
  }
  return on_cycle;
}

}  // namespace

Recogniser::Recogniser(const Grammar& grammar, bool leo)
    : grammar_(grammar), optimised_(leo) {
  const auto& productions = grammar_.Productions();
  for (int p = 0; p < static_cast<int>(productions.size()); ++p) {
    dotted_of_.push_back(static_cast<uint32_t>(next_.size()));
    const Symbol* symbols = grammar_.SymbolsOf(productions[p]);
    for (int i = 0; i <= productions[p].size; ++i) {
      next_.push_back(i < productions[p].size ? symbols[i] : kComplete);
      production_of_.push_back(p);
    }
  }
  // How many words the symbols before each dot take where all of them are
  // tests that take one, else -1.
  for (int p = 0; p < static_cast<int>(productions.size()); ++p) {
    const Symbol* symbols = grammar_.SymbolsOf(productions[p]);
    int words = 0;
    for (int i = 0; i <= productions[p].size; ++i) {
      prefix_words_.push_back(words);
      if (i == productions[p].size) break;
      const bool word = words >= 0 && IsTest(symbols[i]) &&
                        TestOf(symbols[i]) != grammar_.EndTest();
      words = word ? words + 1 : -1;
    }
  }
  const int nts = static_cast<int>(grammar_.NonTerminals().size());
  empty_production_ = EmptyProductions(-1);
  group_sizes_.assign(
      grammar_.Tests().size() + 1 + static_cast<std::size_t>(nts), 0);
  const std::vector<bool> right_recursive = RightRecursive(grammar_);
  for (int nt = 0; nt < nts; ++nt)
    leo_from_.push_back(leo && right_recursive[nt]);
  for (const int p : production_of_) lhs_of_.push_back(productions[p].lhs);
  end_empty_production_ = EmptyProductions(grammar_.EndTest());
  predicted_at_.assign(nts, 0);
  // An empty production would be complete at once; the nullable treatment
  // already moves every item that waits on its non-terminal past it. Those
  // that start with a non-terminal come first, then those that start with
  // a test, by the test.
  for (int nt = 0; nt < nts; ++nt) {
    prediction_begin_.push_back(static_cast<uint32_t>(predictions_.size()));
    std::vector<std::pair<int, uint32_t>> by_test;
    for (int p : grammar_.ProductionsOf(nt)) {
      if (productions[p].size == 0) continue;
      const Symbol first = Next(DottedStart(p));
      if (IsTest(first))
        by_test.push_back({TestOf(first), DottedStart(p)});
      else
        predictions_.push_back({-1, DottedStart(p)});
    }
    std::sort(by_test.begin(), by_test.end());
    prediction_tests_.push_back(static_cast<uint32_t>(predictions_.size()));
    for (const auto& [test, dotted] : by_test)
      predictions_.push_back({test, dotted});
  }
  prediction_begin_.push_back(static_cast<uint32_t>(predictions_.size()));
}

std::vector<int> Recogniser::EmptyProductions(int end_test) const {
  // Round by round, so that each non-terminal's empty derivation only uses
  // those found in earlier rounds and never cycles. Each round looks only
  // at the non-terminals with a production whose last missing symbol the
  // round before found, so that a chain of rules costs its length, not its
  // length squared.
  const auto& productions = grammar_.Productions();
  const int nts = static_cast<int>(grammar_.NonTerminals().size());
  std::vector<int> empty(nts, -1);
  // The non-terminals each production still misses (-1: it holds a test
  // that consumes), and the productions that use each non-terminal.
  std::vector<int> missing(productions.size(), -1);
  std::vector<int> begins(nts + 1, 0), uses;
  std::vector<int> ready;  // with a production that misses none
  const auto each_production = [&](auto visit) {
    for (int nt = 0; nt < nts; ++nt)
      for (int p : grammar_.ProductionsOf(nt)) {
        const Symbol* symbols = grammar_.SymbolsOf(productions[p]);
        bool consumes = false;
        for (int i = 0; i < productions[p].size; ++i)
          consumes =
              consumes || (IsTest(symbols[i]) &&
                           (end_test < 0 || TestOf(symbols[i]) != end_test));
        if (!consumes) visit(nt, p, symbols);
      }
  };
  each_production([&](int nt, int p, const Symbol* symbols) {
    missing[p] = 0;
    for (int i = 0; i < productions[p].size; ++i)
      if (!IsTest(symbols[i])) {
        ++missing[p];
        ++begins[symbols[i] + 1];
      }
    if (missing[p] == 0) ready.push_back(nt);
  });
  for (int nt = 0; nt < nts; ++nt) begins[nt + 1] += begins[nt];
  uses.resize(begins[nts]);
  std::vector<int> filled(begins.begin(), begins.end() - 1);
  each_production([&](int, int p, const Symbol* symbols) {
    for (int i = 0; i < productions[p].size; ++i)
      if (!IsTest(symbols[i])) uses[filled[symbols[i]]++] = p;
  });
  std::vector<int> found;
  while (!ready.empty()) {
    // The round's choices, before any of them counts.
    found.clear();
    for (const int nt : ready) {
      if (empty[nt] >= 0) continue;
      for (int p : grammar_.ProductionsOf(nt))
        if (missing[p] == 0) {
          empty[nt] = p;
          found.push_back(nt);
          break;
        }
    }
    ready.clear();
    for (const int nt : found)
      for (int k = begins[nt]; k < begins[nt + 1]; ++k)
        if (const int p = uses[k]; missing[p] > 0 && --missing[p] == 0 &&
                                   empty[productions[p].lhs] < 0)
          ready.push_back(productions[p].lhs);
  }
  return empty;
}

bool Recogniser::AtEnd(std::size_t set) const { return set == input_->size(); }

bool Recogniser::NullableIn(int nt, std::size_t set) const {
  return grammar_.Nullable(nt) || (AtEnd(set) && grammar_.NullableAtEnd(nt));
}

int Recogniser::EmptyProductionIn(int nt, std::size_t set) const {
  return grammar_.Nullable(nt) ? empty_production_[nt]
         : AtEnd(set)          ? end_empty_production_[nt]
                               : -1;
}

void Recogniser::BeginSet() {
  // A stamp no slot and no prediction holds yet, in this run or an
  // earlier one, so that nothing needs clearing.
  if (++stamp_ == 0) {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    std::fill(predicted_at_.begin(), predicted_at_.end(), 0);
    stamp_ = 1;
  }
  slots_used_ = 0;
}

bool Recogniser::InSet(uint64_t item) {
  if (2 * (slots_used_ + 1) > slots_.size()) {
    // Grow, and put back the items of the set being made.
    slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), Slot{});
    slots_used_ = 0;
    for (std::size_t i = begins_.back(); i < items_.size(); ++i)
      InSet(uint64_t{items_[i].dotted} << 32 | items_[i].origin);
  }
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = (item * 0x9E3779B97F4A7C15ull) >> 40 & mask;;
       at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.set != stamp_) {
      slot = {item, stamp_};
      ++slots_used_;
      return false;
    }
    if (slot.item == item) return true;
  }
}

void Recogniser::Add(uint32_t dotted, uint32_t origin) {
  if (!InSet(uint64_t{dotted} << 32 | origin))
    items_.push_back({dotted, origin});
}

void Recogniser::AdvanceAll(std::span<const Item> items) {
  // Adding may move the items, so they are read by their index.
  const std::size_t first =
      static_cast<std::size_t>(items.data() - items_.data());
  // Where a grammar is ambiguous, the items moved on (most of them there
  // already) outgrow the sets: past the limit none is.
  steps_ += items.size();
  if (OverLimit()) return;
  for (std::size_t i = first; i < first + items.size(); ++i)
    Add(items_[i].dotted + 1, items_[i].origin);
}

void Recogniser::ScanPast(std::span<const Item> items) {
  // The items moved past a word's test are new (each waited for that one
  // test), and no other item of the set can be one of them: the closure
  // moves items past non-terminals and past `""`, and predicted items have
  // nothing before the dot. So none is looked up.
  const std::size_t first =
      static_cast<std::size_t>(items.data() - items_.data());
  steps_ += items.size();
  if (OverLimit()) return;
  for (std::size_t i = first; i < first + items.size(); ++i)
    items_.push_back({items_[i].dotted + 1, items_[i].origin});
}

void Recogniser::Predict(int nt, uint32_t set) {
  if (predicted_at_[nt] == stamp_) return;
  predicted_at_[nt] = stamp_;
  PredictItems(nt, set);
}

void Recogniser::PredictItems(int nt, uint32_t set) {
  // Each non-terminal is predicted once a set, so its items are new. One
  // that starts with a test the next word fails could never move on.
  const auto begin = predictions_.begin() + prediction_begin_[nt];
  const auto tests = predictions_.begin() + prediction_tests_[nt];
  const auto end = predictions_.begin() + prediction_begin_[nt + 1];
  for (auto it = begin; it != tests; ++it) items_.push_back({it->dotted, set});
  if (!look_ahead_) {
    for (auto it = tests; it != end; ++it) items_.push_back({it->dotted, set});
    return;
  }
  if (tests == end) return;
  // At the end no word is left, and only `""` holds.
  const int end_test = grammar_.EndTest();
  const std::span<const int> passing =
      AtEnd(set) ? std::span<const int>(&end_test, 1) : input_->TestsOf(set);
  for (const int test : passing) {
    auto it =
        std::lower_bound(tests, end, test,
                         [](const Prediction& p, int t) { return p.test < t; });
    for (; it != end && it->test == test; ++it)
      items_.push_back({it->dotted, set});
  }
}

void Recogniser::CloseWhole(uint32_t set) {
  // The set again, with the predictions the next word fails: they are
  // what the grammar expects where it stops. Its kernel is the word's scan
  // again, which the steps already counted.
  items_.resize(begins_[set]);
  look_ahead_ = false;
  BeginSet();
  if (set == 0) {
    Predict(grammar_.StartSymbol(), 0);
  } else {
    const std::size_t steps = steps_;
    ScanWord(set - 1);
    steps_ = steps;
  }
  CloseSet(set);
  look_ahead_ = true;
}

void Recogniser::Complete(const Item& item, uint32_t set) {
  // An empty completion was taken when its item was predicted.
  if (item.origin == set) return;
  const int lhs = lhs_of_[item.dotted];
  // The search of a large set (an ambiguous grammar's) costs its
  // logarithm, which its steps count.
  const auto origin = Set(item.origin);
  if (origin.size() > kSortedWhole)
    steps_ += static_cast<std::size_t>(std::bit_width(origin.size()));
  const auto waiting = WaitingIn(origin, lhs);
  if (waiting.size() == 1 && leo_from_[lhs] &&
      Next(waiting.front().dotted + 1) == kComplete) {
    // Only the top of the chain goes on: the items below it would each
    // complete the next and nothing else.
    const Item top = LeoTop(&waiting.front(), item.origin);
    Add(top.dotted, top.origin);
    return;
  }
  AdvanceAll(waiting);
}

const Recogniser::Item* Recogniser::LeoWaiting(std::size_t set,
                                               Symbol nt) const {
  const auto waiting = Waiting(set, nt);
  return waiting.size() == 1 && Next(waiting.front().dotted + 1) == kComplete
             ? &waiting.front()
             : nullptr;
}

Recogniser::Item Recogniser::LeoTop(const Item* waiting, std::size_t set) {
  climb_.clear();
  const std::size_t foot_set = set;
  Item top{};
  // Where the climb entered the set it is in: within one set it climbs
  // predicted items, which a cyclic grammar may lead round.
  std::size_t in_set = 0;
  for (;;) {
    const auto index = static_cast<std::size_t>(waiting - items_.data());
    if (const Item* known = KnownTop(index, set)) {
      top = *known;
      break;
    }
    if (std::find(climb_.begin() + static_cast<std::ptrdiff_t>(in_set),
                  climb_.end(), index) != climb_.end())
      break;
    ++steps_;
    climb_.push_back(index);
    top = {waiting->dotted + 1, waiting->origin};
    if (waiting->origin != set) in_set = climb_.size();
    set = waiting->origin;
    waiting = LeoWaiting(set, lhs_of_[waiting->dotted]);
    if (!waiting) break;
  }
  // Only a chain of two items or more hides one.
  chains_hide_ = chains_hide_ || climb_.size() > 1;
  // A short chain is climbed again at little cost, and most are short.
  // The foot of a long climb is where the next climbs from later sets
  // pass: kept there, it bounds each climb at a few links.
  if (climb_.size() >= kLongClimb) KeepTop(climb_.front(), foot_set, top);
  return top;
}

const Recogniser::Item* Recogniser::KnownTop(std::size_t index,
                                             std::size_t set) const {
  if (!set_tops_.empty() && set_tops_[set].foot == index + 1)
    return &set_tops_[set].top;
  if (tops_used_ == 0) return nullptr;
  const std::size_t mask = tops_.size() - 1;
  for (std::size_t at = (index * 0x9E3779B97F4A7C15ull) >> 40 & mask;;
       at = (at + 1) & mask) {
    if (tops_[at].foot == 0) return nullptr;
    if (tops_[at].foot == index + 1) return &tops_[at].top;
  }
}

void Recogniser::KeepTop(std::size_t index, std::size_t set, Item top) {
  if (!set_tops_.empty() && set_tops_[set].foot == 0) {
    set_tops_[set] = {index + 1, top};
    return;
  }
  KeepInTable(index, top);
  // Where a quarter of the sets or more hold the foot of a long climb (a
  // long right-recursive list), a slot for each set costs no more room
  // than the table and is found at once.
  constexpr std::size_t kFewestBySet = 1024;
  if (set_tops_.empty() && tops_used_ >= kFewestBySet &&
      4 * tops_used_ >= begins_.size())
    KeepTopsBySet();
}

void Recogniser::KeepTopsBySet() {
  set_tops_.assign(input_->size() + 1, TopSlot{});
  std::vector<TopSlot> kept;
  kept.swap(tops_);
  tops_used_ = 0;
  for (const TopSlot& slot : kept) {
    if (slot.foot == 0) continue;
    const std::size_t index = slot.foot - 1;
    const std::size_t set = static_cast<std::size_t>(
        std::upper_bound(begins_.begin(), begins_.end(), index) -
        begins_.begin() - 1);
    if (set_tops_[set].foot == 0)
      set_tops_[set] = slot;
    else
      KeepInTable(index, slot.top);
  }
}

void Recogniser::KeepInTable(std::size_t index, Item top) {
  if (2 * (tops_used_ + 1) > tops_.size()) {
    std::vector<TopSlot> old = std::move(tops_);
    tops_.assign(std::max<std::size_t>(64, old.size() * 2), TopSlot{});
    tops_used_ = 0;
    for (const TopSlot& slot : old)
      if (slot.foot != 0) KeepInTable(slot.foot - 1, slot.top);
  }
  const std::size_t mask = tops_.size() - 1;
  std::size_t at = (index * 0x9E3779B97F4A7C15ull) >> 40 & mask;
  while (tops_[at].foot != 0) at = (at + 1) & mask;
  tops_[at] = {index + 1, top};
  ++tops_used_;
}

void Recogniser::CloseSet(uint32_t set) {
  for (std::size_t i = begins_[set]; i < items_.size(); ++i) {
    const Item item = items_[i];
    const Symbol next = Next(item.dotted);
    if (next == kComplete) {
      Complete(item, set);
    } else if (!IsTest(next)) {
      Predict(next, set);
      if (NullableIn(next, set)) Add(item.dotted + 1, item.origin);
    } else if (AtEnd(set) && TestOf(next) == grammar_.EndTest()) {
      Add(item.dotted + 1, item.origin);
    }
  }
  // Each item of the set was made and looked at once.
  steps_ += items_.size() - begins_[set];
  SortSet(set);
}

void Recogniser::SortSet(uint32_t set) {
  // A set made again (where the grammar stops) is made whole again.
  if (!grouped_.empty() && grouped_.back() == set) grouped_.pop_back();
  if (items_.size() - begins_[set] <= kSortedWhole) {
    SortWhole(items_.begin() + static_cast<std::ptrdiff_t>(begins_[set]),
              items_.end());
    return;
  }
  GroupByNext(set);
  grouped_.push_back(set);
}

void Recogniser::SortWhole(std::vector<Item>::iterator begin,
                           std::vector<Item>::iterator end) const {
  std::sort(begin, end, [&](const Item& a, const Item& b) {
    const Symbol na = Next(a.dotted), nb = Next(b.dotted);
    if (na != nb) return na < nb;
    if (a.dotted != b.dotted) return a.dotted < b.dotted;
    return a.origin < b.origin;
  });
}

void Recogniser::GroupByNext(uint32_t set) {
  // A count of the items of each symbol, the symbols in order, then each
  // item to its group's place: the cost of the items and their few
  // symbols, where sorting them would cost the items times their
  // logarithm (an ambiguous grammar's sets of thousands of items).
  const auto first = items_.begin() + static_cast<std::ptrdiff_t>(begins_[set]);
  const auto slot = [&](const Item& item) {
    return static_cast<std::size_t>(Next(item.dotted) - kComplete) +
           grammar_.Tests().size();
  };
  symbols_.clear();
  for (auto it = first; it != items_.end(); ++it)
    if (group_sizes_[slot(*it)]++ == 0) symbols_.push_back(Next(it->dotted));
  std::sort(symbols_.begin(), symbols_.end());
  std::size_t at = 0;
  for (const Symbol s : symbols_) {
    const std::size_t k =
        static_cast<std::size_t>(s - kComplete) + grammar_.Tests().size();
    const std::size_t size = group_sizes_[k];
    group_sizes_[k] = at;
    at += size;
  }
  grouping_.resize(at);
  for (auto it = first; it != items_.end(); ++it)
    grouping_[group_sizes_[slot(*it)]++] = *it;
  std::copy(grouping_.begin(), grouping_.end(), first);
  for (const Symbol s : symbols_)
    group_sizes_[static_cast<std::size_t>(s - kComplete) +
                 grammar_.Tests().size()] = 0;
}

std::span<const Recogniser::Item> Recogniser::Waiting(std::size_t set,
                                                      Symbol next) const {
  return WaitingIn(Set(set), next);
}

std::span<const Recogniser::Item> Recogniser::WaitingIn(
    std::span<const Item> items, Symbol next) const {
  const auto range = std::equal_range(
      items.begin(), items.end(), next, [&](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, Item>)
          return Next(a.dotted) < b;
        else
          return a < Next(b.dotted);
      });
  return {range.first, range.second};
}

bool Recogniser::Has(std::size_t set, uint32_t dotted, uint32_t origin) const {
  // A large set is put in its whole order when a derivation first asks.
  if (!grouped_.empty()) {
    if (const auto it = std::lower_bound(grouped_.begin(), grouped_.end(), set);
        it != grouped_.end() && *it == set) {
      const auto items = Set(set);
      const auto begin = items_.begin() + (items.data() - items_.data());
      SortWhole(begin, begin + static_cast<std::ptrdiff_t>(items.size()));
      grouped_.erase(it);
    }
  }
  const auto items = Waiting(set, Next(dotted));
  const auto it = std::lower_bound(
      items.begin(), items.end(), Item{dotted, origin},
      [](const Item& a, const Item& b) {
        return a.dotted != b.dotted ? a.dotted < b.dotted : a.origin < b.origin;
      });
  return it != items.end() && it->dotted == dotted && it->origin == origin;
}

bool Recogniser::HasComplete(std::size_t set, int production,
                             std::size_t origin) const {
  const uint32_t dotted =
      DottedStart(production) +
      static_cast<uint32_t>(grammar_.Productions()[production].size);
  if (Has(set, dotted, static_cast<uint32_t>(origin))) return true;
  if (!chains_hide_) return false;
  const auto& hidden = HiddenIn(set);
  return std::binary_search(hidden.begin(), hidden.end(),
                            uint64_t{dotted} << 32 | origin);
}

const std::vector<uint64_t>& Recogniser::HiddenIn(std::size_t set) const {
  for (const Hidden& h : hidden_)
    if (h.set == set) return h.items;
  // Each completion from an earlier set that went by a Leo item hides the
  // items of its chain below the top; chains that meet share the rest.
  std::vector<uint64_t> items;
  std::unordered_set<uint64_t> seen;
  for (const Item& item : Waiting(set, kComplete)) {
    if (item.origin == set) continue;
    std::size_t from = item.origin;
    const int lhs = lhs_of_[item.dotted];
    if (!leo_from_[lhs]) continue;
    const Item* w = LeoWaiting(from, lhs);
    while (w) {
      const uint64_t key = uint64_t{w->dotted + 1} << 32 | w->origin;
      if (!seen.insert(key).second) break;
      items.push_back(key);
      from = w->origin;
      w = LeoWaiting(from,
                     grammar_.Productions()[production_of_[w->dotted]].lhs);
    }
  }
  std::sort(items.begin(), items.end());
  constexpr std::size_t kSetsKept = 4;
  if (hidden_.size() == kSetsKept) hidden_.erase(hidden_.begin());
  hidden_.push_back({set, std::move(items)});
  return hidden_.back().items;
}

bool Recogniser::ScanInto(uint32_t set) {
  // `set` is the set after the word set - 1.
  begins_.push_back(items_.size());
  BeginSet();
  ScanWord(set - 1);
  return items_.size() > begins_[set];
}

void Recogniser::ScanWord(std::size_t word) {
  for (int test : input_->TestsOf(word)) {
    const auto waiting = Waiting(word, TestSymbol(test));
    // A word that passed `""` (an input made by hand) could meet the items
    // the end of the input moves past it.
    if (test == grammar_.EndTest())
      AdvanceAll(waiting);
    else
      ScanPast(waiting);
  }
}

void Recogniser::Expected(uint32_t set, Answer& answer) const {
  for (const Item& item : Set(set)) {
    const Symbol next = Next(item.dotted);
    if (IsTest(next)) {
      if (answer.expected.empty() || answer.expected.back() != TestOf(next))
        answer.expected.push_back(TestOf(next));
    } else if (next == kComplete && item.origin == 0 &&
               grammar_.Productions()[production_of_[item.dotted]].lhs ==
                   grammar_.StartSymbol()) {
      answer.end_allowed = true;
    }
  }
  std::sort(answer.expected.begin(), answer.expected.end());
  answer.expected.erase(
      std::unique(answer.expected.begin(), answer.expected.end()),
      answer.expected.end());
}

Answer Recogniser::Recognise(const Input& input, std::size_t step_limit) {
  input_ = &input;
  steps_ = 0;
  step_limit_ = step_limit;
  items_.clear();
  if (tops_used_ > 0) std::fill(tops_.begin(), tops_.end(), TopSlot{});
  tops_used_ = 0;
  set_tops_.clear();
  chains_hide_ = false;
  hidden_.clear();
  begins_.assign(1, 0);
  begins_.reserve(input.size() + 1);
  grouped_.clear();
  // Each item takes a step: room for as many as the limit allows is taken
  // at once, and only what the run fills is touched, where growing by
  // doubling would hold the old room and the new at once.
  constexpr std::size_t kMostReserved = std::size_t{1} << 25;
  if (step_limit < kMostReserved) items_.reserve(step_limit + 1);
  BeginSet();
  Predict(grammar_.StartSymbol(), 0);
  CloseSet(0);
  Answer answer;
  uint32_t set = 0;
  for (; set < input.size() && !OverLimit(); ++set) {
    if (!ScanInto(set + 1)) {
      // Nothing goes on with this word: the chart ends before it.
      begins_.pop_back();
      break;
    }
    CloseSet(set + 1);
  }
  if (OverLimit()) {
    answer.gave_up = true;
    return answer;
  }
  answer.stop = set;
  Expected(set, answer);
  answer.derives = set == input.size() && answer.end_allowed;
  if (!answer.derives) {
    // The set is made once more, whatever the steps it takes: they are
    // about those it took the first time.
    step_limit_ = static_cast<std::size_t>(-1);
    CloseWhole(set);
    answer.expected.clear();
    Expected(set, answer);
  }
  return answer;
}

bool Recogniser::Derives(int nt, std::size_t begin, std::size_t end) const {
  if (end >= begins_.size() || begin > end) return false;
  if (begin == end) return NullableIn(nt, end);
  for (int p : grammar_.ProductionsOf(nt))
    if (HasComplete(end, p, begin)) return true;
  return false;
}

bool Recogniser::Split(int production, std::size_t begin, std::size_t end,
                       std::span<const int> avoid,
                       std::vector<Child>* children) const {
  std::vector<Child> found(grammar_.Productions()[production].size);
  if (!SplitFrom(production, begin, end, end, found.size(), avoid, found))
    return false;
  if (children) *children = std::move(found);
  return true;
}

bool Recogniser::SplitFrom(int production, std::size_t begin, std::size_t end,
                           std::size_t at, std::size_t k,
                           std::span<const int> avoid,
                           std::vector<Child>& found) const {
  if (k == 0) return at == begin;
  const Symbol s =
      grammar_.SymbolsOf(grammar_.Productions()[production])[k - 1];
  const uint32_t before =
      DottedStart(production) + static_cast<uint32_t>(k - 1);
  const auto origin = static_cast<uint32_t>(begin);
  // The first k - 1 symbols derive [begin, m).
  const auto prefix = [&](std::size_t m) {
    return k == 1 ? m == begin : Has(m, before, origin);
  };
  if (IsTest(s) && TestOf(s) == grammar_.EndTest()) {
    if (!AtEnd(at) || !prefix(at)) return false;
    found[k - 1] = {s, at, at};
    return SplitFrom(production, begin, end, at, k - 1, avoid, found);
  }
  if (IsTest(s)) {
    if (at == begin || !input_->Passes(at - 1, TestOf(s)) || !prefix(at - 1))
      return false;
    found[k - 1] = {s, at - 1, at};
    return SplitFrom(production, begin, end, at - 1, k - 1, avoid, found);
  }
  // The latest start first, so the earlier items take the longer spans,
  // as a recogniser reading from the left would. Symbols before that are
  // all words leave one start, where a chain of right recursion would
  // otherwise cost its length at each link.
  std::size_t lowest = begin, highest = at;
  if (const int words = prefix_words_[before]; words >= 0 && optimised_) {
    if (begin + static_cast<std::size_t>(words) > at) return false;
    lowest = highest = begin + static_cast<std::size_t>(words);
  }
  for (std::size_t m = highest + 1; m-- > lowest;) {
    if (!prefix(m) || !Derives(s, m, at)) continue;
    if (m == begin && at == end && !EndsBelow(s, begin, end, avoid)) continue;
    found[k - 1] = {s, m, at};
    if (SplitFrom(production, begin, end, m, k - 1, avoid, found)) return true;
  }
  return false;
}

bool Recogniser::EndsBelow(int nt, std::size_t begin, std::size_t end,
                           std::span<const int> avoid) const {
  if (std::find(avoid.begin(), avoid.end(), nt) != avoid.end()) return false;
  std::vector<int> deeper(avoid.begin(), avoid.end());
  deeper.push_back(nt);
  return Expand(nt, begin, end, deeper).has_value();
}

std::optional<Node> Recogniser::Expand(int nt, std::size_t begin,
                                       std::size_t end,
                                       std::span<const int> avoid) const {
  if (begin == end) {
    const int empty = EmptyProductionIn(nt, end);
    if (empty < 0) return std::nullopt;
    return Node{nt, empty, begin, end};
  }
  for (int p : grammar_.ProductionsOf(nt))
    if (HasComplete(end, p, begin) && Split(p, begin, end, avoid, nullptr))
      return Node{nt, p, begin, end};
  return std::nullopt;
}

std::vector<Child> Recogniser::Children(const Node& node,
                                        std::span<const int> avoid) const {
  std::vector<Child> children;
  if (node.begin == node.end) {
    const Production& p = grammar_.Productions()[node.production];
    for (int i = 0; i < p.size; ++i)
      children.push_back({grammar_.SymbolsOf(p)[i], node.begin, node.end});
    return children;
  }
  Split(node.production, node.begin, node.end, avoid, &children);
  return children;
}

}  // namespace rdgen::language
