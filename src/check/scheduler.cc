// The scheduler of `rdgen --check`: runs the rows of the pass list
// (pass_list.cc) on the threads at hand and merges their findings into one
// report in source order, a batch of whole rules at a time.
#include <algorithm>
#include <iterator>
#include <utility>

#include "base/ordered_work.h"
#include "check/aside.h"
#include "check/checks.h"
#include "check/pass_list.h"

namespace rdgen::check {
namespace {

bool BySourcePlace(const Diagnostic& a, const Diagnostic& b) {
  return a.pos < b.pos;
}

// Runs the rows of `reads` of the pass list, each into its list of
// `found`: first those that hand on what the others read, then those that
// may run beside (on a thread of their own where `beside`), then the rest.
void RunStage(Reads reads, PassState& state, bool beside,
              std::vector<DiagnosticList>& found) {
  const std::span<const Pass> passes = PassList();
  const auto run = [&](std::size_t k) { passes[k].run(state, {}, found[k]); };
  for (std::size_t k = 0; k < passes.size(); ++k)
    if (passes[k].reads == reads && passes[k].Has(kHandsOn)) run(k);
  std::vector<std::unique_ptr<Aside>> aside;
  for (std::size_t k = 0; k < passes.size(); ++k)
    if (passes[k].reads == reads && passes[k].Has(kMayRunBeside))
      aside.push_back(std::make_unique<Aside>(beside, [&run, k] { run(k); }));
  for (std::size_t k = 0; k < passes.size(); ++k)
    if (passes[k].reads == reads && !passes[k].Has(kHandsOn) &&
        !passes[k].Has(kMayRunBeside))
      run(k);
  for (const std::unique_ptr<Aside>& pass : aside) pass->Join();
}

}  // namespace

// A grammar of this many FUNCTIONs or more runs a pass that may run beside
// its stage on a thread of its own: a smaller one's pass costs less than
// the thread.
constexpr int kFunctionsAside = 1 << 14;

// The passes over one model. The passes of the rules, which find the most,
// run a batch of whole rules at a time, so that their findings can go out
// as they come instead of all waiting for one sort, and so that several
// threads can check rules at once; every other pass runs at once, and its
// findings wait.
class CheckRun::Passes {
 public:
  Passes(const Model& model, const CheckOptions& options)
      : state_(model, options),
        found_(PassList().size(), DiagnosticList(options.disabled)),
        // The passes that read only the model run while the facts are
        // worked out.
        model_stage_(std::make_unique<Aside>(
            options.threads > 1,
            [this] { RunStage(Reads::kModel, state_, false, found_); })),
        // One thread goes to the passes that read only the model.
        facts_(model, Scope(options), options.threads - 1),
        disabled_(options.disabled) {
    state_.facts = &facts_;
    RunStage(Reads::kFacts, state_,
             options.threads > 2 && facts_.Size() >= kFunctionsAside, found_);
    model_stage_->Join();
    model_stage_.reset();
    // At one place, the findings come in the order of the pass list.
    DiagnosticList early(disabled_), late(disabled_);
    const std::span<const Pass> passes = PassList();
    for (std::size_t k = 0; k < passes.size(); ++k)
      if (passes[k].reads == Reads::kModel || passes[k].reads == Reads::kFacts)
        early.TakeAllOf(found_[k]);
    for (const Pass& pass : passes)
      if (pass.reads == Reads::kFindings)
        pass.run(state_, {.before = &early}, late);
    found_.clear();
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

  static FactScope Scope(const CheckOptions& options) {
    // The words cost the most; only two checks read them.
    const DiagnosticList enabled(options.disabled);
    if (!enabled.AnyEnabled({CheckId::kFirstConflict, CheckId::kGreedyItem}))
      return FactScope::kCalls;
    return options.back_track ? FactScope::kWordsForBackTrack
                              : FactScope::kWords;
  }

  // The findings of the rule passes among the FUNCTIONs first to end - 1,
  // in source order, gathered in `rule`, which is left empty.
  // Several threads may run them at once: the rule passes only read the
  // state.
  std::vector<Diagnostic> RuleFindings(int first, int end, WordSets& scratch,
                                       DiagnosticList& rule) {
    for (const Pass& pass : PassList())
      if (pass.reads == Reads::kRules)
        pass.run(state_, {first, end, &scratch}, rule);
    return rule.TakeInSourceOrder();
  }

  PassState state_;
  std::vector<DiagnosticList> found_;  // by row of the pass list
  // Declared before the facts, so that the passes run while they are
  // worked out.
  std::unique_ptr<Aside> model_stage_;
  const GrammarFacts facts_;
  const std::set<CheckId> disabled_;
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
  RunChecks(model, options, nullptr, take, batch);
}

void RunChecks(const Model& model, const CheckOptions& options,
               MergedFindings* merged,
               const std::function<void(std::vector<Diagnostic>&)>& take,
               std::size_t batch) {
  std::vector<Diagnostic> pending;
  const auto hand_on = [&] {
    if (merged) merged->Merge(pending);
    take(pending);
    pending.clear();
  };
  TakeInSourceOrder(model, options, [&](std::vector<Diagnostic>&& found) {
    for (Diagnostic& d : found) {
      pending.push_back(std::move(d));
      if (pending.size() >= batch) hand_on();
    }
  });
  if (!pending.empty()) hand_on();
  if (!merged) return;
  std::vector<Diagnostic> rest = merged->Rest();
  take(rest);
}

std::vector<Diagnostic> RunChecksBySort(const Model& model,
                                        const CheckOptions& options) {
  return CheckRun::Passes(model, options).AllBySort();
}

}  // namespace rdgen::check
