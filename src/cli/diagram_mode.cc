#include "base/function_name.h"
#include "cli/command_line.h"
#include "cli/file_sink.h"
#include "cli/files.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/thread_budget.h"
#include "modes/modes.h"

namespace rdgen {
namespace {

const Mode& DiagramMode() { return FindMode("--diagram"); }

std::string FileNameOf(const std::string& label) {
  const std::size_t slash = label.find_last_of(kDirectorySeparators);
  return slash == std::string::npos ? label : label.substr(slash + 1);
}

}  // namespace

std::string DefaultPagePath(const std::string& grammar) {
  return DeriveBaseName(grammar) + ".html";
}

ExitCode RunDiagram(std::vector<std::string>& arguments,
                    const Console& console) {
  std::string error;
  const std::optional<std::string> output = TakeOutputOption(arguments, error);
  if (!error.empty()) return ReportBadCommand(console, DiagramMode(), error);
  // An option of another mode is named as such, not counted as a file.
  for (const std::string& argument : arguments) {
    if (UpperCase(argument) == "/BACKTRACK")
      return ReportBadCommand(console, DiagramMode(),
                              "--diagram takes no /BackTrack: the page marks "
                              "what --check finds without it");
    if (argument.starts_with("-") && argument != "-")
      return ReportBadCommand(console, DiagramMode(),
                              "unknown option '" + argument + "'");
  }
  if (arguments.size() != 1)
    return ReportBadCommand(console, DiagramMode(),
                            "--diagram needs exactly one grammar file");
  const std::string& file = arguments[0];
  const std::string page = output ? *output
                           : file == kStandardStream
                               ? std::string(kStandardStream)
                               : DefaultPagePath(file);
  const std::shared_ptr<FileSource> source = OpenGrammar(file);
  const auto grammar = ReadGrammar(source, GrammarLabel(file));
  modes::Threads threads = ModelThreads();
  ExitCode stopped = kExitSuccess;
  const std::optional<Model> model =
      modes::BuildModelOf(*grammar, false, threads, console.err, stopped);
  if (!model) return stopped;
  threads.batch = BatchThreads();
  const auto out = OpenOutput(*source, page, "page");
  // A page cut short is of no use: a failure leaves the old page, if any.
  try {
    modes::WriteDiagram(*model, {FileNameOf(grammar->label())}, threads,
                        grammar->label(), page, *out);
    out->Close();
  } catch (const RunTimeError&) {
    out->Discard();
    throw;
  }
  return kExitSuccess;
}

}  // namespace rdgen
