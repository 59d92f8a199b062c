#include "base/function_name.h"
#include "check/checks.h"
#include "check/report.h"
#include "cli/command_line.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"

namespace rdgen {
namespace {

const Mode& CheckMode() { return FindMode("--check"); }

struct CheckCommand {
  std::string grammar;
  check::CheckOptions options;
  check::ReportOptions report;
  std::string error;  // a fault of the command line
};

CheckCommand ParseCheckCommand(const std::vector<std::string>& arguments) {
  CheckCommand command;
  bool have_grammar = false;
  for (std::size_t i = 0; i < arguments.size() && command.error.empty(); ++i) {
    const std::string& argument = arguments[i];
    std::string start;
    if (OptionValue(arguments, i, "--start", "a rule name", start,
                    command.error)) {
      command.options.start_rules.push_back(start);
      continue;
    }
    if (UpperCase(argument) == "/BACKTRACK") {
      command.options.back_track = true;
    } else if (argument == "-Werror") {
      command.report.warnings_are_errors = true;
    } else if (argument.starts_with("-Wno-")) {
      const std::string name = argument.substr(5);
      if (!check::FindCheck(name))
        command.error = "unknown check '" + name + "'";
      command.report.disabled.insert(name);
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

}  // namespace

int RunCheck(std::vector<std::string>& arguments, const Console& console) {
  const CheckCommand command = ParseCheckCommand(arguments);
  if (!command.error.empty())
    return ReportBadCommand(console, CheckMode(), command.error);
  const GrammarText grammar = ReadGrammar(command.grammar);
  ModelOutcome built;
  int exit_code = 0;
  if (!BuildModelOf(grammar, command.options.back_track, built, console.err,
                    exit_code))
    return exit_code;
  for (const std::string& start : command.options.start_rules)
    if (built.model.FindRule(start) == kHost)
      return ReportBadCommand(console, CheckMode(),
                              "--start " + start + ": no rule of that name");
  const check::ReportCounts counts = ReportingOutOfMemory(
      "checking grammar file \"" + grammar.label + "\"", [&] {
        const auto diagnostics = check::RunChecks(built.model, command.options);
        const auto lines = grammar.Lines(check::LinesOf(diagnostics));
        return check::PrintDiagnostics(console.err, grammar.label, diagnostics,
                                       lines, command.report);
      });
  return counts.errors > 0 ? 1 : 0;
}

}  // namespace rdgen
