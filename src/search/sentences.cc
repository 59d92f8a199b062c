/*
 * Works out the shortest sentence through a production of a grammar, and the near misses of a
 * sentence. Construction first settles the shortest length and the chosen production of each
 * non-terminal, then searches outward from the start symbol with steps priced by those lengths, so
 * the two run in that order. The queries walk the resulting tables: SplitThrough takes the words
 * around a production from the recorded parents and those inside it from the chosen productions,
 * and Through joins them. FirstWords reads the grammar instead, and shares only the expansion
 * counter.
 */
#include "search/sentences.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace rdgen::search {
namespace {

using language::IsTest;
using language::Production;
using language::Symbol;

// Stands for "no sentence". A quarter of the maximum leaves room to add two or three such lengths
// before a comparison without overflowing.
constexpr long kNone = std::numeric_limits<long>::max() / 4;

}  // namespace

// Keeps a reference, so the grammar must outlive this object. The lengths don't depend on the
// start symbol, which is why Restart repeats only the second step.
Sentences::Sentences(const language::Grammar& grammar) : grammar_(grammar) {
  FindShortest();
  FindContexts();
}

namespace {

// The non-terminals whose productions use each one: users[begins[nt]] to
// users[begins[nt + 1]], with repeats.
struct Users {
  std::vector<int> begins, users;
};

// A counting sort: one round counts the uses, the next fills them in. If, of three non-terminals,
// 0 uses 1 twice and 2 uses it once, begins is 0, 0, 3, 3 and users is 0, 0, 2.
Users UsersOf(const language::Grammar& g) {
  const int nts = static_cast<int>(g.NonTerminals().size());
  Users u;
  u.begins.assign(nts + 1, 0);
  const auto each_use = [&](auto use) {
    for (int nt = 0; nt < nts; ++nt)
      for (int p : g.ProductionsOf(nt)) {
        const Production& production = g.Productions()[p];
        for (int i = 0; i < production.size; ++i)
          if (const Symbol s = g.SymbolsOf(production)[i]; !IsTest(s))
            use(s, nt);
      }
  };
  // Counted one slot up, so that the running sum leaves in begins[s] the number of uses of the
  // symbols before s.
  each_use([&](Symbol s, int) { ++u.begins[s + 1]; });
  for (int nt = 0; nt < nts; ++nt) u.begins[nt + 1] += u.begins[nt];
  u.users.resize(u.begins[nts]);
  // Write positions, advanced apart from begins, which must keep the starts.
  std::vector<int> filled(u.begins.begin(), u.begins.end() - 1);
  each_use([&](Symbol s, int nt) { u.users[filled[s]++] = nt; });
  return u;
}

}  // namespace

// Judges by the lengths found so far, so an answer may improve when it is called again. Among
// equals the earlier production stays, and one with a symbol that derives nothing yet has at least
// kNone and is never taken.
bool Sentences::Shorten(int nt) {
  bool shorter = false;
  for (int p : grammar_.ProductionsOf(nt)) {
    const long length = LengthOf(grammar_.Productions()[p]);
    if (length < length_[nt]) {
      length_[nt] = length;
      shortest_[nt] = p;
      shorter = true;
    }
  }
  return shorter;
}

void Sentences::FindShortest() {
  const int nts = static_cast<int>(grammar_.NonTerminals().size());
  length_.assign(nts, kNone);
  shortest_.assign(nts, -1);
  // Only a strictly shorter derivation replaces one found before, so the
  // chosen productions never lead round in a circle. Pass after pass down
  // the non-terminals until none gets shorter, as a plain fixed point
  // goes, but each pass takes only those that use one that got shorter
  // since they were last taken: the others would come out as they were,
  // and a chain of rules would cost its length squared.
  const Users uses = UsersOf(grammar_);
  std::priority_queue<int> pass;  // this pass's, the highest first
  std::vector<int> next;          // the next pass's
  std::vector<char> in_pass(nts, 1), in_next(nts, 0);
  for (int nt = 0; nt < nts; ++nt) pass.push(nt);
  while (!pass.empty()) {
    while (!pass.empty()) {
      const int nt = pass.top();
      pass.pop();
      in_pass[nt] = 0;
      if (!Shorten(nt)) continue;
      for (int k = uses.begins[nt]; k < uses.begins[nt + 1]; ++k) {
        const int user = uses.users[k];
        // The pass runs downwards, so a lower user is still to come and sees the new length in
        // this pass. An equal or higher one has had its turn and waits for the next.
        if (user < nt && !in_pass[user]) {
          in_pass[user] = 1;
          pass.push(user);
        } else if (user >= nt && !in_next[user]) {
          in_next[user] = 1;
          next.push_back(user);
        }
      }
    }
    for (const int nt : next) {
      in_next[nt] = 0;
      if (!in_pass[nt]) {
        in_pass[nt] = 1;
        pass.push(nt);
      }
    }
    next.clear();
  }
}

// Dijkstra's search from the start symbol. The cost of a non-terminal is the number of words its
// shortest context puts around it.
void Sentences::FindContexts() {
  const std::size_t nts = grammar_.NonTerminals().size();
  if (context_length_.size() != nts) {
    context_length_.assign(nts, kNone);
    parent_.assign(nts, -1);
    parent_at_.assign(nts, -1);
  }
  // Clears only the entries set last time, which keeps a restart from costing the size of the
  // whole grammar.
  for (const int nt : in_context_) {
    context_length_[nt] = kNone;
    parent_[nt] = parent_at_[nt] = -1;
  }
  in_context_.clear();
  using Entry = std::pair<long, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  context_length_[grammar_.StartSymbol()] = 0;
  in_context_.push_back(grammar_.StartSymbol());
  queue.push({0, grammar_.StartSymbol()});
  while (!queue.empty()) {
    const auto [cost, nt] = queue.top();
    queue.pop();
    // An entry left behind when a shorter context was queued later.
    if (cost != context_length_[nt]) continue;
    for (int p : grammar_.ProductionsOf(nt)) {
      const Production& production = grammar_.Productions()[p];
      const long all = LengthOf(production);
      if (all >= kNone) continue;
      for (int i = 0; i < production.size; ++i) {
        const Symbol s = grammar_.SymbolsOf(production)[i];
        if (IsTest(s)) continue;
        // The words around s: with cost 2 and symbols of lengths 1, 3 and 1, the middle one gets 2
        // + 5 - 3 = 4.
        const long through = cost + all - length_[s];
        // Strictly shorter, so a circle that adds no words never replaces a parent, and the chain
        // of parents ends at the start.
        if (through < context_length_[s]) {
          // Must look before the next line overwrites the length; this way each non-terminal is
          // listed once.
          if (context_length_[s] >= kNone) in_context_.push_back(s);
          context_length_[s] = through;
          parent_[s] = p;
          parent_at_[s] = i;
          queue.push({through, s});
        }
      }
    }
  }
}

// The end test counts 0 because Expand adds no word for it.
long Sentences::LengthOf(Symbol symbol) const {
  if (!IsTest(symbol)) return length_[symbol];
  return language::TestOf(symbol) == grammar_.EndTest() ? 0 : 1;
}

// Stops at the first symbol that derives nothing, so that the sum stays
// far from overflowing.
long Sentences::LengthOf(const Production& production) const {
  long length = 0;
  for (int i = 0; i < production.size && length < kNone; ++i)
    length += LengthOf(grammar_.SymbolsOf(production)[i]);
  return length;
}

// Follows the chosen productions recursively. On failure `out` keeps the words appended so far, so
// callers discard it.
bool Sentences::Expand(Symbol symbol, Words& out, int depth) const {
  ++expanded_;
  // `""` is no word: it holds where the input ends.
  if (IsTest(symbol) && language::TestOf(symbol) == grammar_.EndTest())
    return true;
  if (IsTest(symbol)) {
    out.push_back(language::TestOf(symbol));
    return out.size() <= kLongestSentence;
  }
  // The word limit can't bound the recursion alone, since a chain of single non-terminals adds no
  // words on its way down.
  if (shortest_[symbol] < 0 || depth > 1000) return false;
  const Production& p = grammar_.Productions()[shortest_[symbol]];
  for (int i = 0; i < p.size; ++i)
    if (!Expand(grammar_.SymbolsOf(p)[i], out, depth + 1)) return false;
  return true;
}

// Appends to `prefix`, which the caller passes empty, and sets `suffix` only on success. For the
// start symbol itself both get nothing.
bool Sentences::Context(int nt, Words& prefix, Words& suffix) const {
  // The chain of parents, outermost first.
  std::vector<int> chain;
  for (int at = nt; at != grammar_.StartSymbol();
       at = grammar_.Productions()[parent_[at]].lhs) {
    // Tested before the loop's step uses parent_[at] as an index: it is -1 where the start doesn't
    // reach.
    if (parent_[at] < 0 || chain.size() > kLongestSentence * 4) return false;
    chain.push_back(at);
  }
  Words after;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Production& p = grammar_.Productions()[parent_[*it]];
    const int at = parent_at_[*it];
    for (int i = 0; i < at; ++i)
      if (!Expand(grammar_.SymbolsOf(p)[i], prefix, 0)) return false;
    Words tail;
    for (int i = at + 1; i < p.size; ++i)
      if (!Expand(grammar_.SymbolsOf(p)[i], tail, 0)) return false;
    // Inner words close first. With `a X b` outside and `c N d` for X, the prefix grows to a c,
    // while `after` goes from b to d b.
    after.insert(after.begin(), tail.begin(), tail.end());
    if (prefix.size() + after.size() > kLongestSentence) return false;
  }
  suffix = std::move(after);
  return true;
}

std::optional<Words> Sentences::Through(int production) const {
  std::optional<Split> split = SplitThrough(production);
  if (!split) return std::nullopt;
  Words sentence = std::move(split->before);
  sentence.insert(sentence.end(), split->body.begin(), split->body.end());
  sentence.insert(sentence.end(), split->after.begin(), split->after.end());
  return sentence;
}

std::optional<Sentences::Split> Sentences::SplitThrough(int production) const {
  const Production& p = grammar_.Productions()[production];
  // The lengths known beforehand leave out, without expanding them, the
  // sentences that would come out too long.
  if (context_length_[p.lhs] >= kNone ||
      context_length_[p.lhs] + LengthOf(p) >
          static_cast<long>(kLongestSentence))
    return std::nullopt;
  Split split;
  if (!Context(p.lhs, split.before, split.after)) return std::nullopt;
  std::optional<Words> body = Body(production);
  if (!body || split.before.size() + body->size() + split.after.size() >
                   kLongestSentence)
    return std::nullopt;
  split.body = std::move(*body);
  return split;
}

// Ignores the context, so it also answers for a production the start doesn't reach. An empty
// production gives an empty list, not nullopt.
std::optional<Words> Sentences::Body(int production) const {
  const Production& p = grammar_.Productions()[production];
  if (LengthOf(p) > static_cast<long>(kLongestSentence)) return std::nullopt;
  Words body;
  for (int i = 0; i < p.size; ++i)
    if (!Expand(grammar_.SymbolsOf(p)[i], body, 0)) return std::nullopt;
  return body;
}

// Depth first through the symbols that can come first, each non-terminal
// once and at most kMostFirstVisits of them, so that each call is bounded
// whatever the grammar: the words come out in the order of the
// productions, and the same grammar always gives the same words.
Words Sentences::FirstWords(int production, std::size_t most) const {
  constexpr std::size_t kMostFirstVisits = 256;
  if (visited_.size() < grammar_.NonTerminals().size())
    visited_.assign(grammar_.NonTerminals().size(), 0);
  // A new number makes the marks of earlier calls stale without clearing them.
  ++visit_;
  struct At {
    int production, symbol;
  };
  std::vector<At> stack = {{production, 0}};
  std::size_t visits = 0;
  Words words;
  while (!stack.empty() && words.size() < most) {
    ++expanded_;
    At& at = stack.back();
    const Production& p = grammar_.Productions()[at.production];
    if (at.symbol >= p.size) {
      stack.pop_back();
      continue;
    }
    const Symbol s = grammar_.SymbolsOf(p)[at.symbol];
    if (IsTest(s)) {
      const int test = language::TestOf(s);
      if (test == grammar_.EndTest()) {
        ++at.symbol;
        continue;
      }
      if (std::find(words.begin(), words.end(), test) == words.end())
        words.push_back(test);
      // A word stands here, so nothing later in this production can come first.
      stack.pop_back();
      continue;
    }
    // Moves on before the pushes below, which may relocate the stack and invalidate `at`. After a
    // nullable symbol the next one can also come first; otherwise the production is finished.
    at.symbol = grammar_.Nullable(s) ? at.symbol + 1 : p.size;
    // Not entering a non-terminal twice ends left recursion. Past the limit, the productions
    // already stacked still yield their words.
    if (visited_[s] == visit_ || ++visits > kMostFirstVisits) continue;
    visited_[s] = visit_;
    const std::vector<int>& ways = grammar_.ProductionsOf(s);
    // Pushed in reverse, so that the first production is on top and is taken first.
    for (auto it = ways.rbegin(); it != ways.rend(); ++it)
      stack.push_back({*it, 0});
  }
  return words;
}

std::vector<Words> NearMisses(const Words& sentence, int kind,
                              const std::vector<int>& tests) {
  std::vector<Words> misses;
  const std::size_t n = sentence.size();
  switch (kind) {
    case 0:
      // Longest first, down to the empty input; an empty sentence has no proper prefix.
      for (std::size_t length = n; length-- > 0;)
        misses.emplace_back(sentence.begin(), sentence.begin() + length);
      break;
    case 1:
      for (std::size_t i = 0; i < n; ++i) {
        Words miss = sentence;
        miss.erase(miss.begin() + static_cast<std::ptrdiff_t>(i));
        misses.push_back(std::move(miss));
      }
      break;
    default:
      // The extra round at i == n only adds, at the end. Repeats stay: for `1 2` and test 1,
      // adding before either word gives 1 1 2.
      for (std::size_t i = 0; i <= n; ++i)
        for (int test : tests) {
          if (i < n && sentence[i] != test) {
            Words changed = sentence;
            changed[i] = test;
            misses.push_back(std::move(changed));
          }
          Words added = sentence;
          added.insert(added.begin() + static_cast<std::ptrdiff_t>(i), test);
          misses.push_back(std::move(added));
        }
  }
  return misses;
}

}  // namespace rdgen::search
