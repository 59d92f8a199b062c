#include <algorithm>
#include <iterator>
#include <optional>

#include "base/display_text.h"
#include "check/checks.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/file_sink.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/output_file.h"
#include "cli/thread_budget.h"
#include "driver/pipeline.h"
#include "driver/serial_run.h"
#include "report/report.h"

namespace rdgen {
namespace {

const Mode& TranslationMode() { return FindMode(""); }

bool IsUnknownLongOption(const std::string& word) {
  return word.starts_with("--") && word.size() > 2;
}

// The texts of the lines numbered in `wanted`, read again from the grammar
// where it can be read again; none where it cannot, and the report then
// goes out without them.
std::map<int64_t, std::string> LinesReadAgain(FileSource& grammar,
                                              const std::set<int64_t>& wanted) {
  if (!grammar.CanReadAgain()) return {};
  try {
    grammar.SetPosition(1);
    return report::ReadLines(grammar, wanted);
  } catch (const RunTimeError&) {
    return {};
  }
}

// A grammar up to this size is read again after its translation and
// searched for the faults that make the recogniser hang. The search holds
// the grammar's model, some twenty to forty times the grammar's size, where
// the translation holds only the pieces in flight; so a larger grammar is
// left to --check, and a note says so.
constexpr std::uintmax_t kMostBytesSearchedForHangs = 256 * 1024;

// The faults that make the emitted recogniser hang, as --check finds them,
// or why the grammar could not be searched for them.
struct HangSearch {
  std::vector<check::Diagnostic> found;
  std::string why_not;  // empty when searched
};

HangSearch SearchForHangs(FileSource& grammar, const Invocation& run) {
  if (!grammar.CanReadAgain()) return {{}, "it cannot be read again"};
  // The size of the file the run has open, not of whatever its name names
  // by now.
  if (static_cast<std::uintmax_t>(grammar.RegularSize()) >
      kMostBytesSearchedForHangs)
    return {{}, "it is larger than 256 KiB"};
  try {
    grammar.SetPosition(1);
    const ModelOutcome built = BuildModel(grammar, run.BackTrackMode);
    if (built.outcome.kind != Outcome::Kind::kDone) return {};
    return {check::HangDiagnostics(built.model), {}};
  } catch (const std::bad_alloc&) {
    return {{}, "there is not enough memory"};
  } catch (const RunTimeError&) {
    return {{}, "it cannot be read again"};
  }
}

void NoteUnsearched(const HangSearch& search, std::ostream& err) {
  if (search.why_not.empty()) return;
  err << "rdgen: note: the grammar was not searched for left recursion or "
         "loops that never end, as "
      << search.why_not << "; rdgen --check searches it\n";
}

// The faults of the rules that the output carries, and those that make it
// hang, as warnings with the names of the --check checks, in source order.
void WarnOfFaults(FileSource& grammar, const std::string& label,
                  const CarriedFaults& faults,
                  std::vector<check::Diagnostic> hangs,
                  const Console& console) {
  auto diagnostics = check::SyntaxDiagnostics(faults.findings);
  diagnostics.insert(diagnostics.end(), std::make_move_iterator(hangs.begin()),
                     std::make_move_iterator(hangs.end()));
  if (diagnostics.empty()) return;
  std::stable_sort(diagnostics.begin(), diagnostics.end(),
                   [](const check::Diagnostic& a, const check::Diagnostic& b) {
                     return a.pos < b.pos;
                   });
  for (check::Diagnostic& d : diagnostics)
    d.severity = check::Severity::kWarning;
  report::PrintDiagnostics(
      console.err, label, diagnostics,
      LinesReadAgain(grammar, report::LinesOf(diagnostics)), {});
}

// A grammar file of a piece or two: one thread translates it sooner than
// the pipeline would start its threads, and its output is the same.
bool FitsFewPieces(const FileSource& grammar) {
  return grammar.CanReadAgain() &&
         grammar.RegularSize() < kSmallestGrammarInPieces;
}

ExitCode Translate(const Invocation& run, const std::string& output_name,
                   int jobs, host::Dialect dialect, const Console& console) {
  const auto grammar = OpenGrammar(run.InputName);
  const std::string label = GrammarLabel(run.InputName);
  // The threads come before the output is opened.
  std::optional<ParallelTranslation> parallel;
  if (jobs > 1 && !FitsFewPieces(*grammar)) {
    const HeldSignals held;
    PipelineOptions options{jobs};
    options.dialect = dialect;
    parallel.emplace(run.BackTrackMode, options);
  }
  const auto output = OpenOutput(*grammar, output_name, "output");
  CarriedFaults faults;
  Outcome outcome = parallel ? parallel->Run(*grammar, *output, faults)
                             : Translate(*grammar, *output, run.BackTrackMode,
                                         faults, dialect);
  HangSearch hangs;
  if (outcome.kind == Outcome::Kind::kDone) {
    // The search holds the grammar's model; the output's buffers are of no
    // more use by then.
    output->WriteOutAndRelease();
    ReturnFreedMemory();
    hangs = SearchForHangs(*grammar, run);
  }
  WarnOfFaults(*grammar, label, faults, std::move(hangs.found), console);
  NoteUnsearched(hangs, console.err);
  if (outcome.kind == Outcome::Kind::kRunTimeError) {
    try {
      output->Close();
    } catch (const RunTimeError&) {
      // The first failure is the one worth reporting.
    }
    if (outcome.error.where.empty())
      outcome.error.where = TranslationPlace(label, outcome.pos);
    return ReportRunTimeError(console.err, outcome.error);
  }
  output->Close();
  if (outcome.kind == Outcome::Kind::kFatalStop) {
    report::PrintFatalStop(
        console.err, label, outcome.fatal,
        LinesReadAgain(*grammar, report::LinesOf(outcome.fatal)),
        report::StopForm::kPlacesOnly);
    return kExitFault;
  }
  return kExitSuccess;
}

}  // namespace

ExitCode RunTranslation(std::vector<std::string>& arguments,
                        const Console& console) {
  std::string error;
  const std::optional<std::string> output = TakeOutputOption(arguments, error);
  int jobs = error.empty() ? TakeJobsOption(arguments, error) : 0;
  const host::Dialect dialect = error.empty()
                                    ? TakeDialectOption(arguments, error)
                                    : host::Dialect::kFreeBasic;
  if (!error.empty())
    return ReportBadCommand(console, TranslationMode(), error);
  if (jobs == 0) jobs = DefaultJobs();
  jobs = JobsWithinAddressSpace(jobs);
  for (const std::string& word : arguments)
    if (IsUnknownLongOption(word))
      return ReportBadCommand(
          console, TranslationMode(),
          "unknown option '" + word + "'" +
              (IsBackTrackMisspelt(word) ? "; did you mean /BackTrack?" : ""));
  if (arguments.empty() && output)
    return ReportBadCommand(console, TranslationMode(),
                            "no grammar file given");
  const Invocation run = ParseTranslation(arguments);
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
