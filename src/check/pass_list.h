// The pass list of `rdgen --check` as data: one row a pass, in the order
// their findings come at one place, each saying what it reads. The
// scheduler (scheduler.cc) decides from that when and on which thread a
// pass runs; the rows never change the findings, only who finds them.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "check/diagnostic_list.h"
#include "check/facts.h"
#include "check/passes.h"
#include "walk/model.h"

namespace rdgen::check {

// What a pass reads, and so when it can run.
enum class Reads {
  kModel,     // the model alone: beside the working out of the facts
  kFacts,     // the grammar's facts, once worked out
  kRules,     // the facts, a batch of whole rules at a time, on any thread
  kFindings,  // the findings of the passes over the whole grammar: last
};

// What the passes hand on to those after them, and what they all read.
struct PassState {
  PassState(const Model& model, CheckOptions options)
      : model(model), options(std::move(options)) {}
  const Model& model;
  const CheckOptions options;           // a copy: a run outlives the caller's
  const GrammarFacts* facts = nullptr;  // from the facts passes on
  SwallowedRules swallowed;  // rules a missing ";" ran into the body before
  NamesNotBasic not_basic;   // gathered by the name passes, told of last
  Reach reach;               // what the entry rules reach
  std::vector<int> tried;    // by FUNCTION, how many alternatives are tried
};

// Where a pass of Reads::kRules or Reads::kFindings runs.
struct PassScope {
  int first = 0, end = 0;       // the FUNCTIONs of the rules of a rule pass
  WordSets* scratch = nullptr;  // its room for questions about word sets
  const DiagnosticList* before = nullptr;  // a last pass's: what came before
};

struct Pass {
  Reads reads;
  // Runs the pass into `out`; a pass of Reads::kRules only reads `state`,
  // for several may run at once.
  void (*run)(PassState& state, const PassScope& scope, DiagnosticList& out);
  unsigned traits = 0;  // of the k... below
  bool Has(unsigned trait) const { return (traits & trait) != 0; }
};

// Hands on what the other passes of its stage wait for: runs first.
inline constexpr unsigned kHandsOn = 1;
// In a large grammar, runs on a thread of its own beside its stage.
inline constexpr unsigned kMayRunBeside = 2;
// Tells of a fault that makes the emitted recogniser hang: the passes that
// the translation warns of, over facts of FactScope::kCalls.
inline constexpr unsigned kTellsOfHang = 4;

// The rows, in the order of their findings at one place.
std::span<const Pass> PassList();

}  // namespace rdgen::check
