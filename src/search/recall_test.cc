// The search held to brute force on published grammars: every place where
// some input of a few words makes the recogniser and the grammar part is
// a place the search reports, in both modes. The enumeration here is the
// test's own: every input up to a length over one word per word test of
// the grammar, each run through the trial runner and the reference
// recogniser, and the decisive step of each disagreement taken as --try
// takes it. The places are read from the report's diagnostics, where the
// places of one cause are one diagnostic.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "language/recogniser.h"
#include "search/search.h"
#include "test_support.h"
#include "trial/reference.h"
#include "trial/runner.h"

namespace rdgen::search {
namespace {

Model ModelOf(std::string_view grammar, bool back_track) {
  StringSource source(grammar);
  ModelOutcome built = BuildModel(source, back_track);
  EXPECT_EQ(built.outcome.kind, Outcome::Kind::kDone);
  return std::move(built.model);
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using Place = std::tuple<bool, int64_t, int64_t>;  // accepts, line, column

std::string Shown(const Place& p) {
  return std::string(std::get<0>(p) ? "accepts" : "rejects") + " at " +
         std::to_string(std::get<1>(p)) + ":" + std::to_string(std::get<2>(p));
}

// One word for each word test: the terminal itself, `x` for an
// identifier, `1` and `"s"` for the scanner's numbers and strings, and
// `<Name>` for any other class, defined as that word alone.
struct Alphabet {
  std::vector<std::string> words;
  trial::Hosts hosts;
};

void MakeAlphabet(const language::Grammar& grammar,
                  const std::set<std::string, std::less<>>& terminals,
                  Alphabet& alphabet) {
  std::string identifier = "x";
  for (int n = 1; terminals.count(identifier); ++n) {
    identifier.resize(1);
    identifier += std::to_string(n);
  }
  const auto& tests = grammar.Tests();
  for (int t = 0; t < static_cast<int>(tests.size()); ++t) {
    const language::WordTest& test = tests[t];
    if (t == grammar.EndTest() ||
        test.text.find_first_of("\r\n") != std::string::npos)
      continue;
    if (!test.is_class) {
      alphabet.words.push_back(test.text);
    } else if (t == grammar.IdentifierClass()) {
      alphabet.words.push_back(identifier);
    } else {
      switch (alphabet.hosts.Find(test.text).kind) {
        case trial::Hosts::Recogniser::Kind::kNumber:
          alphabet.words.push_back("1");
          break;
        case trial::Hosts::Recogniser::Kind::kString:
          alphabet.words.push_back("\"s\"");
          break;
        default:
          std::string word = "<";
          word.append(test.text).append(">");
          alphabet.words.push_back(std::move(word));
          alphabet.hosts.Define(test.text, std::make_unique<trial::ExactWord>(
                                               alphabet.words.back()));
      }
    }
  }
}

// The decisive places of every input of up to `longest` words.
std::map<Place, std::string> BruteForcePlaces(const Model& model,
                                              bool back_track,
                                              std::size_t longest) {
  const language::Grammar grammar(model, {0});
  language::Recogniser recogniser(grammar);
  const auto terminals = trial::Terminals(model);
  Alphabet alphabet;
  MakeAlphabet(grammar, terminals, alphabet);
  trial::TrialRunner runner(model, alphabet.hosts);
  const trial::WordClasses classes(grammar, alphabet.hosts);
  std::map<Place, std::string> places;
  std::vector<std::vector<int>> inputs = {{}};
  const int n = static_cast<int>(alphabet.words.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i].size() < longest)
      for (int w = 0; w < n; ++w) {
        inputs.push_back(inputs[i]);
        inputs.back().push_back(w);
      }
    std::vector<std::string> words;
    for (int w : inputs[i]) words.push_back(alphabet.words[w]);
    const std::string sample = WordsPerLine(words);
    const trial::WordScanner scanner(sample, terminals, trial::Cut::kLines);
    trial::RunLog log(model.functions.size());
    trial::TrialOptions options;
    options.back_track = back_track;
    options.observer = &log;
    const auto result = runner.Run(scanner, options);
    if (result.kind != trial::TrialResult::Kind::kAccepted &&
        result.kind != trial::TrialResult::Kind::kRejected)
      continue;
    const trial::ReferenceInput input(
        grammar, scanner, classes, trial::ReferenceInput::Places::kWordNumbers);
    const language::Answer answer = recogniser.Recognise(input.Input());
    const bool accepted = result.kind == trial::TrialResult::Kind::kAccepted;
    if (accepted == answer.derives) continue;
    const auto step = accepted
                          ? trial::AcceptingStep(model, log.LostOnTheWay(),
                                                 input, answer.stop)
                          : trial::RejectingStep(model, grammar, recogniser,
                                                 log, input, back_track);
    const Place place{accepted, step ? step->pos.line : 0,
                      step ? step->pos.column : 0};
    std::string shown;
    for (const std::string& w : words) shown += " " + w;
    places.try_emplace(place, shown);
  }
  return places;
}

struct Published {
  std::string_view file;
  std::size_t longest;  // words of the brute force
};

class RecallTest : public ::testing::TestWithParam<Published> {};

TEST_P(RecallTest, EveryPlaceOfAShortDisagreementIsFound) {
  const std::string text =
      Read(std::string(RDGEN_SOURCE_DIR) + "/tests/grammars/" +
           std::string(GetParam().file));
  ASSERT_FALSE(text.empty());
  for (const bool back_track : {false, true}) {
    SCOPED_TRACE(back_track ? "with /BackTrack" : "without /BackTrack");
    const Model model = ModelOf(text, back_track);
    SearchOptions options;
    options.back_track = back_track;
    // The places as the report tells them: a finding grouped with others
    // of its cause is a further place of the diagnostic of the first.
    std::set<Place> found;
    for (const check::Diagnostic& d :
         FindingDiagnostics(model, options, Search(model, options))) {
      const bool accepts = d.check == check::CheckId::kRecogniserAccepts;
      found.insert({accepts, d.pos.line, d.pos.column});
      if (const report::SearchFacts* facts = d.search.get())
        for (const report::SearchPlace& also : facts->also)
          found.insert({accepts, also.pos.line, also.pos.column});
    }
    std::map<Place, std::string> brute;
    trial::OnRunnerStack([&] {
      brute = BruteForcePlaces(model, back_track, GetParam().longest);
    });
    std::size_t missed = 0;
    for (const auto& [place, input] : brute)
      if (!found.count(place)) {
        ++missed;
        ADD_FAILURE() << Shown(place) << " on" << input;
      }
    std::cerr << GetParam().file << (back_track ? " bt" : " plain")
              << ": brute " << brute.size() << " missed " << missed << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Published, RecallTest,
    ::testing::Values(Published{"json.txt", 3}, Published{"pl0.txt", 3},
                      Published{"uri.txt", 3}, Published{"toml-keys.txt", 3},
                      Published{"go-types.txt", 3}, Published{"lua51.txt", 3},
                      Published{"tiny-basic.txt", 3}, Published{"lox.txt", 3}),
    [](const auto& info) {
      std::string name(info.param.file.substr(0, info.param.file.find('.')));
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

}  // namespace
}  // namespace rdgen::search
