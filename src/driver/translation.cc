#include "driver/translation.h"

#include <new>

#include "driver/rule_driver.h"
#include "driver/state.h"

namespace rdgen {
namespace {

// One header line: the bytes up to CR (with one LF after it), up to a lone
// LF, or up to the end of input.
void ReadHeaderLine(ByteSource& grammar, std::string& line) {
  if (grammar.AtEnd())
    throw RunTimeError{kInputPastEnd,
                       "input past end of file: the grammar holds no rule "
                       "after its \"%token\" header"};
  line.clear();
  for (;;) {
    const int c = grammar.Read();
    if (c == ByteSource::kEnd || c == '\n') return;
    if (c == '\r') {
      if (grammar.Peek() == '\n') grammar.Read();
      return;
    }
    if (line.size() >= kTextLimit)
      CheckTextLength(line.size() + 1, "a header line");
    line.push_back(static_cast<char>(c));
  }
}

// Skips the leading lines whose first word is "%token", and the blank lines
// among and after them, leaving the grammar at the first other line.
void SkipHeader(RunState& s) {
  std::string line;
  std::string FirstWord;
  for (int32_t skipped = 0;; ++skipped) {
    const int64_t CharPosition = s.Grammar.Position();
    ReadHeaderLine(s.Grammar, line);
    const std::string_view LineText = TrimBlanks(line);
    if (!LineText.empty()) FirstWord = LineText.substr(0, LineText.find(' '));
    if (FirstWord != "%token") {
      s.Grammar.SetPosition(CharPosition);
      s.ReadPos = {skipped + 1, 1};
      return;
    }
  }
}

SourcePos RulePos(const RunState& s) {
  return s.TokenCount() > 0 ? s.TokenList.Pos(1) : s.ReadPos;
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
