// The parallel translation and model build: a splitter cuts the grammar at
// rule ends into pieces, workers translate the pieces (or walk them into
// models of their own), each with its own reader and emitter, and the
// pieces' outputs are written (their models joined) strictly in source
// order. The outcome, the output's bytes and the carried faults are those
// of the serial translation, the model that of the serial build; work on
// pieces after the first failure is dropped.
#pragma once

#include <cstddef>
#include <memory>

#include "base/byte_io.h"
#include "base/diagnostics.h"
#include "base/host_names.h"
#include "driver/serial_run.h"

namespace rdgen {

struct PipelineOptions {
  int workers = 1;  // threads that translate pieces
  // A piece ends at the first rule end after this many bytes.
  std::size_t piece_bytes = std::size_t{1} << 16;
  host::Dialect dialect = host::Dialect::kFreeBasic;  // of the translation
};

// The threads of a parallel translation, started before the run opens its
// output, so that a run short of threads never touches the output on their
// account: it runs on the threads it got, and serially with none. Threads
// beyond the pieces that may be in flight would have nothing to do, and
// those pieces are bounded whatever the number asked for, so that memory
// is too.
class ParallelTranslation {
 public:
  ParallelTranslation(bool BackTrackMode, const PipelineOptions& options);
  ~ParallelTranslation();
  ParallelTranslation(const ParallelTranslation&) = delete;
  ParallelTranslation& operator=(const ParallelTranslation&) = delete;

  // The threads that started.
  int workers() const;
  // Translates `grammar`; the outcome, bytes and faults of Translate.
  Outcome Run(ByteSource& grammar, Sink& output, CarriedFaults& faults);

 private:
  struct Threads;
  bool BackTrackMode_;
  PipelineOptions options_;
  std::unique_ptr<Threads> threads_;
};

// The model built the same way, with the threads started first, as the
// translation's are: workers walk the pieces into models of their own,
// which are joined in source order. The model and outcome of BuildModel.
class ParallelModelBuild {
 public:
  ParallelModelBuild(bool BackTrackMode, const PipelineOptions& options);
  ~ParallelModelBuild();
  ParallelModelBuild(const ParallelModelBuild&) = delete;
  ParallelModelBuild& operator=(const ParallelModelBuild&) = delete;

  int workers() const;
  ModelOutcome Run(ByteSource& grammar);

 private:
  struct Threads;
  bool BackTrackMode_;
  PipelineOptions options_;
  std::unique_ptr<Threads> threads_;
};

// A grammar smaller than this makes a piece or two of the default size:
// its model is built serially, as threads would cost more than they save.
inline constexpr int64_t kSmallestGrammarInPieces =
    2 * static_cast<int64_t>(PipelineOptions{}.piece_bytes);

// At most this many pieces are in flight, read but not yet written.
inline constexpr std::size_t kMostPiecesInFlight = 32;

// At most this many threads translate a grammar's pieces, however many are
// asked for: past them writing the output bounds the run, and each more
// only holds more pieces in memory.
inline constexpr int kMostWorkers = 8;

Outcome TranslateInParallel(ByteSource& grammar, Sink& output,
                            bool BackTrackMode, CarriedFaults& faults,
                            const PipelineOptions& options);

}  // namespace rdgen
