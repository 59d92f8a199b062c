#include "driver/serial_run.h"

#include "driver/guarded_loop.h"

namespace rdgen {
namespace {

// The whole run: the header, then every rule.
template <typename Listener>
Outcome RunRules(GrammarReader& reader, Emitter& emitter, Listener& listener) {
  return Guarded(reader, emitter, [&] {
    SkipHeader(reader);
    WalkRules(reader, listener);
  });
}

}  // namespace

Outcome Translate(ByteSource& grammar, Sink& output, bool BackTrackMode) {
  GrammarReader reader(grammar);
  Emitter emitter(reader.TokenList, output, BackTrackMode);
  return RunRules(reader, emitter, emitter);
}

Outcome Translate(ByteSource& grammar, Sink& output, bool BackTrackMode,
                  CarriedFaults& faults, host::Dialect dialect) {
  GrammarReader reader(grammar);
  Emitter emitter(reader.TokenList, output, BackTrackMode, dialect);
  FindingRecorder recorder(reader.TokenList, faults.texts, faults.findings);
  BothListeners both(emitter, recorder);
  return WalkCarryingFaults(
      reader, emitter, [&] { SkipHeader(reader); }, both, faults.findings);
}

ModelOutcome BuildModel(ByteSource& grammar, bool BackTrackMode) {
  ModelOutcome result;
  GrammarReader reader(grammar);
  NullSink nothing;
  Emitter emitter(reader.TokenList, nothing, BackTrackMode);
  ModelBuilder builder(reader.TokenList, result.model);
  BothListeners both(emitter, builder);
  result.outcome = RunRules(reader, emitter, both);
  if (result.outcome.kind == Outcome::Kind::kDone)
    result.outcome =
        CompleteModel(result.model, reader.declared_tokens, reader.ReadPos());
  return result;
}

}  // namespace rdgen
