#include "base/function_name.h"
#include "check/checks.h"
#include "cli/command_line.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "cli/thread_budget.h"
#include "modes/modes.h"
#include "report/report.h"
#include "search/findings_merge.h"

namespace rdgen {
namespace {

const Mode& CheckMode() { return FindMode(ModeId::kCheck); }

// Where the JSON and SARIF reports go, in messages.
constexpr const char* kReportOut = "the report to standard output";

struct CheckCommand {
  std::string grammar;
  check::CheckOptions options;
  report::ReportOptions report_options;
  std::size_t search_budget = search::kDefaultBudget;
  report::ReportFormat format = report::ReportFormat::kText;
  std::string error;  // a fault of the command line
};

// Sets in `command` the option `option` gives.
void Take(const OptionWord& option, CheckCommand& command) {
  switch (option.id) {
    case OptionId::kBackTrack:
      command.options.back_track = true;
      break;
    case OptionId::kStart:
      command.options.start_rules.push_back(option.value);
      break;
    case OptionId::kSearchBudget:
      command.search_budget = option.count;
      break;
    case OptionId::kFormat:
      command.format = *report::ReportFormatNamed(option.value);
      break;
    case OptionId::kWarningsAreErrors:
      command.report_options.warnings_are_errors = true;
      break;
    case OptionId::kErrorCheck:
      command.error = UnknownCheck(option.value);
      if (const check::CheckInfo* check = check::FindCheck(option.value))
        command.report_options.errors.insert(check->id);
      break;
    case OptionId::kDisableCheck:
      command.error = UnknownCheck(option.value);
      if (const check::CheckInfo* check = check::FindCheck(option.value)) {
        command.report_options.disabled.insert(check->id);
        command.options.disabled.insert(check->id);
      }
      break;
    default:
      break;
  }
}

CheckCommand ParseCheckCommand(const std::vector<std::string>& arguments) {
  CheckCommand command;
  bool have_grammar = false;
  for (std::size_t i = 0; i < arguments.size() && command.error.empty(); ++i) {
    const std::string& argument = arguments[i];
    if (const auto option =
            ReadOption(ModeId::kCheck, arguments, i, command.error)) {
      if (command.error.empty()) Take(*option, command);
    } else if (argument.starts_with("-") && argument != "-") {
      command.error = UnknownOption(ModeId::kCheck, argument);
    } else if (!have_grammar) {
      command.grammar = argument;
      have_grammar = true;
    } else {
      command.error = "more than one grammar file: '" + argument + "'";
    }
  }
  if (command.error.empty() && !have_grammar)
    command.error = "--check needs a grammar file";
  return command;
}

}  // namespace

ExitCode RunCheck(std::vector<std::string>& arguments, const Console& console) {
  CheckCommand command = ParseCheckCommand(arguments);
  if (!command.error.empty())
    return ReportBadCommand(console, CheckMode(), command.error);
  // The report that a reader reads goes to standard error, as compilers
  // print; the forms that programs read are the output.
  const bool for_reader = command.format == report::ReportFormat::kText;
  std::ostream& out = for_reader ? console.err : console.out;
  const auto grammar = ReadGrammar(command.grammar);
  modes::CheckRequest request{
      command.options, command.report_options, command.search_budget,
      command.format,
      // The replay names the file as the shell
      // passes it, not as a report shows it.
      command.grammar == kStandardStream ? grammar->label() : command.grammar};
  modes::Threads threads = ModelThreads();
  threads.batch_once_built = BatchThreads;
  const modes::CheckResult result =
      modes::Check(request, *grammar, threads, out, console.err);
  if (result.refusal)
    return ReportBadCommand(console, CheckMode(), result.refusal->message);
  // The report is this mode's output: it must arrive whole; a grammar that
  // stopped has said so on standard error in the text form.
  if (!result.stopped)
    ThrowIfWriteFailed(
        out, for_reader ? "the report to standard error" : kReportOut);
  else if (!for_reader)
    ThrowIfWriteFailed(out, kReportOut);
  return result.status;
}

}  // namespace rdgen
