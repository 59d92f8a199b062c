// What every mode does with its grammar and output files: opening them
// (with "-" for the standard streams), refusing to overwrite the grammar,
// and reporting how a run over the grammar ended.
#pragma once

#include <map>
#include <memory>
#include <new>
#include <ostream>
#include <set>
#include <string>

#include "base/diagnostics.h"
#include "cli/exit_code.h"
#include "cli/files.h"
#include "driver/serial_run.h"
#include "report/report.h"

namespace rdgen {

class FileSink;  // cli/file_sink.h, for the modes that write a file

// The grammar file `name`, or standard input for "-".
std::unique_ptr<FileSource> OpenGrammar(const std::string& name);
// The name of the grammar in messages.
std::string GrammarLabel(const std::string& name);

// The output file `name` (after refusing the grammar itself), or standard
// output for "-". `what` names it in messages: "output", "page".
std::unique_ptr<FileSink> OpenOutput(const FileSource& grammar,
                                     const std::string& name,
                                     std::string_view what);

// Throws the run-time error of a write to `stream` that failed, by its
// cause; `what` names the stream ("standard output").
void ThrowIfWriteFailed(std::ostream& stream, const std::string& what);

// Prints the run-time error report; returns its exit code.
ExitCode ReportRunTimeError(std::ostream& err, const RunTimeError& error);

// The place of a failure in the translation, for the run-time error report.
std::string TranslationPlace(const std::string& label, SourcePos pos);

// A grammar for the modes that read it more than once (for the model, then
// for the lines of a report). A regular file is read again from the file,
// so that none of it is held, however long; a grammar that gives its bytes
// once (a pipe, a FIFO, standard input) is held in `bytes`.
struct GrammarText {
  std::string label;
  std::string bytes;
  std::shared_ptr<FileSource> file;  // when it is read again instead

  // Runs `read` on a source of the grammar from its first byte.
  template <typename Read>
  auto FromStart(Read&& read) const {
    if (file) {
      file->SetPosition(1);
      return read(static_cast<ByteSource&>(*file));
    }
    StringSource source(bytes);
    return read(static_cast<ByteSource&>(source));
  }
  // Its size in bytes.
  int64_t Size() const;
  // The texts of the lines numbered in `wanted`, for a report.
  std::map<int64_t, std::string> Lines(const std::set<int64_t>& wanted) const;
};
GrammarText ReadGrammar(const std::string& name);
// The same for a grammar opened already.
GrammarText GrammarTextOf(std::shared_ptr<FileSource> source,
                          std::string label);

// Runs `step` of a mode; running out of memory in it is the run-time error
// 7 at `what` (e.g. `checking grammar file "g.txt"`).
template <typename Step>
auto ReportingOutOfMemory(const std::string& what, Step&& step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    throw RunTimeError{kOutOfMemory, "out of memory", what};
  }
}

// Where a fatal stop is reported: on `err` in the compiler form, unless the
// mode's report goes elsewhere in another form (--check --format).
struct StopReport {
  std::ostream* out = nullptr;  // null: `err`
  report::ReportFormat format = report::ReportFormat::kText;
};

// Builds the model, on threads where the grammar is large enough (as the
// translation's threads are counted); on a fatal stop or run-time error reports
// it and returns false with `exit_code` set.
bool BuildModelOf(const GrammarText& grammar, bool back_track,
                  ModelOutcome& built, std::ostream& err, ExitCode& exit_code,
                  const StopReport& stop_report = {});

}  // namespace rdgen
