/*
 * Carries one invocation from its arguments to an exit status. Run parses the arguments and
 * answers the version, help and usage modes itself; a translation goes to TranslateFile, which
 * opens both files and hands them to Translate. Failures arrive in two ways, as an Outcome from
 * the translation or as a RunTimeError thrown around it, and both end in ReportRunTimeError.
 */
#include "driver/run.h"

#include "driver/command_line.h"
#include "driver/diagnostics.h"
#include "driver/platform.h"
#include "driver/translation.h"

#ifndef RDGEN_VERSION
#define RDGEN_VERSION "0.0.0"
#endif

namespace rdgen {
namespace {

constexpr std::string_view kHelpText =
    "Reads a grammar in extended BNF and writes a BASIC recogniser with one\n"
    "FUNCTION per rule and per parenthesised group.\n"
    "\n"
    "  InFile       the grammar; the output is InFile's name up to the first\n"
    "               \".\" of its file name, followed by \".bas\"\n"
    "  /BackTrack   every FUNCTION saves the reading state on entry and\n"
    "               restores it before each further alternative\n"
    "  --help       this text\n"
    "  --version    the version\n"
    "\n"
    "Exit status: 0 success, 1 grammar error, 2 run-time failure.\n";

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

std::string TranslationPlace(const std::string& file, SourcePos pos) {
  return "translating grammar file " + Quoted(file) + " at line " +
         std::to_string(pos.line) + ", column " + std::to_string(pos.column);
}

int ReportRunTimeError(std::ostream& err, const RunTimeError& error) {
  err << FormatRunTimeError(error);
  return kExitRunTimeFailure;
}

int TranslateFile(const Invocation& run, std::ostream& err) {
  FileSource grammar(run.InputName);
  // This test comes before the FileSink, because the grammar is read from disk piece by piece
  // while the output is being written.
  if (grammar.IsSameFile(run.OutputName))
    throw RunTimeError{kPathAccessError,
                       "the output would overwrite the grammar file",
                       "opening output file " + Quoted(run.OutputName)};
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
  // Closing before the outcome is examined lets a failed flush throw, so that it is reported as a
  // run-time failure even after a grammar error.
  output.Close();
  if (outcome.kind == Outcome::Kind::kFatalStop) {
    err << FormatGrammarError(run.InputName, outcome.fatal);
    return kExitGrammarError;
  }
  return kExitSuccess;
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::ostream& out,
        std::ostream& err, bool clear_console) {
  const Invocation run = ParseCommandTail(CommandTail(arguments));
  switch (run.mode) {
    case Invocation::Mode::kVersion:
      out << "rdgen " << RDGEN_VERSION << '\n';
      return kExitSuccess;
    case Invocation::Mode::kHelp:
      out << kUsageLine << "\n\n" << kHelpText;
      return kExitSuccess;
    case Invocation::Mode::kUsage:
    case Invocation::Mode::kTranslate:
      break;
  }
  // Version and help have returned by now, so they leave the console as it was.
  if (clear_console) ClearConsole();
  if (run.mode == Invocation::Mode::kUsage) {
    out << kUsageLine << '\n';
    return kExitSuccess;
  }
  // Catches what is thrown outside Translate: opening either file, the same-file test and the last
  // Close.
  try {
    return TranslateFile(run, err);
  } catch (const RunTimeError& error) {
    return ReportRunTimeError(err, error);
  }
}

}  // namespace rdgen
