// Trial runs on strings: what is accepted, where a rejection points, the
// word scanner, host patterns, the runaway cases, the tree and the trace;
// and a differential test against an executor of the emitted BASIC.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "basic_executor.h"
#include "test_support.h"
#include "trial/runner.h"

namespace rdgen::trial {
namespace {

struct Trial {
  Model model;
  std::vector<Word> words;
  TrialResult result;
};

Trial TryText(std::string_view grammar, std::string_view sample,
              bool back_track = false, const Hosts& hosts = {},
              TrialOptions options = {}) {
  Trial trial;
  StringSource source(grammar);
  ModelOutcome built = BuildModel(source, back_track);
  EXPECT_EQ(built.outcome.kind, Outcome::Kind::kDone) << grammar;
  trial.model = std::move(built.model);
  trial.words = ScanWords(sample, Terminals(trial.model));
  options.back_track = back_track;
  trial.result = RunTrial(trial.model, trial.words, hosts, options);
  return trial;
}

struct AcceptCase {
  std::string_view name;
  std::string_view grammar;
  std::string_view sample;
  bool back_track;
  bool accepted;
  std::size_t furthest;  // for a rejection
  std::vector<std::string> expected;
};

std::ostream& operator<<(std::ostream& out, const AcceptCase& c) {
  return out << c.name;
}

class AcceptTest : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptTest, AnswersAsTheEmittedCode) {
  const AcceptCase& c = GetParam();
  const Trial trial = TryText(c.grammar, c.sample, c.back_track);
  EXPECT_EQ(trial.result.kind == TrialResult::Kind::kAccepted, c.accepted)
      << trial.result.stop_message;
  if (!c.accepted) {
    EXPECT_EQ(trial.result.furthest, c.furthest);
    EXPECT_EQ(trial.result.expected, c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, AcceptTest,
    ::testing::Values(
        AcceptCase{"Sequence", "r = \"a\" \"b\" ;", "a b", false, true, 0, {}},
        AcceptCase{"MissingWord",
                   "r = \"a\" \"b\" ;",
                   "a c",
                   false,
                   false,
                   1,
                   {"\"b\""}},
        AcceptCase{"LeftOver",
                   "r = \"a\" ;",
                   "a a",
                   false,
                   false,
                   1,
                   {"the end of the input"}},
        AcceptCase{
            "EndOfInput", "r = \"a\" \"b\" ;", "a", false, false, 1, {"\"b\""}},
        // A failed alternative keeps what it consumed without /BackTrack.
        AcceptCase{"ConsumedWordsStay",
                   "r = \"a\" \"b\" | \"a\" \"c\" ;",
                   "a c",
                   false,
                   false,
                   1,
                   {"\"b\"", "\"a\""}},
        AcceptCase{"BackTrackGivesThemBack",
                   "r = \"a\" \"b\" | \"a\" \"c\" ;",
                   "a c",
                   true,
                   true,
                   0,
                   {}},
        // The first alternative that succeeds wins, also with /BackTrack.
        AcceptCase{"FirstSuccessWins",
                   "r = \"a\" | \"a\" \"b\" ;",
                   "a b",
                   true,
                   false,
                   1,
                   {"the end of the input"}},
        AcceptCase{"OptionalIsGreedy",
                   "r = name? name ; name = identifier ;",
                   "x",
                   false,
                   false,
                   1,
                   {"an identifier"}},
        AcceptCase{
            "Loops", "r = \"a\"* \"b\"+ ;", "a a b b", false, true, 0, {}},
        AcceptCase{
            "PlusNeedsOne", "r = \"a\"+ ;", "", false, false, 0, {"\"a\""}},
        AcceptCase{"KeywordsAreNoIdentifiers",
                   "r = identifier | \"if\" ;",
                   "if",
                   false,
                   true,
                   0,
                   {}},
        AcceptCase{"KeywordRejected",
                   "r = identifier \"if\" ;",
                   "if if",
                   false,
                   false,
                   0,
                   {"an identifier"}},
        AcceptCase{"Lists",
                   "r = item% ; item = identifier ;",
                   "a , b , c",
                   false,
                   true,
                   0,
                   {}},
        AcceptCase{"DefaultNumberHost",
                   "r = number ( \"+\" number )* ;",
                   "1 + 2.5",
                   false,
                   true,
                   0,
                   {}},
        AcceptCase{"StrayEqualsFailsTheAlternative",
                   "r = \"a\" = \"b\" ;",
                   "b",
                   false,
                   true,
                   0,
                   {}},
        AcceptCase{"ActionsDoNothing",
                   "r = {x = 1} \"a\" {y = 2} ;",
                   "a",
                   false,
                   true,
                   0,
                   {}}));

TEST(ScannerTest, CutsWordsAsTheDefaultHostWould) {
  const std::set<std::string, std::less<>> terminals = {":=", "<", "<=", "if"};
  const auto words =
      ScanWords("x:=a<=b<c \"s t\" 3.14 iffy if\r\n?", terminals);
  std::vector<std::string> texts;
  for (const Word& w : words) texts.push_back(w.text);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"x", ":=", "a", "<=", "b", "<", "c",
                                      "\"s t\"", "3.14", "iffy", "if", "?"}));
  EXPECT_EQ(words[7].kind, Word::Kind::kString);
  EXPECT_EQ(words[8].kind, Word::Kind::kNumber);
  EXPECT_EQ(words.back().pos, (SourcePos{2, 1}));
  EXPECT_EQ(words[2].pos, (SourcePos{1, 4}));
  const auto lines = WordsPerLine("a b\r\n:=\n\nx");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "a b");
  EXPECT_EQ(lines[3].pos, (SourcePos{4, 1}));
}

#ifdef RDGEN_HAVE_RE2
TEST(HostTest, PatternsMatchWholeWords) {
  Hosts hosts;
  std::string error;
  ASSERT_TRUE(hosts.Define("Upper=[A-Z]+", error)) << error;
  EXPECT_TRUE(TryText("r = upper+ ;", "ABC DEF", false, hosts).result.kind ==
              TrialResult::Kind::kAccepted);
  EXPECT_TRUE(TryText("r = UPPER ;", "ABCd", false, hosts).result.kind ==
              TrialResult::Kind::kRejected);
  EXPECT_FALSE(hosts.Define("Bad=(", error));
  // A pattern that backtracking engines take exponential time on.
  ASSERT_TRUE(hosts.Define("Evil=(a*)*b", error));
  EXPECT_TRUE(
      TryText("r = evil ;", std::string(5000, 'a'), false, hosts).result.kind ==
      TrialResult::Kind::kRejected);
}
#endif

TEST(HostTest, NamesWithoutADefinitionAreListed) {
  const Model model =
      testing::ModelOf("r = foo number bar identifier text foo ; ");
  EXPECT_EQ(Hosts().Missing(model), (std::vector<std::string>{"Foo%", "Bar%"}));
}

TEST(RunawayTest, StopsInsteadOfHanging) {
  const struct {
    std::string_view grammar;
    std::string_view sample;
    std::string_view message;
  } cases[] = {
      {"e = e \"+\" t | t ; t = \"x\" ;", "x", "left recursion: e% -> e%"},
      {"a = b \"x\" ; b = c ; c = a | \"y\" ;", "y",
       "left recursion: a% -> b% -> c% -> a%"},
      {"r = ( \"a\"? )* \"b\" ;", "b", "succeeds without consuming"},
      {"r = o+ ; o = \"a\"? ;", "a", "succeeds without consuming"},
      {"r = \"(\" r \")\" | \"x\" ;", std::string_view(), ""},
  };
  for (const auto& c : cases) {
    const Trial trial = TryText(c.grammar, c.sample);
    if (c.message.empty()) continue;
    ASSERT_EQ(trial.result.kind, TrialResult::Kind::kStopped) << c.grammar;
    SCOPED_TRACE(c.grammar);
    EXPECT_NE(trial.result.stop_message.find(c.message), std::string::npos)
        << trial.result.stop_message;
  }
  // Deep nesting in the sample ends with the depth cap, not a crash.
  std::string deep(3 * kMaxDepth, '(');
  const Trial nested = TryText("r = \"(\" r \")\" | \"x\" ;", deep);
  EXPECT_EQ(nested.result.kind, TrialResult::Kind::kStopped);
  EXPECT_NE(nested.result.stop_message.find("deeper than"), std::string::npos);
}

TEST(OutputTest, TreeShowsTheFunctionsThatMatched) {
  TrialOptions options;
  options.tree = true;
  const Trial trial = TryText("e = t ( \"+\" t )* ; t = identifier ;", "a + b",
                              false, {}, options);
  EXPECT_EQ(trial.result.tree,
            "e% a + b\n"
            "  t% a\n"
            "  e2% + b\n"
            "    t% b\n");
}

TEST(OutputTest, TraceShowsEveryCallAndBackTrack) {
  std::ostringstream trace;
  TrialOptions options;
  options.trace = &trace;
  TryText("r = \"a\" \"b\" | \"a\" ;", "a", true, {}, options);
  EXPECT_EQ(trace.str(),
            "enter r% at 1:1 \"a\"\n"
            "BackTrack to 1:1 \"a\"\n"
            "leave r% = 1 at the end\n");
}

// --- agreement with the emitted code ---

std::string RandomItem(std::mt19937& rng, int depth) {
  static const char* const kAtoms[] = {
      "\"a\"", "\"b\"", "\"c\"", "r0", "r1", "r2", "identifier", "number"};
  std::string item;
  const int pick = static_cast<int>(rng() % 12);
  if (pick < 8) {
    item = kAtoms[pick];
  } else if (pick < 10 && depth < 2) {
    item = "( " + RandomItem(rng, depth + 1) + " " +
           RandomItem(rng, depth + 1) + " | " + RandomItem(rng, depth + 1) +
           " )";
  } else if (pick == 10) {
    return "{n = n + 1}";
  } else {
    item = "r" + std::to_string(rng() % 3) + "%";
  }
  static const char* const kSuffixes[] = {"", "", "", "?", "*", "+"};
  return item + kSuffixes[rng() % 6];
}

std::string RandomGrammar(std::mt19937& rng) {
  std::string grammar;
  for (int rule = 0; rule < 3; ++rule) {
    grammar.append("r").append(std::to_string(rule)).append(" =");
    const int alternatives = 1 + static_cast<int>(rng() % 3);
    for (int a = 0; a < alternatives; ++a) {
      if (a) grammar += " |";
      const int items = static_cast<int>(rng() % 4);
      // The last rule always has a way out, so that not every run recurses.
      if (rule == 2 && a == 0) grammar += " \"c\"";
      for (int i = 0; i < items; ++i)
        grammar.append(" ").append(RandomItem(rng, 0));
      if (rng() % 40 == 0) grammar += " = \"a\"";
    }
    grammar += " ;\r\n";
  }
  return grammar;
}

std::string RandomSample(std::mt19937& rng) {
  static const char* const kWords[] = {"a", "b", "c", "x", "7", ",", "if"};
  std::string sample;
  const int length = static_cast<int>(rng() % 7);
  for (int i = 0; i < length; ++i)
    sample += std::string(kWords[rng() % 7]) + " ";
  return sample;
}

// Runs the grammar's first rule on the sample both ways; false when the
// trial run stopped at a cap and there is nothing to compare.
bool ExpectAgreement(const std::string& grammar, std::string_view sample,
                     bool back_track, std::string_view start) {
  const auto translated = testing::TranslateText(grammar, back_track);
  EXPECT_TRUE(testing::IsDone(translated)) << grammar;
  const Trial trial = TryText(grammar, sample, back_track);
  if (trial.result.kind == TrialResult::Kind::kStopped) return false;
  std::vector<std::string> words;
  for (const Word& w : trial.words) words.push_back(w.text);
  std::set<std::string> keywords;
  for (const std::string& t : Terminals(trial.model)) keywords.insert(t);
  const auto executed =
      testing::Execute(translated.output, start, words, keywords);
  EXPECT_TRUE(executed.ran) << grammar << sample;
  EXPECT_EQ(executed.value == 1, trial.result.start_succeeded)
      << grammar << "sample: " << sample << " /BackTrack " << back_track;
  EXPECT_EQ(executed.position, trial.result.consumed)
      << grammar << "sample: " << sample << " /BackTrack " << back_track;
  return true;
}

TEST(AgreementTest, TrialAndEmittedCodeGiveTheSameAnswer) {
  std::mt19937 rng(20261222);
  int compared = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string grammar = RandomGrammar(rng);
    const std::string sample = RandomSample(rng);
    for (bool back_track : {false, true})
      compared += ExpectAgreement(grammar, sample, back_track, "R0%");
  }
  EXPECT_GT(compared, 3000);
}

// BASIC has one FUNCTION per name, whatever its case: the executor has no
// answer for a grammar whose rules share a FUNCTION name.
TEST(AgreementTest, NoAnswerForAFunctionDefinedTwice) {
  const std::pair<std::string, std::string_view> kCases[] = {
      {"s = ;\r\ns = \"x\" ;\r\n", "s%"},
      {"ab = \"x\" ;\r\nAB = ;\r\n", "Ab%"},
      {"e = ( \"x\" ) ;\r\ne2 = ;\r\n", "e%"}};
  for (const auto& [grammar, start] : kCases) {
    const auto translated = testing::TranslateText(grammar, false);
    EXPECT_FALSE(testing::Execute(translated.output, start, {"x"}, {"x"}).ran)
        << grammar;
  }
}

// A terminal written across a line end holds the CR LF, in the sample's
// words as in the emitted IF and WHILE lines; an action line that only
// starts like such a test is still the user's text.
TEST(AgreementTest, TerminalsThatSpanALineEnd) {
  for (const std::string grammar :
       {"r = \"a = b ;\r\ns\" ( \"x\r\ny\" )* \"c\" | \"d\" \"e\r\nf\"* "
        "\"g\r\nh\"? ;\r\n",
        "r = \"a = b ;\r\ns\" {IF Word$ = \"q} \"c\" | \"d\" ;\r\n"})
    for (std::string_view sample :
         {"a = b ;\r\ns c", "a = b ;\r\ns x\r\ny x\r\ny c", "a = b ; s c", "d",
          "x\r\ny c", "d e\r\nf e\r\nf g\r\nh", "d g\r\nh e\r\nf"})
      for (bool back_track : {false, true})
        EXPECT_TRUE(ExpectAgreement(grammar, sample, back_track, "r%"));
}

}  // namespace
}  // namespace rdgen::trial
