/*
 * Carries one translation from command words to exit code. RunTranslation first takes the option
 * words out of the arguments, then has the remaining words parsed as names, so a faulty command
 * returns before any file is opened. Translate opens the grammar, then the output, runs the
 * translation between them and turns its outcome into an exit code. A RunTimeError thrown while
 * opening either file passes through both to the caller.
 */
#include <optional>

#include "base/display_text.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/file_sink.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "cli/output_file.h"
#include "cli/thread_budget.h"
#include "modes/modes.h"

namespace rdgen {
namespace {

const Mode& TranslationMode() { return FindMode(ModeId::kTranslate); }

// A bare "--" has size 2 and does not match, nor does a word with a single dash; such words go on
// to ParseTranslation.
bool IsUnknownLongOption(const std::string& word) {
  return word.starts_with("--") && word.size() > 2;
}

ExitCode Translate(const Invocation& run, const std::string& output_name,
                   int jobs, host::Dialect dialect, const Console& console) {
  FileGrammar grammar(OpenGrammar(run.InputName), GrammarLabel(run.InputName));
  // The threads come before the output is opened.
  modes::Translation translation({run.BackTrackMode, dialect}, grammar,
                                 ThreadsOfProcess(jobs));
  const auto output = OpenOutput(grammar.file(), output_name, "output");
  const Outcome outcome = translation.Run(grammar, *output, console.err, [&] {
    // The search for hangs holds the grammar's model; the output's
    // buffers are of no more use by then.
    output->WriteOutAndRelease();
    // Comes after the release, since only memory already freed can go back to the system.
    ReturnFreedMemory();
  });
  if (outcome.kind == Outcome::Kind::kRunTimeError) {
    try {
      output->Close();
    } catch (const RunTimeError&) {
      // The first failure is the one worth reporting.
    }
    return ReportRunTimeError(console.err,
                              modes::RunTimeErrorOf(outcome, grammar.label()));
  }
  // Closing comes before ReportFatalStop, so a translation that stopped at a fault still has its
  // output finished, and a failure to write it is thrown ahead of that report.
  output->Close();
  if (translation.ReportFatalStop(grammar, outcome, console.err))
    return kExitFault;
  return kExitSuccess;
}

}  // namespace

ExitCode RunTranslation(std::vector<std::string>& arguments,
                        const Console& console) {
  std::string error;
  std::optional<std::string> output;
  int jobs = 0;
  host::Dialect dialect = host::Dialect::kFreeBasic;
  for (const OptionWord& option :
       TakeStandingOptions(ModeId::kTranslate, arguments, error)) {
    if (option.id == OptionId::kOutput) output = option.value;
    if (option.id == OptionId::kJobs) jobs = static_cast<int>(option.count);
    if (option.id == OptionId::kDialect)
      dialect = option.value == "qb" ? host::Dialect::kQuickBasic
                                     : host::Dialect::kFreeBasic;
  }
  if (!error.empty())
    return ReportBadCommand(console, TranslationMode(), error);
  if (jobs == 0) jobs = DefaultJobs();
  // Bounds a number asked for as well as the default: with a 256 MiB limit, 16 MiB mapped and 8
  // MiB stacks, (256 - 16 - 48) / (8 + 64) leaves 2 jobs.
  jobs = JobsWithinAddressSpace(jobs);
  for (const std::string& word : arguments)
    if (IsUnknownLongOption(word))
      return ReportBadCommand(console, TranslationMode(),
                              UnknownOption(ModeId::kTranslate, word));
  if (arguments.empty() && output)
    return ReportBadCommand(console, TranslationMode(),
                            "no grammar file given");
  const Invocation run = ParseTranslation(arguments);
  // The option wins; without it a grammar from standard input goes to standard output, and a named
  // one to the name ParseTranslation gave.
  const std::string output_name = output ? *output
                                  : run.InputName == kStandardStream
                                      ? std::string(kStandardStream)
                                      : run.OutputName;
  if (console.is_terminal && output_name != kStandardStream) ClearConsole();
  if (run.usage) {
    console.out << kUsageLine << '\n';
    return kExitSuccess;
  }
  for (const std::string& warning : run.warnings)
    console.err << "rdgen: warning: " << Shown(warning) << '\n';
  console.err.flush();
  return Translate(run, output_name, jobs, dialect, console);
}

}  // namespace rdgen
