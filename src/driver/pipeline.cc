#include "driver/pipeline.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "driver/guarded_loop.h"

namespace rdgen {
namespace {

// A run of whole rules (the last piece: whatever follows the last rule),
// with the place of its first byte.
struct Piece {
  std::size_t sequence = 0;
  std::string text;
  int64_t line = 1;
  int64_t column = 1;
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

// The bytes that matter to the splitter in each of its modes: line ends and
// the end mark always, and the bytes that end or open a mode.
constexpr std::array<unsigned char, 256> MakeStops(std::string_view bytes) {
  std::array<unsigned char, 256> table{};
  for (char c : std::string_view("\r\n\x1A"))
    table[static_cast<unsigned char>(c)] = 1;
  for (char c : bytes) table[static_cast<unsigned char>(c)] = 1;
  return table;
}
constexpr std::array<unsigned char, 256> kStops[] = {
    MakeStops(";\"'{}"), MakeStops("\""), MakeStops("}"), MakeStops("")};

// Cuts the grammar after every ";" that ends a rule. It follows the
// tokenizer's lexical modes: a ";" inside a quoted terminal, an action
// block or a comment ends nothing, and a "}" outside an action block opens
// one. Lines are counted as the tokenizer counts them.
class Splitter {
 public:
  Splitter(ByteSource& grammar, int64_t line, int64_t line_start,
           std::size_t piece_bytes)
      : grammar_(grammar),
        line_(line),
        line_start_(line_start),
        piece_bytes_(piece_bytes) {}

  // The next piece; false at the end of the input. A failure to read the
  // grammar comes after the piece of the complete rules before it. Blanks,
  // line ends and comments between rules belong to no rule: a piece starts
  // at a rule's first byte, and one that has grown to its size by them ends
  // there, so that no stretch of them, however long, is held.
  bool Next(Piece& piece) {
    if (failure_) throw *failure_;
    piece.text.clear();
    if (!SkipBetweenRules()) return false;
    piece.line = line_;
    piece.column = grammar_.Position() - line_start_ + 1;
    std::size_t rules_end = 0;  // the end of the last complete rule
    for (;;) {
      std::string_view window;
      try {
        window = grammar_.Window();
      } catch (RunTimeError& error) {
        if (rules_end == 0) throw;
        failure_ = std::move(error);
        piece.text.resize(rules_end);
        return true;
      }
      if (window.empty()) break;
      std::size_t n = 0;
      bool cut = false;
      bool end = false;
      while (n < window.size()) {
        if (between_rules_) {
          const std::size_t held = piece.text.size() + n;
          if (held >= piece_bytes_) {
            cut = true;
            break;
          }
          n = PassBetweenRules(window, n, piece_bytes_ - held);
          continue;
        }
        // Most bytes change nothing: skip them in bulk.
        n = SkipPlain(window, n);
        if (n == window.size()) break;
        const char c = window[n];
        if (c == static_cast<char>(ByteSource::kEndOfFileMark)) {
          end = true;
          break;
        }
        const bool rule_ended =
            Step(c, grammar_.Position() + static_cast<int64_t>(n));
        ++n;
        if (!rule_ended) continue;
        between_rules_ = true;
        rules_end = piece.text.size() + n;
        if (rules_end >= piece_bytes_) {
          cut = true;
          break;
        }
      }
      piece.text.append(window.substr(0, n));
      grammar_.Skip(n);
      if (cut) return true;
      if (end) break;
    }
    return !piece.text.empty();
  }

  SourcePos Place() const {
    return {line_, grammar_.Position() - line_start_ + 1};
  }

 private:
  enum class Mode { kRule, kQuoted, kAction, kComment };

  // The first byte at or after `n` that may matter in the current mode.
  // Inside an action or a quoted terminal, whose texts are long, the
  // closing byte and the line ends are searched with memchr.
  std::size_t SkipPlain(std::string_view window, std::size_t n) const {
    const char* data = window.data();
    const std::size_t size = window.size();
    if (mode_ == Mode::kAction || mode_ == Mode::kQuoted) {
      std::size_t stop = size;
      for (char c : {mode_ == Mode::kAction ? '}' : '"', '\r', '\n',
                     static_cast<char>(ByteSource::kEndOfFileMark)}) {
        const void* found = std::memchr(data + n, c, stop - n);
        if (found)
          stop =
              static_cast<std::size_t>(static_cast<const char*>(found) - data);
      }
      return stop;
    }
    const unsigned char* stops = kStops[static_cast<int>(mode_)].data();
    while (n < size && !stops[static_cast<unsigned char>(data[n])]) ++n;
    return n;
  }

  // Takes one byte at `position`; true when it ends a rule.
  bool Step(char c, int64_t position) {
    if (c == '\r' || c == '\n') {
      CountLineEnd(c, position);
      if (mode_ == Mode::kComment) mode_ = Mode::kRule;
      return false;
    }
    switch (mode_) {
      case Mode::kRule:
        if (c == ';') return true;
        if (c == '"') mode_ = Mode::kQuoted;
        if (c == '\'') mode_ = Mode::kComment;
        if (c == '{' || c == '}') mode_ = Mode::kAction;
        return false;
      case Mode::kQuoted:
        if (c == '"') mode_ = Mode::kRule;
        return false;
      case Mode::kAction:
        if (c == '}') mode_ = Mode::kRule;
        return false;
      case Mode::kComment:
        return false;
    }
    return false;
  }

  // Skips what stands between rules where the reading stands; false at the
  // end of the input.
  bool SkipBetweenRules() {
    while (between_rules_) {
      const std::string_view window = grammar_.Window();
      if (window.empty()) return false;
      const std::size_t n = PassBetweenRules(window, 0, window.size());
      grammar_.Skip(n);
    }
    return true;
  }

  // Passes at most `most` bytes from `n` on that stand between rules:
  // blanks, line ends and comments. Returns where it stopped; at a rule's
  // first byte (or the end mark) the run is over.
  std::size_t PassBetweenRules(std::string_view window, std::size_t n,
                               std::size_t most) {
    const std::size_t stop = std::min(window.size(), n + most);
    for (; n < stop; ++n) {
      const char c = window[n];
      if (c == static_cast<char>(ByteSource::kEndOfFileMark)) {
        between_rules_ = false;  // the end of the input, also in a comment
        return n;
      }
      if (c == '\r' || c == '\n') {
        CountLineEnd(c, grammar_.Position() + static_cast<int64_t>(n));
        mode_ = Mode::kRule;
      } else if (mode_ == Mode::kComment) {
        continue;
      } else if (c == '\'') {
        mode_ = Mode::kComment;
      } else if (c != ' ' && c != '\t') {
        between_rules_ = false;
        return n;
      }
    }
    return n;
  }

  // CR, LF and CR LF each end one line.
  void CountLineEnd(char c, int64_t position) {
    const int64_t next = position + 1;
    line_start_ = next;
    if (c == '\n' && position == after_carriage_return_) return;
    ++line_;
    if (c == '\r') after_carriage_return_ = next;
  }

  ByteSource& grammar_;
  Mode mode_ = Mode::kRule;
  int64_t line_;
  int64_t line_start_;
  int64_t after_carriage_return_ = 0;
  // After a rule's ";" (and at the start) up to the next rule's first byte.
  bool between_rules_ = true;
  const std::size_t piece_bytes_;
  std::optional<RunTimeError> failure_;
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
    reader_.line = piece.line;
    // Position 1 of the piece is at the piece's column of its line.
    reader_.line_start = 2 - static_cast<int64_t>(piece.column);
    reader_.after_carriage_return = 0;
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

  Splitter splitter(grammar, header.line, header.line_start,
                    options_.piece_bytes);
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
