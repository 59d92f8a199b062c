/*
 * Turns a grammar file into an HTML page. RunDiagram first takes the output option out of the
 * arguments, then ParseDiagramCommand reads the rest into a request. The grammar is read and built
 * into a model, the start rules are checked against that model, and only then is the output opened
 * and the page written. Faults of the command line are thus reported before any output is touched.
 */
#include "base/function_name.h"
#include "cli/command_line.h"
#include "cli/file_sink.h"
#include "cli/files.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "cli/thread_budget.h"
#include "modes/modes.h"
#include "search/search.h"

namespace rdgen {
namespace {

const Mode& DiagramMode() { return FindMode(ModeId::kDiagram); }

// With "/" among the separators, "src/calc.y" has its last one at index 3 and gives "calc.y"; a
// label without a separator comes back whole.
std::string FileNameOf(const std::string& label) {
  const std::size_t slash = label.find_last_of(kDirectorySeparators);
  return slash == std::string::npos ? label : label.substr(slash + 1);
}

// The page's command line: the grammar, the page's title and the mode
// checked as --check takes it.
struct DiagramCommand {
  std::string grammar;
  // Parsing fills in back_track, start_rules and search_budget; RunDiagram adds the title and
  // replay_label once the grammar is read.
  modes::DiagramRequest request;
  std::string error;  // a fault of the command line
};

DiagramCommand ParseDiagramCommand(const std::vector<std::string>& arguments) {
  DiagramCommand command;
  std::size_t search_budget = search::kDefaultBudget;
  bool have_grammar = false;
  // The loop ends at the first error, so that is the one reported.
  for (std::size_t i = 0; i < arguments.size() && command.error.empty(); ++i) {
    const std::string& argument = arguments[i];
    if (const auto option =
            ReadOption(ModeId::kDiagram, arguments, i, command.error)) {
      if (option->id == OptionId::kBackTrack) command.request.back_track = true;
      // Start rules add up in the order given, while for the search budget the last value wins.
      if (option->id == OptionId::kStart)
        command.request.start_rules.push_back(option->value);
      if (option->id == OptionId::kSearchBudget) search_budget = option->count;
    } else if (argument.starts_with("-") && argument != "-") {
      command.error = UnknownOption(ModeId::kDiagram, argument);
    } else if (!have_grammar) {
      // A flag records that the grammar was given, so an empty argument counts as one too and a
      // second file is still refused.
      command.grammar = argument;
      have_grammar = true;
    } else {
      command.error = "more than one grammar file: '" + argument + "'";
    }
  }
  command.request.search_budget = search_budget;
  if (command.error.empty() && !have_grammar)
    command.error = "--diagram needs a grammar file";
  return command;
}

}  // namespace

std::string DefaultPagePath(const std::string& grammar) {
  return DeriveBaseName(grammar) + ".html";
}

ExitCode RunDiagram(std::vector<std::string>& arguments,
                    const Console& console) {
  std::string error;
  std::optional<std::string> output;
  for (const OptionWord& option :
       TakeStandingOptions(ModeId::kDiagram, arguments, error))
    output = option.value;  // -o, the last one given
  if (!error.empty()) return ReportBadCommand(console, DiagramMode(), error);
  DiagramCommand command = ParseDiagramCommand(arguments);
  if (!command.error.empty())
    return ReportBadCommand(console, DiagramMode(), command.error);
  const std::string& file = command.grammar;
  // An explicit output wins. Without one, a grammar from standard input sends the page to standard
  // output, and a named grammar gets a page name derived from its own.
  const std::string page = output ? *output
                           : file == kStandardStream
                               ? std::string(kStandardStream)
                               : DefaultPagePath(file);
  const std::shared_ptr<FileSource> source = OpenGrammar(file);
  const auto grammar = ReadGrammar(source, GrammarLabel(file));
  modes::Threads threads = ModelThreads();
  ExitCode stopped = kExitSuccess;
  const std::optional<Model> model = modes::BuildModelOf(
      *grammar, command.request.back_track, threads, console.err, stopped);
  // Without a model, `stopped` holds the exit code that BuildModelOf chose.
  if (!model) return stopped;
  // Rule names can be checked only against a built model, and this comes before OpenOutput so that
  // a wrong name leaves the output alone.
  if (const auto refusal =
          modes::MissingStartRule(*model, command.request.start_rules))
    return ReportBadCommand(console, DiagramMode(), refusal->message);
  command.request.title = FileNameOf(grammar->label());
  // The replay names the file as the shell passes it, not as a page shows
  // it.
  command.request.replay_label =
      file == kStandardStream ? grammar->label() : file;
  threads.batch = BatchThreads();
  const auto out = OpenOutput(*source, page, "page");
  // A page cut short is of no use: a failure leaves the old page, if any.
  try {
    modes::WriteDiagram(*model, command.request, threads, grammar->label(),
                        page, *out);
    // Closed explicitly, because the sink's destructor swallows a RunTimeError and a failed last
    // write would pass for success.
    out->Close();
  } catch (const RunTimeError&) {
    out->Discard();
    throw;
  }
  return kExitSuccess;
}

}  // namespace rdgen
