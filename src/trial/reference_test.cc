// The grammar's answer beside a run: which samples the two disagree on, in
// which mode, and the decisive step the run's log gives for each.
#include "trial/reference.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "trial/compare.h"

namespace rdgen::trial {
namespace {

// Runs table-driven samples through both the recogniser and the grammar, and checks the verdict of
// each against the table. Where the verdicts differ, the deciding step is worked out twice:
// directly from a RunLog that observed the run, and through Compare from a run that kept its own
// losses. Both ways must give the same message. Cases where the two agree end after the verdicts,
// so their step text stays empty and unread.
struct Case {
  std::string_view name;
  std::string_view grammar;
  std::string_view sample;
  bool back_track;
  bool accepted;          // by the recogniser
  bool derives;           // by the grammar
  std::string_view step;  // the decisive step, for a disagreement
  // More losses than a run keeps itself.
  bool past_bound = false;
};

// "a c" again and again: each "a" lost by the first alternative of x%.
std::string_view ManyLosses() {
  // Static, because the cases hold only a string_view of it. The loop runs kLossesKept + 1 times,
  // one loss more than the runner stores, so Lose drops its whole list and losses_kept comes out
  // false.
  static const std::string sample = [] {
    std::string text;
    for (std::size_t i = 0; i <= kLossesKept; ++i) text += "a c ";
    return text;
  }();
  return sample;
}

// GoogleTest prints a failing parameter with this, by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << c.name;
}

class ReferenceTest : public ::testing::TestWithParam<Case> {};

// The sample runs once with a log as observer, once keeping its losses, and again whenever Compare
// asks for a log.
TEST_P(ReferenceTest, NamesTheStepWhereTheRunLeavesTheGrammar) {
  const Case& c = GetParam();
  StringSource source(c.grammar);
  const ModelOutcome built = BuildModel(source, c.back_track);
  ASSERT_EQ(built.outcome.kind, Outcome::Kind::kDone);
  const Model& model = built.model;
  const WordScanner words(c.sample, Terminals(model));
  const Hosts hosts;
  RunLog log(model.functions.size());
  TrialOptions options;
  options.back_track = c.back_track;
  // An observer also turns off the runner's FailsAtOnce shortcut, so calls that fail at their
  // first test reach the log too.
  options.observer = &log;
  const TrialResult result = RunTrial(model, words, hosts, options);
  const language::Grammar grammar(model, {0});
  language::Recogniser recogniser(grammar);
  const ReferenceInput input(grammar, words, hosts);
  // Must come before RejectingStep, which reads the chart that this leaves in the recogniser.
  const language::Answer answer = recogniser.Recognise(input.Input());
  // A run that stopped, on left recursion for instance, counts as not accepted, just like a
  // rejected one.
  EXPECT_EQ(result.kind == TrialResult::Kind::kAccepted, c.accepted);
  EXPECT_EQ(answer.derives, c.derives);
  if (c.accepted == c.derives) return;
  // An accepting run is explained by the words it lost and the word where the grammar stops; a
  // rejecting one needs the logged calls set against the grammar's derivation.
  const auto step =
      c.accepted
          ? AcceptingStep(model, log.LostOnTheWay(), input, answer.stop)
          : RejectingStep(model, grammar, recogniser, log, input, c.back_track);
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->message, c.step);
  // --try's comparison, from a run that kept its own losses: the same step,
  // with the calls logged again only where the losses do not tell it.
  options.observer = nullptr;
  options.keep_losses = true;
  const TrialResult kept = RunTrial(model, words, hosts, options);
  // Past the bound the runner has discarded its losses, so Compare cannot take the step from them.
  EXPECT_EQ(kept.losses_kept, !c.past_bound);
  bool logged = false;
  const Comparison compared = Compare(
      model, grammar, recogniser, input, answer, kept,
      [&] {
        logged = true;
        RunLog again(model.functions.size());
        // The mode must be that of the run being explained, or the log would describe different
        // steps.
        TrialOptions logging;
        logging.back_track = c.back_track;
        logging.observer = &again;
        RunTrial(model, words, hosts, logging);
        return again;
      },
      c.back_track);
  // Only disagreements get this far. A rejecting run needs the log in each case; an accepting one
  // only when its losses were dropped.
  EXPECT_EQ(logged, !c.accepted || c.past_bound);
  ASSERT_TRUE(compared.step.has_value());
  EXPECT_EQ(compared.step->message, c.step);
}

using testing::ExpressionGrammar;

// Each name becomes part of a test's name, so it must be unique and made of letters and digits. In
// LoopTakesOneMore, "x"* takes both words of "x x" and the last "x" fails at the end, while the
// grammar lets the loop take one. In AlternativeLosesAWordAndRejects, x% consumes "a" and fails at
// "c"; without BackTrack alternative 2 starts at "c", where it wants "a", and the run rejects.
INSTANTIATE_TEST_SUITE_P(
    Samples, ReferenceTest,
    ::testing::Values(
        Case{"CallLeftOpen", ExpressionGrammar(), "f(", false, true, false,
             "Primary2% consumed \"(\" at 1:2 and failed; Primary% went on "
             "without it"},
        Case{"CallLeftOpenBackTrack", ExpressionGrammar(), "f(", true, false,
             false, ""},
        Case{"DanglingArgument", ExpressionGrammar(), "f(a,", false, true,
             false,
             "Primary2% consumed \"(\" \"a\" \",\" at 1:2 and failed; "
             "Primary% went on without it"},
        Case{"PowerWithoutFactor", ExpressionGrammar(), "7 ^ *", false, true,
             false,
             "Factor3% consumed \"^\" at 1:3 and failed; Factor% went on "
             "without it"},
        Case{"Agrees", ExpressionGrammar(), "f(a, 2 ^ b) * -c", false, true,
             true, ""},
        Case{"FirstAlternativeHides", R"g(t = "c" | r ; r = "c" "-" | "+" ;)g",
             "c -", true, false, true,
             "alternative 1 of t% matched \"c\"; the grammar's parse takes "
             "alternative 2, \"c\" \"-\""},
        Case{"OptionalTakesTheWords", R"g(r = ( "a" "b" )? "a" "b" ;)g", "a b",
             true, false, true,
             "the group r2%? in r% took \"a\" \"b\" at 1:1, which the "
             "grammar's parse leaves to what follows"},
        Case{"OptionalTerminalTakesTheWord", R"g(r = "a" "b"? "b" ;)g", "a b",
             false, false, true,
             "the item \"b\"? in r% took \"b\" at 1:3, which the grammar's "
             "parse leaves to what follows"},
        Case{"GroupLosesAWord", R"g(s = "a" ( "b" "c" )? ";" ;)g", "a b ;",
             false, true, false,
             "s2% consumed \"b\" at 1:3 and failed; s% went on without it"},
        Case{"AlternativeLosesAWord", R"g(s = "a" "b" | "c" ;)g", "a c", false,
             true, false,
             "alternative 1 of s% consumed \"a\" at 1:1 and failed; "
             "alternative 2 went on after it"},
        Case{"AlternativeLosesAWordAndRejects",
             R"g(s = x | "a" "c" ; x = "a" "b" ;)g", "a c", false, false, true,
             "alternative 1 of s% consumed \"a\" at 1:1 and failed; "
             "alternative 2 began after it; the grammar's parse takes "
             "alternative 2, \"a\" \"c\""},
        Case{"LossesPastTheBound", R"g(s = x* ; x = "a" "b" | "c" ;)g",
             ManyLosses(), false, true, false,
             "alternative 1 of x% consumed \"a\" at 1:1 and failed; "
             "alternative 2 went on after it",
             true},
        Case{"LongerFirstIsClean", R"g(r = "a" "b"? "b"? ";" ;)g", "a b ;",
             false, true, true, ""},
        Case{"LoopTakesOneMore", R"g(s = "x"* "x" ;)g", "x x", false, false,
             true,
             "the item \"x\"* in s% took \"x\" at 1:3, which the grammar's "
             "parse leaves to what follows"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rdgen::trial
