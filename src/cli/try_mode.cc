#include <sstream>

#include "base/display_text.h"
#include "base/function_name.h"
#include "cli/command_line.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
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
  trial::TrialOptions options;
  std::vector<std::string> host_definitions;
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
      command.host_definitions.push_back(host);
      continue;
    }
    if (UpperCase(word) == "/BACKTRACK") {
      command.back_track = true;
    } else if (word == "--tree") {
      command.options.tree = true;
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

std::string Quoted(const trial::Word* word) {
  if (!word) return "the end of the input";
  std::string quoted(1, '"');
  quoted.append(Shown(word->text, 40)).push_back('"');
  return quoted;
}

std::string ExpectedText(const std::vector<std::string>& expected) {
  if (expected.size() == 1) return "expected " + expected[0];
  std::string text = "expected one of ";
  for (std::size_t i = 0; i < expected.size(); ++i)
    text += (i ? ", " : "") + expected[i];
  return text;
}

std::string ChainText(const Model& model, const std::vector<int>& chain) {
  std::string text = "in " + Shown(model.functions[chain[0]].name) + "%";
  for (std::size_t i = 1; i < chain.size(); ++i)
    text += (i == 1 ? ", called from " : " <- ") +
            Shown(model.functions[chain[i]].name) + "%";
  return text;
}

void ReportRejection(const Console& console, const GrammarText& grammar,
                     const GrammarText& sample, const Model& model,
                     const std::vector<trial::Word>& words,
                     trial::TrialResult result) {
  const std::size_t at = result.furthest;
  const std::vector<std::string>& expected = result.expected;
  const trial::Word* word = at < words.size() ? &words[at] : nullptr;
  SourcePos pos = word ? word->pos : SourcePos{};
  if (!word && !words.empty()) {
    pos = words.back().pos;
    pos.column += static_cast<int64_t>(words.back().text.size());
  }
  const std::string message =
      ExpectedText(expected) + " but got " + Quoted(word);
  report::PrintDiagnostic(console.err, sample.label, pos, "error", message,
                          sample.Lines({pos.line}));
  if (!result.chain.empty())
    report::PrintDiagnostic(console.err, grammar.label, result.test_pos, "note",
                            ChainText(model, result.chain),
                            grammar.Lines({result.test_pos.line}));
}

}  // namespace

ExitCode RunTry(std::vector<std::string>& arguments, const Console& console) {
  TryCommand command = ParseTryCommand(arguments);
  if (!command.error.empty())
    return ReportBadCommand(console, TryMode(), command.error);
  trial::Hosts hosts;
  for (const std::string& definition : command.host_definitions)
    if (std::string error; !hosts.Define(definition, error))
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
  if (const auto missing = hosts.Missing(model); !missing.empty()) {
    std::string names;
    for (const std::string& name : missing)
      names += (names.empty() ? "" : ", ") + name;
    return ReportBadCommand(console, TryMode(),
                            "no recogniser for the host FUNCTION" +
                                std::string(missing.size() > 1 ? "s " : " ") +
                                names +
                                ": define each with --host NAME=PATTERN");
  }

  const GrammarText sample = ReadGrammar(command.sample);
  const auto words =
      command.one_word_per_line
          ? trial::WordsPerLine(sample.bytes)
          : trial::ScanWords(sample.bytes, trial::Terminals(model));
  const trial::TrialResult result = ReportingOutOfMemory(
      "trying sample \"" + sample.label + "\"",
      [&] { return trial::RunTrial(model, words, hosts, command.options); });
  const std::string start =
      Shown(model.functions[command.options.start].name) + "%";
  switch (result.kind) {
    case trial::TrialResult::Kind::kAccepted:
      console.out << sample.label << ": accepted " << words.size()
                  << (words.size() == 1 ? " word as " : " words as ") << start
                  << '\n'
                  << result.tree;
      return kExitSuccess;
    case trial::TrialResult::Kind::kStopped:
      report::PrintDiagnostic(console.err, grammar.label, result.stop_pos,
                              "error", result.stop_message,
                              grammar.Lines({result.stop_pos.line}));
      return kExitFault;
    case trial::TrialResult::Kind::kRejected:
      ReportRejection(console, grammar, sample, model, words, result);
      return kExitFault;
  }
  return kExitFault;
}

}  // namespace rdgen
