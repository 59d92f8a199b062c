// A whole run over a grammar on the calling thread, from its bytes to the
// output's bytes, with no file-system access of its own (pipeline.h runs
// one on pieces in parallel). Every mode runs the same loop over the
// rules with the emitter; the modes that look at the grammar add the model
// builder beside it, so they meet every fatal stop and run-time error of
// the translation at the same rule.
#pragma once

#include "base/byte_io.h"
#include "base/diagnostics.h"
#include "base/host_names.h"
#include "generator/emitter.h"
#include "walk/model.h"

namespace rdgen {

// Skips the "%token" header, translates every rule and, on a fatal stop,
// writes its message line to `output`.
Outcome Translate(ByteSource& grammar, Sink& output, bool BackTrackMode);

// The syntax faults that a translation carried into its output.
struct CarriedFaults {
  TextPool texts;
  std::vector<SyntaxFinding> findings;
};

// The same, recording those faults too, in the dialect's form, and where
// each FUNCTION lies in the output when `functions` is given.
Outcome Translate(ByteSource& grammar, Sink& output, bool BackTrackMode,
                  CarriedFaults& faults,
                  host::Dialect dialect = host::Dialect::kFreeBasic,
                  std::vector<FunctionSpan>* functions = nullptr);

struct ModelOutcome {
  Outcome outcome;  // kDone, or the fatal stop or run-time error met
  Model model;      // complete when the outcome is kDone
};

// The same run into a sink that keeps nothing, building the model as well.
ModelOutcome BuildModel(ByteSource& grammar, bool BackTrackMode = false);

// The same, keeping after a stop the model of the rules read whole before
// it, completed as far as they go (their calls pointed at them): what an
// editor shows while the last rule is still being typed.
ModelOutcome BuildModelAsRead(ByteSource& grammar, bool BackTrackMode = false);

}  // namespace rdgen
