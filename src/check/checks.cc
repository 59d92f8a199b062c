// The pass list of `rdgen --check`: the grammar's facts once, then one pass
// per concern, each reading the facts and adding to a list.
#include "check/checks.h"

#include <algorithm>
#include <iterator>

#include "check/passes.h"

namespace rdgen::check {
namespace {

bool BySourcePlace(const Diagnostic& a, const Diagnostic& b) {
  return a.pos < b.pos;
}

// The passes over one model. The checks of the rules' reach and of the
// alternatives, which find the most, run a rule at a time, so that their
// findings can go out as they come instead of all waiting for one sort; every
// other pass runs at once, and its findings wait.
class CheckRun {
 public:
  CheckRun(const Model& model, const CheckOptions& options)
      : facts_(model, Scope(options)),
        back_track_(options.back_track),
        early_(options.disabled),
        rule_(options.disabled),
        late_(options.disabled) {
    NamesNotBasic not_basic;
    // What the walk met while reading the rules comes first, as it stands;
    // a rule that a missing ";" swallowed is no undefined name of its own.
    const SwallowedRules swallowed = FindSwallowedRules(model);
    AddSyntaxFindings(model, swallowed, early_);
    // A terminal over a line end becomes a string no compiler takes.
    CheckTerminalLineEnds(model, early_);
    // Names the emitted code defines: a clash there stops it compiling.
    CheckRuleNames(model, early_, not_basic);
    // A left-recursive FUNCTION calls itself until the stack runs out.
    if (early_.Enabled(CheckId::kLeftRecursion))
      CheckLeftRecursion(facts_, early_);
    // A WHILE over an item that succeeds on nothing never ends.
    CheckNullableLoops(facts_, early_);
    // Names without a rule are host FUNCTIONs, or misspellings of rules.
    CheckUndefined(model, swallowed, early_, not_basic);
    // A rule that never succeeds makes its callers fail on every input.
    CheckNoBaseCase(facts_, early_);
    // What the entry rules reach; the rest is dead code, often a
    // misspelling, told of a rule at a time below.
    reach_ = FindReach(model, options.start_rules, early_);
    // Alternatives after one that always succeeds are never tried.
    tried_ = CheckShadowedAlternatives(facts_, early_);
    // A run of names that are no BASIC identifiers ends at any other
    // warning or error but those of the alternatives' checks, which differ
    // with /BackTrack; at one place its finding comes last.
    ReportNamesNotBasic(not_basic, PlacesThatEndRuns(model), late_);
    early_found_ = early_.TakeInSourceOrder();
    late_found_ = late_.TakeInSourceOrder();
  }

  // Every diagnostic in source order, to `emit` one at a time; at one
  // place in the order found, as a stable sort of all of them would give.
  // Rules lie apart in the source and each rule's findings are sorted
  // alone, so that only the findings of one rule wait.
  template <typename Emit>
  void EmitInSourceOrder(Emit emit) {
    std::size_t early = 0, late = 0;
    // The waiting findings up to `pos`: those found before the rule's at
    // `pos` itself, those found after only before it.
    auto emit_waiting_before = [&](const Diagnostic* next) {
      for (;;) {
        const bool from_early =
            early < early_found_.size() &&
            (!next || !BySourcePlace(*next, early_found_[early]));
        const bool from_late =
            late < late_found_.size() &&
            (!next || BySourcePlace(late_found_[late], *next));
        if (!from_early && !from_late) return;
        if (from_early && (!from_late || !BySourcePlace(late_found_[late],
                                                        early_found_[early])))
          emit(std::move(early_found_[early++]));
        else
          emit(std::move(late_found_[late++]));
      }
    };
    for (int first = 0; first < facts_.Size();) {
      int end = first + 1;
      while (end < facts_.Size() && facts_.FunctionAt(end).is_group) ++end;
      for (Diagnostic& d : RuleFindings(first, end)) {
        emit_waiting_before(&d);
        emit(std::move(d));
      }
      first = end;
    }
    emit_waiting_before(nullptr);
  }

  // The same by one stable sort of all of them.
  std::vector<Diagnostic> AllBySort() {
    std::vector<Diagnostic> all = std::move(early_found_);
    for (int first = 0; first < facts_.Size(); ++first) {
      std::vector<Diagnostic> found = RuleFindings(first, first + 1);
      all.insert(all.end(), std::make_move_iterator(found.begin()),
                 std::make_move_iterator(found.end()));
    }
    all.insert(all.end(), std::make_move_iterator(late_found_.begin()),
               std::make_move_iterator(late_found_.end()));
    std::stable_sort(all.begin(), all.end(), BySourcePlace);
    return all;
  }

 private:
  // The places of the warnings and errors that end a run of names that are
  // no BASIC identifiers, in source order: those found so far, and the
  // rules not reached, which are told of later.
  std::vector<SourcePos> PlacesThatEndRuns(const Model& model) const {
    std::vector<SourcePos> places =
        early_.PlacesOfWarningsAndErrors(ChecksThatDependOnBackTrack());
    if (rule_.Enabled(CheckId::kUnreachableRule) &&
        Info(CheckId::kUnreachableRule).severity != Severity::kNote) {
      const std::vector<SourcePos> unreached = UnreachedPlaces(model, reach_);
      const std::size_t middle = places.size();
      places.insert(places.end(), unreached.begin(), unreached.end());
      std::inplace_merge(places.begin(), places.begin() + middle, places.end());
    }
    return places;
  }

  static FactScope Scope(const CheckOptions& options) {
    // The words cost the most; only two checks read them.
    const DiagnosticList enabled(options.disabled);
    if (!enabled.AnyEnabled({CheckId::kFirstConflict, CheckId::kGreedyItem}))
      return FactScope::kCalls;
    return options.back_track ? FactScope::kWordsForBackTrack
                              : FactScope::kWords;
  }

  // The findings of the rules that are not reached and of the alternatives
  // among the FUNCTIONs first to end - 1, in source order.
  std::vector<Diagnostic> RuleFindings(int first, int end) {
    CheckReachable(facts_.model(), reach_, first, end, rule_);
    CheckAlternatives(facts_, back_track_, tried_, first, end, rule_);
    return rule_.TakeInSourceOrder();
  }

  const GrammarFacts facts_;
  const bool back_track_;
  DiagnosticList early_, rule_, late_;
  Reach reach_;
  std::vector<int> tried_;
  std::vector<Diagnostic> early_found_, late_found_;
};

}  // namespace

std::vector<Diagnostic> RunChecks(const Model& model,
                                  const CheckOptions& options) {
  std::vector<Diagnostic> all;
  CheckRun(model, options).EmitInSourceOrder([&](Diagnostic&& d) {
    all.push_back(std::move(d));
  });
  return all;
}

void RunChecks(const Model& model, const CheckOptions& options,
               const std::function<void(std::vector<Diagnostic>&)>& take,
               std::size_t batch) {
  std::vector<Diagnostic> pending;
  CheckRun(model, options).EmitInSourceOrder([&](Diagnostic&& d) {
    pending.push_back(std::move(d));
    if (pending.size() < batch) return;
    take(pending);
    pending.clear();
  });
  if (!pending.empty()) take(pending);
}

std::vector<Diagnostic> RunChecksBySort(const Model& model,
                                        const CheckOptions& options) {
  return CheckRun(model, options).AllBySort();
}

std::vector<Diagnostic> HangDiagnostics(const Model& model) {
  const GrammarFacts facts(model, FactScope::kCalls);
  DiagnosticList out;
  CheckLeftRecursion(facts, out);
  CheckNullableLoops(facts, out);
  return out.TakeInSourceOrder();
}

}  // namespace rdgen::check
