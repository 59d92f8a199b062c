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

std::string TranslationPlace(const std::string& label, SourcePos pos) {
  return "translating grammar file " + Quoted(label) + " at line " +
         std::to_string(pos.line) + ", column " + std::to_string(pos.column);
}

std::map<int64_t, std::string> GrammarText::Lines(
    const std::set<int64_t>& wanted) const {
  return FromStart(
      [&](ByteSource& source) { return report::ReadLines(source, wanted); });
}

GrammarText ReadGrammar(const std::string& name) {
  return GrammarTextOf(OpenGrammar(name), GrammarLabel(name));
}

GrammarText GrammarTextOf(std::shared_ptr<FileSource> source,
                          std::string label) {
  if (source->CanReadAgain()) return {std::move(label), {}, source};
  std::string bytes = ReadAll(*source);
  return {std::move(label), std::move(bytes), nullptr};
}

int64_t GrammarText::Size() const {
  return file ? file->RegularSize() : static_cast<int64_t>(bytes.size());
}

namespace {

ModelOutcome BuildModelOf(const GrammarText& grammar, bool back_track) {
  const int jobs = grammar.Size() < kSmallestGrammarInPieces
                       ? 1
                       : JobsWithinAddressSpace(DefaultJobs());
  std::optional<ParallelModelBuild> parallel;
  if (jobs > 1) {
    // Signals stay with the thread that acts on them.
    const HeldSignals held;
    parallel.emplace(back_track, PipelineOptions{jobs});
  }
  return grammar.FromStart([&](ByteSource& source) {
    return parallel ? parallel->Run(source) : BuildModel(source, back_track);
  });
}

}  // namespace

bool BuildModelOf(const GrammarText& grammar, bool back_track,
                  ModelOutcome& built, std::ostream& err, ExitCode& exit_code,
                  const StopReport& stop_report) {
  built = BuildModelOf(grammar, back_track);
  const Outcome& outcome = built.outcome;
  if (outcome.kind == Outcome::Kind::kRunTimeError) {
    RunTimeError error = outcome.error;
    if (error.where.empty())
      error.where = TranslationPlace(grammar.label, outcome.pos);
    exit_code = ReportRunTimeError(err, error);
    return false;
  }
  if (outcome.kind == Outcome::Kind::kFatalStop) {
    report::PrintFatalStop(
        stop_report.out ? *stop_report.out : err, grammar.label, outcome.fatal,
        grammar.Lines(report::LinesOf(outcome.fatal)),
        report::StopForm::kWithSourceLines, stop_report.format);
    exit_code = kExitFault;
    return false;
  }
  return true;
}

}  // namespace rdgen
