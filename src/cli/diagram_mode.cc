#include "base/function_name.h"
#include "check/checks.h"
#include "cli/command_line.h"
#include "cli/file_sink.h"
#include "cli/files.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/thread_budget.h"
#include "diagram/page.h"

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
  const GrammarText grammar = GrammarTextOf(source, GrammarLabel(file));
  ModelOutcome built;
  ExitCode exit_code = kExitSuccess;
  if (!BuildModelOf(grammar, false, built, console.err, exit_code))
    return exit_code;
  // The passes over the whole grammar run first; each rule's own checks
  // run as its batch is drawn, on the drawing threads, so that only the
  // findings of the batches in flight are held.
  const int threads = BatchThreads();
  check::CheckOptions options;
  options.threads = threads;
  std::optional<check::CheckRun> checks;
  ReportingOutOfMemory("drawing grammar file \"" + grammar.label + "\"",
                       [&] { checks.emplace(built.model, options); });
  const auto out = OpenOutput(*source, page, "page");
  // A page cut short is of no use: a failure leaves the old page, if any.
  try {
    ReportingOutOfMemory("writing page file \"" + page + "\"", [&] {
      diagram::WritePage(
          built.model,
          [&](int first, int end) {
            return checks->TakeFindingsOfRules(first, end);
          },
          FileNameOf(grammar.label), *out, threads);
    });
    out->Close();
  } catch (const RunTimeError&) {
    out->Discard();
    throw;
  }
  return kExitSuccess;
}

}  // namespace rdgen
