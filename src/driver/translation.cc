#include "driver/translation.h"

#include <new>

#include "driver/rule_driver.h"
#include "driver/state.h"

namespace rdgen {
namespace {

SourcePos RulePos(const RunState& s) {
  return s.TokenCount() > 0 ? s.TokenList.Pos(1) : s.ReadPos();
}

Outcome RunTimeOutcome(RunTimeError error, SourcePos pos) {
  Outcome outcome;
  outcome.kind = Outcome::Kind::kRunTimeError;
  outcome.error = std::move(error);
  outcome.pos = pos;
  return outcome;
}

}  // namespace

Outcome Translate(ByteSource& grammar, Sink& output, bool BackTrackMode) {
  RunState s(grammar, output, BackTrackMode);
  try {
    try {
      SkipHeader(s);
      do ProcessRule(s);
      while (!s.Grammar.AtEnd());
      return {};
    } catch (FatalStop& stop) {
      output.Write(stop.message);
      output.Write("\r\n");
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

}  // namespace rdgen
