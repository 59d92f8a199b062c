// The checks of a FUNCTION's alternatives and of the items in them: what
// the emitted code, which tries the alternatives in order and never gives a
// word back without /BackTrack, does differently from what the grammar
// seems to say.
#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "base/display_text.h"
#include "base/function_name.h"
#include "check/passes.h"
#include "check/wording.h"

namespace rdgen::check {
namespace {

using Kind = Element::Kind;

// An alternative as the numbers of its elements' keys.
using KeySequence = std::vector<int>;

// For each of the first `count` alternatives, the first earlier one for
// which `report(i, j)` reports a fault: one finding per alternative.
template <typename Report>
void EachFirstEarlierFault(int count, Report report) {
  for (int j = 1; j < count; ++j)
    for (int i = 0; i < j; ++i)
      if (report(i, j)) break;
}

// Whether what `earlier` matches is a proper prefix of what `later`
// matches, seen through their expansions.
bool EndsInside(const std::vector<KeySequence>& earlier,
                const std::vector<KeySequence>& later) {
  for (const KeySequence& prefix : earlier) {
    if (prefix.empty()) return false;
    for (const KeySequence& whole : later)
      if (whole.size() > prefix.size() &&
          std::equal(prefix.begin(), prefix.end(), whole.begin()))
        return true;
  }
  return false;
}

class AlternativeChecks {
 public:
  AlternativeChecks(const GrammarFacts& facts, bool back_track,
                    DiagnosticList& out)
      : facts_(facts), back_track_(back_track), out_(out) {}

  void Run() {
    CheckGreedyItems();
    for (int f = 0; f < facts_.Size(); ++f) {
      const int tried = CheckShadowed(f);
      // Left recursion already makes every alternative start alike.
      if (facts_.LeftRecursive(f)) continue;
      if (back_track_)
        CheckSwallowed(f, tried);
      else
        CheckFirstConflicts(f, tried);
    }
  }

 private:
  const Function& Fn(int f) const { return facts_.Fn(f); }

  // --- alternatives after one that always succeeds ---

  // Reports the alternatives of `f` that are never tried; returns how many
  // are.
  int CheckShadowed(int f) {
    const auto& alternatives = Fn(f).alternatives;
    const int n = static_cast<int>(alternatives.size());
    int always = -1;
    for (int i = 0; i < n && always < 0; ++i)
      if (facts_.AlwaysSucceeds(alternatives[i])) always = i;
    if (always < 0) return n;
    if (always + 1 < n) {
      const std::string description = Describe(Fn(f));
      const std::string dead =
          always + 2 == n ? "alternative " + std::to_string(n) + " of " +
                                description + " is never tried"
                          : "alternatives " + std::to_string(always + 2) +
                                " to " + std::to_string(n) + " of " +
                                description + " are never tried";
      out_.Add(CheckId::kShadowedAlternative, alternatives[always + 1].pos,
               dead + ": alternative " + std::to_string(always + 1) +
                   (always + 2 == n ? " before it" : " before them") +
                   " always succeeds")
          .notes.push_back(
              {alternatives[always].pos,
               "this alternative succeeds without consuming input"});
    }
    return always + 1;
  }

  // The word of `words` a reader knows best: a quoted terminal before a
  // host recogniser, the shortest first.
  std::string ReadableWord(const std::vector<int>& words) const {
    const std::string* best = nullptr;
    // Ties go to the text that sorts first, so that the choice does not
    // depend on the order in which the analysis met the words.
    auto rank = [](const std::string& word) {
      return std::tuple(word.front() == '"' ? 0 : 1, word.size(),
                        std::string_view(word));
    };
    for (int word : words) {
      const std::string& text = facts_.WordText(word);
      if (!best || rank(text) < rank(*best)) best = &text;
    }
    return best ? Shown(*best, 40) : std::string();
  }

  // --- items that take what follows them ---

  // The list shorthand's loop: the group ( "," name ) under "*".
  bool IsListLoop(const Element& e) const {
    if (e.kind != Kind::kGroup || e.suffix != '*') return false;
    const auto& alternatives = Fn(e.function).alternatives;
    return alternatives.size() == 1 && alternatives[0].elements.size() == 2 &&
           alternatives[0].elements[0].text == "\",\"" &&
           alternatives[0].elements[0].pos == e.pos;
  }

  void CheckGreedyItems() {
    for (int f = 0; f < facts_.Size(); ++f)
      for (const Alternative& a : Fn(f).alternatives)
        for (std::size_t k = 0; k < a.elements.size(); ++k) {
          const Element& e = a.elements[k];
          if (e.suffix == 0 || e.kind == Kind::kAction) continue;
          CheckGreedyItem(f, a, k);
        }
  }

  void CheckGreedyItem(int f, const Alternative& a, std::size_t k) {
    const Element& e = a.elements[k];
    std::vector<int> item;
    facts_.AddFirst(e, item);
    SortUnique(item);
    bool nullable = false;
    std::vector<int> rest = facts_.FirstOfRest(a, k + 1, nullable);
    if (nullable) {
      // What follows the FUNCTION: a word it can start with itself comes
      // from a sequence of such FUNCTIONs (blanks after blanks), which the
      // first one takes whole, harmlessly.
      std::vector<int> after;
      std::set_difference(facts_.Follow(f).begin(), facts_.Follow(f).end(),
                          facts_.First(f).begin(), facts_.First(f).end(),
                          std::back_inserter(after));
      Merge(rest, after);
    }
    std::vector<int> common;
    std::set_intersection(item.begin(), item.end(), rest.begin(), rest.end(),
                          std::back_inserter(common));
    if (common.empty()) return;
    // With /BackTrack an item that fails gives its words back; only one
    // that succeeds on a word the rest needed does harm.
    if (back_track_ && !facts_.SucceedsOnOneWord(e)) return;
    const bool fails_late = !back_track_ && Refers(e) &&
                            facts_.FailsLate(e.function) && !IsListLoop(e);
    out_.Add(CheckId::kGreedyItem, e.suffix_pos,
             (e.kind == Kind::kGroup
                  ? "the group " + Shown(Fn(e.function).name) + "%"
                  : "the item " + Quote(e.text)) +
                 std::string(1, e.suffix) + " can start with " +
                 ReadableWord(common) + ", and so can what follows it" +
                 (nullable ? " where " + Shown(Fn(f).name) + "% is called"
                           : std::string()) +
                 (fails_late
                      ? ": the item can consume such a word and then fail, and "
                        "without /BackTrack the word stays consumed"
                      : ": the emitted code gives the item every such word and "
                        "never gives one back to what follows"));
  }

  // --- alternatives that an earlier one ends inside of ---

  // An element as the emitted code sees it, for comparing sequences.
  static std::string Key(const Element& e) {
    std::string key(1, static_cast<char>('0' + static_cast<int>(e.kind)));
    key += e.suffix ? e.suffix : ' ';
    if (e.kind == Kind::kNonTerminal)
      key += UpperCase(FunctionName(e.text));
    else if (e.kind == Kind::kGroup)
      key += std::to_string(e.function);
    else if (e.kind != Kind::kAction)
      key += e.text;
    return key;
  }

  // An alternative as the numbers of its elements' keys, before and after
  // each of up to four expansions of a leading call of a one-alternative
  // FUNCTION into its body: each distinct sequence once, in that order.
  // Actions are left out.
  std::vector<KeySequence> Expansions(
      const Alternative& a,
      std::unordered_map<std::string, int>& numbers) const {
    constexpr int kDepth = 4;
    std::vector<const Element*> elements;
    for (const Element& e : a.elements) elements.push_back(&e);
    std::vector<KeySequence> expansions;
    for (int d = 0;; ++d) {
      KeySequence& keys = expansions.emplace_back();
      for (const Element* e : elements)
        if (e->kind != Kind::kAction)
          keys.push_back(
              numbers.try_emplace(Key(*e), static_cast<int>(numbers.size()))
                  .first->second);
      if (d == kDepth || elements.empty()) break;
      const Element& lead = *elements.front();
      if (!Refers(lead) || lead.suffix != 0 ||
          Fn(lead.function).alternatives.size() != 1)
        break;
      std::vector<const Element*> body;
      for (const Element& e : Fn(lead.function).alternatives[0].elements)
        body.push_back(&e);
      body.insert(body.end(), elements.begin() + 1, elements.end());
      elements = std::move(body);
    }
    return expansions;
  }

  void CheckSwallowed(int f, int count) {
    const auto& alternatives = Fn(f).alternatives;
    std::unordered_map<std::string, int> numbers;
    std::vector<std::vector<KeySequence>> expansions;
    for (int k = 0; k < count; ++k)
      expansions.push_back(Expansions(alternatives[k], numbers));
    EachFirstEarlierFault(count, [&](int i, int j) {
      if (!EndsInside(expansions[i], expansions[j])) return false;
      out_.Add(CheckId::kSwallowedAlternative, alternatives[j].pos,
               "alternative " + std::to_string(j + 1) + " of " +
                   Describe(Fn(f)) + " begins with all that alternative " +
                   std::to_string(i + 1) + " matches: " + Shown(Fn(f).name) +
                   "% returns after alternative " + std::to_string(i + 1) +
                   ", so alternative " + std::to_string(j + 1) +
                   " never gets the input it needs, even with /BackTrack")
          .notes.push_back(
              {alternatives[i].pos,
               "alternative " + std::to_string(i + 1) + " ends inside it"});
      return true;
    });
  }

  // --- a shared leading element ---

  // Running the element again right after it consumes nothing: a loop
  // whose item fails without consuming, or a call of such a loop.
  bool Idempotent(const Element& e, int depth = 0) const {
    if (depth > 8) return false;
    if (e.suffix == '*' || e.suffix == '+')
      return !Refers(e) || !facts_.FailsLate(e.function);
    if (!Refers(e) || e.suffix != 0) return false;
    const auto& alternatives = Fn(e.function).alternatives;
    return alternatives.size() == 1 && alternatives[0].elements.size() == 1 &&
           Idempotent(alternatives[0].elements[0], depth + 1);
  }

  // The elements of `a` through expanded leading calls of one-alternative
  // FUNCTIONs, as long as that exposes a new first element.
  std::vector<const Element*> Flattened(const Alternative& a) const {
    std::vector<const Element*> elements;
    for (const Element& e : a.elements)
      if (e.kind != Kind::kAction) elements.push_back(&e);
    for (int d = 0; d < 8 && !elements.empty(); ++d) {
      const Element& lead = *elements.front();
      if (Idempotent(lead) || !Refers(lead) || lead.suffix != 0 ||
          Fn(lead.function).alternatives.size() != 1)
        break;
      std::vector<const Element*> body;
      for (const Element& e : Fn(lead.function).alternatives[0].elements)
        if (e.kind != Kind::kAction) body.push_back(&e);
      body.insert(body.end(), elements.begin() + 1, elements.end());
      elements = std::move(body);
    }
    return elements;
  }

  // A conflict whose common words the same leading element of both
  // alternatives takes, when running it again takes nothing: the first
  // alternative's attempt leaves the second nothing to lose. Conflicts
  // after that element still count.
  bool SharedPrefixTakesThem(const Alternative& a, const Alternative& b,
                             const std::vector<int>& common) const {
    const auto first = Flattened(a);
    const auto second = Flattened(b);
    if (first.empty() || second.empty() || Key(*first[0]) != Key(*second[0]) ||
        !Idempotent(*first[0]))
      return false;
    std::vector<int> lead;
    facts_.AddFirst(*first[0], lead);
    SortUnique(lead);
    auto rest_first = [this](const std::vector<const Element*>& elements) {
      std::vector<int> words;
      for (std::size_t k = 1; k < elements.size(); ++k) {
        facts_.AddFirst(*elements[k], words);
        if (!facts_.Nullable(*elements[k])) break;
      }
      SortUnique(words);
      return words;
    };
    const auto rest_a = rest_first(first);
    const auto rest_b = rest_first(second);
    std::vector<int> after;
    std::set_intersection(rest_a.begin(), rest_a.end(), rest_b.begin(),
                          rest_b.end(), std::back_inserter(after));
    for (int word : common)
      if (!std::binary_search(lead.begin(), lead.end(), word) ||
          std::binary_search(after.begin(), after.end(), word))
        return false;
    return after.empty();
  }

  // Alternatives up to `count` (those that are tried at all) that share a
  // first word: one warning for each later alternative.
  void CheckFirstConflicts(int f, int count) {
    const auto& alternatives = Fn(f).alternatives;
    std::vector<std::vector<int>> firsts;
    for (int i = 0; i < count; ++i)
      firsts.push_back(facts_.FirstOf(alternatives[i]));
    EachFirstEarlierFault(count, [&](int i, int j) {
      std::vector<int> common;
      std::set_intersection(firsts[i].begin(), firsts[i].end(),
                            firsts[j].begin(), firsts[j].end(),
                            std::back_inserter(common));
      if (common.empty() ||
          SharedPrefixTakesThem(alternatives[i], alternatives[j], common))
        return false;
      const std::string word = ReadableWord(common);
      out_.Add(CheckId::kFirstConflict, alternatives[j].pos,
               "alternatives " + std::to_string(i + 1) + " and " +
                   std::to_string(j + 1) + " of " + Describe(Fn(f)) +
                   " can both start with " + word +
                   ": without /BackTrack, alternative " +
                   std::to_string(j + 1) + " is tried after alternative " +
                   std::to_string(i + 1) + " has already consumed it")
          .notes.push_back(
              {alternatives[i].pos,
               "alternative " + std::to_string(i + 1) + " starts here"});
      return true;
    });
  }

  const GrammarFacts& facts_;
  const bool back_track_;
  DiagnosticList& out_;
};

}  // namespace

void CheckAlternatives(const GrammarFacts& facts, bool back_track,
                       DiagnosticList& out) {
  AlternativeChecks(facts, back_track, out).Run();
}

}  // namespace rdgen::check
