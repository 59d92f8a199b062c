#include <cstring>
#include <optional>
#include <set>
#include <system_error>

#include "base/function_name.h"
#include "check/checks.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/files.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "modes/modes.h"

namespace rdgen {
namespace {

const Mode& TryMode() { return FindMode("--try"); }

// The checks whose findings --try reports: the disagreements of the run
// with the grammar.
constexpr check::CheckId kReportedChecks[] = {
    check::CheckId::kRecogniserAccepts, check::CheckId::kRecogniserRejects};

struct TryCommand {
  std::string grammar;
  std::string sample = std::string(kStandardStream);
  bool trace = false;
  modes::TryRequest request;
  std::string error;
};

// The check of a -Werror=NAME or -Wno-NAME of --try, or the fault.
std::optional<check::CheckId> ReportedCheck(const std::string& name,
                                            std::string& error) {
  const check::CheckInfo* check = check::FindCheck(name);
  for (check::CheckId id : kReportedChecks)
    if (check && check->id == id) return id;
  error = UnknownCheck(name);
  if (error.empty())
    error =
        "--try reports only the checks recogniser-accepts and "
        "recogniser-rejects, not '" +
        name + "'";
  return std::nullopt;
}

TryCommand ParseTryCommand(const std::vector<std::string>& arguments) {
  TryCommand command;
  int files = 0;
  for (std::size_t i = 0; i < arguments.size() && command.error.empty(); ++i) {
    const std::string& word = arguments[i];
    std::string host;
    if (OptionValue(arguments, i, "--start", "a value", command.request.start,
                    command.error))
      continue;
    if (OptionValue(arguments, i, "--host", "a value", host, command.error)) {
      command.request.hosts.push_back({host, false});
      continue;
    }
    if (OptionValue(arguments, i, "--token", "a value", host, command.error)) {
      command.request.hosts.push_back({host, true});
      continue;
    }
    std::string limit;
    if (OptionValue(arguments, i, "--grammar-limit", "a number of bytes", limit,
                    command.error)) {
      if (!ParseCount(limit, command.request.grammar_limit))
        command.error = "--grammar-limit " + limit + ": not a number of bytes";
      continue;
    }
    if (OptionValue(arguments, i, "--grammar-steps", "a number of steps", limit,
                    command.error)) {
      if (!ParseCount(limit, command.request.grammar_steps))
        command.error = "--grammar-steps " + limit + ": not a number of steps";
      continue;
    }
    if (UpperCase(word) == "/BACKTRACK") {
      command.request.back_track = true;
    } else if (word == "--tree" || word == "--tree=words") {
      command.request.tree = true;
      command.request.leaves = word == "--tree=words";
    } else if (word == "--trace") {
      command.trace = true;
    } else if (word == "--words") {
      command.request.one_word_per_line = true;
    } else if (word == "-Werror") {
      command.request.failing.insert(std::begin(kReportedChecks),
                                     std::end(kReportedChecks));
    } else if (word.starts_with("-Werror=")) {
      if (const auto id = ReportedCheck(word.substr(8), command.error))
        command.request.failing.insert(*id);
    } else if (word.starts_with("-Wno-")) {
      if (const auto id = ReportedCheck(word.substr(5), command.error))
        command.request.disabled.insert(*id);
    } else if (word.starts_with("-") && word != "-") {
      command.error = "unknown option '" + word + "'";
    } else if (files == 0) {
      command.grammar = word;
      ++files;
    } else if (files == 1) {
      command.sample = word;
      ++files;
    } else {
      command.error = "more than one sample: '" + word + "'";
    }
  }
  if (command.error.empty() && files == 0)
    command.error = "--try needs a grammar file";
  if (command.error.empty() && command.grammar == kStandardStream &&
      command.sample == kStandardStream)
    command.error = "the grammar and the sample cannot both be standard input";
  return command;
}

}  // namespace

ExitCode RunTry(std::vector<std::string>& arguments, const Console& console) {
  TryCommand command = ParseTryCommand(arguments);
  if (!command.error.empty())
    return ReportBadCommand(console, TryMode(), command.error);
  if (const auto fault = modes::HostsFault(command.request))
    return ReportBadCommand(console, TryMode(), fault->message);
  if (command.trace) command.request.trace = &console.out;
  const auto grammar = ReadGrammar(command.grammar);
  const std::string label = GrammarLabel(command.sample);
  std::optional<WholeFile> sample;
  const auto read_sample = [&] {
    // A sample typed at the terminal ends only when the user ends it,
    // which a silent wait does not tell.
    if (command.sample == kStandardStream && StandardInputIsTerminal())
      console.err << "rdgen: reading the sample from standard input until "
                     "end of file (Ctrl-D)"
                  << std::endl;
    sample.emplace(command.sample, "sample file", label);
    return modes::Sample{sample->bytes(), label};
  };
  modes::TryResult result;
  try {
    result = modes::Try(command.request, *grammar, read_sample, ModelThreads(),
                        console.out, console.err);
  } catch (const std::system_error& error) {
    throw RunTimeError{ErrorNumberForTransfer(error.code().value()),
                       std::strerror(error.code().value()),
                       "trying sample \"" + label + "\""};
  }
  if (result.refusal)
    return ReportBadCommand(console, TryMode(), result.refusal->message);
  return result.status;
}

}  // namespace rdgen
