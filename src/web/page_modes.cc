// The WebAssembly entry of the page: each mode of src/modes/ as one call on
// the grammar and the sample that the page hands over as bytes. A call
// leaves its result for the page to read: its facts as one JSON object
// (the exit status the command line would give, and what the mode
// answers: accepted or not, the grammar's answer, the decisive step, the
// counts of the report) and its texts by name (the BASIC, the report, the
// verdict, the diagram page), each byte for byte what the command line
// writes to its output file or prints.
//
// The request is a small JSON object of the mode's options, as the page
// holds them: "backTrack", "dialect" ("qb" or "fb"), "start", "hosts",
// "words", "tree", "trace", "format" ("text", "json" or "sarif"),
// "searchBudget" (absent: the default), and the names the command line
// would show for the grammar, the sample and the page ("grammarName",
// "sampleName", "pageName").
#include <emscripten/emscripten.h>

#include <initializer_list>
#include <iterator>
#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "base/byte_io.h"
#include "base/diagnostics.h"
#include "base/display_text.h"
#include "modes/modes.h"

namespace rdgen::web {
namespace {

using Json = nlohmann::json;

// The grammar and the sample of the next call, as the page wrote them.
std::string grammar_bytes;
std::string sample_bytes;

// What the last call made.
struct Result {
  Json facts = Json::object();
  // Each of the mode's texts, empty where the run made none.
  std::map<std::string, std::string> texts;
  // What the command line would print on standard error after the texts
  // of the mode's own report, as the run stopped.
  std::string failure;
};
Result last;

std::string StringOf(const Json& request, const char* name,
                     const std::string& otherwise = {}) {
  const auto found = request.find(name);
  return found != request.end() && found->is_string()
             ? found->get<std::string>()
             : otherwise;
}

bool FlagOf(const Json& request, const char* name) {
  const auto found = request.find(name);
  return found != request.end() && found->is_boolean() && found->get<bool>();
}

std::vector<std::string> StartRulesOf(const Json& request) {
  const std::string start = StringOf(request, "start");
  if (start.empty()) return {};
  return {start};
}

std::size_t SearchBudgetOf(const Json& request) {
  const auto found = request.find("searchBudget");
  return found != request.end() && found->is_number_unsigned()
             ? found->get<std::size_t>()
             : search::kDefaultBudget;
}

// The grammar under the name the command line shows for it.
modes::TextGrammar GrammarOf(const Json& request) {
  return modes::TextGrammar(grammar_bytes,
                            Shown(StringOf(request, "grammarName", "g.txt")));
}

// A request that the page should not have made: a fault of the page, not
// of the user's input.
ExitCode FaultyRequest(Result& result, const std::string& fault) {
  result.failure += "rdgen: error: the page's request: " + fault + "\n";
  return kExitRunTimeFailure;
}

// Runs `mode`, which fills `result` and returns the exit status; a
// run-time failure is the text "runTimeFailure", worded as the command
// line words it, with `what` naming the mode for running out of memory.
template <typename Mode>
void Call(const char* request_text, const std::string& what,
          std::initializer_list<const char*> texts, Mode&& mode) {
  last = Result{};
  for (const char* name : texts) last.texts[name];
  ExitCode status = kExitRunTimeFailure;
  const std::string failure = modes::RunTimeFailureOf(what, [&] {
    try {
      const Json request = Json::parse(request_text);
      status = mode(request, last);
    } catch (const Json::exception& error) {
      FaultyRequest(last, error.what());
    }
  });
  last.failure += failure;
  last.facts["status"] = status;
  last.texts["runTimeFailure"] = std::move(last.failure);
}

ExitCode Refuse(Result& result, const modes::Refusal& refusal) {
  result.facts["refusal"] = Shown(refusal.message);
  return kExitRunTimeFailure;
}

Json PlaceOf(const SourcePos& pos) {
  return {{"line", pos.line}, {"column", pos.column}};
}

ExitCode Translate(const Json& request, Result& result) {
  const modes::TranslateRequest translate{FlagOf(request, "backTrack"),
                                          StringOf(request, "dialect") == "qb"
                                              ? host::Dialect::kQuickBasic
                                              : host::Dialect::kFreeBasic};
  modes::TextGrammar grammar = GrammarOf(request);
  std::ostringstream report;
  modes::TranslationResult translated =
      modes::TranslateText(translate, grammar, {}, report);
  result.facts["stopped"] = translated.status != kExitSuccess;
  result.texts["basic"] = std::move(translated.output);
  result.texts["report"] = report.str();
  return translated.status;
}

// The report of --check goes where the command line prints it: the text
// form, a fatal stop among it, to standard error; the forms that programs
// read to standard output, and a failure of the reading to standard error.
ExitCode Check(const Json& request, Result& result) {
  modes::CheckRequest check;
  check.options.back_track = FlagOf(request, "backTrack");
  check.options.start_rules = StartRulesOf(request);
  check.search_budget = SearchBudgetOf(request);
  const std::string format_name = StringOf(request, "format", "text");
  const auto format = report::ReportFormatNamed(format_name);
  if (!format) return FaultyRequest(result, "no report format " + format_name);
  check.format = *format;
  check.replay_label = StringOf(request, "grammarName", "g.txt");
  modes::TextGrammar grammar = GrammarOf(request);
  std::ostringstream report;
  std::ostringstream errors;
  const bool text = check.format == report::ReportFormat::kText;
  const modes::CheckResult checked =
      modes::Check(check, grammar, {}, report, text ? report : errors);
  result.texts["report"] = report.str();
  result.failure = errors.str();
  if (checked.refusal) return Refuse(result, *checked.refusal);
  result.facts["stopped"] = checked.stopped;
  result.facts["errors"] = checked.counts.errors;
  result.facts["warnings"] = checked.counts.warnings;
  return checked.status;
}

// The verdict, the tree and the trace go to the command line's standard
// output, the errors, warnings and notes to its standard error.
ExitCode Try(const Json& request, Result& result) {
  modes::TryRequest trial;
  trial.back_track = FlagOf(request, "backTrack");
  trial.start = StringOf(request, "start");
  trial.tree = FlagOf(request, "tree");
  trial.one_word_per_line = FlagOf(request, "words");
  if (const auto hosts = request.find("hosts");
      hosts != request.end() && hosts->is_array())
    for (const Json& host : *hosts)
      if (host.is_string())
        trial.hosts.push_back({host.get<std::string>(), false});
  if (const auto fault = modes::HostsFault(trial))
    return Refuse(result, *fault);
  std::ostringstream verdict;
  std::ostringstream report;
  if (FlagOf(request, "trace")) trial.trace = &verdict;
  modes::TextGrammar grammar = GrammarOf(request);
  const std::string sample_label =
      Shown(StringOf(request, "sampleName", "s.txt"));
  const modes::TryResult tried = modes::Try(
      trial, grammar,
      [&] {
        return modes::Sample{sample_bytes, sample_label};
      },
      {}, verdict, report);
  result.texts["verdict"] = verdict.str();
  result.texts["report"] = report.str();
  if (tried.refusal) return Refuse(result, *tried.refusal);
  result.facts["accepted"] = tried.accepted;
  result.facts["words"] = tried.words;
  result.facts["derives"] = tried.derives ? Json(*tried.derives) : Json();
  result.facts["decisiveStep"] =
      tried.decisive_step ? PlaceOf(*tried.decisive_step) : Json();
  return tried.status;
}

ExitCode Diagram(const Json& request, Result& result) {
  modes::DiagramRequest diagram;
  diagram.back_track = FlagOf(request, "backTrack");
  diagram.start_rules = StartRulesOf(request);
  diagram.search_budget = SearchBudgetOf(request);
  diagram.replay_label = StringOf(request, "grammarName", "g.txt");
  modes::TextGrammar grammar = GrammarOf(request);
  // The page's grammar has a name and no folder, which the title shows.
  diagram.title = grammar.label();
  std::ostringstream report;
  ExitCode stopped = kExitSuccess;
  const std::optional<Model> model =
      modes::BuildModelOf(grammar, diagram.back_track, {}, report, stopped);
  result.texts["report"] = report.str();
  if (!model) return stopped;
  const RuleIndex rules(*model);
  for (const std::string& start : diagram.start_rules)
    if (rules.Find(start) == kHost)
      return Refuse(result, {"--start " + start + ": no rule of that name"});
  // A page cut short is of no use: a failure leaves none.
  StringSink page;
  modes::WriteDiagram(*model, diagram, {}, grammar.label(),
                      StringOf(request, "pageName", "g.html"), page);
  result.texts["page"] = std::move(page.text);
  return kExitSuccess;
}

ExitCode Declares(const Json& request, Result& result) {
  const bool back_track = FlagOf(request, "backTrack");
  modes::TextGrammar grammar = GrammarOf(request);
  std::ostringstream report;
  ExitCode stopped = kExitSuccess;
  const std::optional<Model> model =
      modes::BuildModelOf(grammar, back_track, {}, report, stopped);
  result.texts["report"] = report.str();
  if (!model) return stopped;
  StringSink declarations;
  modes::WriteDeclarations(*model, {back_track}, declarations);
  result.texts["declarations"] = std::move(declarations.text);
  return kExitSuccess;
}

const std::pair<const std::string, std::string>& TextAt(int k) {
  return *std::next(last.texts.begin(), k);
}

char* Resized(std::string& buffer, int size) {
  buffer.assign(static_cast<std::size_t>(size), '\0');
  return buffer.data();
}

}  // namespace
}  // namespace rdgen::web

using namespace rdgen::web;

extern "C" {

// Room for the next calls' grammar and sample: the page writes their bytes
// there.
EMSCRIPTEN_KEEPALIVE char* rdgen_grammar_buffer(int size) {
  return Resized(grammar_bytes, size);
}
EMSCRIPTEN_KEEPALIVE char* rdgen_sample_buffer(int size) {
  return Resized(sample_bytes, size);
}

// The modes, each on the request's JSON text.
EMSCRIPTEN_KEEPALIVE void rdgen_translate(const char* request) {
  Call(request, "translating", {"basic", "report"}, Translate);
}
EMSCRIPTEN_KEEPALIVE void rdgen_check(const char* request) {
  Call(request, "--check", {"report"}, Check);
}
EMSCRIPTEN_KEEPALIVE void rdgen_try(const char* request) {
  Call(request, "--try", {"verdict", "report"}, Try);
}
EMSCRIPTEN_KEEPALIVE void rdgen_diagram(const char* request) {
  Call(request, "--diagram", {"page", "report"}, Diagram);
}
EMSCRIPTEN_KEEPALIVE void rdgen_declares(const char* request) {
  Call(request, "--declares", {"declarations", "report"}, Declares);
}

// The last call's result: its facts as JSON text, and its texts, the
// k-th by name in the order of their names.
EMSCRIPTEN_KEEPALIVE const char* rdgen_facts() {
  static std::string text;
  text = last.facts.dump();
  return text.c_str();
}
EMSCRIPTEN_KEEPALIVE int rdgen_texts() {
  return static_cast<int>(last.texts.size());
}
EMSCRIPTEN_KEEPALIVE const char* rdgen_text_name(int k) {
  return TextAt(k).first.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* rdgen_text(int k) {
  return TextAt(k).second.data();
}
EMSCRIPTEN_KEEPALIVE int rdgen_text_size(int k) {
  return static_cast<int>(TextAt(k).second.size());
}

}  // extern "C"
