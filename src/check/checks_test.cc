// The checks of --check on small grammars: each case gives the diagnostics
// one check must report (or, for a near miss, that it reports nothing).
#include "check/checks.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

#include "test_support.h"
#include "walk/model.h"

namespace rdgen::check {
namespace {

struct Expected {
  int64_t line;
  int64_t column;
  Severity severity;
  bool operator==(const Expected&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Expected& e) {
  return out << e.line << ':' << e.column << ' '
             << (e.severity == Severity::kError     ? "error"
                 : e.severity == Severity::kWarning ? "warning"
                                                    : "note");
}

struct CheckCase {
  std::string_view name;
  std::string_view grammar;
  CheckId check;
  std::vector<Expected> expected;
  bool back_track = false;
  std::vector<std::string> start_rules = {};
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c) {
  return out << c.name;
}

std::vector<Diagnostic> Diagnose(std::string_view grammar, bool back_track,
                                 std::vector<std::string> start_rules = {}) {
  return RunChecks(rdgen::testing::ModelOf(grammar),
                   {back_track, std::move(start_rules)});
}

TEST(RegistryTest, ListsEveryCheckInTheOrderOfItsId) {
  for (std::size_t i = 0; i < std::size(kChecks); ++i)
    EXPECT_EQ(static_cast<std::size_t>(kChecks[i].id), i) << kChecks[i].name;
  EXPECT_EQ(&Info(CheckId::kRepeatedCall), &kChecks[std::size(kChecks) - 1]);
}

// An entry rule the grammar lacks is named as every message shows names,
// whatever the editor's settings held.
TEST(EntryRuleTest, AMissingStartRuleIsShownByTheDisplayRule) {
  bool told = false;
  for (const Diagnostic& d : Diagnose("r = \"a\" ;", false, {"x\x1B[2J"}))
    told |= d.message == "--start x\\x1B[2J: no rule of that name";
  EXPECT_TRUE(told);
}

// r = a0? "t" ; where a0 reaches "t" through ten rules of ten alternatives.
constexpr std::string_view kTenWideCallsDown =
    "r = a0? \"t\" ;\n"
    "a0 = a1 | a1 | a1 | a1 | a1 | a1 | a1 | a1 | a1 | a1 ;\n"
    "a1 = a2 | a2 | a2 | a2 | a2 | a2 | a2 | a2 | a2 | a2 ;\n"
    "a2 = a3 | a3 | a3 | a3 | a3 | a3 | a3 | a3 | a3 | a3 ;\n"
    "a3 = a4 | a4 | a4 | a4 | a4 | a4 | a4 | a4 | a4 | a4 ;\n"
    "a4 = a5 | a5 | a5 | a5 | a5 | a5 | a5 | a5 | a5 | a5 ;\n"
    "a5 = a6 | a6 | a6 | a6 | a6 | a6 | a6 | a6 | a6 | a6 ;\n"
    "a6 = a7 | a7 | a7 | a7 | a7 | a7 | a7 | a7 | a7 | a7 ;\n"
    "a7 = a8 | a8 | a8 | a8 | a8 | a8 | a8 | a8 | a8 | a8 ;\n"
    "a8 = a9 | a9 | a9 | a9 | a9 | a9 | a9 | a9 | a9 | a9 ;\n"
    "a9 = \"t\" ;";

// Each rule calls the next first in both alternatives.
constexpr std::string_view kChainOfRepeats =
    "r0 = r1 \"b0\" | r1 \"b1\" ;\n"
    "r1 = r2 \"b0\" | r2 \"b1\" ;\n"
    "r2 = \"z\" ;";
constexpr std::string_view kRepeatsAfterAWord =
    "r0 = m \"b0\" | m \"b1\" ;\nm = \"q\" r1 ;\n"
    "r1 = r2 \"c\" | r2 \"d\" ;\nr2 = \"z\" ;";
constexpr std::string_view kNaiveExpressions =
    "e = t \"+\" e | t ;\nt = f \"*\" t | f ;\nf = \"(\" e \")\" | \"n\" ;";

class CheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, ReportsExactlyTheseFaults) {
  const CheckCase& c = GetParam();
  std::vector<Expected> found;
  for (const Diagnostic& d : Diagnose(c.grammar, c.back_track, c.start_rules))
    if (d.check == c.check)
      found.push_back({d.pos.line, d.pos.column, d.severity});
  EXPECT_EQ(found, c.expected);
}

constexpr Severity E = Severity::kError;
constexpr Severity W = Severity::kWarning;
constexpr Severity N = Severity::kNote;

INSTANTIATE_TEST_SUITE_P(
    Checks, CheckTest,
    ::testing::Values(
        CheckCase{"LeftRecursionThroughANullablePrefix",
                  "a = b? a ;\nb = \"x\" ;",
                  CheckId::kLeftRecursion,
                  {{1, 1, E}}},
        CheckCase{"LeftRecursionThroughRulesOnce",
                  "a = b \"x\" ;\nb = c ;\nc = a | \"y\" ;",
                  CheckId::kLeftRecursion,
                  {{1, 1, E}}},
        CheckCase{"LeftRecursionThroughAGroup",
                  "e = ( e \"+\" )? \"x\" ;",
                  CheckId::kLeftRecursion,
                  {{1, 1, E}}},
        // Once per spelling, not for a rule's own spelling (a duplicate),
        // nor for a rule that a missing ";" swallowed.
        CheckCase{"NameInAnotherLetterCase",
                  "s = Item ITEM Item item ;\nitem = \"x\" ;",
                  CheckId::kLetterCase,
                  {{1, 5, N}, {1, 10, N}}},
        CheckCase{"LetterCaseOfADuplicateRule",
                  "s = a A ;\na = \"x\" ;\nA = \"y\" ;",
                  CheckId::kLetterCase,
                  {}},
        CheckCase{"LetterCaseOfASwallowedRule",
                  "s = t T\nt = \"x\" ;\nT = \"y\" ;",
                  CheckId::kLetterCase,
                  {}},
        // Other notations' marks; BASIC in braces and a lone "]" after a
        // "[" are no such finding.
        CheckCase{"RepetitionInBraces",
                  "r = \"a\" { \",\" \"a\" } ;",
                  CheckId::kActionAsGrammar,
                  {{1, 9, W}}},
        CheckCase{"BasicInBraces",
                  "r = \"a\" {Count = Count + 1} {PRINT \"x\"} ;",
                  CheckId::kActionAsGrammar,
                  {}},
        CheckCase{"OptionInBrackets",
                  "r = \"a\" [ \"b\" ] ] ;",
                  CheckId::kBracketAsName,
                  {{1, 9, W}}},
        CheckCase{"TerminalInApostrophes",
                  "r = \"a\" ( '+' | '-' ) \"b\" ;\ns = \"c\" ;",
                  CheckId::kApostropheComment,
                  {{1, 11, W}}},
        CheckCase{"CommentAfterARule",
                  "r = \"a\" ; ' it's a comment\ns = \"c\" ; 'x' too\n",
                  CheckId::kApostropheComment,
                  {}},
        CheckCase{"RightRecursionIsFine",
                  "list = \"x\" list | \"y\" ;",
                  CheckId::kLeftRecursion,
                  {}},
        CheckCase{"LoopOverAnOptionalItem",
                  "r = ( x? )* ;\nx = \"x\" ;",
                  CheckId::kNullableLoop,
                  {{1, 11, E}}},
        CheckCase{"LoopOverAnActionOnlyRule",
                  "r = e+ ;\ne = {n = 1} ;",
                  CheckId::kNullableLoop,
                  {{1, 6, E}}},
        CheckCase{"LoopOverAConsumingItemIsFine",
                  "r = ( x )* ;\nx = \"x\" ;",
                  CheckId::kNullableLoop,
                  {}},
        CheckCase{"ListShorthandIsFine",
                  "r = x% ;\nx = \"x\" ;",
                  CheckId::kNullableLoop,
                  {}},
        CheckCase{"DuplicateInOtherLetterCase",
                  "expr = \"a\" ;\nEXPR = \"b\" ;",
                  CheckId::kDuplicate,
                  {{2, 1, E}}},
        CheckCase{"RuleNamedLikeAGroup",
                  "expr = ( \"a\" ) expr2 ;\nexpr2 = \"b\" ;",
                  CheckId::kDuplicate,
                  {{2, 1, E}}},
        CheckCase{"DistinctNamesAreFine",
                  "expr = \"a\" ;\nexpr_2 = \"b\" ;",
                  CheckId::kDuplicate,
                  {}},
        // A name without a rule that the emitted code uses itself: the
        // emitted test reads the loop variable or calls the routine.
        // An optional or repeated item that takes what follows it needs.
        CheckCase{"OptionalGroupOverlapsWhatFollows",
                  "r = ( key \":\" )? value ;\nkey = identifier ;\nvalue = "
                  "identifier ;",
                  CheckId::kGreedyItem,
                  {{1, 16, W}}},
        CheckCase{"OptionalGroupIsHarmlessWithBackTrack",
                  "r = ( key \":\" )? value ;\nkey = identifier ;\nvalue = "
                  "identifier ;",
                  CheckId::kGreedyItem,
                  {},
                  true},
        CheckCase{"OptionalNameBeforeTheSameName",
                  "decl = name? name ;",
                  CheckId::kGreedyItem,
                  {{1, 12, W}}},
        CheckCase{"OptionalNameWithBackTrackToo",
                  "decl = name? name ;",
                  CheckId::kGreedyItem,
                  {{1, 12, W}},
                  true},
        CheckCase{"LoopBeforeItsOwnWord",
                  "r = \"a\"* \"a\" ;",
                  CheckId::kGreedyItem,
                  {{1, 8, W}}},
        CheckCase{"OverlapWithWhatFollowsTheCall",
                  "s = r \"x\" ;\nr = \"y\" \"x\"? ;",
                  CheckId::kGreedyItem,
                  {{2, 12, W}}},
        CheckCase{"DistinctWordsAreFine",
                  "r = ( \"else\" s )? \"end\" ;\ns = \"x\" ;",
                  CheckId::kGreedyItem,
                  {}},
        // The same sequence through two rules: the second never gets an
        // input the first does not take.
        CheckCase{"SameSequenceThroughTwoRulesIsNeverReached",
                  "t = a | b ;\na = \".\"? \"y\" ;\nb = \".\"? \"y\" ;",
                  CheckId::kSwallowedAlternative,
                  {{1, 9, W}},
                  true},
        CheckCase{"DifferentSequencesThroughTwoRulesAreFine",
                  "t = a | b ;\na = \".\"? \"y\" ;\nb = \".\"? \"z\" ;",
                  CheckId::kSwallowedAlternative,
                  {},
                  true},
        CheckCase{
            "ListShorthandIsFine", "r = x% \";\" ;", CheckId::kGreedyItem, {}},
        // What the first takes, the same optional item after it would have
        // taken; a needed one loses it.
        CheckCase{"SameOptionalItemAgainLosesNothing",
                  "r = \"a\" \"b\"? \"b\"? \";\" ;",
                  CheckId::kGreedyItem,
                  {}},
        CheckCase{"SameItemNeededAfterLosesIt",
                  "r = \"a\" \"b\"? \"b\" \";\" ;",
                  CheckId::kGreedyItem,
                  {{1, 12, W}}},
        // With /BackTrack the loop can only steal a word it succeeds on
        // alone: here "a", not the "x" that q needs.
        CheckCase{"LoopOfPairsCannotStealOneWordWithBackTrack",
                  "e = q ( c | q q )* q ;\nq = \"x\" ;\nc = \"a\" ;",
                  CheckId::kGreedyItem,
                  {},
                  true},
        CheckCase{"LoopOfSinglesStealsWithBackTrack",
                  "e = q ( c | q )* q ;\nq = \"x\" ;\nc = \"a\" ;",
                  CheckId::kGreedyItem,
                  {{1, 16, W}},
                  true},
        // With /BackTrack, an item reported because it succeeds on one word
        // however many calls down that word is, and however wide the rules
        // on the way.
        CheckCase{"OneWordTenCallsDownWithBackTrack",
                  kTenWideCallsDown,
                  CheckId::kGreedyItem,
                  {{1, 7, W}},
                  true},
        // With /BackTrack, an earlier alternative that matches a prefix of
        // a later one.
        CheckCase{"EarlierAlternativeIsAPrefix",
                  "r = \"a\" | \"a\" \"b\" ;",
                  CheckId::kSwallowedAlternative,
                  {{1, 11, W}},
                  true},
        CheckCase{"EarlierRuleIsAPrefixOfTheLaterRule",
                  "key = simple | dotted ;\nsimple = identifier ;\n"
                  "dotted = simple \".\" simple ;",
                  CheckId::kSwallowedAlternative,
                  {{1, 16, W}},
                  true},
        CheckCase{"LongerAlternativeFirstIsFine",
                  "r = \"a\" \"b\" | \"a\" ;",
                  CheckId::kSwallowedAlternative,
                  {},
                  true},
        CheckCase{"OnlyWithBackTrack",
                  "r = \"a\" | \"a\" \"b\" ;",
                  CheckId::kSwallowedAlternative,
                  {}},
        // A shared leading loop that the first alternative runs gives the
        // second nothing to lose.
        CheckCase{"SharedLeadingBlanksAreHarmless",
                  "value = object | array ;\nobject = ws \"{\" \"}\" ;\n"
                  "array = ws \"[\" \"]\" ;\nws = \" \"* ;",
                  CheckId::kFirstConflict,
                  {}},
        CheckCase{"ConflictAfterTheSharedPrefixCounts",
                  "value = object | array ;\nobject = ws \"{\" \"}\" ;\n"
                  "array = ws \"{\" \"]\" ;\nws = \" \"* ;",
                  CheckId::kFirstConflict,
                  {{1, 18, W}}},
        CheckCase{"HostNameWithoutARule",
                  "list = item+ found ;\nitem = \"x\" ;",
                  CheckId::kHostClash,
                  {{1, 14, E}}},
        CheckCase{"GetWordWithoutARule",
                  "r = \"a\" getword ;",
                  CheckId::kHostClash,
                  {{1, 9, E}}},
        CheckCase{"IdentifierWithoutARuleIsTheHost",
                  "r = identifier ;",
                  CheckId::kHostClash,
                  {}},
        // A "%token" name is a known host recogniser.
        CheckCase{"DeclaredTokenIsNoMisspelling",
                  "%token NUMBER\nfactor = number | member ;\nmember = \"m\" ;",
                  CheckId::kUndefined,
                  {}},
        CheckCase{"UndeclaredNameStillSuggests",
                  "%token NUMBER\nfactor = number | membr ;\nmember = \"m\" ;",
                  CheckId::kUndefined,
                  {{2, 19, W}}},
        CheckCase{"HostNames",
                  "found = \"a\" ;\nWORD2 = \"b\" ;\nwords = \"c\" ;",
                  CheckId::kHostClash,
                  {{1, 1, E}, {2, 1, E}}},
        CheckCase{"StrayEqualsAfterAMissingSemicolon",
                  "a = x y\nb = z ;",
                  CheckId::kStrayEquals,
                  {{2, 3, E}}},
        CheckCase{"StrayEqualsRightAfterTheHead",
                  "a = = b ;",
                  CheckId::kStrayEquals,
                  {{1, 5, E}}},
        CheckCase{"MisspeltRule",
                  "r = expresion ;\nexpression = \"x\" ;",
                  CheckId::kUndefined,
                  {{1, 5, W}}},
        // Two edits only in a long name: in a short one they make another
        // name of the same shape, a host recogniser (a note).
        CheckCase{"TwoEditsInALongNameSuggest",
                  "r = statmentlst ;\nstatementlist = \"x\" ;",
                  CheckId::kUndefined,
                  {{1, 5, W}}},
        CheckCase{"TwoEditsInAShortNameDoNot",
                  "r = IntValue ;\nListValue = \"x\" ;",
                  CheckId::kUndefined,
                  {{1, 5, N}}},
        CheckCase{"HostRecogniserOnceAtFirstUse",
                  "r = number number ;\ns = number ;",
                  CheckId::kUndefined,
                  {{1, 5, N}}},
        CheckCase{"ShortNamesAreNotGuessed",
                  "r = ab ;\nxy = \"x\" ;",
                  CheckId::kUndefined,
                  {{1, 5, N}}},
        CheckCase{
            "NoBaseCase", "r = \"(\" r ;", CheckId::kNoBaseCase, {{1, 1, W}}},
        CheckCase{"BaseCaseIsFine",
                  "r = \"(\" r | \"x\" ;",
                  CheckId::kNoBaseCase,
                  {}},
        CheckCase{"UnreachableRule",
                  "a = \"x\" ;\nb = \"y\" ;",
                  CheckId::kUnreachableRule,
                  {{2, 1, W}}},
        CheckCase{"UnreachableFromTheStartRule",
                  "a = \"x\" ;\nb = \"y\" ;",
                  CheckId::kUnreachableRule,
                  {{1, 1, W}},
                  false,
                  {"B"}},
        CheckCase{"ShadowedAlternative",
                  "r = x? | \"y\" ;",
                  CheckId::kShadowedAlternative,
                  {{1, 10, W}}},
        CheckCase{"ConsumingFirstAlternativeIsFine",
                  "r = x | \"y\" ;",
                  CheckId::kShadowedAlternative,
                  {}},
        CheckCase{"FirstConflict",
                  "r = \"a\" \"b\" | \"a\" \"c\" ;",
                  CheckId::kFirstConflict,
                  {{1, 15, W}}},
        CheckCase{"FirstConflictThroughRules",
                  "r = s | \"a\" ;\ns = \"a\" \"b\" ;",
                  CheckId::kFirstConflict,
                  {{1, 9, W}}},
        CheckCase{"BackTrackMakesConflictsHarmless",
                  "r = \"a\" \"b\" | \"a\" \"c\" ;",
                  CheckId::kFirstConflict,
                  {},
                  true},
        CheckCase{
            "UnclosedGroup", "r = ( a ;", CheckId::kUnclosedGroup, {{1, 5, W}}},
        CheckCase{
            "ClosedGroupIsFine", "r = ( a ) ;", CheckId::kUnclosedGroup, {}},
        CheckCase{
            "StrayParen", "r = a ) b ;", CheckId::kStrayParen, {{1, 7, W}}},
        CheckCase{"SuffixFollowingNoItem",
                  "r = * a ;\ns = a * ? ;",
                  CheckId::kSuffixAsName,
                  {{1, 5, W}, {2, 9, W}}},
        CheckCase{"TerminalOverALineEnd",
                  "r = \"a\nb\" | \"c\" ;\ns = \"d\" \"e\r\n\" ;",
                  CheckId::kTerminalLineEnd,
                  {{1, 5, W}, {3, 9, W}}},
        CheckCase{"TerminalOnItsLine",
                  "r = \"a b\" \"\" ;",
                  CheckId::kTerminalLineEnd,
                  {}},
        CheckCase{"BasicNames",
                  "print = \"p\" ;\nmy-rule = \"x\" ;\nmy_rule.x = \"y\" ;",
                  CheckId::kBasicName,
                  {{1, 1, W}, {2, 1, W}}},
        // Repeated calls: reported at the first repeat of a chain of two,
        // not for one repeat alone, nor where an alternative is never
        // tried or left recursion makes the alternatives start alike.
        CheckCase{"RepeatedCallsThatChain",
                  kChainOfRepeats,
                  CheckId::kRepeatedCall,
                  {{1, 16, W}}},
        CheckCase{
            "OneRepeatIsNoChain",
            "s = a \"x\" | a \"y\" ;\na = b \"u\" | \"v\" b ;\nb = \"z\" ;",
            CheckId::kRepeatedCall,
            {}},
        CheckCase{"RepeatsChainThroughACallAtTheSameWord",
                  "r0 = m \"b0\" | m \"b1\" ;\nm = \"q\"? r1 ;\n"
                  "r1 = r2 \"c\" | r2 \"d\" ;\nr2 = \"z\" ;",
                  CheckId::kRepeatedCall,
                  {{1, 15, W}}},
        CheckCase{"RepeatsAfterAWordDoNotChainWithoutBackTrack",
                  kRepeatsAfterAWord,
                  CheckId::kRepeatedCall,
                  {}},
        CheckCase{"RepeatsAfterAWordChainWithBackTrack",
                  kRepeatsAfterAWord,
                  CheckId::kRepeatedCall,
                  {{1, 15, W}},
                  true},
        CheckCase{
            "AnAlternativeNeverTriedRepeatsNothing",
            "r0 = r1 \"b0\" | | r1 \"b1\" ;\nr1 = r2 \"b0\" | r2 \"b1\" ;\n"
            "r2 = \"z\" ;",
            CheckId::kRepeatedCall,
            {}},
        CheckCase{"LeftRecursionIsNoRepeat",
                  "e = e \"+\" t | e \"-\" t | t ;\nt = u \"*\" | u \"/\" ;\n"
                  "u = \"n\" ;",
                  CheckId::kRepeatedCall,
                  {}},
        CheckCase{"RepeatsRoundARecursionWithBackTrack",
                  kNaiveExpressions,
                  CheckId::kRepeatedCall,
                  {{1, 15, W}},
                  true}));

// A suffix far from its item, lines below a group's "(" or far along a
// long line, is told at its own place all the same.
TEST(CheckReportTest, SuffixesAreToldAtTheirPlaceHoweverFar) {
  struct Case {
    int lines;    // line ends between the group's "(" and its ")"
    int columns;  // spaces before the ")"
  };
  for (const Case c : {Case{0, 0}, Case{1, 5}, Case{254, 3}, Case{255, 3},
                       Case{300, 0}, Case{2, (1 << 19) - 2},
                       Case{2, (1 << 19) + 7}, Case{0, (1 << 19) + 7}}) {
    // The rule's head on a line of its own, which holds no long line.
    const std::string grammar = "r =\n( \"a\"? " + std::string(c.lines, '\n') +
                                std::string(c.columns, ' ') + ")* ;";
    const std::size_t star = grammar.find('*');
    const std::size_t line_start = grammar.rfind('\n', star);
    const Expected suffix{2 + c.lines, static_cast<int64_t>(star - line_start),
                          Severity::kError};
    std::vector<Expected> found;
    for (const Diagnostic& d : Diagnose(grammar, false))
      if (d.check == CheckId::kNullableLoop)
        found.push_back({d.pos.line, d.pos.column, d.severity});
    EXPECT_EQ(found, std::vector<Expected>{suffix})
        << c.lines << " lines, " << c.columns << " columns";
  }
}

// A terminal over a line end is told at its quote, and the line end inside
// it, where the BASIC string would break, is its note.
TEST(CheckReportTest, TerminalOverALineEndNotesWhereTheLineEnds) {
  const auto diagnostics = Diagnose("r = x \"ab\r\ncd\" ;", false);
  const auto over = std::find_if(
      diagnostics.begin(), diagnostics.end(),
      [](const Diagnostic& d) { return d.check == CheckId::kTerminalLineEnd; });
  ASSERT_NE(over, diagnostics.end());
  EXPECT_EQ(over->pos, (SourcePos{1, 7}));
  ASSERT_EQ(over->notes.size(), 1u);
  EXPECT_EQ(over->notes[0].pos, (SourcePos{1, 10}));
}

// The rule that the missing ";" ran into has no rule of its own only
// because of it: that is a note of the stray "=", not an undefined name.
TEST(CheckReportTest, StrayEqualsSaysWhereTheSemicolonBelongs) {
  const auto diagnostics = Diagnose("a = x y\r\nb = z ;\r\nc = b ;", false);
  const auto stray = std::find_if(
      diagnostics.begin(), diagnostics.end(),
      [](const Diagnostic& d) { return d.check == CheckId::kStrayEquals; });
  ASSERT_NE(stray, diagnostics.end());
  ASSERT_EQ(stray->notes.size(), 2u);
  EXPECT_EQ(stray->notes[0].pos, (SourcePos{1, 8}));
  EXPECT_EQ(stray->notes[1].pos, (SourcePos{2, 1}));
  EXPECT_EQ(stray->notes[1].message,
            "'b' has no rule only because its rule runs into the one before");
  for (const Diagnostic& d : diagnostics)
    EXPECT_TRUE(d.check != CheckId::kUndefined ||
                d.message.find("'b'") == std::string::npos)
        << d.message;
  EXPECT_NE(std::find_if(diagnostics.begin(), diagnostics.end(),
                         [](const Diagnostic& d) {
                           return d.check == CheckId::kUndefined &&
                                  d.message.starts_with("'x'");
                         }),
            diagnostics.end());
}

// A chain of repeated calls: how deep, how many calls it makes, a note at
// each repeat after the first, and the left-factored rule; with /BackTrack
// on a recursion, the way round it.
TEST(CheckReportTest, RepeatedCallsShowTheChainAndTheWayOut) {
  const auto only = [](std::string_view grammar, bool back_track) {
    std::vector<Diagnostic> found;
    for (Diagnostic& d : Diagnose(grammar, back_track))
      if (d.check == CheckId::kRepeatedCall) found.push_back(std::move(d));
    return found;
  };
  const auto chain = only(kChainOfRepeats, false);
  ASSERT_EQ(chain.size(), 1u);
  const Diagnostic& d = chain.front();
  for (const std::string_view part :
       {"alternatives 1 and 2 of rule 'r0' both call R1% first: when "
        "alternative 1 fails without consuming a word, the emitted code calls "
        "R1% again at the same word",
        "chain 2 deep (R0% -> R1% -> R2%)", "calls R2% there 4 times",
        "exponentially with the rule depth"})
    EXPECT_NE(d.message.find(part), std::string::npos) << part << "\n"
                                                       << d.message;
  ASSERT_EQ(d.notes.size(), 2u);
  EXPECT_EQ(d.notes[0].pos, (SourcePos{2, 16}));
  EXPECT_NE(d.notes[1].message.find("`r0 = r1 ( \"b0\" | \"b1\" ) ;`"),
            std::string::npos)
      << d.notes[1].message;
  // Alternatives that are the call alone factor to the call alone.
  const auto wide = only(kTenWideCallsDown, false);
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_NE(wide.front().message.find("calls A9% there 1000000000 times"),
            std::string::npos)
      << wide.front().message;
  EXPECT_NE(wide.front().notes.back().message.find("`a0 = a1 ;`"),
            std::string::npos)
      << wide.front().notes.back().message;
  // An action before the call is not dropped from a rule written out.
  const auto acting = only(
      "r0 = {a} r1 \"b0\" | r1 \"b1\" ;\nr1 = r2 \"b0\" | r2 \"b1\" ;\n"
      "r2 = \"z\" ;",
      false);
  ASSERT_EQ(acting.size(), 1u);
  EXPECT_EQ(acting.front().notes.back().message,
            "left factoring calls R1% once, followed by a group of the "
            "alternatives' rests");
  const auto round = only(kNaiveExpressions, true);
  ASSERT_EQ(round.size(), 1u);
  EXPECT_NE(
      round.front().message.find("go round the recursion e% -> t% -> f% -> e%"),
      std::string::npos)
      << round.front().message;
  EXPECT_NE(round.front().message.find("exponentially with the input"),
            std::string::npos);
  EXPECT_NE(round.front().notes.back().message.find("`e = t ( \"+\" e | ) ;`"),
            std::string::npos)
      << round.front().notes.back().message;
}

TEST(CheckReportTest, CycleHasANoteForEveryStep) {
  const auto diagnostics =
      Diagnose("a = b \"x\" ;\nb = c ;\nc = a | \"y\" ;", true);
  ASSERT_FALSE(diagnostics.empty());
  const Diagnostic& cycle = diagnostics.front();
  EXPECT_EQ(cycle.check, CheckId::kLeftRecursion);
  EXPECT_NE(cycle.message.find("a% -> b% -> c% -> a%"), std::string::npos)
      << cycle.message;
  std::vector<SourcePos> steps;
  for (const Note& note : cycle.notes) steps.push_back(note.pos);
  EXPECT_EQ(steps, (std::vector<SourcePos>{{1, 5}, {2, 5}, {3, 5}}));
}

struct MessageCase {
  std::string_view grammar;
  CheckId check;
  std::string_view words;  // a part of the message
  bool back_track = false;
  std::vector<std::string> start_rules = {};
};

TEST(CheckReportTest, MessagesSayWhatAReaderNeeds) {
  const MessageCase cases[] = {
      {"r = \"a\"? | \"b\" | \"c\" | \"d\" ;", CheckId::kShadowedAlternative,
       "alternatives 2 to 4 of rule 'r' are never tried"},
      {"r = \"a\"? | \"b\" | \"c\" ;", CheckId::kShadowedAlternative,
       "alternatives 2 and 3 of rule 'r' are never tried"},
      {"r = \"a\"? | \"b\" ;", CheckId::kShadowedAlternative,
       "alternative 2 of rule 'r' is never tried"},
      // A host recogniser, a class of words, before a quoted terminal;
      // among those the shortest first.
      {"r = a | b ;\na = number | \"key\" | \"k\" ;\nb = \"k\" | number | "
       "\"key\" ;",
       CheckId::kFirstConflict, "can both start with Number%"},
      {"r = a | b ;\na = \"key\" | \"k\" ;\nb = \"k\" | \"key\" ;",
       CheckId::kFirstConflict, "can both start with \"k\""},
      // What follows in the same sequence is no caller's.
      {"r = \"a\" \"b\"? \"b\" ;", CheckId::kGreedyItem,
       "can start with \"b\", and so can what follows it: "},
      {"s = r \"b\" ;\nr = \"a\" \"b\"? ;", CheckId::kGreedyItem,
       "can start with \"b\", and so can what follows it where r% is "
       "called"},
      {"a = \"x\" ;\nb = \"y\" ;\nc = \"z\" ;",
       CheckId::kUnreachableRule,
       "no entry rule reaches it",
       false,
       {"a", "b"}},
      {"a = \"x\" ;\nc = \"z\" ;", CheckId::kUnreachableRule,
       "the entry rule 'a' does not reach it"},
  };
  for (const MessageCase& c : cases) {
    bool found = false;
    for (const Diagnostic& d : Diagnose(c.grammar, c.back_track, c.start_rules))
      if (d.check == c.check && d.message.find(c.words) != std::string::npos)
        found = true;
    EXPECT_TRUE(found) << c.grammar << "\n  wants: " << c.words;
  }
}

// Every distinct cycle through a rule, not one per knot of cycles.
TEST(CheckReportTest, EveryCycleOfLeftRecursionIsReported) {
  std::vector<std::string> cycles;
  for (const Diagnostic& d :
       Diagnose("prefixexp = var | call | \"(\" prefixexp \")\" ;\n"
                "var = name | prefixexp \".\" name ;\ncall = prefixexp args ;",
                false))
    if (d.check == CheckId::kLeftRecursion) cycles.push_back(d.message);
  ASSERT_EQ(cycles.size(), 2u);
  EXPECT_NE(cycles[0].find("Prefixexp% -> Var% -> Prefixexp%"),
            std::string::npos)
      << cycles[0];
  EXPECT_NE(cycles[1].find("Prefixexp% -> Call% -> Prefixexp%"),
            std::string::npos)
      << cycles[1];
}

// Rule K calls rules K+1 to K+`reach` first, round a ring of `rules`.
std::string RingOfLeftCalls(int rules, int reach) {
  std::string grammar;
  for (int k = 0; k < rules; ++k) {
    grammar.append("r").append(std::to_string(k)).append(" =");
    for (int step = 1; step <= reach; ++step)
      grammar.append(step == 1 ? " r" : " | r")
          .append(std::to_string((k + step) % rules))
          .append(" \"x\"");
    grammar.append(" | \"y\" ;\n");
  }
  return grammar;
}

std::vector<Diagnostic> LeftRecursions(const std::string& grammar) {
  std::vector<Diagnostic> found;
  for (Diagnostic& d : Diagnose(grammar, false))
    if (d.check == CheckId::kLeftRecursion) found.push_back(std::move(d));
  return found;
}

// A long cycle is reported once, with its first calls and the one that
// closes it.
TEST(CheckReportTest, ALongCycleShowsItsEnds) {
  const auto cycles = LeftRecursions(RingOfLeftCalls(40, 1));
  ASSERT_EQ(cycles.size(), 1u);
  const std::string& message = cycles[0].message;
  EXPECT_NE(message.find(": R0% -> R1% -> "), std::string::npos) << message;
  EXPECT_NE(message.find(" -> R15% -> \xE2\x80\xA6 -> R0% (40 calls)"),
            std::string::npos)
      << message;
  EXPECT_EQ(message.find("R16%"), std::string::npos) << message;
  ASSERT_EQ(cycles[0].notes.size(), 16u);
  EXPECT_EQ(cycles[0].notes[14].message,
            "R14% calls R15% here before consuming a word");
  EXPECT_EQ(cycles[0].notes[15].message,
            "R39% calls R0% here before consuming a word");
}

// In a knot too large to search for every rule's cycles, the rules that
// no reported cycle passes through are still reported, each with its first
// call into the knot.
TEST(CheckReportTest, RulesOfALargeKnotAreReportedWithoutSearch) {
  constexpr int kRules = 3000;
  const auto found = LeftRecursions(RingOfLeftCalls(kRules, 10));
  std::size_t knots = 0;
  for (const Diagnostic& d : found) {
    EXPECT_LE(d.notes.size(), 16u);
    if (d.message.ends_with(", through the 3000 FUNCTIONs that call one "
                            "another so")) {
      ++knots;
      ASSERT_EQ(d.notes.size(), 1u);
      EXPECT_TRUE(
          d.notes[0].message.ends_with(" here before consuming a word"));
    }
  }
  EXPECT_GT(knots, 0u);
  EXPECT_LT(found.size(), 8u * kRules);
}

// A grammar whose names use "-" gets one warning for a run of them, and
// a structural warning between them still stands on its own.
TEST(CheckReportTest, RunsOfBadNamesAreOneWarning) {
  std::vector<std::string> messages;
  for (const Diagnostic& d :
       Diagnose("a-1 = a-2 ;\na-2 = a-3 ;\na-3 = a-4 ;\na-4 = a-5 ;\n"
                "a-5 = \"x\" ) ;\nb-1 = \"y\" ;\nb-2 = \"z\" ;\n",
                false, {"a-1", "b-1", "b-2"}))
    if (d.check == CheckId::kBasicName || d.check == CheckId::kStrayParen)
      messages.push_back(d.message.substr(0, 40));
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "5 FUNCTION names are not BASIC identifie",
                          "\")\" closes no group: it ends an alternat",
                          "2 FUNCTION names are not BASIC identifie"}));
}

// A run of bad names ends at an error or a warning that both modes give,
// not at one that only one mode gives (a first-conflict), so the runs are
// the same with and without /BackTrack.
TEST(CheckReportTest, RunsOfBadNamesAreTheSameInBothModes) {
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"a-1 = b-1 | b-2 ;\nb-1 = \"x\" \"y\" ;\nb-2 = \"x\" \"z\" ;\n", 1},
      {"a-1 = b-1 | b-2 ;\nb-1 = b-1 \"y\" | \"x\" ;\nb-2 = \"z\" ;\n", 2},
  };
  for (const auto& [grammar, runs] : cases) {
    std::vector<std::string> by_mode[2];
    for (const bool back_track : {false, true})
      for (const Diagnostic& d : Diagnose(grammar, back_track))
        if (d.check == CheckId::kBasicName)
          by_mode[back_track].push_back(d.message);
    EXPECT_EQ(by_mode[0], by_mode[1]) << grammar;
    EXPECT_EQ(by_mode[0].size(), runs) << grammar;
  }
}

// A check turned off finds nothing, and what it would have found ends no
// run of bad names; the other checks find what they always find.
TEST(CheckReportTest, ChecksTurnedOffAreNeitherRunNorKept) {
  const std::string_view grammar =
      "a-1 = b-1 b-2 ;\nb-1 = \"x\"? | \"y\" ;\nb-2 = \"z\"? \"z\" ;\n";
  const auto count = [](const std::vector<Diagnostic>& found, CheckId check) {
    return std::count_if(found.begin(), found.end(),
                         [&](const Diagnostic& d) { return d.check == check; });
  };
  const Model model = rdgen::testing::ModelOf(grammar);
  const auto all = RunChecks(model, {});
  const auto some = RunChecks(
      model,
      {false, {}, {CheckId::kShadowedAlternative, CheckId::kGreedyItem}});
  EXPECT_EQ(count(all, CheckId::kShadowedAlternative), 1);
  EXPECT_EQ(count(all, CheckId::kGreedyItem), 1);
  EXPECT_EQ(count(all, CheckId::kBasicName), 2);
  EXPECT_EQ(count(some, CheckId::kShadowedAlternative), 0);
  EXPECT_EQ(count(some, CheckId::kGreedyItem), 0);
  EXPECT_EQ(count(some, CheckId::kBasicName), 1);
}

// First sets of many words gathered from several rules are sorted runs
// that merge: every word of every run must survive the merge.
TEST(CheckReportTest, LongFirstSetsKeepEveryWordOfTheirRuns) {
  std::string grammar;
  for (const char* rule : {"a", "b"}) {
    grammar.append(rule).append(" =");
    for (int i = 0; i < 80; ++i)
      grammar.append(i ? " | \"" : " \"")
          .append(rule)
          .append(std::to_string(100 + i))
          .append("\"");
    grammar += " ;\n";
  }
  // c's words come as three runs: b's, one of a's, then all of a's.
  grammar +=
      "c = b | \"a150\" | a ;\nt1 = c | \"a105\" ;\nt2 = c | \"b179\" ;\n"
      "t3 = c | \"q\" ;\n";
  std::vector<std::string> words;
  for (const Diagnostic& d : Diagnose(grammar, false, {"t1", "t2", "t3"}))
    if (d.check == CheckId::kFirstConflict)
      words.push_back(d.message.substr(d.message.find("start with ") + 11, 6));
  EXPECT_EQ(words,
            (std::vector<std::string>{"\"a150\"", "\"a105\"", "\"b179\""}));
}

// A chain of rules each calling the one before first: the last rule's
// first words are all the chain's, shared rather than copied. A word from
// its far end conflicts; a new word does not.
TEST(CheckReportTest, LongLeftCallChainsKnowEveryFirstWord) {
  for (const bool repeats : {true, false}) {
    std::string grammar = "r1 = \"t1\" ;\n";
    constexpr int kRules = 5000;
    for (int k = 2; k <= kRules; ++k) {
      const std::string n = std::to_string(k), before = std::to_string(k - 1);
      grammar.append("r").append(n).append(" = r").append(before);
      grammar.append(" | \"t").append(n).append("\" ;\n");
    }
    grammar.append("top = r").append(std::to_string(kRules));
    grammar.append(repeats ? " | \"t1\" ;" : " | \"t0\" ;");
    std::vector<std::string> conflicts;
    for (const Diagnostic& d : Diagnose(grammar, false, {"top"}))
      if (d.check == CheckId::kFirstConflict) conflicts.push_back(d.message);
    EXPECT_EQ(conflicts.size(), repeats ? 1u : 0u);
    if (repeats && !conflicts.empty()) {
      EXPECT_NE(conflicts[0].find("can both start with \"t1\""),
                std::string::npos)
          << conflicts[0];
    }
  }
}

// Enough undefined names among enough rules for "did you mean" to look
// names up in its index: misspellings by one edit of each kind, by two
// edits (of eleven-letter names), a tie (the first rule wins) and a nearer
// rule after a farther one.
TEST(CheckReportTest, SuggestionsOfTheIndexedLookup) {
  std::mt19937 random(7);
  const auto random_name = [&random] {
    std::string name(11, 'a');
    for (char& c : name) c = static_cast<char>('a' + random() % 26);
    return name;
  };
  std::vector<std::string> rules = {"abcdefgh", "abcdefgi", "zzcdefgk",
                                    "abcdefxk"};
  std::map<std::string, std::string> expected = {
      {"abcdefgj", "abcdefgh"},  // one edit from both: the first
      {"zbcdefxk", "abcdefxk"},  // one edit, after a rule two edits away
  };
  const auto misspell = [](std::string name, int kind) {
    switch (kind) {
      case 0:
        name[3] = name[3] == 'q' ? 'r' : 'q';
        break;  // substitute
      case 1:
        name = name.substr(0, 2) + "q" + name.substr(2);
        break;  // insert
      case 2:
        name.erase(5, 1);
        break;  // delete
      case 3:
        std::swap(name[1], name[2]);
        break;  // swap
      default:
        name[0] = name[0] == 'q' ? 'r' : 'q';
        name.erase(6, 1);
    }
    return name;
  };
  for (int k = 0; k < 2100; ++k) {
    rules.push_back(random_name());
    const std::string wrong = misspell(rules.back(), k % 5);
    if (wrong[1] != wrong[2] || k % 5 != 3) expected[wrong] = rules.back();
  }
  // Each rule calls one of the misspellings (the last ones call none).
  std::string grammar;
  auto wrong = expected.begin();
  for (const std::string& rule : rules) {
    grammar += rule + " = \"x\"";
    if (wrong != expected.end()) grammar += " " + (wrong++)->first;
    grammar += " ;\n";
  }
  std::map<std::string, std::string> found;
  for (const Diagnostic& d : Diagnose(grammar, false)) {
    if (d.check != CheckId::kUndefined || d.severity != Severity::kWarning)
      continue;
    const auto quoted = [&](std::size_t from) {
      const std::size_t start = d.message.find('\'', from) + 1;
      return d.message.substr(start, d.message.find('\'', start) - start);
    };
    found[quoted(0)] = quoted(d.message.find("did you mean"));
  }
  EXPECT_EQ(found, expected);
}

TEST(CheckReportTest, DiagnosticsComeInSourceOrder) {
  const auto diagnostics =
      Diagnose("r = ( a ;\ns = * x ) ;\nprint = \"p\" ;", false);
  for (std::size_t i = 1; i < diagnostics.size(); ++i)
    EXPECT_LE(
        std::tie(diagnostics[i - 1].pos.line, diagnostics[i - 1].pos.column),
        std::tie(diagnostics[i].pos.line, diagnostics[i].pos.column));
}

TEST(CheckExamplesTest, ExamplesCheckCleanExceptHostNotes) {
  for (const char* example : {"expr.txt", "stmt.txt"})
    for (bool back_track : {false, true})
      for (const Diagnostic& d :
           Diagnose(rdgen::testing::ReadExample(example), back_track)) {
        EXPECT_EQ(d.severity, Severity::kNote) << example << ": " << d.message;
        EXPECT_EQ(d.check, CheckId::kUndefined) << example << ": " << d.message;
      }
}

}  // namespace
}  // namespace rdgen::check

namespace rdgen {
namespace {

TEST(ReadsAsGrammarTest, TellsGrammarFromBasic) {
  struct Case {
    std::string_view action;
    bool grammar;
  };
  for (const Case& c :
       {Case{" \",\" item ", true}, Case{"a | b", true},
        Case{"item \",\" item", true}, Case{"\"x\"", true},
        Case{"Count = Count + 1", false}, Case{"PRINT \"x\"", false},
        Case{"PRINT \"a\"; b$", false}, Case{"s$ = \"a\" + b$", false},
        Case{"item", false}, Case{"", false}, Case{"\"unclosed", false}})
    EXPECT_EQ(ReadsAsGrammar(c.action), c.grammar) << c.action;
}

}  // namespace
}  // namespace rdgen
