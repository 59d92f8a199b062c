// The checks of whole rules and loops: a loop that never ends, a rule that
// never succeeds, a rule that nothing uses.
#include "base/display_text.h"
#include "check/passes.h"
#include "check/wording.h"

namespace rdgen::check {
namespace {

// The FUNCTIONs the run starts from: the --start rules, or the first rule.
std::vector<int> EntryRules(const Model& model,
                            const std::vector<std::string>& start_rules,
                            DiagnosticList& out) {
  // Holds indices into model.functions, in the order the names were given; a name given twice is
  // entered twice.
  std::vector<int> entries;
  const RuleIndex rules(model);
  for (const std::string& start : start_rules) {
    const int found = rules.Find(start);
    if (found == kHost)
      out.AddUnnamed(Severity::kError, {0, 0},
                     "--start " + Shown(start) + ": no rule of that name");
    else
      entries.push_back(found);
  }
  // The fallback tests start_rules, not entries: when every --start name is unknown, entries stays
  // empty instead of turning to the first rule.
  if (start_rules.empty() && !model.functions.empty()) entries.push_back(0);
  return entries;
}

// Calls `visit` with each rule among the FUNCTIONs first to end - 1 that
// no entry rule reaches, when the run has an entry.
template <typename Visit>
void ForEachUnreached(const Model& model, const Reach& reach, int first,
                      int end, Visit visit) {
  // An empty `why` is how FindReach tells that the run has no entry; without this test every rule
  // would be visited as unreached.
  if (reach.why.empty()) return;
  for (int f = first; f < end; ++f)
    if (!model.functions[f].is_group() && !reach.reached[f])
      visit(model.functions[f]);
}

}  // namespace

void CheckNullableLoops(const GrammarFacts& facts, DiagnosticList& out) {
  for (int f = 0; f < facts.Size(); ++f)
    for (const Alternative& a : facts.FunctionAt(f).alternatives())
      for (const Element& e : a.elements()) {
        // The FUNCTION called is asked about, not the element with its suffix: `r*` may match
        // nothing and still end, as long as each pass through r consumes a word.
        if ((e.suffix() != '*' && e.suffix() != '+') || !Refers(e) ||
            !facts.Nullable(e.function))
          continue;
        const std::string name = Shown(facts.FunctionAt(e.function).name());
        out.Add(CheckId::kNullableLoop, facts.model().SuffixPos(e),
                "this loop never ends: " + name +
                    "% can succeed without consuming input, so the WHILE " +
                    name + "% keeps succeeding");
      }
}

// A rule such as `r = "a" r ;` is meant: its one alternative needs r again, so no finite input
// completes it. Groups are passed over, so only named rules are reported.
void CheckNoBaseCase(const GrammarFacts& facts, DiagnosticList& out) {
  for (int f = 0; f < facts.Size(); ++f) {
    const Function& function = facts.FunctionAt(f);
    if (function.is_group() || facts.Productive(f)) continue;
    out.Add(CheckId::kNoBaseCase, function.pos,
            Describe(function) +
                " can never succeed on finite input: every "
                "alternative needs a rule that never succeeds, itself "
                "included");
  }
}

// Walks the calls from the entry rules with a work list. The result is indexed like
// model.functions, so it must be used with the same model.
Reach FindReach(const Model& model, const std::vector<std::string>& start_rules,
                DiagnosticList& out) {
  const std::vector<int> entries = EntryRules(model, start_rules, out);
  Reach reach;
  reach.reached.assign(model.functions.size(), 0);
  std::vector<int> work = entries;
  for (int f : work) reach.reached[f] = 1;
  while (!work.empty()) {
    const int f = work.back();
    work.pop_back();
    for (const Alternative& a : model.functions[f].alternatives())
      for (const Element& e : a.elements())
        if (Refers(e) && !reach.reached[e.function]) {
          // Marked when pushed, not when popped, so a FUNCTION found here is queued once and
          // recursive rules cannot keep the walk going.
          reach.reached[e.function] = 1;
          work.push_back(e.function);
        }
  }
  // Leaves `why` empty, which keeps ForEachUnreached from visiting anything.
  if (entries.empty()) return reach;
  reach.why = entries.size() == 1
                  ? " is never used: the entry rule " +
                        Quote(model.functions[entries[0]].symbol()) +
                        " does not reach it"
                  : std::string(" is never used: no entry rule reaches it");
  return reach;
}

std::vector<SourcePos> UnreachedPlaces(const Model& model, const Reach& reach) {
  std::vector<SourcePos> places;
  ForEachUnreached(model, reach, 0, static_cast<int>(model.functions.size()),
                   [&](const Function& rule) { places.push_back(rule.pos); });
  return places;
}

// Checks the FUNCTIONs from `first` up to but not including `end`. `reach` must cover the whole
// model even when the range is a part of it, since a caller may lie outside the range.
void CheckReachable(const Model& model, const Reach& reach, int first, int end,
                    DiagnosticList& out) {
  ForEachUnreached(model, reach, first, end, [&](const Function& rule) {
    out.Add(CheckId::kUnreachableRule, rule.pos, Describe(rule) + reach.why);
  });
}

}  // namespace rdgen::check
