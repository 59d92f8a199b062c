// The run over a whole grammar: header skip, rule loop, file layout, the
// fatal stops and how the end of the input is met.
#include "driver/serial_run.h"

#include <gtest/gtest.h>

#include <random>

#include "test_support.h"

namespace rdgen {
namespace {

using testing::Block;
using testing::ErrorNumber;
using testing::FatalMessage;
using testing::IsDone;
using testing::TranslateText;

const std::string kRuleA = Block({{0, "FUNCTION a%()"},
                                  {2, "IF x% THEN"},
                                  {8, "FUNCTION = 1"},
                                  {8, "EXIT FUNCTION"},
                                  {2, "END IF"},
                                  {0, "END FUNCTION"}});

struct EndCase {
  std::string_view name;
  std::string_view grammar;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const EndCase& c) {
  return out << c.name;
}

class CompleteRunTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(CompleteRunTest, WritesTheRules) {
  const auto result = TranslateText(GetParam().grammar);
  EXPECT_TRUE(IsDone(result)) << FatalMessage(result);
  EXPECT_EQ(result.output, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CompleteRunTest,
    ::testing::Values(
        EndCase{"LineEndAfterTheLastRule", "a = x ;\r\n", kRuleA},
        // A ";" that is the file's last byte still ends its rule.
        EndCase{"SemicolonIsTheLastByte", "a = x ;", kRuleA},
        EndCase{"CtrlZAfterTheSemicolon", "a = x ;\x1A garbage", kRuleA},
        EndCase{"BlanksAndCommentAfterTheLastRule", "a = x ;  ' done\r\n\r\n",
                kRuleA},
        EndCase{"CommentWithoutLineEnd", "a = x ; ' done", kRuleA},
        EndCase{"HeaderAndBlankLinesSkipped",
                "%token A\r\n%token B\r\n\r\na = x ;\r\n", kRuleA},
        EndCase{"LineFeedHeader", "%token A\n%token B\na = x ;\n", kRuleA},
        EndCase{"CarriageReturnHeader", "%token A\ra = x ;\r", kRuleA},
        EndCase{"LineFeedFileWithoutHeader", "a = x ;\nb = y ;\n",
                kRuleA + Block({{0, "FUNCTION b%()"},
                                {2, "IF y% THEN"},
                                {8, "FUNCTION = 1"},
                                {8, "EXIT FUNCTION"},
                                {2, "END IF"},
                                {0, "END FUNCTION"}})}));

struct FatalCase {
  std::string_view name;
  std::string_view grammar;
  std::string_view message;
  SourcePos pos;
};

std::ostream& operator<<(std::ostream& out, const FatalCase& c) {
  return out << c.name;
}

class FatalStopTest : public ::testing::TestWithParam<FatalCase> {};

// Every fatal stop leaves the complete blocks of the rules before it and
// then its message line.
TEST_P(FatalStopTest, KeepsEarlierRulesAndAppendsTheMessage) {
  const std::string grammar = "a = x ;\r\n" + std::string(GetParam().grammar);
  const auto result = TranslateText(grammar);
  ASSERT_EQ(result.outcome.kind, Outcome::Kind::kFatalStop);
  EXPECT_EQ(result.outcome.fatal.message, GetParam().message);
  EXPECT_EQ(result.outcome.fatal.pos, GetParam().pos);
  EXPECT_EQ(result.output, kRuleA + std::string(GetParam().message) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Stops, FatalStopTest,
    ::testing::Values(
        FatalCase{
            "ColonInsteadOfEquals", "expr : a ;\r\n", "Missing \"=\"", {2, 6}},
        FatalCase{"StraySemicolon", "  ;\r\n", "Missing \"=\"", {2, 3}},
        FatalCase{
            "PercentAfterBlank", "b = y %\r\n", "Missing NonTerminal", {2, 7}},
        FatalCase{
            "LastRuleWithoutSemicolon", "b = y\r\n", "Missing \";\"", {2, 1}},
        FatalCase{"LastRuleCutInAName", "  b", "Missing \";\"", {2, 3}},
        FatalCase{"LastRuleCutInATerminal", " \"b", "Missing \";\"", {2, 2}},
        FatalCase{
            "LastRuleCutBeforeCtrlZ", "b = y\x1A;", "Missing \";\"", {2, 1}},
        FatalCase{"NestedGroupsLeftOpen",
                  "r = ( ( \"y\" ;\r\n",
                  "Missing \")\"",
                  {2, 5}}));

TEST(HeaderTest, BlankLineBeforeTheHeaderEndsTheSkip) {
  const auto result = TranslateText("\r\n%token A\r\na = x ;\r\n");
  EXPECT_EQ(FatalMessage(result), "Missing NonTerminal");
  EXPECT_EQ(result.outcome.fatal.pos, (SourcePos{2, 1}));
  EXPECT_EQ(result.output, "Missing NonTerminal\r\n");
}

constexpr char kInsertSemicolon[] =
    "the rule runs to the end of the file: insert ';' here";

// "%token" is a word of its own, in this letter case only; any other line
// is grammar text, where its "%" follows no name.
// A terminal in apostrophes starts a comment; the fatal stop it causes
// points there, and a plain comment does not.
TEST(FatalHintTest, PointsAtACommentThatLooksLikeATerminal) {
  const auto quoted = TranslateText("expr = term '+' term ;\r\n");
  EXPECT_EQ(FatalMessage(quoted), "Missing \";\"");
  EXPECT_EQ(quoted.outcome.fatal.hint_pos, (SourcePos{1, 13}));
  EXPECT_FALSE(quoted.outcome.fatal.hint.empty());
  // Without one, the note says where the ";" belongs.
  const auto comment = TranslateText("expr = term ' the rest\r\n");
  EXPECT_EQ(FatalMessage(comment), "Missing \";\"");
  EXPECT_EQ(comment.outcome.fatal.hint_pos, (SourcePos{1, 12}));
  EXPECT_EQ(comment.outcome.fatal.hint, kInsertSemicolon);
  const auto before = TranslateText("' 'x' before\r\nexpr = term\r\n");
  EXPECT_EQ(before.outcome.fatal.hint_pos, (SourcePos{2, 12}));
  EXPECT_EQ(before.outcome.fatal.hint, kInsertSemicolon);
}

// "=" is a name character: a name that took it ends the rule head early,
// and the stop says so at the name; a head of another notation, or one that
// a ";" cut off, gets its own note. A quote never closed takes the ";" with
// the rest of the file: the stop stands at the quote, its note at the end.
TEST(FatalHintTest, NamesWhatSwallowedTheRulesHeadOrEnd) {
  const struct {
    const char* grammar;
    const char* message;
    SourcePos pos;
    const char* hint;
    SourcePos hint_pos;
  } cases[] = {
      {"s= \"a\" ;\r\n",
       "Missing \"=\"",
       {1, 4},
       "'s=' is read as one name; put a blank before '='",
       {1, 1}},
      {"r =a ;\r\n",
       "Missing \"=\"",
       {1, 3},
       "'=a' is read as one name; put a blank after '='",
       {1, 3}},
      {"s=a \"b\" ;\r\n",
       "Missing \"=\"",
       {1, 5},
       "'s=a' is read as one name; put blanks around '='",
       {1, 1}},
      // Other notations' rule heads, and a ";" too many or too early.
      {"r : \"a\" ;\r\n",
       "Missing \"=\"",
       {1, 3},
       "a rule's name is followed by '=', not ':' (nor ':=' or '::=')",
       {1, 3}},
      {"<r> ::= \"a\" ;\r\n",
       "Missing \"=\"",
       {1, 5},
       "a rule's name is followed by '=', not ':' (nor ':=' or '::=')",
       {1, 5}},
      {"r -> \"a\" ;\r\n",
       "Missing \"=\"",
       {1, 3},
       "a rule's name is followed by '=', not '->'",
       {1, 3}},
      {"r = \"a\" ;;\r\n",
       "Missing \"=\"",
       {1, 10},
       "this ';' ends no rule: is it one too many?",
       {1, 10}},
      {"= \"a\" ;\r\n",
       "Missing \"=\"",
       {1, 3},
       "the rule has no name before its '='",
       {1, 1}},
      {"r = \"a\" ; | \"b\" ;\r\n",
       "Missing \"=\"",
       {1, 13},
       "a rule starts with its name: did a ';' end the rule before too early?",
       {1, 11}},
      {"r x ;\r\n", "Missing \"=\"", {1, 3}, "", {}},
      // Other languages' comments, read as rules.
      {"# a grammar\r\nr = \"a\" ;\r\n",
       "Missing \"=\"",
       {1, 3},
       "comments start with an apostrophe and run to the end of the line: "
       "'#' is read as a name",
       {1, 1}},
      {"rem a grammar\r\nr = \"a\" ;\r\n",
       "Missing \"=\"",
       {1, 5},
       "comments start with an apostrophe and run to the end of the line: "
       "'rem' is read as a name",
       {1, 1}},
      {"r = \"a\" ; // the last rule\r\n",
       "Missing \";\"",
       {1, 11},
       "comments start with an apostrophe and run to the end of the line: "
       "'//' is read as a name",
       {1, 11}},
      {"r = \"a\" ;\r\ns = \"b ;\r\nt = c ;\r\n",
       "Missing \";\"",
       {2, 5},
       "the quoted terminal runs to here, the end of the file: its closing "
       "'\"' is missing",
       {4, 1}},
      {"r = \"a ;",
       "Missing \";\"",
       {1, 5},
       "the quoted terminal runs to here, the end of the file: its closing "
       "'\"' is missing",
       {1, 9}},
      // The last rule's ";" belongs after its last item, however far from
      // its start, also after a list, a suffix or an action over lines.
      {"r = a b", "Missing \";\"", {1, 1}, kInsertSemicolon, {1, 8}},
      {"r = a\r\n  | b%\r\n\r\n",
       "Missing \";\"",
       {1, 1},
       kInsertSemicolon,
       {2, 7}},
      {"r = a ?", "Missing \";\"", {1, 1}, kInsertSemicolon, {1, 8}},
      {"r = a {x\r\ny}\r\n", "Missing \";\"", {1, 1}, kInsertSemicolon, {2, 3}},
      {"r = a {x ;\r\ns = b ;\r\n",
       "Missing \";\"",
       {1, 1},
       "the action block that this brace opens runs to the end of the file: "
       "no '}' closes it",
       {1, 7}},
      // A terminal over a line end has most likely lost its closing quote:
      // the quotes after it pair up wrongly, and the one left open is not
      // where the mistake is.
      {"r = \"a ;\r\nq = \"b\" ;\r\n",
       "Missing \";\"",
       {2, 7},
       "this quoted terminal runs over a line end, so each '\"' after it "
       "pairs with the wrong one: is its closing '\"' missing?",
       {1, 5}},
      {"r = \"a\r\nb\" c",
       "Missing \";\"",
       {1, 1},
       "this quoted terminal runs over a line end, so each '\"' after it "
       "pairs with the wrong one: is its closing '\"' missing?",
       {1, 5}},
  };
  for (const auto& c : cases) {
    const auto result = TranslateText(c.grammar);
    EXPECT_EQ(FatalMessage(result), c.message) << c.grammar;
    EXPECT_EQ(result.outcome.fatal.pos, c.pos) << c.grammar;
    EXPECT_EQ(result.outcome.fatal.hint, c.hint) << c.grammar;
    if (*c.hint) {
      EXPECT_EQ(result.outcome.fatal.hint_pos, c.hint_pos) << c.grammar;
    }
  }
}

TEST(HeaderTest, OnlyTheExactWordIsAHeader) {
  for (std::string_view grammar :
       {"%token\tA\r\na = x ;", "%TOKEN A\r\na = x ;", "%tokens\r\na = x ;"}) {
    const auto result = TranslateText(grammar);
    EXPECT_EQ(FatalMessage(result), "Missing NonTerminal") << grammar;
    EXPECT_EQ(result.outcome.fatal.pos, (SourcePos{1, 1})) << grammar;
  }
}

TEST(HeaderTest, HeaderLinesCountForPositions) {
  const auto result = TranslateText("%token A\r\n\r\n%token B\nr x ;");
  EXPECT_EQ(FatalMessage(result), "Missing \"=\"");
  EXPECT_EQ(result.outcome.fatal.pos, (SourcePos{4, 3}));
}

TEST(HeaderTest, NoRuleAfterTheHeaderIsError62) {
  for (std::string_view grammar :
       {"", "\x1A", "%token A", "%token A\r\n", "%token A\r\n\r\n  \r\n"}) {
    const auto result = TranslateText(grammar);
    EXPECT_EQ(ErrorNumber(result), 62) << grammar;
    EXPECT_EQ(result.output, "") << grammar;
  }
}

TEST(HeaderTest, OverlongHeaderLineIsError15) {
  const std::string grammar = "%token " + std::string(32750, 'A') + "\r\n";
  EXPECT_EQ(ErrorNumber(TranslateText(grammar)), 15);
  const std::string fits = "%token " + std::string(32743, 'A') + "\r\na = x ;";
  EXPECT_EQ(TranslateText(fits).output, kRuleA);
}

// The skip reads the first line and each line after a "%token" line whole,
// whatever it holds: such a line past the limit is error 15 at its own
// line, saying why it was read; the same line further down is a comment.
TEST(HeaderTest, OverlongLineTheSkipReadsNamesItsLineAndWhy) {
  const std::string comment = "' " + std::string(40000, 'x') + "\r\n";
  struct Case {
    std::string grammar;
    int64_t line;
    std::string_view why;
  };
  const Case cases[] = {
      {comment + "a = x ;\r\n", 1, "the first line exceeds"},
      {"%token A\r\n" + comment + "a = x ;\r\n", 2, "after a \"%token\" line"},
      {"%token A\r\n\r\n%token B\r\n" + comment + "a = x ;\r\n", 4,
       "after a \"%token\" line"},
      {"%token A\r\n%token " + std::string(40000, 'B') + "\r\na = x ;\r\n", 2,
       "the \"%token\" line exceeds"},
  };
  for (const Case& c : cases) {
    const auto result = TranslateText(c.grammar);
    EXPECT_EQ(ErrorNumber(result), 15) << c.line;
    EXPECT_EQ(result.outcome.pos.line, c.line);
    EXPECT_NE(result.outcome.error.reason.find(c.why), std::string::npos)
        << result.outcome.error.reason;
    EXPECT_EQ(result.output, "");
  }
  EXPECT_EQ(TranslateText("a = x ;\r\n" + comment).output, kRuleA);
}

// An editor's UTF-8 byte-order mark is not part of the grammar; the same
// bytes anywhere else are.
TEST(HeaderTest, SkipsAByteOrderMarkAtTheStartOnly) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  EXPECT_EQ(TranslateText(std::string(kMark) + "a = x ;\r\n").output, kRuleA);
  EXPECT_EQ(
      TranslateText(std::string(kMark) + "%token A\r\na = x ;\r\n").output,
      kRuleA);
  const auto fatal = TranslateText(std::string(kMark) + "a x ;");
  EXPECT_EQ(fatal.outcome.fatal.pos, (SourcePos{1, 3}));
  const auto inside = TranslateText("a = " + std::string(kMark) + " ;\r\n");
  EXPECT_NE(inside.output.find(kMark), std::string::npos);
}

TEST(TranslationTest, RunsAreIndependent) {
  const auto first = TranslateText("a = ( x ) ;", true);
  const auto second = TranslateText("a = ( x ) ;", true);
  EXPECT_EQ(first.output, second.output);
}

// Three billion blanks before a rule without its "=", which the source
// skips without reading: the stop's column is counted past 32 bits.
TEST(TranslationTest, PlacesAStopPastTwoToThe31Columns) {
  const std::string grammar = "top = a ;\r\na = \"x\" ; b ( y ;\r\n";
  const std::size_t gap_at = grammar.find(" b");
  constexpr int64_t kGap = 3'000'000'000;
  testing::GapSource source(grammar, gap_at, kGap);
  StringSink sink;
  const Outcome outcome = Translate(source, sink, false);
  ASSERT_EQ(outcome.kind, Outcome::Kind::kFatalStop);
  const auto line_start = grammar.find('\n') + 1;
  const auto paren = static_cast<int64_t>(grammar.find('(') - line_start);
  EXPECT_EQ(outcome.fatal.pos, (SourcePos{2, paren + 1 + kGap}))
      << outcome.fatal.message;
}

// The faults a translation reports are those its output carries: a rule
// that ends the run early is not in the output, so its faults are not.
TEST(TranslationTest, CarriesNoFaultsOfTheRuleThatStopsTheRun) {
  struct Case {
    std::string_view grammar;
    std::vector<std::string> carried;  // line:column of each fault
  };
  const Case cases[] = {
      {"a = x ) y ;\r\nb = ( ( z ;\r\n", {"1:7"}},                // Missing ")"
      {"a = x ) y ;\r\nb = ( z ;\r\nc = w ) v", {"1:7", "2:5"}},  // ";"
  };
  for (const Case& c : cases) {
    StringSource source(c.grammar);
    StringSink sink;
    CarriedFaults faults;
    const Outcome outcome = Translate(source, sink, false, faults);
    ASSERT_EQ(outcome.kind, Outcome::Kind::kFatalStop) << c.grammar;
    std::vector<std::string> carried;
    for (const SyntaxFinding& f : faults.findings)
      carried.push_back(std::to_string(f.pos.line) + ":" +
                        std::to_string(f.pos.column));
    EXPECT_EQ(carried, c.carried) << c.grammar;
  }
}

// The record of where each FUNCTION lies names the output's own blocks, a
// rule's before its groups', each followed by the blank line that ends
// it, with a fatal stop's message line after the last.
TEST(FunctionRecordTest, NamesTheBytesOfEachFunctionInTheOutput) {
  struct Case {
    std::string_view grammar;
    std::vector<std::string_view> heads;
    std::string_view after;  // after the last block
  };
  const Case cases[] = {
      {"a = x ;\r\n", {"FUNCTION a%()"}, ""},
      {"%token X\r\na = ( x | y )* b ;\r\nb = ( \"q\" ( \"r\" )? )+ ;\r\n",
       {"FUNCTION a%()", "FUNCTION a2%()", "FUNCTION b%()", "FUNCTION b2%()",
        "FUNCTION b3%()"},
       ""},
      // A stop inside a group: neither its rule nor the group is written.
      {"a = x ;\r\nb = ( y\r\n", {"FUNCTION a%()"}, "Missing \";\"\r\n"},
  };
  for (const Case& c : cases) {
    for (const bool back_track : {false, true}) {
      StringSource source(c.grammar);
      StringSink sink;
      CarriedFaults faults;
      std::vector<FunctionSpan> spans;
      Translate(source, sink, back_track, faults, host::Dialect::kQuickBasic,
                &spans);
      const std::string_view output = sink.text;
      ASSERT_EQ(spans.size(), c.heads.size()) << c.grammar;
      std::size_t at = 0;
      for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].begin, at) << c.grammar << " " << i;
        const std::string_view block =
            output.substr(spans[i].begin, spans[i].end - spans[i].begin);
        EXPECT_TRUE(block.starts_with(std::string(c.heads[i]) + "\r\n"))
            << block;
        EXPECT_TRUE(block.ends_with("\r\nEND FUNCTION\r\n")) << block;
        EXPECT_EQ(output.substr(spans[i].end, 2), "\r\n");
        at = spans[i].end + 2;
      }
      EXPECT_EQ(output.substr(at), c.after) << c.grammar;
    }
  }
}

// The index stands in for the pass over the FUNCTIONs wherever many names
// are looked up: on names that differ in letter case, repeat a rule or
// have none, both must find the same first rule.
TEST(RuleIndexTest, FindsWhatTheModelFindsOnRandomGrammars) {
  const std::string names[] = {"a",   "A",   "ab",  "aB", "a_b", "A_B",
                               "a.b", "x",   "x1",  "X1", "q",   "b_",
                               "B_",  "r.s", "R.s", "zz"};
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    std::string grammar;
    for (int rule = random() % 8 + 1; rule > 0; --rule) {
      grammar += names[random() % std::size(names)] + " = ";
      for (int call = random() % 3; call >= 0; --call)
        grammar += names[random() % std::size(names)] +
                   (random() % 3 == 0 ? "% " : " ");
      grammar += random() % 4 == 0 ? "( \"t\" | x ) ;\n" : ";\n";
    }
    StringSource source(grammar);
    const ModelOutcome built = BuildModel(source);
    const RuleIndex index(built.model);
    for (const std::string& name : names)
      EXPECT_EQ(index.Find(name), built.model.FindRule(name)) << name << " in\n"
                                                              << grammar;
  }
}

// After a stop, the model holds the rules read whole before it, with their
// calls pointed at them, and nothing of the rule the stop cut short.
TEST(BuildModelAsReadTest, KeepsTheRulesReadWholeBeforeAStop) {
  struct Case {
    std::string_view grammar;
    std::vector<std::string> functions;
    // The FUNCTION that the first rule's first call names, or kHost.
    int first_call;
  };
  const Case cases[] = {
      {"a = b ;\nb = \"x\" ;\nc = b\n", {"a", "b"}, 1},
      // The walk stops inside rule b, after its first group was made.
      {"a = b ;\nb = ( x ) ( ( \"y\" ;\n", {"a"}, kHost},
      {"a = b ;\nb = \"x ;\nc = b ;\n", {"a"}, kHost},
      {"= b ;\n", {}, kHost},
  };
  for (const Case& c : cases) {
    StringSource source(c.grammar);
    const ModelOutcome built = BuildModelAsRead(source);
    EXPECT_EQ(built.outcome.kind, Outcome::Kind::kFatalStop) << c.grammar;
    std::vector<std::string> names;
    for (const Function& f : built.model.functions) names.push_back(f.name());
    EXPECT_EQ(names, c.functions) << c.grammar;
    if (names.empty()) continue;
    EXPECT_EQ(built.model.functions[0].alternatives()[0].elements()[0].function,
              c.first_call)
        << c.grammar;
  }
  StringSource declared("%token T\na = T ;\nb = T\n");
  EXPECT_TRUE(BuildModelAsRead(declared).model.IsDeclared("T"));
}

}  // namespace
}  // namespace rdgen
