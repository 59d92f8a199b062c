// The loop over the rules and the one place where a run's failures are
// caught, shared by the serial translation, the model's run and the
// workers of the parallel translation.
#pragma once

#include <new>
#include <string>

#include "base/diagnostics.h"
#include "base/function_name.h"
#include "driver/rule_reader.h"
#include "generator/emitter.h"
#include "grammar/tokenizer.h"
#include "walk/findings.h"
#include "walk/model.h"
#include "walk/walk.h"

namespace rdgen {

inline SourcePos RulePos(const GrammarReader& reader) {
  return reader.TokenCount() > 0 ? reader.TokenList.Pos(1) : reader.ReadPos();
}

inline Outcome RunTimeOutcome(RunTimeError error, SourcePos pos) {
  Outcome outcome;
  outcome.kind = Outcome::Kind::kRunTimeError;
  outcome.error = std::move(error);
  outcome.pos = pos;
  return outcome;
}

// What the reader saw that likely caused a fatal stop: a comment that
// took a terminal in apostrophes and the rest of the line.
inline void AddHint(const GrammarReader& reader, FatalStop& stop) {
  if (!reader.quote_like_comment || !stop.hint.empty()) return;
  stop.hint =
      "this \"'\" starts a comment that runs to the end of the line; quoted "
      "terminals take double quotes";
  stop.hint_pos = reader.quote_like_comment_pos;
}

struct NoRuleEnd {
  void operator()() const {}
};

// Every rule from where `s` stands to the end of its input, read and walked
// with `listener`; `rule_end` is called after each rule.
template <typename Listener, typename RuleEnd = NoRuleEnd>
void WalkRules(GrammarReader& reader, Listener& listener,
               RuleEnd rule_end = {}) {
  std::string RuleName;
  do {
    if (!ReadNextRule(reader, RuleName)) continue;
    listener.BeginRule(RuleName);
    // Only the listeners that record findings hear of it.
    if constexpr (requires { listener.ApostropheComment(SourcePos{}); })
      if (reader.quote_like_comment)
        listener.ApostropheComment(reader.quote_like_comment_pos);
    RuleWalk(reader.TokenList, listener).WalkRule();
    rule_end();
  } while (!reader.grammar.AtEnd());
}

// Runs `body` and turns the ways it can end early into an outcome; a
// fatal stop's message line goes to `emitter`'s output.
template <typename Body>
Outcome Guarded(GrammarReader& reader, Emitter& emitter, Body&& body) {
  try {
    try {
      body();
      return {};
    } catch (FatalStop& stop) {
      emitter.WriteFatalStop(stop);
      AddHint(reader, stop);
      Outcome outcome;
      outcome.kind = Outcome::Kind::kFatalStop;
      outcome.fatal = std::move(stop);
      return outcome;
    }
  } catch (RunTimeError& error) {
    return RunTimeOutcome(std::move(error), RulePos(reader));
  } catch (std::bad_alloc&) {
    return RunTimeOutcome({kOutOfMemory, "out of memory"}, RulePos(reader));
  }
}

// Runs `start` (the header, or nothing), then every rule as WalkRules does,
// under Guarded, with the findings of the faults the output carries on
// `findings`. The rule that ends a run early is not in the output, so the
// findings it added are dropped.
template <typename Start, typename Listener, typename RuleEnd = NoRuleEnd>
Outcome WalkCarryingFaults(GrammarReader& reader, Emitter& emitter, Start start,
                           Listener& listener,
                           std::vector<SyntaxFinding>& findings,
                           RuleEnd rule_end = {}) {
  std::size_t carried = findings.size();
  const Outcome outcome = Guarded(reader, emitter, [&] {
    start();
    WalkRules(reader, listener, [&] {
      carried = findings.size();
      rule_end();
    });
  });
  if (outcome.kind != Outcome::Kind::kDone) findings.resize(carried);
  return outcome;
}

// Completes the model of a grammar whose every rule was walked: the names
// that its "%token" header declares, and every call pointed at its rule.
// Running out of memory for it is the run-time error 7 at `end`. The calls
// are pointed at their rules on up to `workers` threads.
inline Outcome CompleteModel(Model& model,
                             const std::vector<std::string>& declared_tokens,
                             SourcePos end, int workers = 1) {
  try {
    for (const std::string& name : declared_tokens)
      model.declared.insert(UpperCase(FunctionName(name)));
    model.ResolveNames(workers);
    return {};
  } catch (std::bad_alloc&) {
    return RunTimeOutcome({kOutOfMemory, "out of memory"}, end);
  }
}

}  // namespace rdgen
