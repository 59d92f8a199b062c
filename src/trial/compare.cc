/*
 * Sets a run's answer beside the grammar's and, only where they differ, looks for the step at
 * which the run left the grammar. The kind of disagreement picks the search: a wrong acceptance is
 * traced from the run's losses and the place where the grammar's answer stopped, a wrong rejection
 * from the run's log and the recogniser. The text functions then phrase the outcome from shared
 * pieces.
 */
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

// Tries the cheapest source first: no log if the answers agree, the kept losses if an acceptance
// has them, and otherwise a single call of `calls_of_run`.
Comparison Compare(const Model& model, const language::Grammar& grammar,
                   const language::Recogniser& recogniser,
                   const ReferenceInput& words, const language::Answer& answer,
                   const TrialResult& run,
                   const std::function<RunLog()>& calls_of_run,
                   bool back_track) {
  // Any other kind counts as a rejection, so callers pass only runs that answered.
  const bool accepted = run.kind == TrialResult::Kind::kAccepted;
  Comparison comparison{accepted, answer.derives, std::nullopt};
  if (!comparison.Disagrees()) return comparison;
  if (accepted && run.losses_kept) {
    comparison.step = AcceptingStep(model, run.losses, words, answer.stop);
    return comparison;
  }
  const RunLog log = calls_of_run();
  if (accepted) {
    comparison.step =
        AcceptingStep(model, log.LostOnTheWay(), words, answer.stop);
    return comparison;
  }
  comparison.step =
      RejectingStep(model, grammar, recogniser, log, words, back_track);
  return comparison;
}

namespace {

constexpr std::string_view kAsTheGrammarDoes = "as the grammar does";

std::string ModeText(bool back_track) {
  return back_track ? "with /BackTrack" : "without /BackTrack";
}

std::string RecogniserText(bool accepted) {
  return "the recogniser " + std::string(RunVerb(accepted)) + " ";
}

std::string QuotedText(std::string_view input) {
  std::string text(1, '`');
  text.append(input);
  text += '`';
  return text;
}

}  // namespace

// Takes no answer of the grammar: it is the opposite of `accepted`, so this holds only for a
// disagreement.
std::string DisagreementText(bool accepted, Subject subject,
                             std::string_view input) {
  const std::string grammar(GrammarVerb(!accepted));
  if (subject == Subject::kTheSample)
    return RecogniserText(accepted) + "the sample, but the grammar " + grammar +
           " it";
  return RecogniserText(accepted) + QuotedText(input) + ", which the grammar " +
         grammar;
}

std::string AlsoDisagreesText(bool accepted, std::string_view input) {
  return (accepted ? "accepting " : "rejecting ") + QuotedText(input);
}

std::string ExampleText(bool accepted, std::string_view input) {
  return "for example, " + DisagreementText(accepted, Subject::kQuoted, input);
}

// `accepted` and `derives` matter only if the run answered. "Too" fits because there are just two
// answers: if both modes disagree with the grammar, they agree with each other.
std::string OtherModeText(bool back_track, bool answered, bool accepted,
                          bool derives) {
  if (!answered)
    return ModeText(back_track) + " the run stops before it answers";
  return ModeText(back_track) + " " + RecogniserText(accepted) + "the sample" +
         (accepted == derives
              ? ", " + std::string(kAsTheGrammarDoes)
              : std::string(" too: /BackTrack does not change the answer"));
}

// For 1, 2 and 3 inputs it ends in "this input", "both inputs" and "all 3 inputs".
std::string WayOutText(std::size_t inputs) {
  return ModeText(true) + " the recogniser answers " +
         std::string(kAsTheGrammarDoes) + " on " +
         (inputs == 1   ? std::string("this input")
          : inputs == 2 ? std::string("both inputs")
                        : "all " + std::to_string(inputs) + " inputs");
}

}  // namespace rdgen::trial
