// The modes of rdgen as library calls: each takes a request already parsed
// and the grammar (and sample) as an input in memory or in pieces, and
// gives back what the mode makes: the output written to a Sink, the report
// as the command line prints it, written to a stream the caller holds, and
// the facts a caller acts on as values. No mode opens a file, reads the
// command line or writes to a terminal; the command line (src/cli/), the
// language server (src/lsp/) and the page (src/web/) call these.
//
// Every call may throw RunTimeError (a failing read or write of the
// caller's source or sink) and std::bad_alloc; the caller reports them as
// FormatRunTimeError does (RunTimeFailureOf below, for a caller that is no
// command line).
#pragma once

#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "base/diagnostics.h"
#include "base/host_names.h"
#include "check/checks.h"
#include "modes/exit_code.h"
#include "modes/grammar_input.h"
#include "report/check_registry.h"
#include "report/report.h"
#include "search/search.h"
#include "walk/model.h"

namespace rdgen::modes {

// Runs `step`: what it fails with, a RunTimeError or running out of memory
// while `what` (a mode's name), comes back as the text the command line
// prints for it; empty when the step ran through.
template <typename Step>
std::string RunTimeFailureOf(const std::string& what, Step&& step) {
  try {
    step();
    return {};
  } catch (const RunTimeError& error) {
    return FormatRunTimeError(error);
  } catch (const std::bad_alloc&) {
    return FormatRunTimeError({kOutOfMemory, "out of memory", what});
  }
}

// The threads a mode may start, as the caller's process allows them.
struct Threads {
  // Threads of a run over the grammar in pieces (the translation's and the
  // model's); 1 runs it on the calling thread.
  int jobs = 1;
  // Threads for the work on one model in batches (checks, drawing).
  int batch = 1;
  // When given, asked for `batch` by a mode that builds its model itself,
  // once the model stands: what the process's limits leave room for then.
  std::function<int()> batch_once_built;
  // Runs `start`, which starts threads; a caller that handles signals on
  // one thread holds them back around it, so that the new threads inherit
  // them held. Empty: `start` runs as it is.
  std::function<void(const std::function<void()>& start)> around_start;
};

// A request the mode refuses before it runs, as a bad command line is:
// the message, without "rdgen: error: ".
struct Refusal {
  std::string message;
};

// --- the translation ------------------------------------------------------

struct TranslateRequest {
  bool back_track = false;
  host::Dialect dialect = host::Dialect::kFreeBasic;
};

// A translation whose threads are started before the caller opens its
// output, so that a run short of threads never touches the output.
class Translation {
 public:
  Translation(const TranslateRequest& request, const GrammarInput& grammar,
              const Threads& threads);
  ~Translation();
  Translation(const Translation&) = delete;
  Translation& operator=(const Translation&) = delete;

  // Translates `grammar` into `output`; the warnings of the faults the
  // output carries and of the hangs --check would find go to `report`.
  // `output_done` runs once the output is whole, before the search for
  // hangs: a caller frees the output's buffers there. The outcome's
  // run-time error (a failing read or write) is left to the caller, which
  // closes its output first: see RunTimeErrorOf.
  Outcome Run(GrammarInput& grammar, Sink& output, std::ostream& report,
              const std::function<void()>& output_done = {});
  // After Run: reports a fatal stop in the translation's form; true when
  // there was one.
  bool ReportFatalStop(GrammarInput& grammar, const Outcome& outcome,
                       std::ostream& report);

 private:
  struct Parallel;
  TranslateRequest request_;
  std::unique_ptr<Parallel> parallel_;
};

// The run-time error of a translation's outcome, with its place in the
// grammar when the error has none.
RunTimeError RunTimeErrorOf(const Outcome& outcome, const std::string& label);

// The translation into memory, with its report, as one call; on a run-time
// failure the output holds what was written before it, as a file would.
struct TranslationResult {
  ExitCode status = kExitSuccess;
  std::string output;  // the bytes of the output file
};
TranslationResult TranslateText(const TranslateRequest& request,
                                GrammarInput& grammar, const Threads& threads,
                                std::ostream& report);

// --- the model every other mode reads ---------------------------------------

// Where a fatal stop is reported: on the report stream in the compiler
// form, unless the mode's report goes elsewhere in another form (--check
// --format).
struct StopReport {
  std::ostream* out = nullptr;  // null: the report stream
  report::ReportFormat format = report::ReportFormat::kText;
};

// Builds the model of `grammar`, on threads where it is large enough. On a
// fatal stop or run-time error reports it to `report` and returns the exit
// code in `stopped`.
std::optional<Model> BuildModelOf(GrammarInput& grammar, bool back_track,
                                  const Threads& threads, std::ostream& report,
                                  ExitCode& stopped,
                                  const StopReport& stop_report = {});

// The refusal of a run whose entry rules (--start) name a rule that
// `model` lacks, if one does.
std::optional<Refusal> MissingStartRule(
    const Model& model, const std::vector<std::string>& start_rules);

// --- --check -----------------------------------------------------------------

struct CheckRequest {
  // The mode, the entry rules and the checks turned off (its `threads` are
  // the batch threads).
  check::CheckOptions options;
  report::ReportOptions report_options;  // -Werror, -Werror=NAME, -Wno-NAME
  std::size_t search_budget = search::kDefaultBudget;
  report::ReportFormat format = report::ReportFormat::kText;
  // The grammar as the user named it, in the command that replays a
  // finding of the search.
  std::string replay_label;
};

struct CheckResult {
  ExitCode status = kExitSuccess;
  std::optional<Refusal> refusal;  // a --start rule the grammar lacks
  // The grammar stopped (a fatal stop, a run-time failure) before its model
  // stood, and was reported so.
  bool stopped = false;
  report::ReportCounts counts;
};

// Checks the grammar, with the search for disagreements unless its budget
// or the disabled checks turn it off: the report goes to `out` in the
// request's format as the checks find it, a batch at a time; a fatal stop
// of the grammar goes there too, a run-time failure of the reading to
// `err`.
CheckResult Check(const CheckRequest& request, GrammarInput& grammar,
                  const Threads& threads, std::ostream& out, std::ostream& err);

// --- --declares
// ---------------------------------------------------------------

struct DeclaresRequest {
  bool back_track = false;
};
// Writes the declarations the host framework needs to `output`.
void WriteDeclarations(const Model& model, const DeclaresRequest& request,
                       Sink& output);

// --- --diagram
// ----------------------------------------------------------------

struct DiagramRequest {
  // The grammar's file name as the page's title shows it.
  std::string title;
  // The mode whose findings the page marks, as --check takes it: the
  // model must be built in it.
  bool back_track = false;
  std::vector<std::string> start_rules = {};  // empty: the first rule
  // The inputs the search runs (0: no search; empty: its default).
  std::optional<std::size_t> search_budget = {};
  // The grammar as the user named it, in the command that replays a
  // finding of the search (empty: the title).
  std::string replay_label = {};
};
// Writes the page of railroad diagrams of `model` to `page`, each rule's
// findings in the request's mode marked, the search's among them; the
// batches of rules are drawn on `threads.batch`.
// `grammar_label` and `page_name` name the two in the run-time error of a
// run out of memory.
void WriteDiagram(const Model& model, const DiagramRequest& request,
                  const Threads& threads, const std::string& grammar_label,
                  const std::string& page_name, Sink& page);

// --- --try
// --------------------------------------------------------------------

struct HostDefinition {
  std::string text;     // NAME=PATTERN
  bool never_terminal;  // from --token
};

struct TryRequest {
  bool back_track = false;
  std::string start;  // empty: the first rule
  bool tree = false;
  bool leaves = false;  // the tree with each word as a leaf
  bool one_word_per_line = false;
  std::ostream* trace = nullptr;  // every call and test, when given
  std::vector<HostDefinition> hosts;
  // The checks of the disagreements that make the exit status 1 and of
  // those not reported.
  std::set<report::CheckId> failing;
  std::set<report::CheckId> disabled;
  std::size_t grammar_limit = std::size_t{256} << 10;
  std::size_t grammar_steps = 16;
};

// The sample of a trial: its bytes (up to an end-of-file mark, as a host
// reads them) and its name in messages.
struct Sample {
  std::string_view bytes;
  std::string label;
};

struct TryResult {
  ExitCode status = kExitSuccess;
  std::optional<Refusal> refusal;  // the request refused; nothing ran
  // The run's answer: accepted, or not (rejected, stopped, failed).
  bool accepted = false;
  std::size_t words = 0;  // the words an accepted run consumed
  // The grammar's own answer, when it was worked out.
  std::optional<bool> derives;
  // Where the run and the grammar part, when they disagree.
  std::optional<SourcePos> decisive_step;
};

// The fault of a request that Try would refuse before reading anything: a
// host definition it cannot take.
std::optional<Refusal> HostsFault(const TryRequest& request);

// Runs the recogniser the translation emits on the sample: the verdict
// goes to `out` (with the tree), the errors, warnings and notes to
// `report`. The sample is asked for once the grammar has been read and the
// request found sound, so that a grammar that stops leaves it unread; its
// bytes must live until Try returns.
TryResult Try(const TryRequest& request, GrammarInput& grammar,
              const std::function<Sample()>& sample, const Threads& threads,
              std::ostream& out, std::ostream& report);

}  // namespace rdgen::modes
