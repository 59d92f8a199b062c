// The checks of a FUNCTION's alternatives and of the items in them: what
// the emitted code, which tries the alternatives in order and never gives a
// word back without /BackTrack, does differently from what the grammar
// seems to say.
#include <algorithm>
#include <optional>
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

// Whether what `earlier` matches is a prefix of what `later` matches, seen
// through their expansions: the later one then never gets an input that
// the earlier one does not take first, also when the two are the same
// sequence through different rules.
bool EndsInside(const std::vector<KeySequence>& earlier,
                const std::vector<KeySequence>& later) {
  for (const KeySequence& prefix : earlier) {
    if (prefix.empty()) return false;
    for (const KeySequence& whole : later)
      if (whole.size() >= prefix.size() &&
          std::equal(prefix.begin(), prefix.end(), whole.begin()))
        return true;
  }
  return false;
}

class AlternativeChecks {
 public:
  AlternativeChecks(const GrammarFacts& facts, WordSets& scratch,
                    bool back_track, DiagnosticList& out)
      : facts_(facts), sets_(scratch), back_track_(back_track), out_(out) {}

  // Greedy-item, swallowed-alternative and first-conflict of the FUNCTIONs
  // first to end - 1, given how many alternatives of each are tried.
  void Run(int first, int end, const std::vector<int>& tried) {
    if (out_.Enabled(CheckId::kGreedyItem))
      for (int f = first; f < end; ++f) CheckGreedyItems(f);
    const bool swallowed =
        back_track_ && out_.Enabled(CheckId::kSwallowedAlternative);
    const bool conflicts =
        !back_track_ && out_.Enabled(CheckId::kFirstConflict);
    if (!swallowed && !conflicts) return;
    for (int f = first; f < end; ++f) {
      const Scratch scratch(sets_);
      // Left recursion already makes every alternative start alike.
      if (facts_.LeftRecursive(f)) continue;
      if (swallowed) CheckSwallowed(f, tried[f]);
      if (conflicts) CheckFirstConflicts(f, tried[f]);
    }
  }

  // --- alternatives after one that always succeeds ---

  // Reports the alternatives of `f` that are never tried; returns how many
  // are.
  int CheckShadowed(int f) {
    const auto& alternatives = FunctionAt(f).alternatives();
    const int n = static_cast<int>(alternatives.size());
    int always = -1;
    for (int i = 0; i < n && always < 0; ++i)
      if (facts_.AlwaysSucceeds(alternatives[i])) always = i;
    if (always < 0) return n;
    if (always + 1 < n) {
      const std::string description = Describe(FunctionAt(f));
      const std::string dead =
          AlternativeRange(always + 2, n) + " of " + description +
          (always + 2 == n ? " is never tried" : " are never tried");
      out_.Add(CheckId::kShadowedAlternative, alternatives[always + 1].pos(),
               dead + ": alternative " + std::to_string(always + 1) +
                   (always + 2 == n ? " before it" : " before them") +
                   " always succeeds")
          .notes.push_back(
              {alternatives[always].pos(),
               "this alternative succeeds without consuming input"});
    }
    return always + 1;
  }

 private:
  const Function& FunctionAt(int f) const { return facts_.FunctionAt(f); }

  // The sets made while checking one FUNCTION, dropped after it.
  class Scratch {
   public:
    explicit Scratch(WordSets& sets) : sets_(sets), mark_(sets.Mark()) {}
    ~Scratch() { sets_.Release(mark_); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

   private:
    WordSets& sets_;
    std::size_t mark_;
  };

  // The word of `words` a reader would name: a host recogniser, which
  // stands for a class of words (an identifier, a number), before a quoted
  // terminal, which the class's conflict would otherwise be told by (a rare
  // keyword, a "!"); the shortest first.
  std::string ReadableWord(Words words) const {
    std::optional<std::string_view> best;
    // Ties go to the text that sorts first, so that the choice does not
    // depend on the order in which the analysis met the words.
    auto rank = [](std::string_view word) {
      return std::tuple(word.front() == '"' ? 1 : 0, word.size(), word);
    };
    for (int word : sets_.Words(words)) {
      const std::string_view text = facts_.WordText(word);
      if (!best || rank(text) < rank(*best)) best = text;
    }
    return best ? Shown(*best, 40) : std::string();
  }

  // --- items that take what follows them ---

  // The list shorthand's loop: the group ( "," name ) under "*".
  bool IsListLoop(const Element& e) const {
    if (e.kind() != Kind::kGroup || e.suffix() != '*') return false;
    const auto& alternatives = FunctionAt(e.function).alternatives();
    return alternatives.size() == 1 && alternatives[0].elements().size() == 2 &&
           alternatives[0].elements()[0].text() == "\",\"" &&
           alternatives[0].elements()[0].pos == e.pos;
  }

  void CheckGreedyItems(int f) {
    const Scratch scratch(sets_);
    // What follows the FUNCTION: a word it can start with itself comes
    // from a sequence of such FUNCTIONs (blanks after blanks), which the
    // first one takes whole, harmlessly. Worked out once it is needed.
    std::optional<Words> after_f;
    for (const Alternative& a : FunctionAt(f).alternatives())
      for (std::size_t k = 0; k < a.elements().size(); ++k) {
        const Element& e = a.elements()[k];
        if (e.suffix() == 0 || e.kind() == Kind::kAction) continue;
        CheckGreedyItem(f, a, k, after_f);
      }
  }

  void CheckGreedyItem(int f, const Alternative& a, std::size_t k,
                       std::optional<Words>& after_f) {
    const Element& e = a.elements()[k];
    // With /BackTrack an item that fails gives its words back; only one
    // that succeeds on a word the rest needed does harm, which it can only
    // do with a word it can succeed on alone.
    const Words item = back_track_ ? facts_.OneWordFirst(e) : facts_.FirstOf(e);
    bool nullable = false;
    Words common = sets_.Intersection(item, RestThatCanLose(a, k, nullable));
    const bool from_callers = common == WordSets::kEmpty && nullable;
    if (from_callers) {
      if (!after_f)
        after_f = sets_.Difference(facts_.Follow(f), facts_.First(f));
      common = sets_.Intersection(item, *after_f);
    }
    if (common == WordSets::kEmpty) return;
    const bool fails_late = !back_track_ && Refers(e) &&
                            facts_.FailsLate(e.function) && !IsListLoop(e);
    out_.Add(CheckId::kGreedyItem, facts_.model().SuffixPos(e),
             (e.kind() == Kind::kGroup
                  ? "the group " + Shown(FunctionAt(e.function).name()) + "%"
                  : "the item " + Quote(e.text())) +
                 std::string(1, e.suffix()) + " can start with " +
                 ReadableWord(common) + ", and so can what follows it" +
                 (from_callers
                      ? " where " + Shown(FunctionAt(f).name()) + "% is called"
                      : std::string()) +
                 (fails_late
                      ? ": the item can consume such a word and then fail, and "
                        "without /BackTrack the word stays consumed"
                      : ": the emitted code gives the item every such word and "
                        "never gives one back to what follows"));
  }

  // The first words of what follows item `k` of `a` that the item can take
  // from it; `nullable` tells whether all of it can succeed without input.
  // The same item again under "?" or "*" (x? x?, x* x?) loses nothing: what
  // the first takes, the second would have taken, and the rest sees the
  // same input either way.
  Words RestThatCanLose(const Alternative& a, std::size_t k,
                        bool& nullable) const {
    const Element& item = a.elements()[k];
    Words rest = WordSets::kEmpty;
    nullable = true;
    for (std::size_t j = k + 1; j < a.elements().size() && nullable; ++j) {
      const Element& next = a.elements()[j];
      if ((next.suffix() == '?' || next.suffix() == '*') &&
          SameItem(item, next))
        continue;
      rest = sets_.Union(rest, facts_.FirstOf(next));
      nullable = facts_.Nullable(next);
    }
    return rest;
  }

  // The same item, suffixes aside.
  static bool SameItem(const Element& a, const Element& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
      case Kind::kTerminal:
        return a.text() == b.text();
      case Kind::kNonTerminal:
        return a.function == b.function &&
               (a.function != kHost || UpperCase(FunctionName(a.text())) ==
                                           UpperCase(FunctionName(b.text())));
      case Kind::kGroup:
        return a.function == b.function;
      default:
        return false;
    }
  }

  // --- alternatives that an earlier one ends inside of ---

  // An element as the emitted code sees it, for comparing sequences.
  static std::string Key(const Element& e) {
    std::string key(1, static_cast<char>('0' + static_cast<int>(e.kind())));
    key += e.suffix() ? e.suffix() : ' ';
    if (e.kind() == Kind::kNonTerminal)
      key += UpperCase(FunctionName(e.text()));
    else if (e.kind() == Kind::kGroup)
      key += std::to_string(e.function);
    else if (e.kind() != Kind::kAction)
      key += e.text();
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
    for (const Element& e : a.elements()) elements.push_back(&e);
    std::vector<KeySequence> expansions;
    for (int d = 0;; ++d) {
      KeySequence& keys = expansions.emplace_back();
      for (const Element* e : elements)
        if (e->kind() != Kind::kAction)
          keys.push_back(
              numbers.try_emplace(Key(*e), static_cast<int>(numbers.size()))
                  .first->second);
      if (d == kDepth || elements.empty()) break;
      const Element& lead = *elements.front();
      if (!Refers(lead) || lead.suffix() != 0 ||
          FunctionAt(lead.function).alternatives().size() != 1)
        break;
      std::vector<const Element*> body;
      for (const Element& e :
           FunctionAt(lead.function).alternatives()[0].elements())
        body.push_back(&e);
      body.insert(body.end(), elements.begin() + 1, elements.end());
      elements = std::move(body);
    }
    return expansions;
  }

  void CheckSwallowed(int f, int count) {
    const auto& alternatives = FunctionAt(f).alternatives();
    std::unordered_map<std::string, int> numbers;
    std::vector<std::vector<KeySequence>> expansions;
    for (int k = 0; k < count; ++k)
      expansions.push_back(Expansions(alternatives[k], numbers));
    EachFirstEarlierFault(count, [&](int i, int j) {
      if (!EndsInside(expansions[i], expansions[j])) return false;
      out_.Add(CheckId::kSwallowedAlternative, alternatives[j].pos(),
               "alternative " + std::to_string(j + 1) + " of " +
                   Describe(FunctionAt(f)) +
                   " begins with all that alternative " +
                   std::to_string(i + 1) +
                   " matches: " + Shown(FunctionAt(f).name()) +
                   "% returns after alternative " + std::to_string(i + 1) +
                   ", so alternative " + std::to_string(j + 1) +
                   " never gets the input it needs, even with /BackTrack")
          .notes.push_back(
              {alternatives[i].pos(),
               "alternative " + std::to_string(i + 1) + " ends inside it"});
      return true;
    });
  }

  // --- a shared leading element ---

  // Running the element again right after it consumes nothing: a loop
  // whose item fails without consuming, or a call of such a loop.
  bool Idempotent(const Element& e, int depth = 0) const {
    if (depth > 8) return false;
    if (e.suffix() == '*' || e.suffix() == '+')
      return !Refers(e) || !facts_.FailsLate(e.function);
    if (!Refers(e) || e.suffix() != 0) return false;
    const auto& alternatives = FunctionAt(e.function).alternatives();
    return alternatives.size() == 1 && alternatives[0].elements().size() == 1 &&
           Idempotent(alternatives[0].elements()[0], depth + 1);
  }

  // The elements of `a` through expanded leading calls of one-alternative
  // FUNCTIONs, as long as that exposes a new first element.
  std::vector<const Element*> Flattened(const Alternative& a) const {
    std::vector<const Element*> elements;
    for (const Element& e : a.elements())
      if (e.kind() != Kind::kAction) elements.push_back(&e);
    for (int d = 0; d < 8 && !elements.empty(); ++d) {
      const Element& lead = *elements.front();
      if (Idempotent(lead) || !Refers(lead) || lead.suffix() != 0 ||
          FunctionAt(lead.function).alternatives().size() != 1)
        break;
      std::vector<const Element*> body;
      for (const Element& e :
           FunctionAt(lead.function).alternatives()[0].elements())
        if (e.kind() != Kind::kAction) body.push_back(&e);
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
                             Words common) const {
    const auto first = Flattened(a);
    const auto second = Flattened(b);
    if (first.empty() || second.empty() || Key(*first[0]) != Key(*second[0]) ||
        !Idempotent(*first[0]))
      return false;
    auto rest_first = [this](const std::vector<const Element*>& elements) {
      Words words = WordSets::kEmpty;
      for (std::size_t k = 1; k < elements.size(); ++k) {
        words = sets_.Union(words, facts_.FirstOf(*elements[k]));
        if (!facts_.Nullable(*elements[k])) break;
      }
      return words;
    };
    const Words after =
        sets_.Intersection(rest_first(first), rest_first(second));
    return after == WordSets::kEmpty &&
           sets_.Difference(common, facts_.FirstOf(*first[0])) ==
               WordSets::kEmpty;
  }

  // Alternatives up to `count` (those that are tried at all) that share a
  // first word: one warning for each later alternative.
  void CheckFirstConflicts(int f, int count) {
    const auto& alternatives = FunctionAt(f).alternatives();
    std::vector<Words> firsts;
    for (int i = 0; i < count; ++i)
      firsts.push_back(facts_.FirstOf(alternatives[i], sets_));
    EachFirstEarlierFault(count, [&](int i, int j) {
      const Words common = sets_.Intersection(firsts[i], firsts[j]);
      if (common == WordSets::kEmpty ||
          SharedPrefixTakesThem(alternatives[i], alternatives[j], common))
        return false;
      const std::string word = ReadableWord(common);
      out_.Add(CheckId::kFirstConflict, alternatives[j].pos(),
               "alternatives " + std::to_string(i + 1) + " and " +
                   std::to_string(j + 1) + " of " + Describe(FunctionAt(f)) +
                   " can both start with " + word +
                   ": without /BackTrack, alternative " +
                   std::to_string(j + 1) + " is tried after alternative " +
                   std::to_string(i + 1) + " has already consumed it")
          .notes.push_back(
              {alternatives[i].pos(),
               "alternative " + std::to_string(i + 1) + " starts here"});
      return true;
    });
  }

  const GrammarFacts& facts_;
  WordSets& sets_;
  const bool back_track_;
  DiagnosticList& out_;
};

}  // namespace

const std::vector<CheckId>& ChecksThatDependOnBackTrack() {
  static const std::vector<CheckId> checks = {
      CheckId::kFirstConflict, CheckId::kGreedyItem,
      CheckId::kSwallowedAlternative, CheckId::kRepeatedCall};
  return checks;
}

std::vector<int> CheckShadowedAlternatives(const GrammarFacts& facts,
                                           DiagnosticList& out) {
  AlternativeChecks checks(facts, facts.Sets(), false, out);
  std::vector<int> tried(facts.Size());
  for (int f = 0; f < facts.Size(); ++f) tried[f] = checks.CheckShadowed(f);
  return tried;
}

void CheckAlternatives(const GrammarFacts& facts, WordSets& scratch,
                       bool back_track, const std::vector<int>& tried,
                       int first, int end, DiagnosticList& out) {
  AlternativeChecks(facts, scratch, back_track, out).Run(first, end, tried);
}

}  // namespace rdgen::check
