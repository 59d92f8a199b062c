// The commands rdgen.try, rdgen.diagram and rdgen.translate: each runs its
// mode of src/modes/ on the document's text in memory, and reaches a file
// only through the Files the command line handed over.
#include <new>
#include <sstream>

#include "base/display_text.h"
#include "lsp/server.h"
#include "modes/modes.h"

namespace rdgen::lsp {
namespace {

// What a mode's run printed and its exit status, as a command answers.
struct ModeOutput {
  int status = 0;
  std::ostringstream out;
  std::ostringstream err;
};

Json ResultOf(const ModeOutput& result) {
  return {{"status", result.status},
          {"output", result.out.str()},
          {"errors", result.err.str()}};
}

// Runs `step`, which returns the exit status, reporting a run-time failure
// as the command line does; `what` names the mode for running out of
// memory.
template <typename Step>
void RunMode(ModeOutput& result, const std::string& what, Step&& step) {
  const std::string failure =
      modes::RunTimeFailureOf(what, [&] { result.status = step(); });
  if (failure.empty()) return;
  result.err << failure;
  result.status = kExitRunTimeFailure;
}

}  // namespace

// { "uri", "sample": text or "samplePath": file, "start": rule,
//   "tree": bool, "words": bool, "hosts": ["NAME=PATTERN"] }: the answer
// of --try on the sample.
Json Server::TryCommand(Document& document, const Json& arguments) {
  modes::TryRequest request;
  request.back_track = document.settings().back_track;
  if (const auto start = arguments.find("start");
      start != arguments.end() && start->is_string())
    request.start = start->get<std::string>();
  request.tree = arguments.value("tree", false) == true;
  request.one_word_per_line = arguments.value("words", false) == true;
  if (const auto hosts = arguments.find("hosts");
      hosts != arguments.end() && hosts->is_array())
    for (const Json& host : *hosts)
      if (host.is_string())
        request.hosts.push_back({host.get<std::string>(), false});
  std::string sample_path;
  std::string sample;
  if (arguments.contains("samplePath"))
    sample_path = StringMember(arguments, "samplePath");
  else
    sample = StringMember(arguments, "sample");
  const auto read_sample = [&] {
    if (sample_path.empty()) return modes::Sample{sample, "<sample>"};
    const std::string file = files_.file_of_uri_path(sample_path);
    sample = files_.read_sample(file);
    return modes::Sample{sample, Shown(file)};
  };
  modes::TextGrammar grammar(document.text().text(), Shown(FileOf(document)));
  ModeOutput result;
  modes::TryResult verdict;
  RunMode(result, "--try", [&] {
    verdict = modes::Try(request, grammar, read_sample, files_.threads,
                         result.out, result.err);
    if (verdict.refusal)
      result.err << "rdgen: error: " << Shown(verdict.refusal->message) << "\n"
                 << files_.usage("--try");
    return verdict.status;
  });
  Json answer = ResultOf(result);
  answer["accepted"] = verdict.accepted && result.status != kExitRunTimeFailure;
  return answer;
}

// { "uri", "path": where (default: beside the grammar) }: writes the page
// of --diagram in the document's settings (its mode, entry rules and
// search budget, as its diagnostics are checked) and answers with its
// path.
Json Server::DiagramCommand(Document& document, const Json& arguments) {
  const std::string page = arguments.value("path", std::string());
  if (page.empty() && !IsFileDocument(document))
    throw ResponseError{kInvalidParams,
                        "rdgen.diagram needs a \"path\" for the page of a "
                        "document that is no file"};
  const std::string path = FileOf(document);
  modes::TextGrammar grammar(document.text().text(), Shown(path));
  ModeOutput result;
  std::string written = page;
  const Settings& settings = document.settings();
  RunMode(result, "--diagram", [&] {
    ExitCode stopped = kExitSuccess;
    const std::optional<Model> model = modes::BuildModelOf(
        grammar, settings.back_track, files_.threads, result.err, stopped);
    if (!model) return stopped;
    if (const auto refusal =
            modes::MissingStartRule(*model, settings.start_rules)) {
      result.err << "rdgen: error: " << Shown(refusal->message) << "\n"
                 << files_.usage("--diagram");
      return kExitRunTimeFailure;
    }
    // The replay of a finding names the grammar by its path, as the
    // diagnostics' replays do, so that it runs from any folder.
    const modes::DiagramRequest request{
        files_.file_name(grammar.label()), settings.back_track,
        settings.start_rules, settings.search_budget, path};
    StringSink drawn;
    modes::WriteDiagram(*model, request, files_.threads, grammar.label(),
                        page.empty() ? path : page, drawn);
    written = files_.write_page(path, page, drawn.text);
    return kExitSuccess;
  });
  Json answer = ResultOf(result);
  answer["path"] = written;
  return answer;
}

// { "uri" }: the translation's BASIC, as the output file would hold it.
Json Server::TranslateCommand(Document& document) {
  const modes::TranslateRequest request{document.settings().back_track,
                                        document.settings().dialect};
  modes::TextGrammar grammar(document.text().text(), Shown(FileOf(document)));
  ModeOutput result;
  RunMode(result, "translating", [&] {
    modes::TranslationResult translated =
        modes::TranslateText(request, grammar, files_.threads, result.err);
    result.out << translated.output;
    return translated.status;
  });
  return ResultOf(result);
}

}  // namespace rdgen::lsp
