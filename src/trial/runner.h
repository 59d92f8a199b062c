// A trial run: the recogniser that the translation would emit, run on the
// words of a sample with the semantics of the emitted code. Alternatives
// are tried in order and the first that succeeds wins; without /BackTrack
// the words a failed alternative consumed stay consumed; with it every
// FUNCTION gives them back. A run that the emitted code would never end
// (a loop whose item consumes nothing, a FUNCTION entered again at the
// same word) stops with an error instead, as do the caps on depth and on
// backtracking.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "trial/hosts.h"
#include "trial/tree.h"
#include "trial/words.h"
#include "walk/model.h"

namespace rdgen::trial {

// The caps that turn a runaway run into an error, never a crash. A call of
// a FUNCTION at a word where it was tried before is backtracking; a run may
// make kRetryAllowance of them and kRetriesPerWord more for every word it
// reaches, so that only a run that backtracks without end meets the cap,
// whatever the sample's size.
inline constexpr int kMaxDepth = 5000;
inline constexpr std::size_t kRetryAllowance = 10'000'000;
inline constexpr std::size_t kRetriesPerWord = 16;

// A run's steps: each call of a FUNCTION and each test of a word, as the
// emitted code makes them. No limit unless the caller sets one.
inline constexpr std::size_t kNoStepLimit = static_cast<std::size_t>(-1);

// What a run tells whoever sets its steps beside something else (the
// grammar's own answer): every call of a FUNCTION when it ends. Word
// positions are word indexes; `reached` is where the call had got to before
// a BackTrack gave the words back, `exit` where it left the reading, and
// `alternative` the one that succeeded (0-based) or -1.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  virtual void Entered(int function, std::size_t entry) = 0;
  // Alternative `alternative` (0-based) began at `begin`, failed at
  // `reached`, and the next one begins where the reading is now.
  virtual void NextAlternative(int function, int alternative, std::size_t begin,
                               std::size_t reached) = 0;
  virtual void Left(int function, std::size_t entry, std::size_t reached,
                    std::size_t exit, int alternative) = 0;
};

// A step where the emitted code consumed words and failed, and the reading
// went on after them: an alternative that failed (`alternative`, 0-based)
// and was followed by the next, or a call that failed (alternative -1)
// and whose caller (-1 for none) went on without it. Word positions are
// word indexes.
struct Loss {
  int function = 0;
  int alternative = -1;
  std::size_t entry = 0, reached = 0;
  int caller = -1;
};

// The most losses a run keeps at once; past them it keeps none, so that
// a run that backtracks on every word holds no more memory for them.
inline constexpr std::size_t kLossesKept = 4096;

struct TrialOptions {
  bool back_track = false;
  int start = 0;  // the FUNCTION to call
  bool tree = false;
  std::size_t retry_allowance = kRetryAllowance;
  // Past this many steps the run stops, cut short: a caller that makes
  // many runs (the search) bounds what each may cost. The limit is looked
  // at before each call, so a run may take one FUNCTION's tests beyond it.
  std::size_t step_limit = kNoStepLimit;
  // Every call, test, host call and BackTrack, indented by the depth of
  // the calls; a run whose trace cannot be written any more stops.
  std::ostream* trace = nullptr;
  RunObserver* observer = nullptr;
  // Keep the losses on the way (TrialResult::losses): what the decisive
  // step of a run that accepts too much needs, kept without slowing the
  // run, which only adds to it when words are lost, and up to kLossesKept
  // of them at a time.
  bool keep_losses = false;
};

struct TrialResult {
  enum class Kind {
    kAccepted,
    kRejected,
    kStopped,
    // The run called a host FUNCTION that has no recogniser.
    kMissingHost,
    // The trace could not be written.
    kOutputFailed,
  };
  Kind kind = Kind::kRejected;
  std::size_t consumed = 0;  // the word index where the start FUNCTION left
  // The FUNCTIONs the run entered, each counted once: what a run of a
  // TrialRunner costs.
  std::size_t functions_reached = 0;
  bool start_succeeded = false;
  // A rejection: the furthest word any test reached (its index, the
  // number of words for the end of the input), what was tried there, and
  // where in the grammar.
  std::size_t furthest = 0;
  Word furthest_word;
  std::vector<std::string> expected;
  std::vector<int> chain;  // the FUNCTIONs, innermost first
  SourcePos test_pos;      // the failing test's place in the grammar
  // The steps the run took (see TrialOptions::step_limit).
  std::size_t steps = 0;
  // A stop: why, and where in the grammar; `cut_short` for a stop at the
  // step limit, which says nothing of the grammar.
  bool cut_short = false;
  std::string stop_message;
  SourcePos stop_pos;
  std::shared_ptr<const Tree> tree;  // for an accepted run when asked
  // With TrialOptions::keep_losses, unless more than kLossesKept were
  // held at once (`losses_kept` false then): the losses inside calls that
  // all succeeded, in the order the run made them. In an accepted run,
  // the steps no derivation takes.
  bool losses_kept = false;
  std::vector<Loss> losses;
};

TrialResult RunTrial(const Model& model, const WordScanner& words,
                     const Hosts& hosts, const TrialOptions& options);

struct Prepared;

// For a caller that makes many runs of one model: what the runs share is
// made once (each FUNCTION's steps when a run first calls it), and each
// run puts back what it changed
// in time proportional to what it reached, so that a short run of a large
// model costs what it reaches. `hosts` must stay as they are while the
// runner lives.
class TrialRunner {
 public:
  TrialRunner(const Model& model, const Hosts& hosts);
  ~TrialRunner();
  TrialRunner(const TrialRunner&) = delete;
  TrialRunner& operator=(const TrialRunner&) = delete;
  // Runs on the thread it is called on (see OnRunnerStack).
  TrialResult Run(const WordScanner& words, const TrialOptions& options);

 private:
  std::unique_ptr<Prepared> prepared_;
};

// For a caller that makes many short runs: `work` runs on a thread whose
// stack holds kMaxDepth nested calls, and calls TrialRunner::Run or
// RunTrialHere, which run on the thread they are called on.
void OnRunnerStack(const std::function<void()>& work);
TrialResult RunTrialHere(const Model& model, const WordScanner& words,
                         const Hosts& hosts, const TrialOptions& options);

}  // namespace rdgen::trial
