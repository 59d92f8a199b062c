/*
 * Runs one sample through the recogniser built from a grammar, asks a reference recogniser whether
 * the grammar derives that sample, and reports where the two disagree. Try checks its request in
 * stages: host definitions, model, start rule, then the sample, so an early refusal leaves the
 * sample unread. The trial's result then feeds the comparison, which may run the sample again in
 * the other mode or with its calls logged. Those further runs work on copies of the trial options.
 * Verdicts go to `out`, diagnostics to `err`, and the status to the returned TryResult.
 */
#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>

#include "base/display_text.h"
#include "check/checks.h"
#include "language/recogniser.h"
#include "modes/modes.h"
#include "report/report.h"
#include "trial/compare.h"
#include "trial/hosts.h"
#include "trial/reference.h"
#include "trial/runner.h"
#include "trial/words.h"

namespace rdgen::modes {
namespace {

// The steps of the reference recogniser for each byte of the sample count
// a sample under kLeastCounted bytes as that many. An unambiguous grammar
// takes a number of steps in proportion to the sample (the statements of
// bench/try_bench.py about 6 a byte); an ambiguous one may take the cube
// of the number of words, which the limit cuts short at a cost in
// proportion to the sample.
constexpr std::size_t kLeastCounted = 4096;

// A sample of 10 bytes at 100 steps a byte counts as 4096 bytes and gets 409600 steps. The floor
// also keeps the divisor below from being zero.
std::size_t GrammarStepLimit(std::size_t per_byte, std::size_t bytes) {
  const std::size_t counted = std::max(bytes, kLeastCounted);
  const std::size_t most = static_cast<std::size_t>(-1);
  // The division tests for overflow before the product is formed: an unsigned product would wrap
  // round to a small limit, so the limit stays at the largest size_t instead.
  return per_byte > most / counted ? most : per_byte * counted;
}

// The chain runs from the innermost function outwards: A, B, C reads "in A%, called from B% <-
// C%". It must not be empty, as its first element is read unconditionally; ReportRejection tests
// that before it calls.
std::string ChainText(const Model& model, const std::vector<int>& chain) {
  std::string text = "in " + Shown(model.functions[chain[0]].name()) + "%";
  for (std::size_t i = 1; i < chain.size(); ++i)
    text += (i == 1 ? ", called from " : " <- ") +
            Shown(model.functions[chain[i]].name()) + "%";
  return text;
}

// The sample is already in memory, so it is wrapped as a source for the line reader that the
// reports use. The map is keyed by line number, as PrintDiagnostic takes it.
std::map<int64_t, std::string> SampleLines(std::string_view sample,
                                           int64_t line) {
  StringSource source(sample);
  return report::ReadLines(source, {line});
}

// The error stands at the furthest word of the run, with what was expected there, and shows that
// line of the sample. The note stands in the grammar, at the test that failed, and is left out
// when the run gives no call chain.
void ReportRejection(std::ostream& err, GrammarInput& grammar,
                     const std::string& label, const trial::WordScanner& words,
                     const Model& model, const trial::TrialResult& result) {
  const trial::Word& word = result.furthest_word;
  const SourcePos pos = words.PosOf(word.begin);
  std::string got = "the end of the input";
  // Only a real word is put in quotes, so the phrase for the end of the input can't be taken for a
  // word of the sample.
  if (!word.AtEnd())
    got = std::string(1, '"').append(trial::ShownWord(words.Text(word))) + '"';
  report::PrintDiagnostic(
      err, label, pos, "error",
      trial::ExpectedText(result.expected) + " but got " + got,
      SampleLines(words.Sample(), pos.line));
  if (!result.chain.empty())
    report::PrintDiagnostic(err, grammar.label(), result.test_pos, "note",
                            ChainText(model, result.chain),
                            grammar.Lines({result.test_pos.line}));
}

// Bundles what the reference side worked out, to keep ReportDisagreement's parameters few. It owns
// nothing: the members refer to locals of the lambda in Try, so a GrammarAnswer must not be kept
// beyond that call.
struct GrammarAnswer {
  const language::Grammar& grammar;
  const language::Recogniser& recogniser;
  const trial::ReferenceInput& input;
  const language::Answer& answer;
};

// Whether the run in the other mode answers otherwise on this sample.
std::string OtherModeNote(const Model& model, const trial::WordScanner& words,
                          const trial::Hosts& hosts,
                          trial::TrialOptions options, bool derives) {
  // `options` is a copy, so the flip does not reach the caller. The lines below drop the tree, the
  // trace, the observer and the losses, since only the kind of the result is used here.
  options.back_track = !options.back_track;
  options.tree = false;
  options.trace = nullptr;
  options.observer = nullptr;
  options.keep_losses = false;
  const auto other = trial::RunTrial(model, words, hosts, options);
  // A run that ends in another way, say for a missing host, has neither accepted nor rejected, and
  // is passed on as unanswered rather than as a rejection.
  const bool answered = other.kind == trial::TrialResult::Kind::kAccepted ||
                        other.kind == trial::TrialResult::Kind::kRejected;
  return trial::OtherModeText(options.back_track, answered,
                              other.kind == trial::TrialResult::Kind::kAccepted,
                              derives);
}

// The run again, its calls logged for the decisive step.
trial::RunLog LoggedRun(const Model& model, const trial::WordScanner& words,
                        const trial::Hosts& hosts,
                        trial::TrialOptions options) {
  // The log is made for the number of functions in the model, so it must come from the same model
  // that the run uses.
  trial::RunLog log(model.functions.size());
  options.tree = false;
  options.trace = nullptr;
  options.observer = &log;
  options.keep_losses = false;
  // The result is dropped: the run is made for what the observer records in `log`.
  trial::RunTrial(model, words, hosts, options);
  return log;
}

// A disagreement between the run and the grammar: a warning at the place
// in the sample, the run's decisive step as a note at its place in the
// grammar, and what the other mode answers.
void ReportDisagreement(std::ostream& err, GrammarInput& grammar,
                        const std::string& label, const Model& model,
                        const trial::WordScanner& words,
                        const trial::Hosts& hosts,
                        const trial::TrialOptions& options,
                        const trial::TrialResult& result,
                        const GrammarAnswer& g,
                        const trial::Comparison& compared) {
  // The direction of the disagreement picks the check, and with it the name that -W options use
  // for it.
  const check::CheckInfo& check =
      check::Info(compared.accepted ? check::CheckId::kRecogniserAccepts
                                    : check::CheckId::kRecogniserRejects);
  std::string message =
      trial::DisagreementText(compared.accepted, trial::Subject::kTheSample);
  // A wrongly accepted sample is marked where the grammar's own reading stopped, since the run has
  // no failure to point at; a wrongly rejected one is marked at the furthest word the run reached.
  const SourcePos pos = compared.accepted
                            ? g.input.PosOf(g.answer.stop)
                            : words.PosOf(result.furthest_word.begin);
  if (compared.accepted)
    message += ": " + trial::StopText(g.grammar, g.answer, g.input);
  message += " [-W" + std::string(check.name) + "]";
  report::PrintDiagnostic(err, label, pos, "warning", message,
                          SampleLines(words.Sample(), pos.line));
  // The comparison may find no decisive step; the warning then goes out without this note.
  if (compared.step)
    report::PrintDiagnostic(err, grammar.label(), compared.step->pos, "note",
                            compared.step->message,
                            grammar.Lines({compared.step->pos.line}));
  report::PrintDiagnostic(
      err, label, SourcePos{0, 0}, "note",
      OtherModeNote(model, words, hosts, options, g.answer.derives), {});
}

// Why the grammar's answer is missing.
std::string GaveUpText(std::size_t per_byte, std::size_t limit) {
  // The limit shown can exceed the steps per byte times the sample's size, because
  // GrammarStepLimit counts a short sample as kLeastCounted bytes.
  return "the grammar's answer was not worked out: the reference recogniser "
         "stopped after " +
         std::to_string(limit) + " steps (" + std::to_string(per_byte) +
         " for each byte of the sample), where the grammar is ambiguous or "
         "needs unbounded look-ahead (--grammar-steps sets the steps per "
         "byte)";
}

// The sample as a host reads it: up to an end-of-file mark.
std::string_view UpToEndOfFileMark(std::string_view bytes) {
  // Without a mark, find gives npos and substr keeps the whole text. The result is a view into
  // `bytes`, so the bytes must outlive it.
  return bytes.substr(
      0, bytes.find(static_cast<char>(ByteSource::kEndOfFileMark)));
}

TryResult Refused(std::string message) {
  TryResult result;
  result.status = kExitRunTimeFailure;
  result.refusal = Refusal{std::move(message)};
  return result;
}

// Stops at the first definition that fails, with `error` set by Define. The definitions before it
// stay in `hosts`, so a caller that gets false should give up that object, as both callers here
// do.
bool DefineHosts(const TryRequest& request, trial::Hosts& hosts,
                 std::string& error) {
  for (const HostDefinition& definition : request.hosts)
    if (!hosts.Define(definition.text, definition.never_terminal, error))
      return false;
  return true;
}

}  // namespace

// Tries the definitions on a Hosts of its own and throws it away, so a fault in them can be found
// before there is a grammar or a sample.
std::optional<Refusal> HostsFault(const TryRequest& request) {
  trial::Hosts hosts;
  if (std::string error; !DefineHosts(request, hosts, error))
    return Refusal{error};
  return std::nullopt;
}

TryResult Try(const TryRequest& request, GrammarInput& grammar,
              const std::function<Sample()>& read_sample,
              const Threads& threads, std::ostream& out, std::ostream& err) {
  trial::Hosts hosts;
  if (std::string error; !DefineHosts(request, hosts, error))
    return Refused(error);
  TryResult verdict;
  ExitCode stopped = kExitSuccess;
  // Without a model, `stopped` holds the status to return.
  const std::optional<Model> built =
      BuildModelOf(grammar, request.back_track, threads, err, stopped);
  if (!built) {
    verdict.status = stopped;
    return verdict;
  }
  const Model& model = *built;
  // The start function is looked up by index further down, which needs at least one function.
  if (model.functions.empty()) return Refused("the grammar holds no rule");
  trial::TrialOptions options;
  options.tree = request.tree;
  options.back_track = request.back_track;
  options.trace = request.trace;
  // With no --start, the default start of TrialOptions stands. FindRule answers kHost for a name
  // that has no rule.
  if (!request.start.empty()) {
    options.start = model.FindRule(request.start);
    if (options.start == kHost)
      return Refused("--start " + request.start + ": no rule of that name");
  }
  for (const std::string& warning : hosts.Warnings(model))
    err << "rdgen: warning: " << warning << '\n';

  const Sample sample = read_sample();
  const std::string& label = sample.label;
  const trial::WordScanner words(
      UpToEndOfFileMark(sample.bytes), trial::Terminals(model),
      request.one_word_per_line ? trial::Cut::kLines : trial::Cut::kWords);
  // The hosts are prepared only now because they need to know whether the sample is UTF-8, and
  // they must be ready before the first run.
  if (std::string error; !hosts.Prepare(words.IsUtf8(), error))
    return Refused(error);
  // The limit is inclusive and applies to the text before the end-of-file mark. A longer sample is
  // still run, but not compared with the grammar.
  const bool derived = words.Sample().size() <= request.grammar_limit;
  options.keep_losses = derived;
  const trial::TrialResult result = ReportingOutOfMemory(
      "trying sample \"" + label + "\"",
      [&] { return trial::RunTrial(model, words, hosts, options); });
  const std::string start = Shown(model.functions[options.start].name()) + "%";
  const bool answered = result.kind == trial::TrialResult::Kind::kAccepted ||
                        result.kind == trial::TrialResult::Kind::kRejected;
  verdict.accepted = result.kind == trial::TrialResult::Kind::kAccepted;
  bool fails = false;  // a disagreement that -Werror makes a failure
  // Filled in while deriving but printed later, so that it follows the line that says the sample
  // was accepted.
  std::string grammar_line;
  if (answered && derived)
    fails = ReportingOutOfMemory("deriving sample \"" + label + "\"", [&] {
      // The reference starts from the same rule as the run; otherwise the two answers would be
      // about different languages.
      const language::Grammar language(model, {options.start});
      language::Recogniser reference(language);
      const trial::ReferenceInput input(language, words, hosts);
      const std::size_t step_limit =
          GrammarStepLimit(request.grammar_steps, words.Sample().size());
      const language::Answer answer =
          reference.Recognise(input.Input(), step_limit);
      // Giving up is no answer: verdict.derives stays unset, no grammar line is printed and the
      // trial does not fail for it.
      if (answer.gave_up) {
        report::PrintDiagnostic(err, label, SourcePos{0, 0}, "note",
                                GaveUpText(request.grammar_steps, step_limit),
                                {});
        return false;
      }
      verdict.derives = answer.derives;
      grammar_line = label + ": the grammar " +
                     std::string(trial::GrammarVerb(answer.derives)) +
                     " the sample\n";
      const check::CheckId check = verdict.accepted
                                       ? check::CheckId::kRecogniserAccepts
                                       : check::CheckId::kRecogniserRejects;
      // By now the grammar's answer is recorded, so turning off the check silences the warning but
      // not the line about what the grammar does.
      if (verdict.accepted == answer.derives || request.disabled.count(check))
        return false;
      // A log of the calls costs a run several times its time: it is made
      // only for the rare sample the run rejects although the grammar
      // derives it. The losses a run that accepts too much needs, the run
      // kept itself.
      const trial::Comparison comparison = trial::Compare(
          model, language, reference, input, answer, result,
          [&] { return LoggedRun(model, words, hosts, options); },
          options.back_track);
      if (comparison.step) verdict.decisive_step = comparison.step->pos;
      ReportDisagreement(err, grammar, label, model, words, hosts, options,
                         result, {language, reference, input, answer},
                         comparison);
      return request.failing.count(check) > 0;
    });
  // Matters for an accepted sample only: a rejected one ends with kExitFault whether or not the
  // grammar agrees.
  const ExitCode agreed = fails ? kExitFault : kExitSuccess;
  switch (result.kind) {
    case trial::TrialResult::Kind::kAccepted: {
      const std::size_t count = result.consumed;
      verdict.words = count;
      out << label << ": accepted " << count
          << (count == 1 ? " word as " : " words as ") << start << '\n'
          << grammar_line;
      if (result.tree)
        trial::PrintTree(*result.tree, model, words, request.leaves, out);
      verdict.status = agreed;
      return verdict;
    }
    case trial::TrialResult::Kind::kOutputFailed:
      verdict.status = kExitSuccess;
      return verdict;
    // Both kinds report the place in the grammar where the run stopped, but a missing host counts
    // as a run-time failure and a stop as a fault.
    case trial::TrialResult::Kind::kMissingHost:
    case trial::TrialResult::Kind::kStopped:
      report::PrintDiagnostic(err, grammar.label(), result.stop_pos, "error",
                              result.stop_message,
                              grammar.Lines({result.stop_pos.line}));
      verdict.status = result.kind == trial::TrialResult::Kind::kMissingHost
                           ? kExitRunTimeFailure
                           : kExitFault;
      return verdict;
    case trial::TrialResult::Kind::kRejected:
      out << grammar_line;
      ReportRejection(err, grammar, label, words, model, result);
      verdict.status = kExitFault;
      return verdict;
  }
  // Reached only by a kind that no case names; it ends as a fault rather than with a status left
  // unset.
  verdict.status = kExitFault;
  return verdict;
}

}  // namespace rdgen::modes
