/*
 * Builds the grammar's model, refuses a start rule the model lacks, then prints the checks' report
 * in batches. When the search is to run, it finishes before the first check, and its findings join
 * the same report through a merge object. The grammar is read from its first byte again at each
 * stage that needs its text: for the model, for the search's copy and for the printer.
 */
#include <new>

#include "check/checks.h"
#include "modes/modes.h"
#include "report/report.h"
#include "search/findings_merge.h"
#include "search/search.h"
#include "walk/model.h"

namespace rdgen::modes {
namespace {

// The grammar's bytes, or nothing when it is longer than `limit`.
std::string TextUpTo(GrammarInput& grammar, std::size_t limit) {
  ByteSource& source = grammar.FromStart();
  std::string text;
  for (std::string_view window = source.Window(); !window.empty();
       window = source.Window()) {
    // Tested before the append, so the text never grows past the limit: with a limit of 10 and 8
    // bytes held, a window of 2 still fits and one of 3 gives up. An empty grammar gives the same
    // result as one too long.
    if (text.size() + window.size() > limit) return std::string();
    text.append(window);
    source.Skip(window.size());
  }
  return text;
}

search::SearchOptions SearchOptionsOf(const CheckRequest& request) {
  search::SearchOptions options;
  options.back_track = request.options.back_track;
  options.start_rules = request.options.start_rules;
  options.budget = request.search_budget;
  options.grammar_label = request.replay_label;
  return options;
}

// The checks' report, printed as the checks find it, a batch at a time,
// with the search's findings and notes merged in when `merge` is given.
report::ReportCounts PrintChecks(const Model& model,
                                 const CheckRequest& request,
                                 const check::CheckOptions& options,
                                 std::string_view label, ByteSource& grammar,
                                 search::FindingsMerge* merge,
                                 std::ostream& out) {
  constexpr std::size_t kBatch = 4096;
  report::BatchPrinter printer(out, label, grammar, request.report_options,
                               request.format);
  check::RunChecks(
      model, options, merge,
      [&](std::vector<report::Diagnostic>& batch) { printer.Print(batch); },
      kBatch);
  // The counts are taken only after the printer has been ended.
  printer.End();
  return printer.Counts();
}

}  // namespace

CheckResult Check(const CheckRequest& request, GrammarInput& grammar,
                  const Threads& threads, std::ostream& out,
                  std::ostream& err) {
  CheckResult result;
  const std::optional<Model> model =
      BuildModelOf(grammar, request.options.back_track, threads, err,
                   result.status, {&out, request.format});
  if (!model) {
    result.stopped = true;
    // Only a fatal stop carries this status here; a run-time error has gone to `err` with the
    // other one, and no count line follows it.
    if (result.status == kExitFault &&
        request.format == report::ReportFormat::kText)
      report::PrintCountLine(out, {1, 0});
    return result;
  }
  result.refusal = MissingStartRule(*model, request.options.start_rules);
  if (result.refusal) {
    result.status = kExitRunTimeFailure;
    return result;
  }
  check::CheckOptions options = request.options;
  options.threads =
      threads.batch_once_built ? threads.batch_once_built() : threads.batch;
  // Declared outside the try block because the handler names the grammar too.
  const std::string label = grammar.label();
  try {
    if (!check::SearchRuns(options.disabled, request.search_budget)) {
      result.counts = PrintChecks(*model, request, options, label,
                                  grammar.FromStart(), nullptr, out);
    } else {
      const search::SearchOptions search_options = SearchOptionsOf(request);
      // Filled by the search, so it must run before the merge is built.
      search::SearchCounts undecided;
      const std::vector<search::Finding> findings =
          search::Search(*model, search_options, &undecided);
      const std::string text = TextUpTo(grammar, search::kLongestRewritten);
      search::FindingsMerge merge(*model, text, search_options, findings,
                                  undecided);
      result.counts = PrintChecks(*model, request, options, label,
                                  grammar.FromStart(), &merge, out);
    }
  } catch (const std::bad_alloc&) {
    throw RunTimeError{kOutOfMemory, "out of memory",
                       "checking grammar file \"" + label + "\""};
  }
  // Warnings alone leave the run a success: 0 errors and 3 warnings exit with 0.
  result.status = result.counts.errors > 0 ? kExitFault : kExitSuccess;
  return result;
}

}  // namespace rdgen::modes
