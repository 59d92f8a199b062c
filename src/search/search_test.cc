// The search of --check: grammars taken from published ones come out with
// the disagreements expected in both modes; every finding's input shows its
// disagreement again when replayed as --try would run it; and on random
// grammars an exhaustive search of short inputs finds no decisive step
// that the bounded search misses.
#include "search/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "language/recogniser.h"
#include "search/findings_merge.h"
#include "test_support.h"
#include "trial/reference.h"
#include "trial/runner.h"

namespace rdgen::search {
namespace {

// Grammars that do not build are reported with their text as a failure that does not stop the
// test, and the model as far as it got is still returned. So look at this failure first when odd
// findings follow it.
Model ModelOf(std::string_view grammar, bool back_track) {
  StringSource source(grammar);
  ModelOutcome built = BuildModel(source, back_track);
  EXPECT_EQ(built.outcome.kind, Outcome::Kind::kDone) << grammar;
  return std::move(built.model);
}

// Runs `test` on each of the first `seeds` random grammars in both modes,
// with the search's options for the mode.
template <typename Test>
void OnRandomGrammars(unsigned seeds, Test test) {
  // Seeds start at 1 and take in `seeds` itself, and each grammar is used once per mode, so 60
  // seeds give 120 calls of `test`.
  for (unsigned seed = 1; seed <= seeds; ++seed) {
    const std::string text = testing::RandomGrammarText(seed);
    // Puts the grammar's text into the message of every failure below it, which is the only way to
    // see which random grammar failed.
    SCOPED_TRACE(text);
    for (const bool back_track : {false, true}) {
      const Model model = ModelOf(text, back_track);
      // Made afresh for each mode, so that a test which takes the options by value and changes the
      // budget leaves the next call alone.
      SearchOptions options;
      options.back_track = back_track;
      test(text, model, options);
    }
  }
}

// The spelling used by the expected findings in the tables: the verb, then each word after one
// space. An empty input gives the bare verb. The decisive step is left out, so findings on one
// input at different steps would look the same.
std::string Shown(const Finding& f) {
  std::string text = f.accepted ? "accepts" : "rejects";
  for (const std::string& w : f.words) text += " " + w;
  return text;
}

// One grammar in one mode with the findings expected of it. An empty `findings` asserts something
// only where `all` is set: that the search finds no disagreement at all.
struct Case {
  std::string_view name;
  std::string_view grammar;
  bool back_track;
  std::vector<std::string> findings;  // "accepts a b ;"
  bool all;  // the findings are all there are, else among them
};

// GoogleTest prints the parameter of a failing test through this operator; without it the struct
// would come out as raw bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << c.name;
}

class SearchTest : public ::testing::TestWithParam<Case> {};

TEST_P(SearchTest, FindsTheDisagreementsOfTheGrammar) {
  const Case& c = GetParam();
  const Model model = ModelOf(c.grammar, c.back_track);
  SearchOptions options;
  options.back_track = c.back_track;
  std::vector<std::string> found;
  for (const Finding& f : Search(model, options)) found.push_back(Shown(f));
  // Whole vectors are compared, so the order in which Search returns its findings counts too:
  // OptionalPrefix needs "accepts a a b" before "rejects a b".
  if (c.all) {
    EXPECT_EQ(found, c.findings);
    return;
  }
  // Here only presence is checked, in any order, and further findings are let through.
  for (const std::string& expected : c.findings)
    EXPECT_NE(std::find(found.begin(), found.end(), expected), found.end())
        << expected;
}

using testing::ExpressionGrammar;

// Cases that share a grammar differ in the mode, which shows what going back changes. On `a b ;`
// the group `( "b" "c" )?` reads `b` and fails at `;`: without /BackTrack the `b` stays read and
// the input is accepted, with it the `b` is given back and the grammar is followed. In `t = "c" |
// r` the first alternative matches `c` and hides the longer one in either mode. The names become
// test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Published, SearchTest,
    ::testing::Values(
        Case{"FirstAlternativeHidesBackTrack",
             R"g(t = "c" | r ; r = "c" "-" | "+" ;)g",
             true,
             {"rejects c -"},
             true},
        Case{"FirstAlternativeHides",
             R"g(t = "c" | r ; r = "c" "-" | "+" ;)g",
             false,
             {"rejects c -"},
             true},
        Case{"OptionalPrefixBackTrack",
             R"g(r = ( "a" "b" )? "a" "b" ;)g",
             true,
             {"rejects a b"},
             true},
        Case{"OptionalPrefix",
             R"g(r = ( "a" "b" )? "a" "b" ;)g",
             false,
             {"accepts a a b", "rejects a b"},
             true},
        Case{"OptionalGroupLosesAWord",
             R"g(s = "a" ( "b" "c" )? ";" ;)g",
             false,
             {"accepts a b ;"},
             true},
        Case{"OptionalGroupBackTrack",
             R"g(s = "a" ( "b" "c" )? ";" ;)g",
             true,
             {},
             true},
        Case{"DanglingComma",
             R"g(list = "[" items? "]" ; items = number ( "," number )* ;)g",
             false,
             {"accepts [ 1 , ]"},
             true},
        Case{"DanglingCommaBackTrack",
             R"g(list = "[" items? "]" ; items = number ( "," number )* ;)g",
             true,
             {},
             true},
        Case{"Expressions",
             ExpressionGrammar(),
             false,
             {"accepts x (", "accepts 1 +"},
             false},
        Case{"ExpressionsBackTrack", ExpressionGrammar(), true, {}, true},
        Case{"OptionalBeforeOptional",
             R"g(r = "a" "b"? "b"? ";" ;)g",
             false,
             {},
             true},
        Case{"OptionalBeforeOptionalBackTrack",
             R"g(r = "a" "b"? "b"? ";" ;)g",
             true,
             {},
             true},
        // `""` is the word the emitted code sees after the last one.
        Case{"EmptyTerminalAtTheEnd",
             R"g(list = item* "" ; item = "a" | "b" ;)g",
             false,
             {},
             true},
        Case{"EmptyTerminalAfterAnOptionalPrefix",
             R"g(s = ( "a" "b" )? "a" "" ;)g",
             false,
             {"accepts a a", "rejects a"},
             false},
        // A rule named like the emitted code's own names is the host-clash
        // error; what the run then does follows from that error alone.
        Case{"HostClashIsLeftToItsError",
             R"g(s = identifier ";" ; identifier = "a" | "b" ;)g",
             false,
             {},
             true},
        Case{"HostClashOfAVariable",
             R"g(s = found ";" ; found = "a" "b" | "a" ;)g",
             false,
             {},
             true}),
    [](const auto& info) { return std::string(info.param.name); });

struct WayOutCase {
  std::string_view name;
  std::string_view grammar;
  bool back_track;
  std::string note;              // empty for none
  std::string second_note = {};  // of a second rule
};

std::ostream& operator<<(std::ostream& out, const WayOutCase& c) {
  return out << c.name;
}

class WayOutTest : public ::testing::TestWithParam<WayOutCase> {};

TEST_P(WayOutTest, ShowsTheRewriteTheSearchFindsClean) {
  const WayOutCase& c = GetParam();
  const Model model = ModelOf(c.grammar, c.back_track);
  SearchOptions options;
  options.back_track = c.back_track;
  check::CheckOptions check;
  check.back_track = c.back_track;
  auto diagnostics = check::RunChecks(model, check);
  const auto findings = Search(model, options);
  AddSearchFindings(model, c.grammar, options, findings, diagnostics);
  std::vector<std::string> notes;
  for (const check::Diagnostic& d : diagnostics)
    for (const check::Note& n : d.notes)
      if (n.message.starts_with("rewritten as")) notes.push_back(n.message);
  if (c.note.empty()) {
    EXPECT_TRUE(notes.empty()) << notes[0];
    return;
  }
  std::vector<std::string> expected = {c.note};
  if (!c.second_note.empty()) expected.push_back(c.second_note);
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  EXPECT_EQ(notes, expected);
}

constexpr std::string_view kClean =
    "the rule reads the same language and the search finds no disagreement "
    "in it";
// Expected of a case checked without /BackTrack whose rewrite is clean only with it. A loop such
// as `t ( "+" t )*` can still lose a word without going back, as DanglingComma shows for a list of
// the same shape.
constexpr std::string_view kCleanWithBackTrack =
    "the rule reads the same language and translated with /BackTrack the "
    "search finds no disagreement in it";

INSTANTIATE_TEST_SUITE_P(
    Rewrites, WayOutTest,
    ::testing::Values(
        WayOutCase{"LeftRecursionToALoop", "e = e \"+\" t | t ;\nt = \"n\" ;\n",
                   false,
                   "rewritten as `e = t ( \"+\" t )* ;`, " +
                       std::string(kCleanWithBackTrack)},
        WayOutCase{
            "LeftRecursionToALoopBackTrack",
            "e = e \"+\" t | t ;\nt = \"n\" ;\n", true,
            "rewritten as `e = t ( \"+\" t )* ;`, " + std::string(kClean)},
        WayOutCase{"ListShorthand", "xs = x | x \",\" xs ;\nx = \"n\" ;\n",
                   true, "rewritten as `xs = x% ;`, " + std::string(kClean)},
        WayOutCase{"LongerFirst",
                   "t = \"c\" | r ;\nr = \"c\" \"-\" | \"+\" ;\n", true,
                   "rewritten as `t = r | \"c\" ;`, " + std::string(kClean)},
        WayOutCase{"NothingToRewrite", "s = \"a\" ( \"b\" \"c\" )? \";\" ;\n",
                   false, ""},
        // Each rule's loop alone leaves the other's recursion: both are
        // found clean in the grammar with both made loops.
        WayOutCase{
            "LeftRecursionOfTwoRules",
            "e = e \"+\" t | t ;\nt = t \"*\" f | f ;\nf = \"n\" ;\n", true,
            "rewritten as `e = t ( \"+\" t )* ;`, " + std::string(kClean),
            "rewritten as `t = f ( \"*\" f )* ;`, " + std::string(kClean)},
        WayOutCase{
            "LeftFactoring", "s = a \"x\" | a \"y\" ;\na = \"p\" \"q\" ;\n",
            false,
            "rewritten as `s = a ( \"x\" | \"y\" ) ;`, " + std::string(kClean)},
        // Factoring out `a` leaves a group that consumes and fails: only
        // /BackTrack would make it clean, and no rewrite is offered so.
        WayOutCase{"LeftFactoringOnlyInTheModeChecked",
                   "s = a \"<\" a | a \"=\" a ;\na = \"x\" | \"y\" ;\n", false,
                   ""},
        // A missing ";" makes the rules around it other than they read.
        WayOutCase{"NoneWhileARuleRunsIntoAnother",
                   "e = e \"+\" t | t ;\nt = \"n\"\nu = \"m\" ;\n", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// What --try --words says of an input: whether the recogniser accepts it
// and whether the grammar derives it.
struct Replayed {
  bool accepted = false;
  bool derives = false;
  // False when the run ended in neither acceptance nor rejection. `accepted` is false then too, so
  // without this flag such a run would pass for a rejection.
  bool answered = false;
};

Replayed Replay(const Model& model, const Finding& f, bool back_track) {
  const std::string sample = WordsPerLine(f.words);
  const trial::WordScanner words(sample, trial::Terminals(model),
                                 trial::Cut::kLines);
  trial::Hosts hosts;
  for (const std::string& host : f.hosts)
    hosts.Define(host, std::make_unique<trial::ExactWord>("<" + host + ">"));
  trial::TrialOptions options;
  options.back_track = back_track;
  options.start = f.start;
  const trial::TrialResult result =
      trial::RunTrial(model, words, hosts, options);
  const language::Grammar grammar(model, {f.start});
  language::Recogniser recogniser(grammar);
  const trial::ReferenceInput input(grammar, words, hosts);
  Replayed r;
  r.answered = result.kind == trial::TrialResult::Kind::kAccepted ||
               result.kind == trial::TrialResult::Kind::kRejected;
  r.accepted = result.kind == trial::TrialResult::Kind::kAccepted;
  r.derives = recogniser.Recognise(input.Input()).derives;
  return r;
}

// A finding holds when the recogniser does what it says and the grammar does the opposite. For
// "rejects c -" the replay must end in a rejection while the grammar derives `c -`. A run without
// an answer fails on its own, before it can be taken for a rejection.
void ExpectReplaysShowThem(const Model& model, bool back_track,
                           const std::vector<Finding>& findings) {
  for (const Finding& f : findings) {
    const Replayed r = Replay(model, f, back_track);
    EXPECT_TRUE(r.answered) << Shown(f);
    EXPECT_EQ(r.accepted, f.accepted) << Shown(f);
    EXPECT_EQ(r.derives, !f.accepted) << Shown(f);
  }
}

// Covers chosen grammars, among them some with host rules and the empty terminal, and then 60
// random ones, each in both modes and with the default budget.
TEST(SearchProperty, EveryFindingReplaysAsItSays) {
  for (const std::string_view grammar :
       {ExpressionGrammar(),
        std::string_view(R"g(t = "c" | r ; r = "c" "-" | "+" ;)g"),
        std::string_view(
            R"g(list = "[" items? "]" ; items = number ( "," number )* ;)g"),
        std::string_view(R"g(s = a Tag | Tag b ; a = "x" ; b = Tag* ;)g"),
        std::string_view(
            R"g(s = Alpha ( Alpha | Digit )* ":" ( "%" Hex Hex | "x" )? ;)g"),
        std::string_view(R"g(s = ( "a" "b" )? "a" "" ;)g")})
    for (const bool back_track : {false, true}) {
      const Model model = ModelOf(grammar, back_track);
      SearchOptions options;
      options.back_track = back_track;
      ExpectReplaysShowThem(model, back_track, Search(model, options));
    }
  OnRandomGrammars(60, [](std::string_view, const Model& model,
                          const SearchOptions& options) {
    ExpectReplaysShowThem(model, options.back_track, Search(model, options));
  });
}

// The decisive steps of every input of up to five words over the random
// grammars' words, found as --try finds them: one word longer than the
// inputs the bounded search tries all of.
using StepKey = std::pair<bool, std::pair<int64_t, int64_t>>;

std::set<StepKey> ExhaustiveSteps(const Model& model, bool back_track,
                                  std::size_t longest = 5) {
  const language::Grammar grammar(model, {0});
  language::Recogniser recogniser(grammar);
  const auto terminals = trial::Terminals(model);
  std::vector<std::string> alphabet = {"x"};
  for (const char* word : {"a", "b", ","})
    if (terminals.count(word)) alphabet.push_back(word);
  std::vector<std::vector<std::string>> inputs = {{}};
  std::set<StepKey> steps;
  const trial::Hosts hosts;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i].size() < longest)
      for (const std::string& w : alphabet) {
        inputs.push_back(inputs[i]);
        inputs.back().push_back(w);
      }
    const std::string sample = WordsPerLine(inputs[i]);
    const trial::WordScanner words(sample, terminals, trial::Cut::kLines);
    trial::RunLog log(model.functions.size());
    trial::TrialOptions options;
    options.back_track = back_track;
    options.observer = &log;
    const auto result = trial::RunTrialHere(model, words, hosts, options);
    if (result.kind != trial::TrialResult::Kind::kAccepted &&
        result.kind != trial::TrialResult::Kind::kRejected)
      continue;
    const trial::ReferenceInput input(grammar, words, hosts);
    const language::Answer answer = recogniser.Recognise(input.Input());
    const bool accepted = result.kind == trial::TrialResult::Kind::kAccepted;
    if (accepted == answer.derives) continue;
    const auto step = accepted
                          ? trial::AcceptingStep(model, log.LostOnTheWay(),
                                                 input, answer.stop)
                          : trial::RejectingStep(model, grammar, recogniser,
                                                 log, input, back_track);
    steps.insert({accepted, step ? std::pair{step->pos.line, step->pos.column}
                                 : std::pair<int64_t, int64_t>{0, 0}});
  }
  return steps;
}

TEST(SearchProperty, BoundedFindsWhatExhaustiveFinds) {
  OnRandomGrammars(
      60, [](std::string_view, const Model& model, SearchOptions options) {
        const bool back_track = options.back_track;
        std::set<StepKey> bounded;
        for (const Finding& f : Search(model, options))
          bounded.insert({f.accepted, {f.pos.line, f.pos.column}});
        std::set<StepKey> exhaustive;
        trial::OnRunnerStack(
            [&] { exhaustive = ExhaustiveSteps(model, back_track); });
        for (const StepKey& step : exhaustive)
          EXPECT_TRUE(bounded.count(step))
              << (step.first ? "accepts" : "rejects") << " at "
              << step.second.first << ":" << step.second.second
              << (back_track ? " with /BackTrack" : "");
      });
}

std::set<StepKey> PlacesFound(const Model& model,
                              const SearchOptions& options) {
  std::set<StepKey> places;
  for (const Finding& f : Search(model, options))
    places.insert({f.accepted, {f.pos.line, f.pos.column}});
  return places;
}

// On seeds that no part of the search was tuned on, at the default budget:
// one word beyond the random test above.
TEST(SearchProperty, AtTheDefaultBudgetFindsWhatSixWordsShow) {
  for (unsigned seed = 61; seed <= 120; ++seed) {
    const std::string text = testing::RandomGrammarText(seed);
    SCOPED_TRACE(text);
    for (const bool back_track : {false, true}) {
      const Model model = ModelOf(text, back_track);
      SearchOptions options;
      options.back_track = back_track;
      const std::set<StepKey> bounded = PlacesFound(model, options);
      std::set<StepKey> exhaustive;
      trial::OnRunnerStack(
          [&] { exhaustive = ExhaustiveSteps(model, back_track, 6); });
      for (const StepKey& step : exhaustive)
        EXPECT_TRUE(bounded.count(step))
            << (step.first ? "accepts" : "rejects") << " at "
            << step.second.first << ":" << step.second.second
            << (back_track ? " with /BackTrack" : "");
    }
  }
}

// The search tries its inputs in one order, so a larger budget tries all a
// smaller one does, and more.
TEST(SearchProperty, ALargerBudgetFindsAllASmallerOneFinds) {
  OnRandomGrammars(
      30, [](std::string_view, const Model& model, SearchOptions options) {
        options.budget = 300;
        const std::set<StepKey> smaller = PlacesFound(model, options);
        options.budget = 3000;
        const std::set<StepKey> larger = PlacesFound(model, options);
        EXPECT_TRUE(std::includes(larger.begin(), larger.end(), smaller.begin(),
                                  smaller.end()));
      });
}

// Searching several entry rules at once, which shares what the search makes
// of the grammar, finds for each what searching it alone finds with its
// share of the budget.
TEST(SearchProperty, EntriesTogetherFindWhatEachFindsAlone) {
  const auto described = [](const Model& model,
                            const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& f : findings)
      text += model.functions[f.start].name() + ": " + Shown(f) + " at " +
              std::to_string(f.pos.line) + ":" + std::to_string(f.pos.column) +
              " " + f.step + " / " + f.grammar + " / " +
              std::to_string(f.others) + (f.other_mode_agrees ? " +" : "") +
              "\n";
    return text;
  };
  OnRandomGrammars(
      40, [&](std::string_view, const Model& model, SearchOptions options) {
        constexpr std::size_t kEach = 200;
        std::vector<std::string> rules;
        for (const Function& f : model.functions)
          if (!f.is_group()) rules.emplace_back(f.name());
        // The last first, and one twice.
        std::reverse(rules.begin(), rules.end());
        rules.push_back(rules.front());
        std::vector<Finding> alone;
        for (const std::string& rule : rules) {
          options.start_rules = {rule};
          options.budget = kEach;
          const std::vector<Finding> found = Search(model, options);
          alone.insert(alone.end(), found.begin(), found.end());
        }
        options.start_rules = rules;
        options.budget = kEach * rules.size();
        EXPECT_EQ(described(model, Search(model, options)),
                  described(model, alone));
      });
}

// A grammar on which the recogniser's steps double with each rule: the
// search cuts its inputs short and ends within its steps, says so in one
// note, and finds the same on every run; where the steps do not run out,
// nothing is said.
TEST(SearchSteps, BoundTheRunsAndAreToldOf) {
  std::string chain;
  for (int k = 0; k < 24; ++k)
    chain += std::string("r") + std::to_string(k) + " = r" +
             std::to_string(k + 1) + " \"b0\" | r" + std::to_string(k + 1) +
             " \"b1\" ;\n";
  chain += "r24 = \"z\" ;\n";
  const Model model = ModelOf(chain, false);
  SearchOptions options;
  SearchCounts counts, again;
  const std::vector<Finding> found = Search(model, options, &counts);
  EXPECT_GT(counts.cut_short, 0u);
  EXPECT_TRUE(counts.steps_ran_out);
  std::vector<std::string> first, second;
  for (const Finding& f : found) first.push_back(Shown(f));
  for (const Finding& f : Search(model, options, &again))
    second.push_back(Shown(f));
  EXPECT_EQ(first, second);
  EXPECT_EQ(counts.cut_short, again.cut_short);
  const auto note = UndecidedNote(counts);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->severity, check::Severity::kNote);
  EXPECT_EQ(note->pos.line, 0);
  EXPECT_NE(note->message.find(" inputs short at 100000 steps each and ended "
                               "when its 6000000 steps were taken"),
            std::string::npos)
      << note->message;
  std::vector<check::Diagnostic> diagnostics;
  AddSearchFindings(model, chain, options, found, diagnostics, counts);
  ASSERT_FALSE(diagnostics.empty());
  EXPECT_EQ(diagnostics.back().message, note->message);

  const Model bounded = ModelOf(ExpressionGrammar(), false);
  Search(bounded, options, &counts);
  EXPECT_EQ(counts.cut_short, 0u);
  EXPECT_FALSE(counts.steps_ran_out);
  EXPECT_FALSE(UndecidedNote(counts));
}

// A caller that no longer wants the search's answer ends it through the
// stop flag, at the next input: set from the start, it leaves every input
// untried.
TEST(SearchStop, EndsTheSearchAtTheNextInput) {
  const Model model = ModelOf(ExpressionGrammar(), false);
  std::atomic<bool> stop{false};
  SearchOptions options;
  options.stop = &stop;
  EXPECT_FALSE(Search(model, options).empty());
  stop = true;
  EXPECT_TRUE(Search(model, options).empty());
}

// What a report shows of its diagnostics, in order.
std::string Shown(const std::vector<check::Diagnostic>& diagnostics) {
  std::string text;
  for (const check::Diagnostic& d : diagnostics) {
    text += std::to_string(d.pos.line) + ":" + std::to_string(d.pos.column) +
            " " + std::string(report::NameOf(d.check)) + ": " + d.message +
            "\n";
    for (const check::Note& n : d.notes) text += "  note: " + n.message + "\n";
  }
  return text;
}

// The search's findings and notes merged into the checks' report a batch
// at a time are those of one stable sort of all the diagnostics by place,
// the checks' first, with the notes added in that order.
TEST(FindingsMergeProperty, BatchesGiveTheOrderOfOneSortOfAll) {
  // Counted over all grammars and both modes: findings at a place where a check reports as well,
  // and diagnostics that got an example note. If both stayed at zero, the comparison below would
  // pass without having tried ties or notes.
  int shared_places = 0, examples = 0;
  OnRandomGrammars(80, [&](std::string_view text, const Model& model,
                           SearchOptions options) {
    const bool back_track = options.back_track;
    options.budget = 300;
    check::CheckOptions check;
    check.back_track = back_track;
    const std::vector<Finding> findings = Search(model, options);
    std::vector<check::Diagnostic> all = check::RunChecks(model, check);
    std::set<SourcePos> checked;
    for (const check::Diagnostic& d : all) checked.insert(d.pos);
    for (check::Diagnostic& d : FindingDiagnostics(model, options, findings)) {
      shared_places += checked.count(d.pos);
      all.push_back(std::move(d));
    }
    // The sort must be stable: the checks' diagnostics were put in first, so at equal places they
    // stay ahead of the search's, and each group keeps its own order.
    std::stable_sort(all.begin(), all.end(),
                     [](const check::Diagnostic& a,
                        const check::Diagnostic& b) { return a.pos < b.pos; });
    const ExampleNotes example_notes(model, findings);
    WaysOut ways_out(model, text, options, findings);
    for (check::Diagnostic& d : all) {
      // Taken before the example note and compared before the way out is added, so that `examples`
      // counts example notes alone.
      const std::size_t notes = d.notes.size();
      example_notes.AddTo(d);
      examples += d.notes.size() > notes;
      ways_out.AddTo(d);
    }
    const std::string expected = Shown(all);
    // Batches of 1, 2 and 5 put the cuts between batches at different diagnostics, also between
    // some at one place. Each size gets a new merge and must give the same text.
    for (const std::size_t batch : {1, 2, 5}) {
      FindingsMerge merge(model, text, options, findings);
      std::vector<check::Diagnostic> merged;
      // The callback gets each batch as the checks fill it. Merge changes the batch in place, and
      // what it then holds is the next stretch of the report.
      check::RunChecks(
          model, check,
          [&](std::vector<check::Diagnostic>& taken) {
            merge.Merge(taken);
            for (check::Diagnostic& d : taken) merged.push_back(std::move(d));
          },
          batch);
      // Must come after RunChecks has returned: it yields what no batch took, such as findings
      // placed after the last diagnostic of the checks.
      for (check::Diagnostic& d : merge.Rest()) merged.push_back(std::move(d));
      EXPECT_EQ(Shown(merged), expected) << "in batches of " << batch;
    }
  });
  // The random grammars reach the cases that matter.
  EXPECT_GT(shared_places, 0);
  EXPECT_GT(examples, 0);
}

// A FUNCTION of one alternative is named as itself, with no ordinal, in
// each way a step can name the alternative it took or the grammar's parse
// took.
TEST(FindingWords, NameNoOrdinalWhereThereIsOneAlternative) {
  const struct {
    std::string_view grammar, step;
  } cases[] = {
      {"r0 = ( r2 | \"b\" )? \"a\" ;\nr1 = \"b\" \"b\" \"a\" ;\n"
       "r2 = ( \"a\" \"a\" | \"a\" )? ( \"a\" \"b\" )+ ;",
       "R2% failed at word 2; the grammar's parse takes \"a\" \"b\" \"a\" "
       "\"b\""},
      {"r0 = r1 \"a\" ;\nr1 = \"c\" \"c\" ( \"a\" r1 | \"a\" )? ;",
       "R1% matched \"c\" \"c\" \"a\"; the grammar's parse takes \"c\" "
       "\"c\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grammar);
    const Model model = ModelOf(c.grammar, false);
    std::vector<std::string> steps;
    for (const Finding& f : Search(model, {})) steps.push_back(f.step);
    EXPECT_NE(std::find(steps.begin(), steps.end(), c.step), steps.end())
        << ::testing::PrintToString(steps);
  }
}

// The places of one cause are one diagnostic, the others its notes and
// its search facts, in source order; a finding of no shared cause is one
// of its own.
struct GroupCase {
  std::string_view name;
  std::string_view grammar;
  bool back_track;
  std::vector<std::size_t> places;     // of each diagnostic, in order
  std::vector<std::string_view> told;  // in the first diagnostic's text
};

TEST(FindingGroups, OneCauseIsOneDiagnostic) {
  const GroupCase cases[] = {
      {"the alternatives of one FUNCTION that each lose their first word",
       R"(s = "a" "b" | "c" "d" | "e" ;)",
       false,
       {2},
       {"so does 1 more alternative of s%",
        "with /BackTrack the recogniser answers as the grammar does on both "
        "inputs",
        "also here, accepting `c e`: alternative 2 of s%"}},
      {"two lists that lose the same separator",
       "s = \"[\" l \"]\" \"(\" m \")\" ;\n"
       "l = \"x\" ( \",\" \"x\" )* ;\nm = \"y\" ( \",\" \"y\" )* ;",
       false,
       {2},
       {"so does 1 more group that consumes \",\" first",
        "also here, accepting `[ x ] ( y , )`: m2% consumed \",\""}},
      {"lists that lose different words",
       "s = \"[\" l \"]\" \"(\" m \")\" ;\n"
       "l = \"x\" ( \",\" \"x\" )* ;\nm = \"y\" ( \";\" \"y\" )* ;",
       false,
       {1, 1},
       {}},
      {"a left-recursive FUNCTION",
       "s = e \";\" ;\ne = \"x\" | e \"+\" \"x\" ;",
       true,
       {1},
       {"alternative 1 of e% matched \"x\"; the grammar's parse takes "
        "alternative 2",
        "e% is left recursive: the run ended only because it never called e% "
        "again before consuming a word"}},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Model model = ModelOf(c.grammar, c.back_track);
    SearchOptions options;
    options.back_track = c.back_track;
    const std::vector<check::Diagnostic> told =
        FindingDiagnostics(model, options, Search(model, options));
    std::vector<std::size_t> places;
    for (const check::Diagnostic& d : told)
      places.push_back(1 + (d.search.get() ? d.search.get()->also.size() : 0));
    EXPECT_EQ(places, c.places);
    ASSERT_FALSE(told.empty());
    std::string text = told.front().message;
    for (const check::Note& note : told.front().notes)
      text += "\n" + note.message;
    for (std::string_view part : c.told)
      EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
  }
}

// However the findings are grouped, the report keeps each of their
// places once, with its input and replay, and a group's further places
// come after its first, in source order; a page asks for one diagnostic
// per place.
TEST(FindingGroups, KeepEveryPlaceOnce) {
  std::size_t grouped = 0;
  OnRandomGrammars(120, [&](std::string_view, const Model& model,
                            SearchOptions options) {
    options.budget = 300;
    const std::vector<Finding> findings = Search(model, options);
    std::multiset<std::tuple<bool, SourcePos, std::string>> expected, told;
    for (const Finding& f : findings)
      expected.insert({f.accepted, f.pos, ReplayCommand(f, model, options)});
    for (const check::Diagnostic& d :
         FindingDiagnostics(model, options, findings)) {
      const bool accepts = d.check == check::CheckId::kRecogniserAccepts;
      const report::SearchFacts* facts = d.search.get();
      ASSERT_TRUE(facts && facts->input);
      told.insert({accepts, d.pos, facts->input->replay});
      SourcePos last = d.pos;
      for (const report::SearchPlace& also : facts->also) {
        EXPECT_FALSE(also.pos < last);
        last = also.pos;
        told.insert({accepts, also.pos, also.input.replay});
        ++grouped;
      }
    }
    EXPECT_EQ(told, expected);
    EXPECT_EQ(FindingDiagnostics(model, options, findings, Grouping::kEachPlace)
                  .size(),
              findings.size());
  });
  EXPECT_GT(grouped, 0u);
}

}  // namespace
}  // namespace rdgen::search
