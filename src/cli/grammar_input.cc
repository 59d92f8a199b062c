#include "cli/grammar_input.h"

#include <unistd.h>

#include <cstring>
#include <optional>

#include "base/byte_io.h"
#include "base/display_text.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/file_sink.h"
#include "cli/output_file.h"
#include "cli/thread_budget.h"
#include "driver/pipeline.h"
#include "report/report.h"

namespace rdgen {
namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// `what` goes into both texts: for "page" the reason is that the page would overwrite the grammar
// file, and the place is the opening of the page file.
RunTimeError OverwritesTheGrammar(std::string_view what,
                                  const std::string& name) {
  return RunTimeError{
      kPathAccessError,
      "the " + std::string(what) + " would overwrite the grammar file",
      "opening " + std::string(what) + " file " + Quoted(name)};
}

// A grammar file this small makes an output of a buffer or two, whatever
// the mode: written from the run's own thread, it is out before a writer
// thread would have started.
constexpr int64_t kLargestGrammarWrittenHere = 16 * 1024;

FileSink::Writer WriterFor(const FileSource& grammar) {
  return grammar.CanReadAgain() &&
                 grammar.RegularSize() <= kLargestGrammarWrittenHere
             ? FileSink::Writer::kNone
             : FileSink::Writer::kThread;
}

}  // namespace

std::unique_ptr<FileSource> OpenGrammar(const std::string& name) {
  auto grammar = name == kStandardStream
                     ? std::make_unique<FileSource>(
                           STDIN_FILENO, std::string(kStandardInputName))
                     : std::make_unique<FileSource>(name);
  // Standard output opened on the grammar (`1<>g.txt`) would write over
  // it, in the translation even over the bytes still to be read; every
  // mode may write there.
  if (grammar->IsSameRegularFile(STDOUT_FILENO))
    throw OverwritesTheGrammar("output", "<stdout>");
  return grammar;
}

// Shown as the report shows grammar text, so that no byte of a file name
// moves the terminal's cursor, in every message that names the file.
std::string GrammarLabel(const std::string& name) {
  return name == kStandardStream ? std::string(kStandardInputName)
                                 : Shown(name);
}

std::unique_ptr<FileSink> OpenOutput(const FileSource& grammar,
                                     const std::string& name,
                                     std::string_view what) {
  const FileSink::Writer writer = WriterFor(grammar);
  if (name == kStandardStream)
    return std::make_unique<FileSink>(STDOUT_FILENO, "<stdout>", writer);
  if (grammar.IsSameFile(name)) throw OverwritesTheGrammar(what, name);
  return std::make_unique<FileSink>(name, writer);
}

void ThrowIfWriteFailed(std::ostream& stream, const std::string& what) {
  // Bytes still in the stream's buffer can fail only when they are written, so the state is read
  // after the flush.
  stream.flush();
  if (stream) return;
  const int cause = WriteErrorOf(stream);
  throw RunTimeError{ErrorNumberForTransfer(cause), std::strerror(cause),
                     "writing " + what};
}

ExitCode ReportRunTimeError(std::ostream& err, const RunTimeError& error) {
  err << FormatRunTimeError(error);
  return kExitRunTimeFailure;
}

ByteSource& FileGrammar::FromStart() {
  // The first read starts where the file was opened: standard input's
  // place belongs to the caller, and a pipe has no other.
  if (started_) file_->SetPosition(1);
  started_ = true;
  return *file_;
}

std::unique_ptr<modes::GrammarInput> ReadGrammar(const std::string& name) {
  return ReadGrammar(OpenGrammar(name), GrammarLabel(name));
}

std::unique_ptr<modes::GrammarInput> ReadGrammar(
    std::shared_ptr<FileSource> source, std::string label) {
  if (source->CanReadAgain())
    return std::make_unique<FileGrammar>(std::move(source), std::move(label));
  std::string bytes = ReadAll(*source);
  return std::make_unique<HeldGrammar>(std::move(bytes), std::move(label));
}

modes::Threads ThreadsOfProcess(int jobs) {
  modes::Threads threads;
  threads.jobs = jobs;
  threads.around_start = [](const std::function<void()>& start) {
    // Signals stay with the thread that acts on them.
    const HeldSignals held;
    start();
  };
  return threads;
}

modes::Threads ModelThreads() {
  return ThreadsOfProcess(JobsWithinAddressSpace(DefaultJobs()));
}

}  // namespace rdgen
