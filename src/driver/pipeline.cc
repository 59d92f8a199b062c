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

namespace rdgen {
namespace {

// A piece of the splitter's, numbered in source order.
struct Piece : GrammarPiece {
  std::size_t sequence = 0;
};

struct Translated {
  SourcePos start;  // the place of the piece's first byte
  Outcome outcome;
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

// A worker's means of translation, kept from piece to piece so that the
// buffers of the token list and the FUNCTIONs are made once.
class PieceTranslator {
 public:
  explicit PieceTranslator(bool BackTrackMode)
      : source_(std::string_view()),
        reader_(source_),
        emitter_(reader_.TokenList, sink_, BackTrackMode),
        recorder_(reader_.TokenList, faults_.texts, faults_.findings),
        both_(emitter_, recorder_) {}

  // Translates one piece as the serial run translates those rules.
  Translated Translate(const Piece& piece) {
    Translated result;
    source_.Reset(piece.text);
    // Position 1 of the piece is at the piece's column of its line.
    reader_.place = {piece.line, 2 - static_cast<int64_t>(piece.column), 0};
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
    // The recorder keeps filling these very members.
    result.faults.findings = std::move(faults_.findings);
    faults_.findings.clear();
    std::swap(result.faults.texts, faults_.texts);
    return result;
  }

 private:
  StringSource source_;
  GrammarReader reader_;
  StringSink sink_;
  Emitter emitter_;
  CarriedFaults faults_;
  FindingRecorder recorder_;
  BothListeners<Emitter, FindingRecorder> both_;
};

// The pieces between the splitter and the workers, and the translated
// pieces between the workers and the writer, in sequence order.
class Work {
 public:
  explicit Work(std::size_t limit) : limit_(limit), done_(limit) {}

  void Submit(Piece piece) {
    std::unique_lock lock(mutex_);
    pending_.push_back(std::move(piece));
    changed_.notify_all();
  }

  // A piece to translate, or none when the run is over.
  std::optional<Piece> Take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (stopping_) return std::nullopt;
    Piece piece = std::move(pending_.front());
    pending_.pop_front();
    return piece;
  }

  void Finish(std::size_t sequence, Translated translated) {
    std::unique_lock lock(mutex_);
    Slot(sequence) = std::move(translated);
    changed_.notify_all();
  }

  // The translation of piece `sequence`, once it is done.
  Translated Result(std::size_t sequence) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return Slot(sequence).has_value(); });
    Translated translated = std::move(*Slot(sequence));
    Slot(sequence).reset();
    return translated;
  }

  void Stop() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
  }

  std::size_t limit() const { return limit_; }

 private:
  std::optional<Translated>& Slot(std::size_t sequence) {
    return done_[sequence % limit_];
  }

  const std::size_t limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Piece> pending_;
  std::vector<std::optional<Translated>> done_;
  bool stopping_ = false;
};

Outcome OutOfMemoryAt(SourcePos pos) {
  return RunTimeOutcome({kOutOfMemory, "out of memory"}, pos);
}

void WorkerLoop(Work& work, bool BackTrackMode) {
  // Made at the first piece, so that running out of memory for it is that
  // piece's failure rather than the end of the process.
  std::optional<PieceTranslator> translator;
  while (std::optional<Piece> piece = work.Take()) {
    Translated translated;
    try {
      if (!translator) translator.emplace(BackTrackMode);
      translated = translator->Translate(*piece);
    } catch (const std::bad_alloc&) {
      translated.outcome = OutOfMemoryAt({piece->line, piece->column});
    }
    translated.start = {piece->line, piece->column};
    work.Finish(piece->sequence, std::move(translated));
  }
}

// Faults `from` to `to` of a piece, with their texts in the run's pool.
void TakeFaults(CarriedFaults& into, const CarriedFaults& piece,
                std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    SyntaxFinding finding = piece.findings[i];
    finding.text = into.texts.Intern(finding.text);
    finding.symbol = into.texts.Intern(finding.symbol);
    into.findings.push_back(std::move(finding));
  }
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
class Workers {
 public:
  Workers(Work& work, int count, bool BackTrackMode) : work_(work) {
    try {
      for (int i = 0; i < count; ++i)
        threads_.emplace_back(WorkerLoop, std::ref(work), BackTrackMode);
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
  Work& work_;
  std::vector<std::thread> threads_;
};

std::size_t PiecesInFlight(int workers) {
  return std::min(static_cast<std::size_t>(std::max(workers, 1)) * 2 + 2,
                  kMostPiecesInFlight);
}

}  // namespace

struct ParallelTranslation::Threads {
  Threads(std::size_t in_flight, int count, bool BackTrackMode)
      : work(in_flight), workers(work, count, BackTrackMode) {}
  Work work;
  Workers workers;
};

ParallelTranslation::ParallelTranslation(bool BackTrackMode,
                                         const PipelineOptions& options)
    : BackTrackMode_(BackTrackMode), options_(options) {
  const std::size_t in_flight = PiecesInFlight(options.workers);
  const int count = static_cast<int>(std::min(
      static_cast<std::size_t>(std::max(options.workers, 0)), in_flight));
  threads_ = std::make_unique<Threads>(in_flight, count, BackTrackMode);
}

ParallelTranslation::~ParallelTranslation() = default;

int ParallelTranslation::workers() const { return threads_->workers.count(); }

Outcome ParallelTranslation::Run(ByteSource& grammar, Sink& output,
                                 CarriedFaults& faults) {
  if (workers() == 0) return Translate(grammar, output, BackTrackMode_, faults);
  GrammarReader header(grammar);
  NullSink nothing;
  Emitter no_output(header.TokenList, nothing, BackTrackMode_);
  Outcome outcome = Guarded(header, no_output, [&] { SkipHeader(header); });
  if (outcome.kind != Outcome::Kind::kDone) return outcome;

  Splitter splitter(grammar, header.place, options_.piece_bytes);
  Work& work = threads_->work;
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
    if (written == submitted) return read_failure.value_or(Outcome{});
    Translated translated = work.Result(written);
    try {
      WritePiece(translated, output, faults);
    } catch (RunTimeError& error) {
      return RunTimeOutcome(std::move(error), translated.outcome.pos);
    } catch (const std::bad_alloc&) {
      return OutOfMemoryAt(translated.start);
    }
    if (translated.outcome.kind != Outcome::Kind::kDone)
      return std::move(translated.outcome);
  }
}

Outcome TranslateInParallel(ByteSource& grammar, Sink& output,
                            bool BackTrackMode, CarriedFaults& faults,
                            const PipelineOptions& options) {
  return ParallelTranslation(BackTrackMode, options)
      .Run(grammar, output, faults);
}

}  // namespace rdgen
