#include "driver/translation.h"

#include <new>
#include <string>

#include "base/function_name.h"
#include "driver/rule_driver.h"
#include "generator/emitter.h"

namespace rdgen {
namespace {

class NullSink final : public Sink {
 public:
  void Write(std::string_view) override {}
};

SourcePos RulePos(const GrammarReader& s) {
  return s.TokenCount() > 0 ? s.TokenList.Pos(1) : s.ReadPos();
}

Outcome RunTimeOutcome(RunTimeError error, SourcePos pos) {
  Outcome outcome;
  outcome.kind = Outcome::Kind::kRunTimeError;
  outcome.error = std::move(error);
  outcome.pos = pos;
  return outcome;
}

// What the reader saw that likely caused a fatal stop: a comment that
// took a terminal in apostrophes and the rest of the line.
void AddHint(const GrammarReader& s, FatalStop& stop) {
  if (!s.QuoteLikeComment) return;
  stop.hint =
      "this \"'\" starts a comment that runs to the end of the line; quoted "
      "terminals take double quotes";
  stop.hint_pos = s.QuoteLikeCommentPos;
}

// The rule loop: every rule read, walked with `listener`, until the input
// ends; the one place where a run's failures are caught.
template <typename Listener>
Outcome RunRules(GrammarReader& s, Emitter& emitter, Listener& listener) {
  try {
    try {
      SkipHeader(s);
      std::string RuleName;
      do {
        if (!ReadNextRule(s, RuleName)) continue;
        listener.BeginRule(RuleName);
        RuleWalk(s.TokenList, listener).WalkRule();
      } while (!s.Grammar.AtEnd());
      return {};
    } catch (FatalStop& stop) {
      emitter.WriteFatalStop(stop);
      AddHint(s, stop);
      Outcome outcome;
      outcome.kind = Outcome::Kind::kFatalStop;
      outcome.fatal = std::move(stop);
      return outcome;
    }
  } catch (RunTimeError& error) {
    return RunTimeOutcome(std::move(error), RulePos(s));
  } catch (std::bad_alloc&) {
    return RunTimeOutcome({kOutOfMemory, "out of memory"}, RulePos(s));
  }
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
  return RunRules(s, emitter, both);
}

ModelOutcome BuildModel(ByteSource& grammar, bool BackTrackMode) {
  ModelOutcome result;
  GrammarReader s(grammar);
  NullSink nothing;
  Emitter emitter(s.TokenList, nothing, BackTrackMode);
  ModelBuilder builder(s.TokenList, result.model);
  BothListeners both(emitter, builder);
  result.outcome = RunRules(s, emitter, both);
  if (result.outcome.kind == Outcome::Kind::kDone) {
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
