// A run of the recogniser set beside the grammar's own answer on the same
// words: whether they disagree and the run's step where they part, and the
// words every report of a disagreement is phrased in. The search of
// --check and --try both compare through here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "language/recogniser.h"
#include "trial/reference.h"
#include "trial/runner.h"
#include "walk/model.h"

namespace rdgen::trial {

struct Comparison {
  bool accepted = false;  // the run's answer
  bool derives = false;   // the grammar's
  // Where the run leaves the grammar, when the two disagree and the step
  // can be found.
  std::optional<DecisiveStep> step;
  bool Disagrees() const { return accepted != derives; }
};

// Compares a run that answered (`accepted` or not), whose calls `log`
// holds, with the grammar's `answer` on `words`; `recogniser` holds the
// chart of that answer. The decisive step is looked for only where the
// two disagree.
Comparison Compare(const Model& model, const language::Grammar& grammar,
                   const language::Recogniser& recogniser,
                   const ReferenceInput& words, const language::Answer& answer,
                   const RunLog& log, bool accepted, bool back_track);

// The same for a run that kept its losses (TrialOptions::keep_losses):
// `calls_of_run` logs the run's calls again, asked only where the run
// rejects what the grammar derives, or accepts what it does not and held
// too many losses to keep them.
Comparison Compare(const Model& model, const language::Grammar& grammar,
                   const language::Recogniser& recogniser,
                   const ReferenceInput& words, const language::Answer& answer,
                   const TrialResult& run,
                   const std::function<RunLog()>& calls_of_run,
                   bool back_track);

// What the recogniser does with an input ("accepts", "rejects") and what
// the grammar does ("derives", "does not derive").
constexpr std::string_view RunVerb(bool accepted) {
  return accepted ? "accepts" : "rejects";
}
constexpr std::string_view GrammarVerb(bool derives) {
  return derives ? "derives" : "does not derive";
}

// --- the sentences of a disagreement, worded here alone ---

// How a sentence names what the recogniser ran on: --try's own sample, or
// an input that a report quotes.
enum class Subject { kTheSample, kQuoted };

// "the recogniser accepts the sample, but the grammar does not derive it"
// of --try's sample; "the recogniser rejects `a b`, which the grammar
// derives" of a quoted input (`input` is its words as the report shows
// them). The grammar's answer is the other one: that is the disagreement.
std::string DisagreementText(bool accepted, Subject subject,
                             std::string_view input = {});

// "accepting `a b`" or "rejecting `a b`": a further input that disagrees
// as the first one does.
std::string AlsoDisagreesText(bool accepted, std::string_view input);

// "for example, the recogniser accepts `a b`, which the grammar does not
// derive": a quoted input beside a finding of the checks, in the words of
// the search's own finding of it.
std::string ExampleText(bool accepted, std::string_view input);

// What the run in the other mode answers on the sample: "with /BackTrack
// the recogniser rejects the sample, as the grammar does" (`back_track` is
// that other mode), or that the run stops first; `answered` is false then.
std::string OtherModeText(bool back_track, bool answered, bool accepted,
                          bool derives);

// That the other mode answers as the grammar does on every input of a
// finding: "with /BackTrack the recogniser answers as the grammar does on
// both inputs".
std::string WayOutText(std::size_t inputs);

}  // namespace rdgen::trial
