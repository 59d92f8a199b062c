#include <algorithm>
#include <cstring>
#include <sstream>
#include <system_error>

#include "base/display_text.h"
#include "base/function_name.h"
#include "cli/command_line.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/platform.h"
#include "report/report.h"
#include "trial/runner.h"

namespace rdgen {
namespace {

const Mode& TryMode() { return FindMode("--try"); }

struct TryCommand {
  std::string grammar;
  std::string sample = std::string(kStandardStream);
  std::string start;
  bool back_track = false;
  bool one_word_per_line = false;
  bool trace = false;
  bool leaves = false;
  trial::TrialOptions options;
  struct HostDefinition {
    std::string text;
    bool never_terminal;  // from --token
  };
  std::vector<HostDefinition> host_definitions;
  std::string error;
};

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
    if (UpperCase(word) == "/BACKTRACK") {
      command.back_track = true;
    } else if (word == "--tree" || word == "--tree=words") {
      command.options.tree = true;
      command.leaves = word == "--tree=words";
    } else if (word == "--trace") {
      command.trace = true;
    } else if (word == "--words") {
      command.one_word_per_line = true;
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

// Past this many, "expected one of" says how many more there are.
constexpr std::size_t kExpectedShown = 24;

std::string ExpectedText(const std::vector<std::string>& expected) {
  if (expected.size() == 1) return "expected " + expected[0];
  std::string text = "expected one of ";
  const std::size_t shown = std::min(expected.size(), kExpectedShown);
  for (std::size_t i = 0; i < shown; ++i) text += (i ? ", " : "") + expected[i];
  if (shown < expected.size())
    text += " and " + std::to_string(expected.size() - shown) + " more";
  return text;
}

std::string ChainText(const Model& model, const std::vector<int>& chain) {
  std::string text = "in " + Shown(model.functions[chain[0]].name) + "%";
  for (std::size_t i = 1; i < chain.size(); ++i)
    text += (i == 1 ? ", called from " : " <- ") +
            Shown(model.functions[chain[i]].name) + "%";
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
  report::PrintDiagnostic(console.err, label, pos, "error",
                          ExpectedText(result.expected) + " but got " + got,
                          SampleLines(words.Sample(), pos.line));
  if (!result.chain.empty())
    report::PrintDiagnostic(console.err, grammar.label, result.test_pos, "note",
                            ChainText(model, result.chain),
                            grammar.Lines({result.test_pos.line}));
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

  const std::string label = GrammarLabel(command.sample);
  const WholeFile sample(command.sample, "sample file", label);
  const trial::WordScanner words(
      SampleBytes(sample), trial::Terminals(model),
      command.one_word_per_line ? trial::Cut::kLines : trial::Cut::kWords);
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
      Shown(model.functions[command.options.start].name) + "%";
  switch (result.kind) {
    case trial::TrialResult::Kind::kAccepted: {
      const std::size_t count = result.consumed;
      console.out << label << ": accepted " << count
                  << (count == 1 ? " word as " : " words as ") << start << '\n';
      if (result.tree)
        trial::PrintTree(*result.tree, model, words, command.leaves,
                         console.out);
      return kExitSuccess;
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
      ReportRejection(console, grammar, label, words, model, result);
      return kExitFault;
  }
  return kExitFault;
}

}  // namespace rdgen
