#include "base/function_name.h"
#include "check/checks.h"
#include "cli/command_line.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/thread_budget.h"
#include "modes/modes.h"
#include "report/report.h"
#include "search/findings_merge.h"

namespace rdgen {
namespace {

const Mode& CheckMode() { return FindMode("--check"); }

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

// The fault of a --format value that names no form of the report.
std::string UnknownFormat(const std::string& name) {
  std::string known;
  for (const report::ReportFormatName& format : report::kReportFormats)
    known += (known.empty() ? "" : ", ") + std::string(format.name);
  return "--format " + name + ": not a report format (" + known + ")";
}

CheckCommand ParseCheckCommand(const std::vector<std::string>& arguments) {
  CheckCommand command;
  bool have_grammar = false;
  for (std::size_t i = 0; i < arguments.size() && command.error.empty(); ++i) {
    const std::string& argument = arguments[i];
    if (TakeCheckedModeOption(arguments, i, command.options.back_track,
                              command.options.start_rules,
                              command.search_budget, command.error))
      continue;
    std::string format;
    if (OptionValue(arguments, i, "--format", "a report format", format,
                    command.error)) {
      if (const auto named = report::ReportFormatNamed(format))
        command.format = *named;
      else if (command.error.empty())
        command.error = UnknownFormat(format);
      continue;
    }
    if (argument == "-Werror") {
      command.report_options.warnings_are_errors = true;
    } else if (argument.starts_with("-Werror=")) {
      const std::string name = argument.substr(8);
      command.error = UnknownCheck(name);
      if (const check::CheckInfo* check = check::FindCheck(name))
        command.report_options.errors.insert(check->id);
    } else if (argument.starts_with("-Wno-")) {
      const std::string name = argument.substr(5);
      command.error = UnknownCheck(name);
      if (const check::CheckInfo* check = check::FindCheck(name)) {
        command.report_options.disabled.insert(check->id);
        command.options.disabled.insert(check->id);
      }
    } else if (argument.starts_with("-") && argument != "-") {
      command.error = "unknown option '" + argument + "'";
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

// The grammar's bytes, or nothing when it is longer than `limit`.
std::string TextUpTo(modes::GrammarInput& grammar, std::size_t limit) {
  ByteSource& source = grammar.FromStart();
  {
    std::string text;
    for (std::string_view window = source.Window(); !window.empty();
         window = source.Window()) {
      if (text.size() + window.size() > limit) return std::string();
      text.append(window);
      source.Skip(window.size());
    }
    return text;
  }
}

search::SearchOptions SearchOptionsOf(const CheckCommand& command,
                                      const modes::GrammarInput& grammar) {
  search::SearchOptions options;
  options.back_track = command.options.back_track;
  options.start_rules = command.options.start_rules;
  options.budget = command.search_budget;
  // The replay names the file as the shell passes it, not as a report
  // shows it.
  options.grammar_label =
      command.grammar == kStandardStream ? grammar.label() : command.grammar;
  return options;
}

// The checks' report, printed as the checks find it, a batch at a time,
// with the search's findings and notes merged in when `merge` is given.
report::ReportCounts PrintChecks(const Model& model,
                                 const CheckCommand& command,
                                 std::string_view label, ByteSource& grammar,
                                 search::FindingsMerge* merge,
                                 std::ostream& out) {
  constexpr std::size_t kBatch = 4096;
  report::BatchPrinter printer(out, label, grammar, command.report_options,
                               command.format);
  check::RunChecks(
      model, command.options, merge,
      [&](std::vector<report::Diagnostic>& batch) { printer.Print(batch); },
      kBatch);
  printer.End();
  return printer.Counts();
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
  ExitCode stopped = kExitSuccess;
  const std::optional<Model> model =
      modes::BuildModelOf(*grammar, command.options.back_track, ModelThreads(),
                          console.err, stopped, {&out, command.format});
  if (!model) {
    if (!for_reader) ThrowIfWriteFailed(out, kReportOut);
    return stopped;
  }
  const RuleIndex rules(*model);
  for (const std::string& start : command.options.start_rules)
    if (rules.Find(start) == kHost)
      return ReportBadCommand(console, CheckMode(),
                              "--start " + start + ": no rule of that name");
  command.options.threads = BatchThreads();
  const report::ReportCounts counts = ReportingOutOfMemory(
      "checking grammar file \"" + grammar->label() + "\"", [&] {
        if (!check::SearchRuns(command.options.disabled, command.search_budget))
          return PrintChecks(*model, command, grammar->label(),
                             grammar->FromStart(), nullptr, out);
        const search::SearchOptions options =
            SearchOptionsOf(command, *grammar);
        search::SearchCounts undecided;
        const std::vector<search::Finding> findings =
            search::Search(*model, options, &undecided);
        const std::string text = TextUpTo(*grammar, search::kLongestRewritten);
        search::FindingsMerge merge(*model, text, options, findings, undecided);
        return PrintChecks(*model, command, grammar->label(),
                           grammar->FromStart(), &merge, out);
      });
  // The report is this mode's output: it must arrive whole.
  ThrowIfWriteFailed(out,
                     for_reader ? "the report to standard error" : kReportOut);
  return counts.errors > 0 ? kExitFault : kExitSuccess;
}

}  // namespace rdgen
