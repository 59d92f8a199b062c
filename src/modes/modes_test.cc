// The modes as library calls on text in memory: the same bytes as the
// command line's files, the facts a caller acts on as values, and the
// refusals that the command line shows as bad commands.
#include "modes/modes.h"

#include <gtest/gtest.h>

#include <sstream>

#include "test_support.h"

namespace rdgen::modes {
namespace {

// One grammar object serves both runs, as each read starts it again. The run allowed four threads
// must give the same bytes as the serial one, and the report, shared by both, is tested once after
// the loop.
TEST(ModesTest, TranslationInMemoryIsTheExampleOutput) {
  TextGrammar grammar(testing::ExpressionGrammar(), "expr.txt");
  std::ostringstream report;
  for (const int jobs : {1, 4}) {
    Threads threads;
    threads.jobs = jobs;
    const TranslationResult result =
        TranslateText({}, grammar, threads, report);
    EXPECT_EQ(result.status, kExitSuccess);
    EXPECT_EQ(result.output, testing::ReadExample("expr.bas")) << jobs;
  }
  EXPECT_EQ(report.str(), "");
}

TEST(ModesTest, TranslationKeepsWhatWasWrittenBeforeAFatalStop) {
  TextGrammar grammar("a = \"x\" ;\nb \"y\" ;\n", "g.txt");
  std::ostringstream report;
  const TranslationResult result = TranslateText({}, grammar, {}, report);
  EXPECT_EQ(result.status, kExitFault);
  EXPECT_NE(result.output.find("FUNCTION a%()"), std::string::npos);
  EXPECT_NE(report.str().find("g.txt:2:"), std::string::npos) << report.str();
}

// The verdict, the grammar's answer and the decisive step come back as
// values beside the report.
TEST(ModesTest, TryGivesTheVerdictAndTheDecisiveStep) {
  struct Case {
    std::string grammar, sample, start;
    bool accepted;
    std::optional<bool> derives;
    bool has_step;
    ExitCode status;
  };
  // In the second case the sample ends where s still needs "b": run and grammar both say no, so
  // there is no step. In the third, p returns after "a" and s meets "b" where it wants "c", while
  // the grammar derives the sample through "a" "b"; that disagreement gives the step.
  const Case cases[] = {
      {"s = \"a\" \"b\" ;\n", "a b", "", true, true, false, kExitSuccess},
      {"s = \"a\" \"b\" ;\n", "a", "", false, false, false, kExitFault},
      // The first alternative matches "a" and hides the one the grammar
      // takes.
      {"s = p \"c\" ;\np = \"a\" | \"a\" \"b\" ;\n", "a b c", "", false, true,
       true, kExitFault},
  };
  for (const Case& c : cases) {
    TextGrammar grammar(c.grammar, "g.txt");
    TryRequest request;
    request.start = c.start;
    std::ostringstream out, report;
    const TryResult result = Try(
        request, grammar,
        [&] {
          // The sample only views its bytes; they belong to the case array, which outlives the
          // call.
          return Sample{c.sample, "<sample>"};
        },
        {}, out, report);
    EXPECT_FALSE(result.refusal);
    EXPECT_EQ(result.accepted, c.accepted) << c.grammar << c.sample;
    EXPECT_EQ(result.derives, c.derives) << c.grammar << c.sample;
    EXPECT_EQ(result.decisive_step.has_value(), c.has_step) << report.str();
    EXPECT_EQ(result.status, c.status);
  }
}

TEST(ModesTest, RefusalsReadNoSample) {
  struct Case {
    std::string grammar;
    TryRequest request;
    std::string refusal;
  };
  TryRequest no_rule;
  no_rule.start = "nowhere";
  TryRequest bad_host;
  // A definition is NAME=PATTERN, and this one has nothing before the "=".
  bad_host.hosts.push_back({"=a", false});
  const Case cases[] = {
      {"s = \"a\" ;\n", no_rule, "--start nowhere: no rule of that name"},
      {"s = \"a\" ;\n", bad_host, ""},
  };
  for (const Case& c : cases) {
    TextGrammar grammar(c.grammar, "g.txt");
    bool read = false;
    std::ostringstream out, report;
    const TryResult result = Try(
        c.request, grammar,
        [&] {
          read = true;
          return Sample{"", "<sample>"};
        },
        {}, out, report);
    // An assertion that ends the test, since the message is read through the optional below.
    ASSERT_TRUE(result.refusal) << c.grammar;
    // The wording is compared only where the case gives one; the bad host need only be refused.
    if (!c.refusal.empty()) {
      EXPECT_EQ(result.refusal->message, c.refusal);
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(result.status, kExitRunTimeFailure);
  }
}

TEST(ModesTest, CheckWritesTheReportToTheStreamGiven) {
  // Rule e calls itself first, which is the error expected at 1:1. Nothing reachable from e uses
  // u, which gives the unreachable-rule finding; with one error counted in all, that finding must
  // remain a warning.
  TextGrammar grammar("e = e \"+\" t | t ;\nt = \"x\" ;\nu = \"y\" ;\n",
                      "g.txt");
  CheckRequest request;
  // With no budget the search stays off, and the report holds only the checks' own findings.
  request.search_budget = 0;
  std::ostringstream out, err;
  const CheckResult result = Check(request, grammar, {}, out, err);
  EXPECT_EQ(result.status, kExitFault);
  EXPECT_EQ(result.counts.errors, 1);
  EXPECT_NE(out.str().find("g.txt:1:1: error:"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("[-Wunreachable-rule]"), std::string::npos);
  EXPECT_EQ(err.str(), "");

  // The same grammar and streams are used again, so the tests on the streams' text have to come
  // before this call.
  request.options.start_rules = {"nowhere"};
  const CheckResult refused = Check(request, grammar, {}, out, err);
  ASSERT_TRUE(refused.refusal);
  EXPECT_EQ(refused.refusal->message, "--start nowhere: no rule of that name");
}

}  // namespace
}  // namespace rdgen::modes
