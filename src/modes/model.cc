/*
 * Turns a grammar into a model, on several threads or on the calling one, and turns a build that
 * stopped into a printed report and an exit code. A separate lookup tests the entry rules against
 * a finished model.
 */
#include "driver/pipeline.h"
#include "driver/serial_run.h"
#include "modes/modes.h"
#include "report/report.h"

namespace rdgen::modes {
namespace {

ModelOutcome BuildOnThreads(GrammarInput& grammar, bool back_track,
                            const Threads& threads) {
  // A size that is not known is given as 0, so such a grammar is compared as if it were empty.
  const int jobs = grammar.Size() < kSmallestGrammarInPieces ? 1 : threads.jobs;
  std::optional<ParallelModelBuild> parallel;
  if (jobs > 1) {
    const auto start = [&] {
      // Constructed inside the callback, so that its threads start while the caller's wrapper is
      // in force.
      parallel.emplace(back_track, PipelineOptions{jobs});
    };
    if (threads.around_start)
      threads.around_start(start);
    else
      start();
  }
  ByteSource& source = grammar.FromStart();
  return parallel ? parallel->Run(source) : BuildModel(source, back_track);
}

}  // namespace

std::optional<Model> BuildModelOf(GrammarInput& grammar, bool back_track,
                                  const Threads& threads, std::ostream& report,
                                  ExitCode& stopped,
                                  const StopReport& stop_report) {
  ModelOutcome built = BuildOnThreads(grammar, back_track, threads);
  const Outcome& outcome = built.outcome;
  if (outcome.kind == Outcome::Kind::kRunTimeError) {
    report << FormatRunTimeError(RunTimeErrorOf(outcome, grammar.label()));
    stopped = kExitRunTimeFailure;
    return std::nullopt;
  }
  if (outcome.kind == Outcome::Kind::kFatalStop) {
    // The quoted lines come from another read of the grammar, and are none where it allows only
    // one.
    report::PrintFatalStop(stop_report.out ? *stop_report.out : report,
                           grammar.label(), outcome.fatal,
                           grammar.Lines(report::LinesOf(outcome.fatal)),
                           stop_report.format);
    stopped = kExitFault;
    return std::nullopt;
  }
  return std::move(built.model);
}

std::optional<Refusal> MissingStartRule(
    const Model& model, const std::vector<std::string>& start_rules) {
  const RuleIndex rules(model);
  // Stops at the first name without a rule, so one refusal names one rule; an empty list is never
  // refused.
  for (const std::string& start : start_rules)
    if (rules.Find(start) == kHost)
      return Refusal{"--start " + start + ": no rule of that name"};
  return std::nullopt;
}

}  // namespace rdgen::modes
