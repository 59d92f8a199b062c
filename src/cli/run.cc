#include "cli/run.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "cli/console.h"
#include "cli/files.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/output_file.h"

#ifndef RDGEN_VERSION
#define RDGEN_VERSION "0.0.0"
#endif

namespace rdgen {
namespace {

// The first argument that names a mode, wherever it stands, picks it; the
// translation is the mode without a flag.
const Mode& PickMode(std::vector<std::string>& arguments) {
  for (auto word = arguments.begin(); word != arguments.end(); ++word)
    for (const Mode& mode : Modes())
      if (!ModeFlag(mode.id).empty() && *word == ModeFlag(mode.id)) {
        arguments.erase(word);
        return mode;
      }
  return FindMode(ModeId::kTranslate);
}

// A second mode flag among the words a mode reads, as the mode's fault
// should name it; empty when there is none.
std::string SecondMode(const Mode& mode,
                       const std::vector<std::string>& arguments) {
  const std::string_view first = ModeFlag(mode.id);
  for (const std::string& word : arguments)
    for (const Mode& other : Modes())
      if (!ModeFlag(other.id).empty() && word == ModeFlag(other.id))
        return word == first ? std::string(first) + " given twice"
                             : std::string(first) + " and " + word +
                                   " are two modes; a run takes one";
  return {};
}

bool Has(const std::vector<std::string>& arguments, OptionId option) {
  for (const std::string& argument : arguments)
    if (IsOption(option, argument)) return true;
  return false;
}

ExitCode RunMode(const std::vector<std::string>& arguments, std::ostream& out,
                 std::ostream& err, bool clear_console) {
  if (Has(arguments, OptionId::kHelp)) {
    PrintHelp(out);
    return kExitSuccess;
  }
  if (Has(arguments, OptionId::kVersion)) {
    out << "rdgen " << RDGEN_VERSION << '\n';
    return kExitSuccess;
  }
  std::vector<std::string> rest = arguments;
  const Mode& mode = PickMode(rest);
  const Console console{out, err, clear_console};
  if (const std::string fault = SecondMode(mode, rest); !fault.empty())
    return ReportBadCommand(console, mode, fault);
  RemoveOutputOnSignals();
  try {
    return mode.run(rest, console);
  } catch (const RunTimeError& error) {
    return ReportRunTimeError(err, error);
  } catch (const std::bad_alloc&) {
    return ReportRunTimeError(
        err, {kOutOfMemory, "out of memory",
              std::string(mode.id == ModeId::kTranslate ? "translating"
                                                        : ModeFlag(mode.id))});
  }
}

// What the run printed on standard output must have arrived: a full disk
// or a closed pipe there is a run-time failure too.
ExitCode ReportStandardOutputFailure(std::ostream& out, std::ostream& err,
                                     ExitCode status) {
  out.flush();
  // A run that failed has said why; a mode that writes data there reports
  // its own failure to write it.
  if (out || status == kExitRunTimeFailure) return status;
  const int cause = WriteErrorOf(out);
  // A reader that stopped reading text it asked for (`--help | head`)
  // wanted no more; that is no failure.
  if (cause == EPIPE) return status;
  return ReportRunTimeError(
      err, {ErrorNumberForTransfer(cause), std::strerror(cause),
            "writing standard output"});
}

}  // namespace

ExitCode Run(const std::vector<std::string>& arguments, std::ostream& out,
             std::ostream& err, bool clear_console) {
  TurnWriteSignalsIntoErrors();
  const ExitCode status = RunMode(arguments, out, err, clear_console);
  return ReportStandardOutputFailure(out, err, status);
}

}  // namespace rdgen
