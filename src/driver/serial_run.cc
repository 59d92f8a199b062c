/*
 * Runs a grammar from its bytes to an outcome, giving translated text, text with a record of its
 * faults, or a model. The reader is built first each time, because the emitter and the other
 * listeners work on its token list. The header is skipped before the walk over the rules, and what
 * stops either comes back as an Outcome.
 */
#include "driver/serial_run.h"

#include "driver/guarded_loop.h"

namespace rdgen {
namespace {

// The whole run: the header, then every rule.
template <typename Listener, typename RuleEnd = NoRuleEnd>
Outcome RunRules(GrammarReader& reader, Emitter& emitter, Listener& listener,
                 RuleEnd rule_end = {}) {
  // The header skip sits inside the guard too, so an overlong "%token" line ends as run-time error
  // 15 in the outcome.
  return Guarded(reader, emitter, [&] {
    SkipHeader(reader);
    WalkRules(reader, listener, rule_end);
  });
}

ModelOutcome BuildModelWith(ByteSource& grammar, bool BackTrackMode,
                            bool keep_read_rules) {
  ModelOutcome result;
  GrammarReader reader(grammar);
  NullSink nothing;
  Emitter emitter(reader.TokenList, nothing, BackTrackMode);
  ModelBuilder builder(reader.TokenList, result.model);
  BothListeners both(emitter, builder);
  Model& model = result.model;
  // Both counts stay 0 until a rule ends, so a stop in the header or first rule keeps nothing.
  std::size_t whole_functions = 0;
  std::size_t whole_findings = 0;
  result.outcome = RunRules(reader, emitter, both, [&] {
    whole_functions = model.functions.size();
    whole_findings = model.findings.size();
  });
  if (result.outcome.kind == Outcome::Kind::kDone) {
    // Completion has an outcome of its own, which replaces the walk's kDone.
    result.outcome =
        CompleteModel(model, reader.declared_tokens, reader.ReadPos());
    return result;
  }
  // Here the model stays as the stop left it, uncompleted.
  if (!keep_read_rules) return result;
  // The rule that the stop cut short may have begun FUNCTIONs that it
  // never finished.
  model.functions.erase(model.functions.begin() + whole_functions,
                        model.functions.end());
  // With "a = b ;" read whole and the next rule cut short inside a group, whole_functions is 1 and
  // only a remains.
  model.findings.resize(whole_findings);
  // Running out of memory here leaves the stop as it was.
  CompleteModel(model, reader.declared_tokens, reader.ReadPos());
  return result;
}

}  // namespace

Outcome Translate(ByteSource& grammar, Sink& output, bool BackTrackMode) {
  GrammarReader reader(grammar);
  Emitter emitter(reader.TokenList, output, BackTrackMode);
  return RunRules(reader, emitter, emitter);
}

Outcome Translate(ByteSource& grammar, Sink& output, bool BackTrackMode,
                  CarriedFaults& faults, host::Dialect dialect,
                  std::vector<FunctionSpan>* functions) {
  GrammarReader reader(grammar);
  Emitter emitter(reader.TokenList, output, BackTrackMode, dialect);
  // Set before the walk, so that the first FUNCTION is recorded too.
  if (functions) emitter.RecordFunctions(*functions);
  FindingRecorder recorder(reader.TokenList, faults.texts, faults.findings);
  BothListeners both(emitter, recorder);
  return WalkCarryingFaults(
      reader, emitter, [&] { SkipHeader(reader); }, both, faults.findings);
}

ModelOutcome BuildModel(ByteSource& grammar, bool BackTrackMode) {
  return BuildModelWith(grammar, BackTrackMode, false);
}

ModelOutcome BuildModelAsRead(ByteSource& grammar, bool BackTrackMode) {
  return BuildModelWith(grammar, BackTrackMode, true);
}

}  // namespace rdgen
