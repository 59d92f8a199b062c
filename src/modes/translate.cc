#include <algorithm>
#include <iterator>
#include <new>

#include "check/checks.h"
#include "driver/pipeline.h"
#include "driver/serial_run.h"
#include "modes/modes.h"
#include "report/report.h"

namespace rdgen::modes {
namespace {

// A grammar up to this size is read again after its translation and
// searched for the faults that make the recogniser hang. The search holds
// the grammar's model, some twenty to forty times the grammar's size, where
// the translation holds only the pieces in flight; so a larger grammar is
// left to --check, and a note says so.
constexpr int64_t kMostBytesSearchedForHangs = 256 * 1024;

// The faults that make the emitted recogniser hang, as --check finds them,
// or why the grammar could not be searched for them.
struct HangSearch {
  std::vector<check::Diagnostic> found;
  std::string why_not;  // empty when searched
};

HangSearch SearchForHangs(GrammarInput& grammar, bool back_track) {
  if (!grammar.CanReadAgain()) return {{}, "it cannot be read again"};
  if (grammar.Size() > kMostBytesSearchedForHangs)
    return {{}, "it is larger than 256 KiB"};
  try {
    const ModelOutcome built = BuildModel(grammar.FromStart(), back_track);
    if (built.outcome.kind != Outcome::Kind::kDone) return {};
    return {check::HangDiagnostics(built.model), {}};
  } catch (const std::bad_alloc&) {
    return {{}, "there is not enough memory"};
  } catch (const RunTimeError&) {
    return {{}, "it cannot be read again"};
  }
}

void NoteUnsearched(const HangSearch& search, std::ostream& report) {
  if (search.why_not.empty()) return;
  report << "rdgen: note: the grammar was not searched for left recursion or "
            "loops that never end, as "
         << search.why_not << "; rdgen --check searches it\n";
}

// The lines numbered in `wanted`, or none where they cannot be read again:
// the report then goes out without them.
std::map<int64_t, std::string> LinesReadAgain(GrammarInput& grammar,
                                              const std::set<int64_t>& wanted) {
  try {
    return grammar.Lines(wanted);
  } catch (const RunTimeError&) {
    return {};
  }
}

// The faults of the rules that the output carries, and those that make it
// hang, as warnings with the names of the --check checks, in source order.
void WarnOfFaults(GrammarInput& grammar, const CarriedFaults& faults,
                  std::vector<check::Diagnostic> hangs, std::ostream& report) {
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
      report, grammar.label(), diagnostics,
      LinesReadAgain(grammar, report::LinesOf(diagnostics)), {});
}

// Each worker of the pipeline takes a few pieces of the grammar: one more
// would mostly wait for the writer, while its buffers and the fresh pages
// of its output cost every run. A grammar of fewer pieces than two
// workers take is translated sooner by one thread than the pipeline would
// start its threads, and its output is the same. A grammar that cannot be
// read again (a pipe) has no size to go by.
constexpr int64_t kPiecesForEachWorker = 4;

int WorkersFor(const GrammarInput& grammar, int jobs) {
  if (!grammar.CanReadAgain()) return jobs;
  const int64_t pieces =
      grammar.Size() / static_cast<int64_t>(PipelineOptions{}.piece_bytes);
  return static_cast<int>(
      std::min<int64_t>(jobs, pieces / kPiecesForEachWorker));
}

}  // namespace

struct Translation::Parallel {
  ParallelTranslation run;
};

Translation::Translation(const TranslateRequest& request,
                         const GrammarInput& grammar, const Threads& threads)
    : request_(request) {
  const int workers = WorkersFor(grammar, threads.jobs);
  if (workers <= 1) return;
  const auto start = [&] {
    PipelineOptions options{workers};
    options.dialect = request.dialect;
    parallel_.reset(new Parallel{{request.back_track, options}});
  };
  if (threads.around_start)
    threads.around_start(start);
  else
    start();
}

Translation::~Translation() = default;

Outcome Translation::Run(GrammarInput& grammar, Sink& output,
                         std::ostream& report,
                         const std::function<void()>& output_done) {
  CarriedFaults faults;
  ByteSource& source = grammar.FromStart();
  const Outcome outcome = parallel_
                              ? parallel_->run.Run(source, output, faults)
                              : Translate(source, output, request_.back_track,
                                          faults, request_.dialect);
  HangSearch hangs;
  if (outcome.kind == Outcome::Kind::kDone) {
    if (output_done) output_done();
    hangs = SearchForHangs(grammar, request_.back_track);
  }
  WarnOfFaults(grammar, faults, std::move(hangs.found), report);
  NoteUnsearched(hangs, report);
  return outcome;
}

bool Translation::ReportFatalStop(GrammarInput& grammar, const Outcome& outcome,
                                  std::ostream& report) {
  if (outcome.kind != Outcome::Kind::kFatalStop) return false;
  report::PrintFatalStop(
      report, grammar.label(), outcome.fatal,
      LinesReadAgain(grammar, report::LinesOf(outcome.fatal)));
  return true;
}

RunTimeError RunTimeErrorOf(const Outcome& outcome, const std::string& label) {
  RunTimeError error = outcome.error;
  if (error.where.empty())
    error.where = "translating grammar file \"" + label + "\" at line " +
                  std::to_string(outcome.pos.line) + ", column " +
                  std::to_string(outcome.pos.column);
  return error;
}

TranslationResult TranslateText(const TranslateRequest& request,
                                GrammarInput& grammar, const Threads& threads,
                                std::ostream& report) {
  Translation translation(request, grammar, threads);
  StringSink output;
  const Outcome outcome = translation.Run(grammar, output, report);
  TranslationResult result{kExitSuccess, std::move(output.text)};
  // The output holds what was written before the failure, as a file would.
  if (outcome.kind == Outcome::Kind::kRunTimeError) {
    report << FormatRunTimeError(RunTimeErrorOf(outcome, grammar.label()));
    result.status = kExitRunTimeFailure;
    return result;
  }
  if (translation.ReportFatalStop(grammar, outcome, report))
    result.status = kExitFault;
  return result;
}

}  // namespace rdgen::modes
