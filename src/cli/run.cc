#include "cli/run.h"

#include "base/diagnostics.h"
#include "base/function_name.h"
#include "check/checks.h"
#include "check/report.h"
#include "cli/command_line.h"
#include "cli/platform.h"
#include "diagram/page.h"
#include "driver/translation.h"
#include "walk/model.h"

#ifndef RDGEN_VERSION
#define RDGEN_VERSION "0.0.0"
#endif

namespace rdgen {
namespace {

constexpr std::string_view kHelpText =
    "Reads a grammar in extended BNF and writes a BASIC recogniser with one\n"
    "FUNCTION per rule and per parenthesised group.\n"
    "\n"
    "  rdgen InFile [/BackTrack]\n"
    "      Translates InFile. The output is InFile's name up to the first\n"
    "      \".\" of its file name, followed by \".bas\".\n"
    "      /BackTrack   every FUNCTION saves the reading state on entry and\n"
    "                   restores it before each further alternative\n"
    "  rdgen --check InFile [/BackTrack] [-Werror] [-Wno-NAME]... "
    "[--start RULE]...\n"
    "      Reports the faults of the grammar on standard error; writes no\n"
    "      file.\n"
    "      /BackTrack   check the grammar as translated with /BackTrack\n"
    "      -Werror      treat warnings as errors\n"
    "      -Wno-NAME    turn the check NAME off\n"
    "      --start RULE an entry rule (repeatable; default: the first rule)\n"
    "  rdgen --diagram InFile\n"
    "      Writes railroad diagrams of every rule to InFile's name up to the\n"
    "      first \".\" of its file name, followed by \".html\": one page\n"
    "      that needs nothing else.\n"
    "  rdgen --help     this text\n"
    "  rdgen --version  the version\n"
    "\n"
    "Checks of --check:\n";

constexpr std::string_view kExitText =
    "\n"
    "Exit status: 0 success, 1 grammar error (for --check: an error was\n"
    "reported), 2 run-time failure or bad command line.\n";

void PrintHelp(std::ostream& out) {
  out << kUsageLine << "\n\n" << kHelpText;
  for (const check::CheckInfo& info : check::Checks()) {
    std::string name(info.name);
    name.resize(22, ' ');
    out << "  " << name
        << (info.severity == check::Severity::kError ? "error    "
                                                     : "warning  ")
        << info.summary << '\n';
  }
  out << kExitText;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

std::string TranslationPlace(const std::string& file, SourcePos pos) {
  return "translating grammar file " + Quoted(file) + " at line " +
         std::to_string(pos.line) + ", column " + std::to_string(pos.column);
}

int ReportRunTimeError(std::ostream& err, const RunTimeError& error) {
  err << FormatRunTimeError(error);
  return kExitRunTimeFailure;
}

// Refuses an output file that is the grammar itself, also through a link.
void CheckNotTheGrammar(const FileSource& grammar, const std::string& output,
                        std::string_view what) {
  if (grammar.IsSameFile(output))
    throw RunTimeError{
        kPathAccessError,
        "the " + std::string(what) + " would overwrite the grammar file",
        "opening output file " + Quoted(output)};
}

int ReportBadCommand(std::ostream& err, std::string_view message) {
  err << "rdgen: error: " << message << "\n"
      << kUsageLine << "  (see rdgen --help)\n";
  return kExitRunTimeFailure;
}

int TranslateFile(const Invocation& run, std::ostream& err) {
  FileSource grammar(run.InputName);
  CheckNotTheGrammar(grammar, run.OutputName, "output");
  FileSink output(run.OutputName);
  Outcome outcome = Translate(grammar, output, run.BackTrackMode);
  if (outcome.kind == Outcome::Kind::kRunTimeError) {
    try {
      output.Close();
    } catch (const RunTimeError&) {
      // The first failure is the one worth reporting.
    }
    if (outcome.error.where.empty())
      outcome.error.where = TranslationPlace(run.InputName, outcome.pos);
    return ReportRunTimeError(err, outcome.error);
  }
  output.Close();
  if (outcome.kind == Outcome::Kind::kFatalStop) {
    err << FormatGrammarError(run.InputName, outcome.fatal);
    return kExitGrammarError;
  }
  return kExitSuccess;
}

struct CheckCommand {
  std::string grammar;
  check::CheckOptions options;
  check::ReportOptions report;
  std::string error;  // a fault of the command line
};

CheckCommand ParseCheckCommand(const std::vector<std::string>& arguments) {
  CheckCommand command;
  for (std::size_t i = 1; i < arguments.size() && command.error.empty(); ++i) {
    const std::string& argument = arguments[i];
    if (UpperCase(argument) == "/BACKTRACK") {
      command.options.back_track = true;
    } else if (argument == "-Werror") {
      command.report.warnings_are_errors = true;
    } else if (argument.starts_with("-Wno-")) {
      const std::string name = argument.substr(5);
      if (!check::FindCheck(name))
        command.error = "unknown check '" + name + "'";
      command.report.disabled.insert(name);
    } else if (argument == "--start") {
      if (i + 1 == arguments.size())
        command.error = "--start needs a rule name";
      else
        command.options.start_rules.push_back(arguments[++i]);
    } else if (argument.starts_with("--start=")) {
      command.options.start_rules.push_back(argument.substr(8));
    } else if (argument.starts_with("-")) {
      command.error = "unknown option '" + argument + "'";
    } else if (command.grammar.empty()) {
      command.grammar = argument;
    } else {
      command.error = "more than one grammar file: '" + argument + "'";
    }
  }
  if (command.error.empty() && command.grammar.empty())
    command.error = "--check needs a grammar file";
  return command;
}

std::map<int32_t, std::string> SourceLines(const std::string& file,
                                           const std::set<int32_t>& wanted) {
  FileSource grammar(file);
  return check::ReadLines(grammar, wanted);
}

// Builds the model of `grammar`, read from `file`; on a fatal stop or
// run-time error reports it and sets `exit_code`.
bool BuildModelOf(FileSource& grammar, const std::string& file,
                  ModelOutcome& built, std::ostream& err, int& exit_code) {
  built = BuildModel(grammar);
  const Outcome& outcome = built.outcome;
  if (outcome.kind == Outcome::Kind::kRunTimeError) {
    RunTimeError error = outcome.error;
    if (error.where.empty()) error.where = TranslationPlace(file, outcome.pos);
    exit_code = ReportRunTimeError(err, error);
    return false;
  }
  if (outcome.kind == Outcome::Kind::kFatalStop) {
    const auto lines = SourceLines(file, {outcome.fatal.pos.line});
    check::PrintDiagnostic(err, file, outcome.fatal.pos, "error",
                           outcome.fatal.message, lines);
    exit_code = kExitGrammarError;
    return false;
  }
  return true;
}

int RunCheck(const std::vector<std::string>& arguments, std::ostream& err) {
  const CheckCommand command = ParseCheckCommand(arguments);
  if (!command.error.empty()) return ReportBadCommand(err, command.error);
  ModelOutcome built;
  int exit_code = kExitSuccess;
  {
    FileSource grammar(command.grammar);
    if (!BuildModelOf(grammar, command.grammar, built, err, exit_code))
      return exit_code;
  }
  const auto diagnostics = check::RunChecks(built.model, command.options);
  const auto lines = SourceLines(command.grammar, check::LinesOf(diagnostics));
  const check::ReportCounts counts = check::PrintDiagnostics(
      err, command.grammar, diagnostics, lines, command.report);
  return counts.errors > 0 ? kExitGrammarError : kExitSuccess;
}

int RunDiagram(const std::vector<std::string>& arguments, std::ostream& err) {
  if (arguments.size() != 2)
    return ReportBadCommand(err, "--diagram needs exactly one grammar file");
  const std::string& file = arguments[1];
  const std::string page = DeriveBaseName(file) + ".html";
  ModelOutcome built;
  int exit_code = kExitSuccess;
  FileSource grammar(file);
  if (!BuildModelOf(grammar, file, built, err, exit_code)) return exit_code;
  const auto diagnostics = check::RunChecks(built.model, {});
  CheckNotTheGrammar(grammar, page, "page");
  FileSink out(page);
  const std::size_t slash = file.rfind('/');
  diagram::WritePage(built.model, diagnostics,
                     slash == std::string::npos ? file : file.substr(slash + 1),
                     out);
  out.Close();
  return kExitSuccess;
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::ostream& out,
        std::ostream& err, bool clear_console) {
  if (!arguments.empty() &&
      (arguments[0] == "--check" || arguments[0] == "--diagram")) {
    try {
      return arguments[0] == "--check" ? RunCheck(arguments, err)
                                       : RunDiagram(arguments, err);
    } catch (const RunTimeError& error) {
      return ReportRunTimeError(err, error);
    }
  }
  const Invocation run = ParseCommandTail(CommandTail(arguments));
  switch (run.mode) {
    case Invocation::Mode::kVersion:
      out << "rdgen " << RDGEN_VERSION << '\n';
      return kExitSuccess;
    case Invocation::Mode::kHelp:
      PrintHelp(out);
      return kExitSuccess;
    case Invocation::Mode::kUsage:
    case Invocation::Mode::kTranslate:
      break;
  }
  if (clear_console) ClearConsole();
  if (run.mode == Invocation::Mode::kUsage) {
    out << kUsageLine << '\n';
    return kExitSuccess;
  }
  try {
    return TranslateFile(run, err);
  } catch (const RunTimeError& error) {
    return ReportRunTimeError(err, error);
  }
}

}  // namespace rdgen
