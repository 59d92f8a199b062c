// Fuzzes the two analyses that run a grammar: the search of --check for
// disagreements and the grammar's own answer of --try. The first byte
// picks the /BackTrack mode (bit 0); the rest is the grammar up to the
// first NUL byte and the sample after it. Checks, beyond the absence of
// crashes and hangs within libFuzzer's timeout:
//  - the search, at a small budget, ends, and each of its findings shows
//    its disagreement again when its input is run as --try runs it: the
//    recogniser answers as the finding says and the grammar the other way;
//  - the reference recogniser with Leo's items answers as the plain
//    algorithm does on the sample (whether it derives it, where it stops,
//    what the grammar expects there), unless either gives up at its step
//    limit, which a step limit in proportion to the sample bounds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "driver/serial_run.h"
#include "language/grammar.h"
#include "language/recogniser.h"
#include "search/search.h"
#include "trial/hosts.h"
#include "trial/reference.h"
#include "trial/runner.h"
#include "trial/words.h"

namespace {

using namespace rdgen;

void Fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "invariant: %s: %.*s\n", what,
               static_cast<int>(std::min<std::size_t>(detail.size(), 300)),
               detail.data());
  std::abort();
}

// A finding's input run again as its replay runs it.
void ExpectReplayShowsIt(const Model& model, const search::Finding& f,
                         bool back_track) {
  const std::string sample = search::WordsPerLine(f.words);
  const trial::WordScanner words(sample, trial::Terminals(model),
                                 trial::Cut::kLines);
  trial::Hosts hosts;
  for (const std::string& host : f.hosts)
    hosts.Define(host, std::make_unique<trial::ExactWord>("<" + host + ">"));
  trial::TrialOptions options;
  options.back_track = back_track;
  options.start = f.start;
  options.step_limit = search::kStepsPerInput;
  const trial::TrialResult result =
      trial::RunTrialHere(model, words, hosts, options);
  if (result.kind != trial::TrialResult::Kind::kAccepted &&
      result.kind != trial::TrialResult::Kind::kRejected)
    Fail("a finding's input does not run to an answer", sample);
  const bool accepted = result.kind == trial::TrialResult::Kind::kAccepted;
  if (accepted != f.accepted)
    Fail("a finding's replay answers otherwise", sample);
  const language::Grammar grammar(model, {f.start});
  language::Recogniser recogniser(grammar);
  const trial::ReferenceInput input(grammar, words, hosts);
  const language::Answer answer = recogniser.Recognise(input.Input());
  if (!answer.gave_up && answer.derives == accepted)
    Fail("a finding's input does not disagree", sample);
}

void CheckSearch(const Model& model, bool back_track) {
  search::SearchOptions options;
  options.back_track = back_track;
  options.budget = 200;
  options.grammar_label = "g.txt";
  const std::vector<search::Finding> findings = search::Search(model, options);
  trial::OnRunnerStack([&] {
    for (const search::Finding& f : findings)
      ExpectReplayShowsIt(model, f, back_track);
  });
}

void CheckLeoAgainstPlain(const Model& model, std::string_view sample) {
  if (model.functions.empty()) return;
  const language::Grammar grammar(model, {0});
  const trial::WordScanner words(sample, trial::Terminals(model));
  const trial::Hosts hosts;
  const trial::ReferenceInput input(grammar, words, hosts);
  // A limit in proportion to the input, as --try sets one.
  const std::size_t limit = 4096 + 256 * input.Input().size();
  language::Recogniser leo(grammar, true), plain(grammar, false);
  const language::Answer a = leo.Recognise(input.Input(), limit);
  const language::Answer b = plain.Recognise(input.Input(), limit);
  if (a.gave_up || b.gave_up) return;
  if (a.derives != b.derives) Fail("Leo's items derive otherwise", sample);
  if (a.stop != b.stop || a.expected != b.expected ||
      a.end_allowed != b.end_allowed)
    Fail("Leo's items stop elsewhere", sample);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool back_track = (data[0] & 1) != 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1,
                              size - 1);
  const std::size_t nul = rest.find('\0');
  const std::string_view grammar = rest.substr(0, nul);
  const std::string_view sample =
      nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
  StringSource source(grammar);
  const ModelOutcome built = BuildModel(source, back_track);
  if (built.outcome.kind != Outcome::Kind::kDone) return 0;
  CheckSearch(built.model, back_track);
  CheckLeoAgainstPlain(built.model, sample);
  return 0;
}
