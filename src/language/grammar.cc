/*
 * Flattens the model into numbered productions over one integer symbol space, with non-terminals
 * from 0 up and word tests below -1. The constructor adds a non-terminal for each FUNCTION, then
 * the productions of their alternatives, creating suffix non-terminals and tests as elements first
 * need them, and the start symbols last. Only then does it build the terminal index and run two
 * fixed-point passes, for productivity and nullability. The look-ups read those finished tables,
 * and choosing another entry changes just the start symbol.
 */
#include "language/grammar.h"

#include "base/display_text.h"
#include "base/function_name.h"
#include "base/host_names.h"

namespace rdgen::language {
namespace {

using Kind = Element::Kind;

// The three indices keep to separate bit ranges while alternative and element stay below 2^20, so
// keys are unique: function 1, alternative 2, element 3 gives 2^40 + 2 * 2^20 + 3.
uint64_t ElementKey(int function, int alternative, int element) {
  return (static_cast<uint64_t>(function) << 40) ^
         (static_cast<uint64_t>(alternative) << 20) ^
         static_cast<uint64_t>(element);
}

// An alternative that the emitted code can never end with success.
bool DerivesNothing(const Alternative& a) {
  if (a.end == AlternativeEnd::kEquals || a.end == AlternativeEnd::kPastEnd)
    return true;
  for (const Element& e : a.elements())
    if (e.kind() == Kind::kStrayEquals) return true;
  return false;
}

}  // namespace

// All of `starts` share one start symbol with a production for each: {3, 5} gives S -> 3 and S ->
// 5.
Grammar::Grammar(const Model& model, const std::vector<int>& starts)
    : Grammar(model, StartSets{{starts}}) {}

Grammar Grammar::OfEntries(const Model& model,
                           const std::vector<int>& entries) {
  StartSets starts;
  for (int f : entries) starts.sets.push_back({f});
  return Grammar(model, starts);
}

// A start symbol for each set of FUNCTIONs, after all other symbols, so
// that the grammar of one set numbers its symbols and productions as the
// grammar of several does.
Grammar::Grammar(const Model& model, const StartSets& starts) {
  const int functions = static_cast<int>(model.functions.size());
  // FUNCTIONs come first so that a FUNCTION's symbol equals its model index. SymbolOf relies on
  // this, also for rules whose productions are not added yet.
  for (int f = 0; f < functions; ++f)
    AddNonTerminal({NonTerminal::Kind::kFunction, f, 0, 0});
  for (int f = 0; f < functions; ++f) {
    const auto& alternatives = model.functions[f].alternatives();
    for (int a = 0; a < static_cast<int>(alternatives.size()); ++a) {
      if (DerivesNothing(alternatives[a])) continue;
      // Collected apart from symbols_, because SymbolOf may append a suffix's own productions
      // there and would break up this one's run.
      std::vector<Symbol> rhs;
      const auto& elements = alternatives[a].elements();
      for (int e = 0; e < static_cast<int>(elements.size()); ++e)
        if (elements[e].kind() != Kind::kAction)
          rhs.push_back(SymbolOf(model, f, a, e));
      AddProduction(f, rhs, a);
    }
  }
  for (const std::vector<int>& set : starts.sets) {
    entry_starts_.push_back(
        AddNonTerminal({NonTerminal::Kind::kStart, 0, 0, 0}));
    for (int s : set) AddProduction(entry_starts_.back(), {s}, -1);
  }
  // With no set at all, at() throws here.
  start_ = entry_starts_.at(0);
  // The order matters: FindNullable looks up the empty terminal in the index and walks the lists
  // that FindProductive has pruned.
  IndexTerminals();
  FindProductive();
  FindNullable();
}

int Grammar::AddNonTerminal(NonTerminal nt) {
  nts_.push_back(nt);
  by_lhs_.emplace_back();
  return static_cast<int>(nts_.size()) - 1;
}

// The right side is held as an offset and a size, which stay valid when symbols_ grows and moves.
// An empty `rhs` makes an empty production.
void Grammar::AddProduction(int lhs, const std::vector<Symbol>& rhs,
                            int alternative) {
  Production p;
  p.lhs = lhs;
  p.begin = static_cast<int>(symbols_.size());
  p.size = static_cast<int>(rhs.size());
  p.alternative = alternative;
  symbols_.insert(symbols_.end(), rhs.begin(), rhs.end());
  by_lhs_[lhs].push_back(static_cast<int>(productions_.size()));
  productions_.push_back(p);
}

int Grammar::TestOfElement(const Element& e) {
  if (e.kind() == Kind::kTerminal) {
    // Cuts off the two quotes, so `"+"` is keyed as + and `""` as the empty text. Equal texts
    // share one test, whose number is its index in tests_.
    std::string text(e.text().substr(1, e.text().size() - 2));
    auto [it, added] =
        terminal_ids_.try_emplace(text, static_cast<int>(tests_.size()));
    if (added) tests_.push_back({false, std::move(text)});
    return it->second;
  }
  std::string name = FunctionName(e.text());
  // Keyed in upper case, so spellings that differ only in case share a test, and the first one met
  // is the text shown.
  auto [it, added] =
      class_ids_.try_emplace(UpperCase(name), static_cast<int>(tests_.size()));
  if (added) {
    if (name == host::kIdentifier) identifier_ = it->second;
    tests_.push_back({true, std::move(name)});
  }
  return it->second;
}

Symbol Grammar::SymbolOf(const Model& model, int function, int alternative,
                         int element) {
  const Element& e =
      model.functions[function].alternatives()[alternative].elements()[element];
  const Symbol item =
      e.kind() == Kind::kGroup ||
              (e.kind() == Kind::kNonTerminal && e.function != kHost)
          ? Symbol{e.function}
          : TestSymbol(TestOfElement(e));
  if (e.suffix() == 0) return item;
  const NonTerminal::Kind kind = e.suffix() == '?'
                                     ? NonTerminal::Kind::kOptional
                                 : e.suffix() == '*' ? NonTerminal::Kind::kStar
                                                     : NonTerminal::Kind::kPlus;
  // The suffix gets a non-terminal of its own for each place it is written, so two uses of `x*`
  // stay distinct and SuffixSymbol can find each.
  const int nt = AddNonTerminal({kind, function, alternative, element});
  suffix_ids_.emplace(ElementKey(function, alternative, element), nt);
  // Loops recur on the left, which the recogniser holds in constant room.
  switch (kind) {
    case NonTerminal::Kind::kOptional:
      AddProduction(nt, {}, -1);
      AddProduction(nt, {item}, -1);
      break;
    case NonTerminal::Kind::kStar:
      AddProduction(nt, {}, -1);
      // Two items derive as nt -> nt item -> nt item item -> item item, the empty production
      // ending the recursion.
      AddProduction(nt, {nt, item}, -1);
      break;
    default:
      AddProduction(nt, {item}, -1);
      AddProduction(nt, {nt, item}, -1);
      break;
  }
  return nt;
}

// Also -1 for an element without a suffix, or in an alternative that was left out as deriving
// nothing.
int Grammar::SuffixSymbol(int function, int alternative, int element) const {
  const auto it = suffix_ids_.find(ElementKey(function, alternative, element));
  return it == suffix_ids_.end() ? -1 : it->second;
}

// Repeats until a pass adds nothing. An empty production qualifies at once, while a rule whose
// sole production is `a = "x" a` never does.
void Grammar::FindProductive() {
  productive_.assign(nts_.size(), false);
  for (bool changed = true; changed;) {
    changed = false;
    for (const Production& p : productions_) {
      if (productive_[p.lhs]) continue;
      bool all = true;
      for (int i = 0; i < p.size && all; ++i) {
        const Symbol s = symbols_[p.begin + i];
        all = IsTest(s) || productive_[s];
      }
      if (all) productive_[p.lhs] = changed = true;
    }
  }
  // Drop the productions that can never end, so that every item the
  // recogniser holds is on the way to a sentence.
  for (auto& list : by_lhs_)
    std::erase_if(list, [&](int id) {
      const Production& p = productions_[id];
      for (int i = 0; i < p.size; ++i) {
        const Symbol s = symbols_[p.begin + i];
        if (!IsTest(s) && !productive_[s]) return true;
      }
      return false;
    });
}

// For `a = "" ;` the first run leaves a not nullable, and the second, which lets the end test
// count as nothing, makes it nullable at the end.
void Grammar::FindNullable() {
  end_test_ = FindTerminal("");
  // Nothing is nullable where a test counts as nothing (end_test -1: none).
  const auto find = [&](std::vector<bool>& nullable, int end_test) {
    nullable.assign(nts_.size(), false);
    for (bool changed = true; changed;) {
      changed = false;
      for (const auto& list : by_lhs_)
        for (int id : list) {
          const Production& p = productions_[id];
          if (nullable[p.lhs]) continue;
          bool all = true;
          for (int i = 0; i < p.size && all; ++i) {
            const Symbol s = symbols_[p.begin + i];
            all = IsTest(s) ? end_test >= 0 && TestOf(s) == end_test
                            : nullable[s];
          }
          if (all) nullable[p.lhs] = changed = true;
        }
    }
  };
  find(nullable_, -1);
  find(nullable_at_end_, end_test_);
}

uint32_t Grammar::HashOfText(std::string_view text) {
  uint32_t hash = 2166136261u;  // FNV-1a
  // The cast keeps bytes from 0x80 up from being sign-extended into the hash's high bits.
  for (const char c : text)
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

void Grammar::IndexTerminals() {
  // A power of two lets a mask replace the modulo, and at least twice the number of terminals
  // leaves free slots: 4 terminals take 8 slots, 5 take 16.
  std::size_t size = 8;
  while (size < 2 * terminal_ids_.size()) size *= 2;
  terminal_slots_.assign(size, TerminalSlot{});
  for (const auto& [text, test] : terminal_ids_) {
    const uint32_t hash = HashOfText(text);
    std::size_t at = hash & (size - 1);
    while (terminal_slots_[at].test >= 0) at = (at + 1) & (size - 1);
    terminal_slots_[at] = {hash, test};
  }
}

int Grammar::FindTerminal(std::string_view text) const {
  const uint32_t hash = HashOfText(text);
  const std::size_t mask = terminal_slots_.size() - 1;
  // Linear probing as in IndexTerminals, ended by a free slot, which the table's size guarantees.
  // Comparing hashes first spares most text comparisons.
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const TerminalSlot& slot = terminal_slots_[at];
    if (slot.test < 0) return -1;
    if (slot.hash == hash && tests_[slot.test].text == text) return slot.test;
  }
}

int Grammar::FindClass(std::string_view upper_name) const {
  const auto it = class_ids_.find(upper_name);
  return it == class_ids_.end() ? -1 : it->second;
}

std::string Grammar::Shown(int test) const {
  const WordTest& t = tests_[test];
  if (!t.is_class) {
    std::string quoted(1, '"');
    quoted.append(rdgen::Shown(t.text, 40)).push_back('"');
    return quoted;
  }
  if (test == identifier_) return "an identifier";
  return rdgen::Shown(t.text) + "%";
}

}  // namespace rdgen::language
