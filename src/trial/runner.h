// A trial run: the recogniser that the translation would emit, run on the
// words of a sample with the semantics of the emitted code. Alternatives
// are tried in order and the first that succeeds wins; without /BackTrack
// the words a failed alternative consumed stay consumed; with it every
// FUNCTION gives them back. A run that the emitted code would never end
// (a loop whose item consumes nothing, a FUNCTION entered again at the
// same word) stops with an error instead, as do the caps on depth and
// steps.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "trial/hosts.h"
#include "trial/words.h"
#include "walk/model.h"

namespace rdgen::trial {

// The caps that turn a runaway run into an error, never a crash.
inline constexpr int kMaxDepth = 5000;
inline constexpr std::size_t kMaxSteps = 50'000'000;

struct TrialOptions {
  bool back_track = false;
  int start = 0;  // the FUNCTION to call
  bool tree = false;
  std::ostream* trace = nullptr;
};

struct TrialResult {
  enum class Kind { kAccepted, kRejected, kStopped };
  Kind kind = Kind::kRejected;
  std::size_t consumed = 0;  // the word position where the start FUNCTION left
  bool start_succeeded = false;
  // A rejection: the furthest word any test reached (words.size() for the
  // end of the input), what was tried there, and where in the grammar.
  std::size_t furthest = 0;
  std::vector<std::string> expected;
  std::vector<int> chain;  // the FUNCTIONs, innermost first
  SourcePos test_pos;      // the failing test's place in the grammar
  // A stop: why, and where in the grammar.
  std::string stop_message;
  SourcePos stop_pos;
  std::string tree;  // for an accepted run when asked
};

TrialResult RunTrial(const Model& model, const std::vector<Word>& words,
                     const Hosts& hosts, const TrialOptions& options);

}  // namespace rdgen::trial
