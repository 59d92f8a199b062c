#include "trial/compare.h"

namespace rdgen::trial {

Comparison Compare(const Model& model, const language::Grammar& grammar,
                   const language::Recogniser& recogniser,
                   const ReferenceInput& words, const language::Answer& answer,
                   const RunLog& log, bool accepted, bool back_track) {
  Comparison comparison{accepted, answer.derives, std::nullopt};
  if (!comparison.Disagrees()) return comparison;
  comparison.step =
      accepted
          ? AcceptingStep(model, log.LostOnTheWay(), words, answer.stop)
          : RejectingStep(model, grammar, recogniser, log, words, back_track);
  return comparison;
}

Comparison Compare(const Model& model, const language::Grammar& grammar,
                   const language::Recogniser& recogniser,
                   const ReferenceInput& words, const language::Answer& answer,
                   const TrialResult& run,
                   const std::function<RunLog()>& calls_of_run,
                   bool back_track) {
  const bool accepted = run.kind == TrialResult::Kind::kAccepted;
  Comparison comparison{accepted, answer.derives, std::nullopt};
  if (!comparison.Disagrees()) return comparison;
  if (accepted) {
    comparison.step = AcceptingStep(model, run.losses, words, answer.stop);
    return comparison;
  }
  const RunLog log = calls_of_run();
  comparison.step =
      RejectingStep(model, grammar, recogniser, log, words, back_track);
  return comparison;
}

}  // namespace rdgen::trial
