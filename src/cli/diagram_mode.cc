#include "base/function_name.h"
#include "check/checks.h"
#include "cli/command_line.h"
#include "cli/file_sink.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/thread_budget.h"
#include "diagram/page.h"

namespace rdgen {
namespace {

const Mode& DiagramMode() { return FindMode("--diagram"); }

std::string FileNameOf(const std::string& label) {
  const std::size_t slash = label.rfind('/');
  return slash == std::string::npos ? label : label.substr(slash + 1);
}

}  // namespace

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
                               : DeriveBaseName(file) + ".html";
  const std::shared_ptr<FileSource> source = OpenGrammar(file);
  const GrammarText grammar = GrammarTextOf(source, GrammarLabel(file));
  ModelOutcome built;
  ExitCode exit_code = kExitSuccess;
  if (!BuildModelOf(grammar, false, built, console.err, exit_code))
    return exit_code;
  // The findings are taken in as the checks find them, so that only their
  // texts on the page are held, not every diagnostic as well.
  diagram::PageFindings findings(built.model);
  const int threads = BatchThreads();
  ReportingOutOfMemory("drawing grammar file \"" + grammar.label + "\"", [&] {
    constexpr std::size_t kBatch = 4096;
    check::CheckOptions options;
    options.threads = threads;
    check::RunChecks(
        built.model, options,
        [&](std::vector<check::Diagnostic>& batch) { findings.Add(batch); },
        kBatch);
  });
  const auto out = OpenOutput(*source, page, "page");
  // A page cut short is of no use: a failure leaves the old page, if any.
  try {
    ReportingOutOfMemory("writing page file \"" + page + "\"", [&] {
      diagram::WritePage(built.model, std::move(findings),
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
