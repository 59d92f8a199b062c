#include "driver/pipeline.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "driver/guarded_loop.h"
#include "grammar/splitter.h"
#include "walk/piece_model.h"

namespace rdgen {
namespace {

// A piece of the splitter's, numbered in source order.
struct Piece : GrammarPiece {
  std::size_t sequence = 0;
};

// What a worker made of a piece, and how its run over the piece ended.
struct PieceResult {
  SourcePos start;  // the place of the piece's first byte
  Outcome outcome;
};

struct Translated : PieceResult {
  std::string output;
  CarriedFaults faults;
  // Where each rule's output and faults end, so that the writer can stop
  // after any rule, as the serial run does.
  struct RuleEnd {
    std::size_t output;
    std::size_t faults;
  };
  std::vector<RuleEnd> rule_ends;
};

// Sets `reader` on its own source at `piece`'s first byte.
void StartPiece(StringSource& source, GrammarReader& reader,
                const Piece& piece) {
  source.Reset(piece.text);
  // Position 1 of the piece is at the piece's column of its line.
  reader.place = {piece.line, 2 - static_cast<int64_t>(piece.column), 0};
}

struct BuiltPiece : PieceResult {
  Model model;  // names unresolved
};

// How a worker's emitter writes: with the /BackTrack frame or without, and
// in which dialect's form.
struct EmitForm {
  bool BackTrackMode = false;
  host::Dialect dialect = host::Dialect::kFreeBasic;
};

// A worker's means of translation, kept from piece to piece so that the
// buffers of the token list and the FUNCTIONs are made once.
class PieceTranslator {
 public:
  using Result = Translated;
  explicit PieceTranslator(const EmitForm& form)
      : source_(std::string_view()),
        reader_(source_),
        emitter_(reader_.TokenList, sink_, form.BackTrackMode, form.dialect),
        recorder_(reader_.TokenList, faults_.texts, faults_.findings),
        both_(emitter_, recorder_) {}

  // Translates one piece as the serial run translates those rules.
  Translated Run(const Piece& piece) {
    Translated result;
    sink_.text.reserve(last_output_ + last_output_ / 4);
    StartPiece(source_, reader_, piece);
    result.outcome = WalkCarryingFaults(
        reader_, emitter_, [] {}, both_, faults_.findings,
        [&] {
          result.rule_ends.push_back(
              {sink_.text.size(), faults_.findings.size()});
        });
    // A fatal stop's message line, or nothing, follows the last rule.
    result.rule_ends.push_back({sink_.text.size(), faults_.findings.size()});
    result.output = std::move(sink_.text);
    sink_.text.clear();
    // The next piece's output is about as long: room for it at once, where
    // growing by doubling would copy it and touch fresh pages each time.
    last_output_ = result.output.size();
    // The recorder keeps filling these very members.
    result.faults.findings = std::move(faults_.findings);
    faults_.findings.clear();
    std::swap(result.faults.texts, faults_.texts);
    return result;
  }

  // A written piece's output buffer, its pages already in memory, holds
  // the next piece's output where it is the larger.
  void Recycle(Translated& spent) {
    if (spent.output.capacity() <= sink_.text.capacity()) return;
    sink_.text.swap(spent.output);
    sink_.text.clear();
  }

 private:
  std::size_t last_output_ = 0;
  StringSource source_;
  GrammarReader reader_;
  StringSink sink_;
  Emitter emitter_;
  CarriedFaults faults_;
  FindingRecorder recorder_;
  BothListeners<Emitter, FindingRecorder> both_;
};

// A worker's means of building piece models, kept from piece to piece as
// the translator's are; the emitter writes nothing, but stops where the
// translation would.
class PieceModelBuilder {
 public:
  using Result = BuiltPiece;
  explicit PieceModelBuilder(const EmitForm& form)
      : source_(std::string_view()),
        reader_(source_),
        emitter_(reader_.TokenList, nothing_, form.BackTrackMode) {}

  // Walks one piece into a model of its own, as the serial run builds
  // those rules.
  BuiltPiece Run(const Piece& piece) {
    BuiltPiece result;
    StartPiece(source_, reader_, piece);
    // The piece's stores stay in the whole model where they stand: small
    // pieces of them keep little spare room there. Its texts are copied
    // into the whole model's pool, and its own goes.
    result.model.texts = TextPool(kPieceTextChunk);
    result.model.elements = RunStore<Element>(kPieceRoom);
    result.model.alternatives = RunStore<Alternative>(kPieceRoom);
    ModelBuilder builder(reader_.TokenList, result.model);
    BothListeners both(emitter_, builder);
    result.outcome =
        Guarded(reader_, emitter_, [&] { WalkRules(reader_, both); });
    return result;
  }

  void Recycle(BuiltPiece&) {}

 private:
  static constexpr std::size_t kPieceTextChunk = 4096;
  static constexpr std::size_t kPieceRoom = 256;
  StringSource source_;
  GrammarReader reader_;
  NullSink nothing_;
  Emitter emitter_;
};

// The pieces between the splitter and the workers, and the workers'
// results between them and the writer, in sequence order.
template <typename Result>
class Work {
 public:
  explicit Work(std::size_t limit) : limit_(limit), done_(limit) {}

  void Submit(Piece piece) {
    std::unique_lock lock(mutex_);
    pending_.push_back(std::move(piece));
    changed_.notify_all();
  }

  // A piece to work on, or none when the run is over; `discarded` gets a
  // result that the writer is done with, if any, for the worker to reuse
  // or destroy: one a piece, so that each worker gets its share.
  std::optional<Piece> Take(std::vector<Result>& discarded) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (stopping_) return std::nullopt;
    if (!discarded_.empty()) {
      discarded.push_back(std::move(discarded_.back()));
      discarded_.pop_back();
    }
    Piece piece = std::move(pending_.front());
    pending_.pop_front();
    ++running_;
    return piece;
  }

  // Takes back a result that the writer is done with: a worker destroys it,
  // so that freeing what a worker allocated is not the writer's work.
  void Discard(Result result) {
    std::unique_lock lock(mutex_);
    discarded_.push_back(std::move(result));
  }

  void Finish(std::size_t sequence, Result result) {
    std::unique_lock lock(mutex_);
    Slot(sequence) = std::move(result);
    --running_;
    changed_.notify_all();
  }

  // Drops the pieces of a run that ended early, those waiting and those
  // done, once the workers are done with theirs, so that the next run
  // starts afresh.
  void Clear() {
    std::unique_lock lock(mutex_);
    pending_.clear();
    changed_.wait(lock, [this] { return running_ == 0; });
    for (std::optional<Result>& slot : done_) slot.reset();
    discarded_.clear();
  }

  // The result of piece `sequence`, once it is done.
  Result ResultOf(std::size_t sequence) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return Slot(sequence).has_value(); });
    Result result = std::move(*Slot(sequence));
    Slot(sequence).reset();
    return result;
  }

  void Stop() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
  }

  std::size_t limit() const { return limit_; }

 private:
  std::optional<Result>& Slot(std::size_t sequence) {
    return done_[sequence % limit_];
  }

  const std::size_t limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Piece> pending_;
  std::size_t running_ = 0;  // pieces taken and not yet finished
  std::vector<Result> discarded_;
  std::vector<std::optional<Result>> done_;
  bool stopping_ = false;
};

Outcome OutOfMemoryAt(SourcePos pos) {
  return RunTimeOutcome({kOutOfMemory, "out of memory"}, pos);
}

// A worker: a `PieceWorker` (a PieceTranslator, say) runs each piece it
// takes.
template <typename PieceWorker>
void WorkerLoop(Work<typename PieceWorker::Result>& work, EmitForm form) {
  // Made at the first piece, so that running out of memory for it is that
  // piece's failure rather than the end of the process.
  std::optional<PieceWorker> worker;
  std::vector<typename PieceWorker::Result> discarded;
  while (std::optional<Piece> piece = work.Take(discarded)) {
    if (worker)
      for (typename PieceWorker::Result& spent : discarded)
        worker->Recycle(spent);
    discarded.clear();
    typename PieceWorker::Result result;
    try {
      if (!worker) worker.emplace(form);
      result = worker->Run(*piece);
    } catch (const std::bad_alloc&) {
      result.outcome = OutOfMemoryAt({piece->line, piece->column});
    }
    result.start = {piece->line, piece->column};
    work.Finish(piece->sequence, std::move(result));
  }
}

// Faults `from` to `to` of a piece, with their texts in the run's pool.
void TakeFaults(CarriedFaults& into, const CarriedFaults& piece,
                std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    into.findings.push_back(InPool(piece.findings[i], into.texts));
}

// Writes a translated piece rule by rule, each rule's faults once its
// output is written, as the serial run does; a failing write ends it there. A
// sink that writes behind shows a failure only later anyway: it gets the piece
// whole.
void WritePiece(Translated& piece, Sink& output, CarriedFaults& faults) {
  if (output.WritesBehind()) {
    TakeFaults(faults, piece.faults, 0, piece.faults.findings.size());
    const std::size_t size = piece.output.size();
    if (size > 0) output.WriteOwned(std::move(piece.output));
    for (const Translated::RuleEnd& end : piece.rule_ends)
      output.EndOfRuleBefore(size - end.output);
    return;
  }
  std::size_t output_from = 0, faults_from = 0;
  for (const Translated::RuleEnd& end : piece.rule_ends) {
    if (end.output > output_from) {
      output.Write(std::string_view(piece.output)
                       .substr(output_from, end.output - output_from));
      output.EndOfRule();
    }
    TakeFaults(faults, piece.faults, faults_from, end.faults);
    output_from = end.output;
    faults_from = end.faults;
  }
}

// The workers, joined whatever way the run leaves. A thread that cannot be
// started (a process or memory limit) leaves the run with those that did.
template <typename PieceWorker>
class Workers {
 public:
  using Result = typename PieceWorker::Result;
  Workers(Work<Result>& work, int count, const EmitForm& form) : work_(work) {
    try {
      for (int i = 0; i < count; ++i)
        threads_.emplace_back(WorkerLoop<PieceWorker>, std::ref(work), form);
    } catch (const std::system_error&) {
      // The threads started so far do the work.
    }
  }
  ~Workers() {
    work_.Stop();
    for (std::thread& thread : threads_) thread.join();
  }
  int count() const { return static_cast<int>(threads_.size()); }

 private:
  Work<Result>& work_;
  std::vector<std::thread> threads_;
};

std::size_t PiecesInFlight(int workers) {
  return std::min(static_cast<std::size_t>(std::max(workers, 1)) * 2 + 2,
                  kMostPiecesInFlight);
}

// The work and the threads of a run in pieces; no more threads than pieces
// may be in flight.
template <typename PieceWorker>
struct PieceThreads {
  PieceThreads(const EmitForm& form, int asked)
      : work(PiecesInFlight(std::min(asked, kMostWorkers))),
        workers(work,
                std::min({std::max(asked, 0), kMostWorkers,
                          static_cast<int>(work.limit())}),
                form) {}
  Work<typename PieceWorker::Result> work;
  Workers<PieceWorker> workers;
};

// Reads the "%token" header on the calling thread, as the serial run does.
Outcome ReadHeader(GrammarReader& header, bool BackTrackMode) {
  NullSink nothing;
  Emitter no_output(header.TokenList, nothing, BackTrackMode);
  return Guarded(header, no_output, [&] { SkipHeader(header); });
}

// Cuts the grammar, from `place` on, into pieces for the workers, and hands
// each piece's result to `take` in source order, up to the first piece
// whose run did not end well: the outcome of the whole run. `take` may
// fail as a sink does. A run that ends well leaves `end` at the end of
// the input.
template <typename Result, typename Take>
Outcome RunPieces(ByteSource& grammar, const LinePlace& place,
                  std::size_t piece_bytes, Work<Result>& work, Take take,
                  SourcePos& end) {
  struct Cleared {
    ~Cleared() { work.Clear(); }
    Work<Result>& work;
  } cleared{work};
  Splitter splitter(grammar, place, piece_bytes);
  std::size_t submitted = 0;
  bool split_done = false;
  std::optional<Outcome> read_failure;
  for (std::size_t written = 0;; ++written) {
    while (!split_done && submitted - written < work.limit()) {
      Piece piece;
      piece.sequence = submitted;
      try {
        if (!splitter.Next(piece)) {
          split_done = true;
          break;
        }
        work.Submit(std::move(piece));
      } catch (RunTimeError& error) {
        read_failure = RunTimeOutcome(std::move(error), splitter.Place());
      } catch (const std::bad_alloc&) {
        read_failure = OutOfMemoryAt({piece.line, piece.column});
      }
      if (read_failure) {
        split_done = true;
        break;
      }
      ++submitted;
    }
    if (written == submitted) {
      end = splitter.Place();
      return read_failure.value_or(Outcome{});
    }
    Result result = work.ResultOf(written);
    try {
      take(result);
    } catch (RunTimeError& error) {
      return RunTimeOutcome(std::move(error), result.outcome.pos);
    } catch (const std::bad_alloc&) {
      return OutOfMemoryAt(result.start);
    }
    if (result.outcome.kind != Outcome::Kind::kDone)
      return std::move(result.outcome);
    work.Discard(std::move(result));
  }
}

}  // namespace

struct ParallelTranslation::Threads : PieceThreads<PieceTranslator> {
  using PieceThreads::PieceThreads;
};

ParallelTranslation::ParallelTranslation(bool BackTrackMode,
                                         const PipelineOptions& options)
    : BackTrackMode_(BackTrackMode),
      options_(options),
      threads_(std::make_unique<Threads>(
          EmitForm{BackTrackMode, options.dialect}, options.workers)) {}

ParallelTranslation::~ParallelTranslation() = default;

int ParallelTranslation::workers() const { return threads_->workers.count(); }

Outcome ParallelTranslation::Run(ByteSource& grammar, Sink& output,
                                 CarriedFaults& faults) {
  if (workers() == 0)
    return Translate(grammar, output, BackTrackMode_, faults, options_.dialect);
  GrammarReader header(grammar);
  const Outcome outcome = ReadHeader(header, BackTrackMode_);
  if (outcome.kind != Outcome::Kind::kDone) return outcome;
  SourcePos end;
  return RunPieces(
      grammar, header.place, options_.piece_bytes, threads_->work,
      [&](Translated& translated) { WritePiece(translated, output, faults); },
      end);
}

struct ParallelModelBuild::Threads : PieceThreads<PieceModelBuilder> {
  using PieceThreads::PieceThreads;
};

ParallelModelBuild::ParallelModelBuild(bool BackTrackMode,
                                       const PipelineOptions& options)
    : BackTrackMode_(BackTrackMode),
      options_(options),
      threads_(std::make_unique<Threads>(EmitForm{BackTrackMode},
                                         options.workers)) {}

ParallelModelBuild::~ParallelModelBuild() = default;

int ParallelModelBuild::workers() const { return threads_->workers.count(); }

ModelOutcome ParallelModelBuild::Run(ByteSource& grammar) {
  if (workers() == 0) return BuildModel(grammar, BackTrackMode_);
  ModelOutcome result;
  GrammarReader header(grammar);
  result.outcome = ReadHeader(header, BackTrackMode_);
  if (result.outcome.kind != Outcome::Kind::kDone) return result;
  SourcePos end;
  result.outcome = RunPieces(
      grammar, header.place, options_.piece_bytes, threads_->work,
      [&](BuiltPiece& piece) {
        AppendPieceModel(result.model, std::move(piece.model));
      },
      end);
  if (result.outcome.kind == Outcome::Kind::kDone)
    result.outcome =
        CompleteModel(result.model, header.declared_tokens, end, workers());
  return result;
}

Outcome TranslateInParallel(ByteSource& grammar, Sink& output,
                            bool BackTrackMode, CarriedFaults& faults,
                            const PipelineOptions& options) {
  return ParallelTranslation(BackTrackMode, options)
      .Run(grammar, output, faults);
}

}  // namespace rdgen
