/*
 * Tries a grammar on one sample and gives back the status of that trial. ParseTryCommand collects
 * the words into a TryCommand, Take filling its request option by option, and the first fault
 * found ends the parsing. RunTry reports such a fault before it reads a file, then reads the
 * grammar and hands modes::Try the request with a callback that reads the sample. The sample's
 * bytes stay owned by RunTry for the whole trial.
 */
#include <cstring>
#include <optional>
#include <set>
#include <system_error>

#include "check/checks.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/files.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "modes/modes.h"

namespace rdgen {
namespace {

const Mode& TryMode() { return FindMode(ModeId::kTry); }

// The checks whose findings --try reports: the disagreements of the run
// with the grammar.
constexpr check::CheckId kReportedChecks[] = {
    check::CheckId::kRecogniserAccepts, check::CheckId::kRecogniserRejects};

// The other fields count only while `error` is empty: parsing stops at the first fault and leaves
// the rest at their defaults.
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
  // An empty text from UnknownCheck means that the name itself is not the fault, so the message
  // lists the two checks accepted here. Either way `error` is set whenever nothing is returned,
  // which is what stops the parsing loop.
  error = UnknownCheck(name);
  if (error.empty())
    error = "--try reports only the checks " +
            std::string(report::NameOf(kReportedChecks[0])) + " and " +
            std::string(report::NameOf(kReportedChecks[1])) + ", not '" + name +
            "'";
  return std::nullopt;
}

// Sets in `command` the option `option` gives.
void Take(const OptionWord& option, TryCommand& command) {
  modes::TryRequest& request = command.request;
  switch (option.id) {
    case OptionId::kBackTrack:
      request.back_track = true;
      break;
    case OptionId::kStart:
      // One run calls one start FUNCTION; a second would silently win.
      if (!request.start.empty() && request.start != option.value)
        command.error = "--try calls one start rule, not both '" +
                        request.start + "' and '" + option.value + "'";
      // Repeating the same name passes. With A and then B the error is set first, while the old
      // name is still there to quote, and RunTry returns before the overwritten one is used.
      request.start = option.value;
      break;
    case OptionId::kHost:
    case OptionId::kToken:
      request.hosts.push_back({option.value, option.id == OptionId::kToken});
      break;
    case OptionId::kGrammarLimit:
      request.grammar_limit = option.count;
      break;
    case OptionId::kGrammarSteps:
      request.grammar_steps = option.count;
      break;
    case OptionId::kTree:
      request.tree = true;
      // Assigned, not only set, so a later tree option with another value turns the leaves off
      // again.
      request.leaves = option.value == "words";
      break;
    case OptionId::kTrace:
      command.trace = true;
      break;
    case OptionId::kWords:
      request.one_word_per_line = true;
      break;
    case OptionId::kWarningsAreErrors:
      request.failing.insert(std::begin(kReportedChecks),
                             std::end(kReportedChecks));
      break;
    case OptionId::kErrorCheck:
      if (const auto id = ReportedCheck(option.value, command.error))
        request.failing.insert(*id);
      break;
    case OptionId::kDisableCheck:
      if (const auto id = ReportedCheck(option.value, command.error))
        request.disabled.insert(*id);
      break;
    default:
      break;
  }
}

TryCommand ParseTryCommand(const std::vector<std::string>& arguments) {
  TryCommand command;
  int files = 0;
  for (std::size_t i = 0; i < arguments.size() && command.error.empty(); ++i) {
    const std::string& word = arguments[i];
    if (const auto option =
            ReadOption(ModeId::kTry, arguments, i, command.error)) {
      if (command.error.empty()) Take(*option, command);
    } else if (word.starts_with("-") && word != "-") {
      // A lone "-" does not come here; it counts as a file name below, so it can stand for the
      // grammar or the sample.
      command.error = UnknownOption(ModeId::kTry, word);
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
  // The sample defaults to standard input, so naming standard input as the grammar and giving no
  // sample fails here too.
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
  // Needs the complete list of hosts and tokens, so it waits until all the words have been parsed.
  if (const auto fault = modes::HostsFault(command.request))
    return ReportBadCommand(console, TryMode(), fault->message);
  if (command.trace) command.request.trace = &console.out;
  const auto grammar = ReadGrammar(command.grammar);
  const std::string label = GrammarLabel(command.sample);
  // Declared outside the callback because the Sample it returns views this object's memory, which
  // must last until Try is done. A second call would replace the file and leave the first call's
  // view dangling.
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
    // RunMode catches RunTimeError and std::bad_alloc only, so a std::system_error, such as the
    // one std::thread throws when no thread can be started, would otherwise escape it. The error's
    // code serves as an errno for both the number and the text.
    throw RunTimeError{ErrorNumberForTransfer(error.code().value()),
                       std::strerror(error.code().value()),
                       "trying sample \"" + label + "\""};
  }
  // A refusal is known only once Try has run, yet it is reported as a bad command, and the
  // result's status is then ignored.
  if (result.refusal)
    return ReportBadCommand(console, TryMode(), result.refusal->message);
  return result.status;
}

}  // namespace rdgen
