#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "base/display_text.h"
#include "base/function_name.h"
#include "check/checks.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/files.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "language/recogniser.h"
#include "report/report.h"
#include "trial/reference.h"
#include "trial/runner.h"

namespace rdgen {
namespace {

const Mode& TryMode() { return FindMode("--try"); }

// The grammar's own answer is worked out for samples up to this size unless
// asked otherwise: what a user tries by hand.
constexpr std::size_t kGrammarLimit = std::size_t{256} << 10;

// The steps of the reference recogniser for each byte of the sample, a
// sample under kLeastCounted bytes counting as that many. An unambiguous
// grammar takes a number of steps in proportion to the sample (the
// statements of bench/try_bench.py about 6 a byte); an ambiguous one
// may take the cube of the number of words, which the limit cuts short
// at a cost in proportion to the sample.
constexpr std::size_t kGrammarSteps = 16;
constexpr std::size_t kLeastCounted = 4096;

std::size_t GrammarStepLimit(std::size_t per_byte, std::size_t bytes) {
  const std::size_t counted = std::max(bytes, kLeastCounted);
  const std::size_t most = static_cast<std::size_t>(-1);
  return per_byte > most / counted ? most : per_byte * counted;
}

// The checks whose findings --try reports: the disagreements of the run
// with the grammar.
constexpr check::CheckId kReportedChecks[] = {
    check::CheckId::kRecogniserAccepts, check::CheckId::kRecogniserRejects};

struct TryCommand {
  std::string grammar;
  std::string sample = std::string(kStandardStream);
  std::string start;
  bool back_track = false;
  bool one_word_per_line = false;
  bool trace = false;
  bool leaves = false;
  // The checks of the disagreements that make the exit status 1 (-Werror,
  // -Werror=NAME) and of those not reported (-Wno-NAME).
  std::set<check::CheckId> failing;
  std::set<check::CheckId> disabled;
  std::size_t grammar_limit = kGrammarLimit;
  std::size_t grammar_steps = kGrammarSteps;
  trial::TrialOptions options;
  struct HostDefinition {
    std::string text;
    bool never_terminal;  // from --token
  };
  std::vector<HostDefinition> host_definitions;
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
    if (OptionValue(arguments, i, "--start", "a value", command.start,
                    command.error))
      continue;
    if (OptionValue(arguments, i, "--host", "a value", host, command.error)) {
      command.host_definitions.push_back({host, false});
      continue;
    }
    if (OptionValue(arguments, i, "--token", "a value", host, command.error)) {
      command.host_definitions.push_back({host, true});
      continue;
    }
    std::string limit;
    if (OptionValue(arguments, i, "--grammar-limit", "a number of bytes", limit,
                    command.error)) {
      if (!ParseCount(limit, command.grammar_limit))
        command.error = "--grammar-limit " + limit + ": not a number of bytes";
      continue;
    }
    if (OptionValue(arguments, i, "--grammar-steps", "a number of steps", limit,
                    command.error)) {
      if (!ParseCount(limit, command.grammar_steps))
        command.error = "--grammar-steps " + limit + ": not a number of steps";
      continue;
    }
    if (UpperCase(word) == "/BACKTRACK") {
      command.back_track = true;
    } else if (word == "--tree" || word == "--tree=words") {
      command.options.tree = true;
      command.leaves = word == "--tree=words";
    } else if (word == "--trace") {
      command.trace = true;
    } else if (word == "--words") {
      command.one_word_per_line = true;
    } else if (word == "-Werror") {
      command.failing.insert(std::begin(kReportedChecks),
                             std::end(kReportedChecks));
    } else if (word.starts_with("-Werror=")) {
      if (const auto id = ReportedCheck(word.substr(8), command.error))
        command.failing.insert(*id);
    } else if (word.starts_with("-Wno-")) {
      if (const auto id = ReportedCheck(word.substr(5), command.error))
        command.disabled.insert(*id);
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

std::string ChainText(const Model& model, const std::vector<int>& chain) {
  std::string text = "in " + Shown(model.functions[chain[0]].name()) + "%";
  for (std::size_t i = 1; i < chain.size(); ++i)
    text += (i == 1 ? ", called from " : " <- ") +
            Shown(model.functions[chain[i]].name()) + "%";
  return text;
}

std::map<int64_t, std::string> SampleLines(std::string_view sample,
                                           int64_t line) {
  StringSource source(sample);
  return report::ReadLines(source, {line});
}

void ReportRejection(const Console& console, const GrammarText& grammar,
                     const std::string& label, const trial::WordScanner& words,
                     const Model& model, const trial::TrialResult& result) {
  const trial::Word& word = result.furthest_word;
  const SourcePos pos = words.PosOf(word.begin);
  std::string got = "the end of the input";
  if (!word.AtEnd())
    got = std::string(1, '"').append(trial::ShownWord(words.Text(word))) + '"';
  report::PrintDiagnostic(
      console.err, label, pos, "error",
      trial::ExpectedText(result.expected) + " but got " + got,
      SampleLines(words.Sample(), pos.line));
  if (!result.chain.empty())
    report::PrintDiagnostic(console.err, grammar.label, result.test_pos, "note",
                            ChainText(model, result.chain),
                            grammar.Lines({result.test_pos.line}));
}

struct GrammarAnswer {
  const language::Grammar& grammar;
  const language::Recogniser& recogniser;
  const trial::ReferenceInput& input;
  const language::Answer& answer;
};

std::string_view AnswerText(bool accepted) {
  return accepted ? "accepts" : "rejects";
}

// Whether the run in the other mode answers otherwise on this sample.
std::string OtherModeNote(const Model& model, const trial::WordScanner& words,
                          const trial::Hosts& hosts,
                          trial::TrialOptions options, bool derives) {
  options.back_track = !options.back_track;
  options.tree = false;
  options.trace = nullptr;
  options.observer = nullptr;
  const auto other = trial::RunTrial(model, words, hosts, options);
  const std::string mode =
      options.back_track ? "with /BackTrack" : "without /BackTrack";
  if (other.kind != trial::TrialResult::Kind::kAccepted &&
      other.kind != trial::TrialResult::Kind::kRejected)
    return mode + " the run stops before it answers";
  const bool accepted = other.kind == trial::TrialResult::Kind::kAccepted;
  return mode + " the recogniser " + std::string(AnswerText(accepted)) +
         " the sample" +
         (accepted == derives ? ", as the grammar does"
                              : " too: /BackTrack does not change the answer");
}

// A disagreement between the run and the grammar: a warning at the place
// in the sample, the run's decisive step as a note at its place in the
// grammar, and what the other mode answers.
void ReportDisagreement(const Console& console, const GrammarText& grammar,
                        const std::string& label, const Model& model,
                        const trial::WordScanner& words,
                        const trial::Hosts& hosts,
                        const trial::TrialOptions& options,
                        const trial::TrialResult& result,
                        const GrammarAnswer& g) {
  const bool accepted = result.kind == trial::TrialResult::Kind::kAccepted;
  const check::CheckInfo& check =
      check::Info(accepted ? check::CheckId::kRecogniserAccepts
                           : check::CheckId::kRecogniserRejects);
  trial::RunLog log(model.functions.size());
  trial::TrialOptions logged = options;
  logged.tree = false;
  logged.trace = nullptr;
  logged.observer = &log;
  trial::RunTrial(model, words, hosts, logged);
  std::optional<trial::DecisiveStep> step;
  std::string message;
  SourcePos pos;
  if (accepted) {
    pos = g.input.PosOf(g.answer.stop);
    message =
        "the recogniser accepts the sample, but the grammar does not "
        "derive it: " +
        trial::StopText(g.grammar, g.answer, g.input);
    step = trial::AcceptingStep(model, log, g.input, g.answer.stop);
  } else {
    pos = words.PosOf(result.furthest_word.begin);
    message = "the recogniser rejects the sample, but the grammar derives it";
    step = trial::RejectingStep(model, g.grammar, g.recogniser, log, g.input,
                                options.back_track);
  }
  message += " [-W" + std::string(check.name) + "]";
  report::PrintDiagnostic(console.err, label, pos, "warning", message,
                          SampleLines(words.Sample(), pos.line));
  if (step)
    report::PrintDiagnostic(console.err, grammar.label, step->pos, "note",
                            step->message, grammar.Lines({step->pos.line}));
  report::PrintDiagnostic(
      console.err, label, SourcePos{0, 0}, "note",
      OtherModeNote(model, words, hosts, options, g.answer.derives), {});
}

// Why the grammar's answer is missing.
std::string GaveUpText(std::size_t per_byte, std::size_t limit) {
  return "the grammar's answer was not worked out: the reference recogniser "
         "stopped after " +
         std::to_string(limit) + " steps (" + std::to_string(per_byte) +
         " for each byte of the sample), where the grammar is ambiguous or "
         "needs unbounded look-ahead (--grammar-steps sets the steps per "
         "byte)";
}

// The sample as a host reads it: up to an end-of-file mark.
std::string_view SampleBytes(const WholeFile& file) {
  const std::string_view bytes = file.bytes();
  return bytes.substr(
      0, bytes.find(static_cast<char>(ByteSource::kEndOfFileMark)));
}

}  // namespace

ExitCode RunTry(std::vector<std::string>& arguments, const Console& console) {
  TryCommand command = ParseTryCommand(arguments);
  if (!command.error.empty())
    return ReportBadCommand(console, TryMode(), command.error);
  trial::Hosts hosts;
  for (const auto& definition : command.host_definitions)
    if (std::string error;
        !hosts.Define(definition.text, definition.never_terminal, error))
      return ReportBadCommand(console, TryMode(), error);

  const GrammarText grammar = ReadGrammar(command.grammar);
  ModelOutcome built;
  ExitCode exit_code = kExitSuccess;
  if (!BuildModelOf(grammar, command.back_track, built, console.err, exit_code))
    return exit_code;
  const Model& model = built.model;
  if (model.functions.empty())
    return ReportBadCommand(console, TryMode(), "the grammar holds no rule");
  command.options.back_track = command.back_track;
  if (command.trace) command.options.trace = &console.out;
  if (!command.start.empty()) {
    command.options.start = model.FindRule(command.start);
    if (command.options.start == kHost)
      return ReportBadCommand(
          console, TryMode(),
          "--start " + command.start + ": no rule of that name");
  }
  for (const std::string& warning : hosts.Warnings(model))
    console.err << "rdgen: warning: " << warning << '\n';

  // A sample typed at the terminal ends only when the user ends it, which
  // a silent wait does not tell.
  if (command.sample == kStandardStream && StandardInputIsTerminal())
    console.err << "rdgen: reading the sample from standard input until end "
                   "of file (Ctrl-D)"
                << std::endl;
  const std::string label = GrammarLabel(command.sample);
  const WholeFile sample(command.sample, "sample file", label);
  const trial::WordScanner words(
      SampleBytes(sample), trial::Terminals(model),
      command.one_word_per_line ? trial::Cut::kLines : trial::Cut::kWords);
  if (std::string error; !hosts.Prepare(words.IsUtf8(), error))
    return ReportBadCommand(console, TryMode(), error);
  const trial::TrialResult result =
      ReportingOutOfMemory("trying sample \"" + label + "\"", [&] {
        try {
          return trial::RunTrial(model, words, hosts, command.options);
        } catch (const std::system_error& error) {
          throw RunTimeError{ErrorNumberForTransfer(error.code().value()),
                             std::strerror(error.code().value()),
                             "trying sample \"" + label + "\""};
        }
      });
  const std::string start =
      Shown(model.functions[command.options.start].name()) + "%";
  const bool answered = result.kind == trial::TrialResult::Kind::kAccepted ||
                        result.kind == trial::TrialResult::Kind::kRejected;
  bool fails = false;  // a disagreement that -Werror makes a failure
  std::string grammar_line;
  if (answered && words.Sample().size() <= command.grammar_limit)
    fails = ReportingOutOfMemory("deriving sample \"" + label + "\"", [&] {
      const language::Grammar language(model, {command.options.start});
      language::Recogniser reference(language);
      const trial::ReferenceInput input(language, words, hosts);
      const std::size_t step_limit =
          GrammarStepLimit(command.grammar_steps, words.Sample().size());
      const language::Answer answer =
          reference.Recognise(input.Input(), step_limit);
      if (answer.gave_up) {
        report::PrintDiagnostic(console.err, label, SourcePos{0, 0}, "note",
                                GaveUpText(command.grammar_steps, step_limit),
                                {});
        return false;
      }
      grammar_line = label + ": the grammar " +
                     (answer.derives ? "derives" : "does not derive") +
                     " the sample\n";
      const bool accepted = result.kind == trial::TrialResult::Kind::kAccepted;
      const check::CheckId check = accepted
                                       ? check::CheckId::kRecogniserAccepts
                                       : check::CheckId::kRecogniserRejects;
      if (accepted == answer.derives || command.disabled.count(check))
        return false;
      ReportDisagreement(console, grammar, label, model, words, hosts,
                         command.options, result,
                         {language, reference, input, answer});
      return command.failing.count(check) > 0;
    });
  const ExitCode agreed = fails ? kExitFault : kExitSuccess;
  switch (result.kind) {
    case trial::TrialResult::Kind::kAccepted: {
      const std::size_t count = result.consumed;
      console.out << label << ": accepted " << count
                  << (count == 1 ? " word as " : " words as ") << start << '\n'
                  << grammar_line;
      if (result.tree)
        trial::PrintTree(*result.tree, model, words, command.leaves,
                         console.out);
      return agreed;
    }
    case trial::TrialResult::Kind::kOutputFailed:
      return kExitSuccess;
    case trial::TrialResult::Kind::kMissingHost:
      report::PrintDiagnostic(console.err, grammar.label, result.stop_pos,
                              "error", result.stop_message,
                              grammar.Lines({result.stop_pos.line}));
      return kExitRunTimeFailure;
    case trial::TrialResult::Kind::kStopped:
      report::PrintDiagnostic(console.err, grammar.label, result.stop_pos,
                              "error", result.stop_message,
                              grammar.Lines({result.stop_pos.line}));
      return kExitFault;
    case trial::TrialResult::Kind::kRejected:
      console.out << grammar_line;
      ReportRejection(console, grammar, label, words, model, result);
      return kExitFault;
  }
  return kExitFault;
}

}  // namespace rdgen
