/*
 * Runs whole translations by joining a grammar reader, an emitter and sometimes a second listener
 * over one token store. The reader is made first, because the listeners are built on its
 * TokenList. Every run skips the header before it walks the rules.
 */
#include "driver/translation.h"

#include <new>
#include <string>

#include "base/function_name.h"
#include "driver/rule_loop.h"

namespace rdgen {
namespace {

// The whole run: the header, then every rule.
template <typename Listener>
Outcome RunRules(GrammarReader& s, Emitter& emitter, Listener& listener) {
  return Guarded(s, emitter, [&] {
    SkipHeader(s);
    WalkRules(s, listener);
  });
}

}  // namespace

Outcome Translate(ByteSource& grammar, Sink& output, bool BackTrackMode) {
  GrammarReader s(grammar);
  Emitter emitter(s.TokenList, output, BackTrackMode);
  return RunRules(s, emitter, emitter);
}

Outcome Translate(ByteSource& grammar, Sink& output, bool BackTrackMode,
                  CarriedFaults& faults) {
  GrammarReader s(grammar);
  Emitter emitter(s.TokenList, output, BackTrackMode);
  FindingRecorder recorder(s.TokenList, faults.texts, faults.findings);
  BothListeners both(emitter, recorder);
  return WalkCarryingFaults(
      s, emitter, [&] { SkipHeader(s); }, both, faults.findings);
}

ModelOutcome BuildModel(ByteSource& grammar, bool BackTrackMode) {
  ModelOutcome result;
  GrammarReader s(grammar);
  NullSink nothing;
  // The emitter still takes part in the walk, so a limit it checks, such as the length of an
  // action line, applies here as in a translation.
  Emitter emitter(s.TokenList, nothing, BackTrackMode);
  ModelBuilder builder(s.TokenList, result.model);
  BothListeners both(emitter, builder);
  result.outcome = RunRules(s, emitter, both);
  // Names are resolved only once every rule has been walked; after any other outcome the model
  // stays as the walk left it.
  if (result.outcome.kind == Outcome::Kind::kDone) {
    // This work happens after RunRules has returned, so running out of memory here is turned into
    // an outcome separately.
    try {
      for (const std::string& name : s.DeclaredTokens)
        result.model.declared.insert(UpperCase(FunctionName(name)));
      result.model.ResolveNames();
    } catch (std::bad_alloc&) {
      result.outcome =
          RunTimeOutcome({kOutOfMemory, "out of memory"}, s.ReadPos());
    }
  }
  return result;
}

}  // namespace rdgen
