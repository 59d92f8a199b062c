// What every mode does with its grammar and output files: opening them
// (with "-" for the standard streams), refusing to overwrite the grammar,
// and reporting how a run over the grammar ended.
#pragma once

#include <map>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "base/diagnostics.h"
#include "cli/files.h"
#include "driver/serial_run.h"
#include "modes/exit_code.h"
#include "modes/grammar_input.h"
#include "modes/modes.h"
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

// A grammar file as the modes read it, in pieces. A regular file is read
// again from the file, so that none of it is held, however long; a grammar
// that gives its bytes once (a pipe, a FIFO, standard input) is read once.
class FileGrammar final : public modes::GrammarInput {
 public:
  FileGrammar(std::shared_ptr<FileSource> file, std::string label)
      : GrammarInput(std::move(label)), file_(std::move(file)) {}
  ByteSource& FromStart() override;
  bool CanReadAgain() const override { return file_->CanReadAgain(); }
  int64_t Size() const override { return file_->RegularSize(); }
  const FileSource& file() const { return *file_; }

 private:
  std::shared_ptr<FileSource> file_;
  bool started_ = false;
};

// A grammar that gives its bytes once, held whole for a mode that reads it
// more than once (for the model, then for the lines of a report).
class HeldGrammar final : public modes::GrammarInput {
 public:
  HeldGrammar(std::string bytes, std::string label)
      : GrammarInput(std::move(label)), bytes_(std::move(bytes)) {}
  ByteSource& FromStart() override { return source_.emplace(bytes_); }
  bool CanReadAgain() const override { return true; }
  int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }

 private:
  std::string bytes_;
  std::optional<StringSource> source_;
};

// The grammar file `name` for a mode that reads it more than once: a
// regular file read again, anything else held whole.
std::unique_ptr<modes::GrammarInput> ReadGrammar(const std::string& name);
std::unique_ptr<modes::GrammarInput> ReadGrammar(
    std::shared_ptr<FileSource> source, std::string label);

// The threads of this process's limits, for the modes: `jobs` over the
// grammar's pieces, started with the signals held back.
modes::Threads ThreadsOfProcess(int jobs);
// The same with as many as the process's cores and limits allow.
modes::Threads ModelThreads();

}  // namespace rdgen
