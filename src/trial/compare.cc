#include "trial/compare.h"

namespace rdgen::trial {

Comparison Compare(const Model& model, const language::Grammar& grammar,
                   const language::Recogniser& recogniser,
                   const ReferenceInput& words, const language::Answer& answer,
                   const RunLog& log, bool accepted, bool back_track) {
  Comparison comparison{accepted, answer.derives, std::nullopt};
  if (!comparison.Disagrees()) return comparison;
  comparison.step = accepted ? AcceptingStep(model, log, words, answer.stop)
                             : RejectingStep(model, grammar, recogniser, log,
                                             words, back_track);
  return comparison;
}

}  // namespace rdgen::trial
