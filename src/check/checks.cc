// The pass list of `rdgen --check`: the grammar's facts once, then one pass
// per concern, each reading the facts and adding to a list.
#include "check/checks.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/ordered_work.h"
#include "check/aside.h"
#include "check/passes.h"

namespace rdgen::check {
namespace {

bool BySourcePlace(const Diagnostic& a, const Diagnostic& b) {
  return a.pos < b.pos;
}

// The passes that read only the model, not the facts: run on a thread of
// their own while the facts are worked out, or where no thread may be had
// or started, at once.
class ModelPasses {
 public:
  ModelPasses(const Model& model, const CheckOptions& options)
      : syntax_and_names(options.disabled),
        undefined(options.disabled),
        reach_errors(options.disabled),
        aside_(options.threads > 1,
               [this, &model, &options] { Run(model, options); }) {}
  ModelPasses(const ModelPasses&) = delete;
  ModelPasses& operator=(const ModelPasses&) = delete;

  // Waits for the passes; throws what stopped them.
  void Join() { aside_.Join(); }

  // The findings of what the walk met while reading the rules, of the
  // terminals over a line end and of the names the grammar defines.
  DiagnosticList syntax_and_names;
  DiagnosticList undefined;     // of the names without a rule
  DiagnosticList reach_errors;  // of --start names without a rule
  NamesNotBasic not_basic;
  Reach reach;

 private:
  void Run(const Model& model, const CheckOptions& options) {
    // What the walk met while reading the rules comes first, as it stands;
    // a rule that a missing ";" swallowed is no undefined name of its own.
    const SwallowedRules swallowed = FindSwallowedRules(model);
    AddSyntaxFindings(model, swallowed, syntax_and_names);
    // A terminal over a line end becomes a string no compiler takes.
    CheckTerminalLineEnds(model, syntax_and_names);
    // Names the emitted code defines: a clash there stops it compiling.
    CheckRuleNames(model, syntax_and_names, not_basic);
    // A name may call a rule its author spelt otherwise.
    CheckLetterCase(model, swallowed, syntax_and_names);
    // Names without a rule are host FUNCTIONs, or misspellings of rules.
    CheckUndefined(model, swallowed, undefined, not_basic);
    // What the entry rules reach; the rest is dead code, often a
    // misspelling, told of a rule at a time below.
    reach = FindReach(model, options.start_rules, reach_errors);
  }

  // Last, so that the lists it fills are made before it starts.
  Aside aside_;
};

}  // namespace

// A grammar of this many FUNCTIONs or more looks for repeated calls on a
// thread of its own: a smaller one's search costs less than the thread.
constexpr int kFunctionsAside = 1 << 14;

// The passes over one model. The checks of the rules' reach and of the
// alternatives, which find the most, run a batch of whole rules at a time,
// so that their findings can go out as they come instead of all waiting for
// one sort, and so that several threads can check rules at once; every other
// pass runs at once, and its findings wait.
class CheckRun::Passes {
 public:
  Passes(const Model& model, const CheckOptions& options)
      : model_passes_(std::make_unique<ModelPasses>(model, options)),
        // One thread goes to the passes that read only the model.
        facts_(model, Scope(options), options.threads - 1),
        back_track_(options.back_track),
        disabled_(options.disabled) {
    DiagnosticList calls(disabled_), no_base(disabled_), shadowed(disabled_),
        repeated(disabled_);
    // Alternatives after one that always succeeds are never tried.
    tried_ = CheckShadowedAlternatives(facts_, shadowed);
    // Repeated calls at one word multiply along their chains; a large
    // grammar's are looked for beside the passes below.
    Aside repeats(options.threads > 2 && facts_.Size() >= kFunctionsAside,
                  [this, &repeated] {
                    CheckRepeatedCalls(facts_, back_track_, tried_, repeated);
                  });
    // A left-recursive FUNCTION calls itself until the stack runs out.
    if (calls.Enabled(CheckId::kLeftRecursion))
      CheckLeftRecursion(facts_, calls);
    // A WHILE over an item that succeeds on nothing never ends.
    CheckNullableLoops(facts_, calls);
    // A rule that never succeeds makes its callers fail on every input.
    CheckNoBaseCase(facts_, no_base);
    repeats.Join();
    model_passes_->Join();
    ModelPasses& by_model = *model_passes_;
    reach_ = std::move(by_model.reach);
    // At one place, the findings come in the order of these passes.
    DiagnosticList early(disabled_), late(disabled_);
    for (DiagnosticList* pass :
         {&by_model.syntax_and_names, &calls, &by_model.undefined, &no_base,
          &by_model.reach_errors, &shadowed, &repeated})
      early.TakeAllOf(*pass);
    // A run of names that are no BASIC identifiers ends at any other
    // warning or error but those of the alternatives' checks, which differ
    // with /BackTrack; at one place its finding comes last.
    ReportNamesNotBasic(by_model.not_basic, PlacesThatEndRuns(model, early),
                        late);
    model_passes_.reset();
    early_found_ = early.TakeInSourceOrder();
    late_found_ = late.TakeInSourceOrder();
  }

  // The findings among the whole rules first to end - 1, in source order;
  // at one place in the order found, as a stable sort of all of them would
  // give. Rules lie apart in the source and each rule's findings are
  // sorted alone, so that only the findings of the rules asked for wait.
  // The waiting findings among them are moved out: each range is asked
  // for once, and ranges asked for at once do not overlap.
  std::vector<Diagnostic> TakeFindingsOfRules(int first, int end) {
    std::vector<Diagnostic> found;
    auto early = Among(early_found_, first, end);
    auto late = Among(late_found_, first, end);
    // The waiting findings up to `next`: those found before the rule's at
    // its place itself, those found after only before it.
    auto take_waiting_before = [&](const Diagnostic* next) {
      for (;;) {
        const bool from_early = early.first != early.second &&
                                (!next || !BySourcePlace(*next, *early.first));
        const bool from_late = late.first != late.second &&
                               (!next || BySourcePlace(*late.first, *next));
        if (!from_early && !from_late) return;
        if (from_early &&
            (!from_late || !BySourcePlace(*late.first, *early.first)))
          found.push_back(std::move(*early.first++));
        else
          found.push_back(std::move(*late.first++));
      }
    };
    WordSets scratch = WordSets::ScratchOver(facts_.Sets());
    DiagnosticList rule(disabled_);
    for (int f = first; f < end;) {
      const int rule_end = RuleEnd(f);
      for (Diagnostic& d : RuleFindings(f, rule_end, scratch, rule)) {
        take_waiting_before(&d);
        found.push_back(std::move(d));
      }
      f = rule_end;
    }
    take_waiting_before(nullptr);
    return found;
  }

  // The same by one stable sort of all of them.
  std::vector<Diagnostic> AllBySort() {
    std::vector<Diagnostic> all = std::move(early_found_);
    DiagnosticList rule(disabled_);
    for (int first = 0; first < facts_.Size(); ++first) {
      std::vector<Diagnostic> found =
          RuleFindings(first, first + 1, facts_.Sets(), rule);
      all.insert(all.end(), std::make_move_iterator(found.begin()),
                 std::make_move_iterator(found.end()));
    }
    all.insert(all.end(), std::make_move_iterator(late_found_.begin()),
               std::make_move_iterator(late_found_.end()));
    std::stable_sort(all.begin(), all.end(), BySourcePlace);
    return all;
  }

 private:
  using Found = std::vector<Diagnostic>::iterator;

  // The end of the rule that starts at FUNCTION `f`: its groups follow it.
  int RuleEnd(int f) const {
    int end = f + 1;
    while (end < facts_.Size() && facts_.FunctionAt(end).is_group()) ++end;
    return end;
  }

  // The waiting findings that lie among the rules first to end - 1: from
  // the first rule's place, and those before every rule with the first
  // rules; up to the next rule's place, and those after every rule with
  // the last.
  std::pair<Found, Found> Among(std::vector<Diagnostic>& waiting, int first,
                                int end) const {
    const auto at = [&](int f) {
      return std::lower_bound(waiting.begin(), waiting.end(),
                              facts_.FunctionAt(f).pos,
                              [](const Diagnostic& d, const SourcePos& pos) {
                                return d.pos < pos;
                              });
    };
    return {first == 0 ? waiting.begin() : at(first),
            end >= facts_.Size() ? waiting.end() : at(end)};
  }

  // The places of the warnings and errors that end a run of names that are
  // no BASIC identifiers, in source order: those found so far, and the
  // rules not reached, which are told of later.
  std::vector<SourcePos> PlacesThatEndRuns(const Model& model,
                                           const DiagnosticList& early) const {
    std::vector<SourcePos> places =
        early.PlacesOfWarningsAndErrors(ChecksThatDependOnBackTrack());
    if (early.Enabled(CheckId::kUnreachableRule) &&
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
  // among the FUNCTIONs first to end - 1, in source order, gathered in
  // `rule`, which is left empty.
  std::vector<Diagnostic> RuleFindings(int first, int end, WordSets& scratch,
                                       DiagnosticList& rule) const {
    CheckReachable(facts_.model(), reach_, first, end, rule);
    CheckAlternatives(facts_, scratch, back_track_, tried_, first, end, rule);
    return rule.TakeInSourceOrder();
  }

  // Declared before the facts, so that the passes run while they are
  // worked out.
  std::unique_ptr<ModelPasses> model_passes_;
  const GrammarFacts facts_;
  const bool back_track_;
  const std::set<CheckId> disabled_;
  Reach reach_;
  std::vector<int> tried_;
  std::vector<Diagnostic> early_found_, late_found_;
};

CheckRun::CheckRun(const Model& model, const CheckOptions& options)
    : passes_(std::make_unique<Passes>(model, options)) {}
CheckRun::~CheckRun() = default;

std::vector<Diagnostic> CheckRun::TakeFindingsOfRules(int first, int end) {
  return passes_->TakeFindingsOfRules(first, end);
}

std::vector<int> WholeRuleBatches(const Model& model, std::size_t elements) {
  std::vector<int> starts = {0};
  std::size_t in_batch = 0;
  const int n = static_cast<int>(model.functions.size());
  for (int f = 0; f < n; ++f) {
    if (!model.functions[f].is_group() && in_batch >= elements) {
      starts.push_back(f);
      in_batch = 0;
    }
    for (const Alternative& a : model.functions[f].alternatives())
      in_batch += a.elements().size() + 1;
  }
  starts.push_back(n);
  return starts;
}

namespace {

// The rules are checked in batches of about this many elements, one per
// thread ahead of the taker: the taker, who prints, is the slower.
constexpr std::size_t kBatchElements = 1 << 12;

// Every diagnostic in source order, to `take` a batch of rules' at a time.
template <typename Take>
void TakeInSourceOrder(const Model& model, const CheckOptions& options,
                       Take take) {
  CheckRun run(model, options);
  const std::vector<int> batches = WholeRuleBatches(model, kBatchElements);
  const int threads = std::max(options.threads, 1);
  MakeInOrder(
      batches.size() - 1, threads, static_cast<std::size_t>(threads),
      [&](std::size_t k) {
        return run.TakeFindingsOfRules(batches[k], batches[k + 1]);
      },
      take);
}

}  // namespace

std::vector<Diagnostic> RunChecks(const Model& model,
                                  const CheckOptions& options) {
  std::vector<Diagnostic> all;
  TakeInSourceOrder(model, options, [&](std::vector<Diagnostic>&& found) {
    all.insert(all.end(), std::make_move_iterator(found.begin()),
               std::make_move_iterator(found.end()));
  });
  return all;
}

void RunChecks(const Model& model, const CheckOptions& options,
               const std::function<void(std::vector<Diagnostic>&)>& take,
               std::size_t batch) {
  std::vector<Diagnostic> pending;
  TakeInSourceOrder(model, options, [&](std::vector<Diagnostic>&& found) {
    for (Diagnostic& d : found) {
      pending.push_back(std::move(d));
      if (pending.size() < batch) continue;
      take(pending);
      pending.clear();
    }
  });
  if (!pending.empty()) take(pending);
}

std::vector<Diagnostic> RunChecksBySort(const Model& model,
                                        const CheckOptions& options) {
  return CheckRun::Passes(model, options).AllBySort();
}

std::vector<Diagnostic> HangDiagnostics(const Model& model) {
  const GrammarFacts facts(model, FactScope::kCalls);
  DiagnosticList out;
  CheckLeftRecursion(facts, out);
  CheckNullableLoops(facts, out);
  return out.TakeInSourceOrder();
}

}  // namespace rdgen::check
