// Trial runs on strings: what is accepted, where a rejection points, the
// word scanner, host patterns, the runaway cases, the tree and the trace;
// and a differential test against an executor of the emitted BASIC.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "base/display_text.h"
#include "basic_executor.h"
#include "test_support.h"
#include "trial/reference.h"
#include "trial/runner.h"

namespace rdgen::trial {
namespace {

// Holds the model along with the result, because the result names FUNCTIONs by index, and the
// words as strings of their own, because the scanner they come from ends with TryText.
struct Trial {
  Model model;
  std::vector<std::string> words;
  TrialResult result;
  std::string tree;    // for an accepted run with options.tree
  std::string leaves;  // the same with the words as leaves
};

// Takes a grammar and a sample through the whole path: build the model, scan the sample with the
// model's terminals, run, and print the tree both ways if there is one. A grammar that does not
// build fails the calling test but does not end it.
Trial TryText(std::string_view grammar, std::string_view sample,
              bool back_track = false, const Hosts& hosts = {},
              TrialOptions options = {}) {
  Trial trial;
  StringSource source(grammar);
  ModelOutcome built = BuildModel(source, back_track);
  EXPECT_EQ(built.outcome.kind, Outcome::Kind::kDone) << grammar;
  trial.model = std::move(built.model);
  const WordScanner words(sample, Terminals(trial.model));
  trial.words = WordTexts(words);
  // The parameter overrides whatever options.back_track held, so that the model and the run agree
  // on /BackTrack.
  options.back_track = back_track;
  trial.result = RunTrial(trial.model, words, hosts, options);
  if (trial.result.tree) {
    std::ostringstream tree, leaves;
    PrintTree(*trial.result.tree, trial.model, words, false, tree);
    PrintTree(*trial.result.tree, trial.model, words, true, leaves);
    trial.tree = tree.str();
    trial.leaves = leaves.str();
  }
  return trial;
}

// One row of the table below. An accepted row gives 0 and an empty list for the last two fields,
// which the test then does not look at.
struct AcceptCase {
  std::string_view name;
  std::string_view grammar;
  std::string_view sample;
  bool back_track;
  bool accepted;
  std::size_t furthest;  // for a rejection
  std::vector<std::string> expected;
};

// GoogleTest prints a parameter with this operator, so a failure names the row instead of dumping
// its bytes.
std::ostream& operator<<(std::ostream& out, const AcceptCase& c) {
  return out << c.name;
}

class AcceptTest : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptTest, AnswersAsTheEmittedCode) {
  const AcceptCase& c = GetParam();
  const Trial trial = TryText(c.grammar, c.sample, c.back_track);
  // A run that stopped counts as not accepted here; its stop message, empty for other outcomes, is
  // printed with the failure.
  EXPECT_EQ(trial.result.kind == TrialResult::Kind::kAccepted, c.accepted)
      << trial.result.stop_message;
  if (!c.accepted) {
    EXPECT_EQ(trial.result.furthest, c.furthest);
    EXPECT_EQ(trial.result.expected, c.expected);
  }
}

// `furthest` is a word index, and `expected` holds what was tried at that word, in the order of
// the tests. In ConsumedWordsStay the first alternative takes a and fails at word 1 on "b"; the
// second starts at word 1, where its "a" meets c, so both terminals are listed. In
// OptionalIsGreedy, name? takes x, and the name after it fails at the end, which is word 1 of a
// sample of one word.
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

// The end of the input is not among the words, so back() is the last real one.
std::vector<Word> AllWords(const WordScanner& scanner) {
  std::vector<Word> words;
  scanner.ForEach([&](const Word& w) { words.push_back(w); });
  return words;
}

TEST(ScannerTest, CutsWordsAsTheDefaultHostWould) {
  // "<" is a prefix of "<=" and "if" of iffy, so the scanner must prefer the longer terminal and
  // must not cut a terminal out of a longer identifier.
  const std::set<std::string, std::less<>> terminals = {":=", "<", "<=", "if"};
  const std::string_view sample = "x:=a<=b<c \"s t\" 3.14 iffy if\r\n?";
  const WordScanner scanner(sample, terminals);
  EXPECT_EQ(WordTexts(scanner),
            (std::vector<std::string>{"x", ":=", "a", "<=", "b", "<", "c",
                                      "\"s t\"", "3.14", "iffy", "if", "?"}));
  const auto words = AllWords(scanner);
  EXPECT_EQ(words[7].kind, Word::Kind::kString);
  EXPECT_EQ(words[8].kind, Word::Kind::kNumber);
  EXPECT_TRUE(words[10].terminal);
  EXPECT_FALSE(words[9].terminal);
  // CR LF ends one line, not two, so the ? stands at 2:1. Columns count from 1: in x:=a the :=
  // begins at column 2 and the a at column 4.
  EXPECT_EQ(scanner.PosOf(words.back().begin), (SourcePos{2, 1}));
  EXPECT_EQ(scanner.PosOf(words[2].begin), (SourcePos{1, 4}));
  EXPECT_EQ(scanner.PosOf(words[1].begin), (SourcePos{1, 2}));
  const WordScanner lines("a b\r\n:=\n\nx", terminals, Cut::kLines);
  EXPECT_EQ(WordTexts(lines), (std::vector<std::string>{"a b", ":=", "", "x"}));
  EXPECT_EQ(lines.PosOf(AllWords(lines)[3].begin), (SourcePos{4, 1}));
}

// What the scanner takes a word for is what its text read alone would be,
// and the words with the blanks between them are the sample.
TEST(ScannerTest, KindsAgreeWithTheWordsReadAlone) {
  // Several of these cross the borders between the classes: 1st starts with a digit, a.b has a dot
  // inside, "q opens a string without closing it, and x y holds a blank.
  const std::set<std::string, std::less<>> terminals = {
      "<=", "<", "if", "1st", "a.b", "\"q", "x y"};
  // The pieces are short so that terminals, numbers and strings come about by chance. The two-byte
  // é keeps a sample UTF-8, while the single byte E9 makes it something else, so both ways of
  // cutting are met.
  static const char* const kPieces[] = {
      "a", "i", "f",    "b",  "_", "1", "2", ".", "\"",       "q",   "<",
      "=", " ", "\r\n", "\t", "x", "y", "s", "t", "\xC3\xA9", "\xE9"};
  // A fixed seed gives the same samples on every run, so a failure can be repeated.
  std::mt19937 rng(19);
  for (int round = 0; round < 2000; ++round) {
    std::string sample;
    // From 0 to 23 pieces, so the empty sample is tried as well.
    const int length = static_cast<int>(rng() % 24);
    for (int i = 0; i < length; ++i)
      sample += kPieces[rng() % std::size(kPieces)];
    const WordScanner scanner(sample, terminals);
    // `at` is the end of the word before. Each byte from there to the next word must be a blank,
    // or the scanner has skipped part of the sample.
    std::size_t at = 0;
    scanner.ForEach([&](const Word& w) {
      const std::string_view text = scanner.Text(w);
      EXPECT_EQ(w.kind, KindOf(text)) << sample << " at " << w.begin;
      EXPECT_EQ(w.terminal, terminals.count(text) > 0) << sample;
      for (; at < w.begin; ++at)
        EXPECT_NE(std::string_view(" \t\r\n").find(sample[at]),
                  std::string_view::npos)
            << sample;
      at = w.end;
    });
  }
}

// The table's longest match is the longest terminal the text starts with,
// as a plain search of all terminals finds it, on random terminals that
// share first bytes and prefixes, few of a first byte and many.
TEST(ScannerTest, LongestMatchAgreesWithAPlainSearch) {
  std::mt19937 rng(7);
  const auto random_text = [&](std::size_t most) {
    std::string text(rng() % most, ' ');
    for (char& c : text) c = "ab<="[rng() % 4];
    return text;
  };
  for (int round = 0; round < 300; ++round) {
    std::set<std::string, std::less<>> terminals;
    for (int n = static_cast<int>(rng() % 80); n > 0; --n)
      terminals.insert(random_text(6));
    const TerminalTable table(terminals);
    for (int probe = 0; probe < 20; ++probe) {
      const std::string text = random_text(8);
      std::size_t longest = 0;
      for (const std::string& t : terminals)
        if (!t.empty() && text.starts_with(t))
          longest = std::max(longest, t.size());
      EXPECT_EQ(table.LongestAt(text), longest) << text;
      EXPECT_EQ(table.Holds(text), !text.empty() && terminals.count(text) > 0)
          << text;
    }
  }
}

// A UTF-8 sample is cut by characters; any other by bytes.
TEST(ScannerTest, CutsUtf8SamplesByCharacters) {
  const WordScanner utf8("a\xC3\xA9\xE2\x82\xAC!", {});
  EXPECT_TRUE(utf8.IsUtf8());
  EXPECT_EQ(WordTexts(utf8),
            (std::vector<std::string>{"a", "\xC3\xA9", "\xE2\x82\xAC", "!"}));
  // Offset 6 is the "!", after 1 + 2 + 3 bytes: column 7 counted in bytes, column 4 counted in
  // characters.
  EXPECT_EQ(utf8.PosOf(6), (SourcePos{1, 7}));
  EXPECT_EQ(utf8.PosOf(6, true), (SourcePos{1, 4}));
  // The lone E9 at the end makes the whole sample something other than UTF-8, so the é before it
  // falls into two words as well.
  const WordScanner bytes("a\xC3\xA9\xE9", {});
  EXPECT_FALSE(bytes.IsUtf8());
  EXPECT_EQ(WordTexts(bytes),
            (std::vector<std::string>{"a", "\xC3", "\xA9", "\xE9"}));
}

// Words are found again from any word, as BackTrack needs, and a place is
// found from any place asked before.
TEST(ScannerTest, GoesBackAndForth) {
  const std::string sample = "a\r\nbb\rc\n\nd  e\r\n";
  const WordScanner scanner(sample, {});
  const auto words = AllWords(scanner);
  ASSERT_EQ(words.size(), 5u);
  const SourcePos expected[] = {{1, 1}, {2, 1}, {3, 1}, {5, 1}, {5, 4}};
  // Going from the last word to the first asks for ever earlier places; the second round starts
  // with a jump from the first word forward to the last.
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = words.size(); i-- > 0;) {
      EXPECT_EQ(scanner.PosOf(words[i].begin), expected[i]) << i;
      // Resume gets only the offset and the index of a word and must find the same end again.
      const Word again = scanner.Resume(words[i].begin, words[i].index);
      EXPECT_EQ(again.end, words[i].end);
    }
  // The end of the input has the index after the last word, here 5, and its place is right behind
  // the e, not on the line after the final CR LF.
  const Word end = scanner.After(words.back());
  EXPECT_TRUE(end.AtEnd());
  EXPECT_EQ(end.index, 5u);
  EXPECT_EQ(scanner.PosOf(end.begin), (SourcePos{5, 5}));
  EXPECT_TRUE(scanner.First().AtEnd() == false);
  // A sample of blanks alone has no words: its first word is already the end.
  EXPECT_TRUE(WordScanner(" \r\n", {}).First().AtEnd());
}

#ifdef RDGEN_HAVE_RE2
TEST(HostTest, PatternsMatchWholeWords) {
  Hosts hosts;
  std::string error;
  // The definition is written Upper, but the grammars call it upper and UPPER: the case of a
  // host's name makes no difference.
  ASSERT_TRUE(hosts.Define("Upper=[A-Z]+", false, error)) << error;
  EXPECT_TRUE(TryText("r = upper+ ;", "ABC DEF", false, hosts).result.kind ==
              TrialResult::Kind::kAccepted);
  // [A-Z]+ would match the start of ABCd; the run must reject it because the pattern does not
  // cover the final d.
  EXPECT_TRUE(TryText("r = UPPER ;", "ABCd", false, hosts).result.kind ==
              TrialResult::Kind::kRejected);
  EXPECT_FALSE(hosts.Define("Bad=(", false, error));
  // A pattern that backtracking engines take exponential time on.
  ASSERT_TRUE(hosts.Define("Evil=(a*)*b", false, error));
  // The sample is a single word of 5000 letters with no b in it, so the pattern cannot match. RE2
  // finds that out in time linear in the length of the word.
  EXPECT_TRUE(
      TryText("r = evil ;", std::string(5000, 'a'), false, hosts).result.kind ==
      TrialResult::Kind::kRejected);
}

// In a UTF-8 sample a pattern matches characters, so code points above
// 255 can be named; in any other sample it matches bytes.
TEST(HostTest, PatternsMatchUtf8CharactersInAUtf8Sample) {
  Hosts hosts;
  std::string error;
  ASSERT_TRUE(hosts.Define("Letter=[\\x{C0}-\\x{10FFFF}]", false, error))
      << error;
  ASSERT_TRUE(hosts.Prepare(true, error)) << error;
  EXPECT_EQ(TryText("r = letter+ ;", "\xC3\xA9 \xE2\x82\xAC", false, hosts)
                .result.kind,
            TrialResult::Kind::kAccepted);
  EXPECT_FALSE(hosts.Prepare(false, error));
  EXPECT_NE(error.find("not UTF-8"), std::string::npos) << error;
}

// A definition names any host the grammar can call: a name that holds "="
// is written between double quotes.
TEST(HostTest, DefinitionsNameHostsThatHoldEquals) {
  const struct {
    std::string_view definition;
    std::string_view name;  // "": the definition is refused
    std::string_view word;  // what the pattern matches
  } cases[] = {
      {"H=x=a", "H", "x=a"}, {"\"H=x\"=a", "H=x", "a"}, {"\"H\"==", "H", "="},
      {"\"\"=a", "", ""},    {"\"H=x", "", ""},         {"\"H\"x=a", "", ""},
      {"=a", "", ""},
  };
  for (const auto& c : cases) {
    Hosts hosts;
    std::string error;
    EXPECT_EQ(hosts.Define(c.definition, false, error), !c.name.empty())
        << c.definition;
    if (c.name.empty()) continue;
    const Hosts::Recogniser found = hosts.Find(c.name);
    ASSERT_NE(found.pattern, nullptr) << c.definition;
    EXPECT_TRUE(found.pattern->Matches(c.word)) << c.definition;
    // What HostDefinition writes reads back as the same host.
    Hosts again;
    ASSERT_TRUE(again.Define(HostDefinition(c.name, c.word), false, error));
    ASSERT_NE(again.Find(c.name).pattern, nullptr) << c.definition;
    EXPECT_TRUE(again.Find(c.name).pattern->Matches(c.word)) << c.definition;
  }
}

// The pattern made for a text matches that text and nothing else, read by
// bytes or by characters.
TEST(HostTest, LiteralPatternsMatchTheirTextAlone) {
  std::mt19937 rng(7);
  static constexpr std::string_view kPieces[] = {
      "a",    "<",    ">",        "=",        ".",
      "\\",   "[",    "]",        "(",        ")",
      "{",    "}",    "*",        "+",        "?",
      "|",    "^",    "$",        "-",        "\x01",
      "\x1B", "\x7F", "\xC3\xA9", "\xC2\x85", "\xE2\x82\xAC",
      "\xFF", "\xC3", " ",        "\t"};
  for (int round = 0; round < 500; ++round) {
    std::string text;
    for (std::size_t n = 1 + rng() % 6; n > 0; --n)
      text += kPieces[rng() % std::size(kPieces)];
    std::string other = text;
    if (rng() % 2)
      other.erase(rng() % other.size(), 1);
    else
      other.insert(rng() % (other.size() + 1), kPieces[rng() % 5]);
    for (bool utf8 : {false, true}) {
      const std::string literal = LiteralPattern(text, utf8);
      std::string error;
      const auto pattern = CompilePattern(literal, utf8, error);
      ASSERT_NE(pattern, nullptr) << error;
      // A UTF-8 sample holds only UTF-8 words.
      const bool occurs = !utf8 || IsValidUtf8(text);
      EXPECT_EQ(pattern->Matches(text), occurs) << literal;
      if (!utf8 || IsValidUtf8(other)) {
        EXPECT_EQ(pattern->Matches(other), occurs && other == text)
            << literal << " on " << other;
      }
    }
  }
}
#endif

// The scanner's classes under another name, and hosts that leave the
// grammar's terminals to it as a lexer's tokens do.
TEST(HostTest, HostsBehaveLikeTokens) {
  // In the grammar below, name* runs first and "end" must still be there after it. A row is
  // accepted only if the host takes each word before end and leaves end itself alone.
  const struct {
    std::string_view definition;
    bool never_terminal;
    std::string_view sample;
    bool accepted;
  } cases[] = {
      {"Name=identifier", false, "x y end", true},
      {"Name=identifier", false, "x 7 end", false},
      {"Name=number", false, "1 2.5 end", true},
      {"Name=string", false, "\"a b\" end", true},
#ifdef RDGEN_HAVE_RE2
      // The pattern takes "end" too, and the loop eats it.
      {"Name=[a-z]+", false, "x y end", false},
      {"Name=[a-z]+", true, "x y end", true},
#endif
  };
  for (const auto& c : cases) {
    Hosts hosts;
    std::string error;
    ASSERT_TRUE(hosts.Define(c.definition, c.never_terminal, error)) << error;
    ASSERT_TRUE(hosts.Prepare(false, error)) << error;
    EXPECT_EQ(
        TryText("r = name* \"end\" ;", c.sample, false, hosts).result.kind ==
            TrialResult::Kind::kAccepted,
        c.accepted)
        << c.definition << " " << c.never_terminal << " on " << c.sample;
  }
}

TEST(HostTest, WarnsOfDefinitionsThatDoNotServe) {
  const Model model = testing::ModelOf(
      "r = name* rule \"end\" \"x\" \"\x1B\" ; rule = \"y\" ;");
  const struct {
    std::string_view definition;
    bool never_terminal;
    std::string_view warning;  // empty for none
  } cases[] = {
      {"rule=number", false, "the grammar has a rule rule"},
      {"other=number", false, "the grammar calls no host FUNCTION Other%"},
      {"name=identifier", false, ""},
      {"identifier=number", false, "is the framework's identifier test"},
#ifdef RDGEN_HAVE_RE2
      {"name=[a-z]+", false,
       "also takes the grammar's terminals \"end\", \"x\", \"y\"; --token"},
      {"name=[a-z]+", true, ""},
      // The definition and the terminals as every message shows them.
      {"name=\x1B|end", false,
       "--host name=\\x1B|end: the pattern also takes the grammar's "
       "terminals \"\\x1B\", \"end\""},
#endif
  };
  for (const auto& c : cases) {
    Hosts hosts;
    std::string error;
    ASSERT_TRUE(hosts.Define(c.definition, c.never_terminal, error)) << error;
    const auto warnings = hosts.Warnings(model);
    if (c.warning.empty()) {
      EXPECT_TRUE(warnings.empty()) << c.definition << ": " << warnings[0];
      continue;
    }
    ASSERT_EQ(warnings.size(), 1u) << c.definition;
    EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
  }
}

// A host is needed only when the run calls it.
TEST(HostTest, AHostWithoutADefinitionStopsTheRunWhereItIsCalled) {
  const std::string_view grammar = "r = number bar | \"x\" foo ;";
  // On y, number and "x" both fail, so neither bar nor foo is called and the run ends as a plain
  // rejection, though both lack a definition.
  EXPECT_EQ(TryText(grammar, "y").result.kind, TrialResult::Kind::kRejected);
  // On x, number fails and "x" matches, so foo is called at the end of the input. It begins at
  // column 22 of the grammar, which is the stop's place.
  const Trial called = TryText(grammar, "x");
  EXPECT_EQ(called.result.kind, TrialResult::Kind::kMissingHost);
  EXPECT_NE(called.result.stop_message.find("Foo%"), std::string::npos);
  EXPECT_EQ(called.result.stop_pos, (SourcePos{1, 22}));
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
  // Backtracking without end meets the cap; backtracking a few times a
  // word does not, however long the sample.
  std::string grammar = "r = a0? \"t\" ;";
  for (int k = 0; k < 30; ++k)
    grammar += " a" + std::to_string(k) + " = a" + std::to_string(k + 1) +
               " | a" + std::to_string(k + 1) + " ;";
  grammar += " a30 = \"x\" ;";
  TrialOptions few;
  few.retry_allowance = 1000;
  const Trial runaway = TryText(grammar, "t", false, {}, few);
  ASSERT_EQ(runaway.result.kind, TrialResult::Kind::kStopped);
  EXPECT_NE(runaway.result.stop_message.find("gave up after 1001 calls"),
            std::string::npos)
      << runaway.result.stop_message;
  few.retry_allowance = 0;
  std::string words;
  for (int i = 0; i < 2000; ++i) words += i % 2 ? "b y " : "a x ";
  EXPECT_EQ(TryText("s = ( w \"x\" | w \"y\" )* ; w = identifier ;", words,
                    true, {}, few)
                .result.kind,
            TrialResult::Kind::kAccepted);
  // A run takes its steps, calls and tests alike, up to its step limit and
  // is cut short past it. A chain that calls each rule twice at the same
  // word takes twice the steps of the chain below it.
  std::string chain;
  for (int k = 0; k < 12; ++k)
    chain += std::string("r") + std::to_string(k) + " = r" +
             std::to_string(k + 1) + " \"b0\" | r" + std::to_string(k + 1) +
             " \"b1\" ; ";
  chain += "r12 = \"z\" ;";
  const Trial whole = TryText(chain, "z b1 b1");
  ASSERT_EQ(whole.result.kind, TrialResult::Kind::kRejected);
  EXPECT_FALSE(whole.result.cut_short);
  EXPECT_GT(whole.result.steps, std::size_t{1} << 12);
  TrialOptions limited;
  limited.step_limit = whole.result.steps;
  EXPECT_EQ(TryText(chain, "z b1 b1", false, {}, limited).result.kind,
            TrialResult::Kind::kRejected);
  // The limit is looked at before each call: past it, a run takes at most
  // one FUNCTION's tests.
  limited.step_limit = whole.result.steps / 2;
  const Trial cut = TryText(chain, "z b1 b1", false, {}, limited);
  ASSERT_EQ(cut.result.kind, TrialResult::Kind::kStopped);
  EXPECT_TRUE(cut.result.cut_short);
  EXPECT_GT(cut.result.steps, limited.step_limit);
  EXPECT_LE(cut.result.steps, limited.step_limit + 2);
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
  // e2% is the FUNCTION made for the group. The loop tries it once more at the end of the input,
  // where it fails without consuming a word, so that try must leave no node.
  EXPECT_EQ(trial.tree,
            "e% a + b\n"
            "  t% a\n"
            "  e2% + b\n"
            "    t% b\n");
  // The + belongs to e2% itself and is printed before the line of the t% it calls, so the leaves
  // read downwards give the sample.
  EXPECT_EQ(trial.leaves,
            "e%\n"
            "  t%\n"
            "    a\n"
            "  e2%\n"
            "    +\n"
            "    t%\n"
            "      b\n");
}

// Without /BackTrack a FUNCTION that consumed words and failed keeps them,
// and the tree shows it; with /BackTrack it gives them back and is not
// there.
TEST(OutputTest, TreeMarksTheFunctionsThatFailedKeepingWords) {
  TrialOptions options;
  options.tree = true;
  // s2% takes b and then fails on "c" at the semicolon. The group is optional, so s% goes on from
  // there and the run is accepted, which a tree needs.
  const Trial kept = TryText("s = \"a\" ( \"b\" \"c\" )? \";\" ;", "a b ;",
                             false, {}, options);
  EXPECT_EQ(kept.tree,
            "s% a b ;\n"
            "  s2% b  (failed; its words stay consumed)\n");
  EXPECT_EQ(kept.leaves,
            "s%\n"
            "  a\n"
            "  s2%  (failed; its words stay consumed)\n"
            "    b\n"
            "  ;\n");
  // This grammar names "b" after the group, because s% has to match the b that s2% gave back.
  const Trial given_back = TryText("s = \"a\" ( \"b\" \"c\" )? \"b\" \";\" ;",
                                   "a b ;", true, {}, options);
  EXPECT_EQ(given_back.tree, "s% a b ;\n");
}

// A tree larger than what it holds in memory comes back whole from its
// file, also after BackTrack dropped nodes that had gone there.
TEST(OutputTest, LargeTreesComeBackWhole) {
  // More than the 65,536 nodes that stay in memory, so each alternative sends nodes to the file.
  constexpr int kWords = 100'000;
  std::string sample;
  for (int i = 0; i < kWords; ++i) sample += "a ";
  sample += "?";
  TrialOptions options;
  options.tree = true;
  // The first alternative matches all 100,000 words and fails only on "!", so its nodes are
  // dropped when some are already in the file. The second alternative then writes its own in their
  // place.
  const Trial trial = TryText("r = w* \"!\" | w* \"?\" ; w = identifier ;",
                              sample, true, {}, options);
  ASSERT_EQ(trial.result.kind, TrialResult::Kind::kAccepted);
  // A blank and an a make 2 bytes, so the 60 bytes a line shows are reached after 30 words, and
  // the dots follow.
  std::string expected =
      "r% a a a a a a a a a a a a a a a a a a a a a a a a a a "
      "a a a a ...\n";
  for (int i = 0; i < kWords; ++i) expected += "  w% a\n";
  EXPECT_EQ(trial.tree, expected);
}

TEST(OutputTest, TraceShowsEveryCallTestAndBackTrackByDepth) {
  std::ostringstream trace;
  TrialOptions options;
  options.trace = &trace;
  TryText("r = \"a\" \"b\" | \"a\" s ; s = number ;", "a 7", true, {}, options);
  EXPECT_EQ(trace.str(),
            "enter r% at 1:1 \"a\"\n"
            "  \"a\" = 1 at 1:1 \"a\"\n"
            "  \"b\" = 0 at 1:3 \"7\"\n"
            "  BackTrack to 1:1 \"a\"\n"
            "  \"a\" = 1 at 1:1 \"a\"\n"
            "  enter s% at 1:3 \"7\"\n"
            "    Number% = 1 at 1:3 \"7\"\n"
            "  leave s% = 1 at the end\n"
            "leave r% = 1 at the end\n");
  // Terminals and words as every message shows them.
  trace.str("");
  TryText("r = \"\x1B[2J\" \"\xFF\" ;", "\x1B[2J \xFF", false, {}, options);
  EXPECT_EQ(trace.str(),
            "enter r% at 1:1 \"\\x1B[2J\"\n"
            "  \"\\x1B[2J\" = 1 at 1:1 \"\\x1B[2J\"\n"
            "  \"\xC2\xA0\" = 1 at 1:6 \"\xC2\xA0\"\n"
            "leave r% = 1 at the end\n");
}

// --- agreement with the emitted code ---

std::string RandomItem(std::mt19937& rng, int depth) {
  // The eight atoms match the picks 0 to 7. The calls of r0 to r2 make recursion of every sort,
  // left recursion included.
  static const char* const kAtoms[] = {
      "\"a\"", "\"b\"", "\"c\"", "r0", "r1", "r2", "identifier", "number"};
  std::string item;
  // Of the picks 0 to 11, 8 and 9 make a group, 10 an action and 11 a list. From depth 2 on, 8 and
  // 9 fall through to the list, which keeps the nesting finite.
  const int pick = static_cast<int>(rng() % 12);
  if (pick < 8) {
    item = kAtoms[pick];
  } else if (pick < 10 && depth < 2) {
    item = "( " + RandomItem(rng, depth + 1) + " " +
           RandomItem(rng, depth + 1) + " | " + RandomItem(rng, depth + 1) +
           " )";
  } else if (pick == 10) {
    // Returned at once, so that an action never gets one of the suffixes below.
    return "{n = n + 1}";
  } else {
    item = "r" + std::to_string(rng() % 3) + "%";
  }
  // The three empty entries leave half of the items without a suffix; ?, * and + get one item in
  // six each.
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
      // From 0 to 3 items; with none, the alternative is empty and succeeds without consuming.
      const int items = static_cast<int>(rng() % 4);
      // The last rule always has a way out, so that not every run recurses.
      if (rule == 2 && a == 0) grammar += " \"c\"";
      for (int i = 0; i < items; ++i)
        grammar.append(" ").append(RandomItem(rng, 0));
      // About one alternative in forty gets a stray equals sign, which the
      // StrayEqualsFailsTheAlternative row shows in its plainest form.
      if (rng() % 40 == 0) grammar += " = \"a\"";
    }
    grammar += " ;\r\n";
  }
  return grammar;
}

std::string RandomSample(std::mt19937& rng) {
  // a, b and c are the terminals that RandomItem writes, x and 7 suit identifier and number, and
  // the comma lets a list go on.
  static const char* const kWords[] = {"a", "b", "c", "x", "7", ",", "if"};
  std::string sample;
  const int length = static_cast<int>(rng() % 7);
  for (int i = 0; i < length; ++i)
    sample += std::string(kWords[rng() % 7]) + " ";
  return sample;
}

// A traced run takes every call step by step, where a run without a trace
// takes the calls that fail at their first tests in one: both must end
// alike, with the same report.
void ExpectSameWithTrace(const std::string& grammar, std::string_view sample,
                         bool back_track, const TrialResult& untraced) {
  std::ostringstream trace;
  TrialOptions options;
  // The text of the trace is not looked at; setting a stream is what makes the run go step by
  // step.
  options.trace = &trace;
  const TrialResult traced =
      TryText(grammar, sample, back_track, {}, options).result;
  EXPECT_EQ(traced.kind, untraced.kind) << grammar << sample;
  EXPECT_EQ(traced.consumed, untraced.consumed) << grammar << sample;
  EXPECT_EQ(traced.furthest, untraced.furthest) << grammar << sample;
  EXPECT_EQ(traced.expected, untraced.expected) << grammar << sample;
  EXPECT_EQ(traced.chain, untraced.chain) << grammar << sample;
  EXPECT_EQ(traced.test_pos, untraced.test_pos) << grammar << sample;
  EXPECT_EQ(traced.stop_message, untraced.stop_message) << grammar << sample;
}

// Runs the grammar's first rule on the sample both ways; false when the
// trial run stopped at a cap and there is nothing to compare.
bool ExpectAgreement(const std::string& grammar, std::string_view sample,
                     bool back_track, std::string_view start) {
  const auto translated = testing::TranslateText(grammar, back_track);
  EXPECT_TRUE(testing::IsDone(translated)) << grammar;
  const Trial trial = TryText(grammar, sample, back_track);
  ExpectSameWithTrace(grammar, sample, back_track, trial.result);
  if (trial.result.kind == TrialResult::Kind::kStopped) return false;
  const std::vector<std::string>& words = trial.words;
  std::set<std::string> keywords;
  for (const std::string& t : Terminals(trial.model)) keywords.insert(t);
  const auto executed =
      testing::Execute(translated.output, start, words, keywords);
  EXPECT_TRUE(executed.ran) << grammar << sample;
  EXPECT_EQ(executed.value == 1, trial.result.start_succeeded)
      << grammar << "sample: " << sample << " /BackTrack " << back_track;
  EXPECT_EQ(executed.position, trial.result.consumed)
      << grammar << "sample: " << sample << " /BackTrack " << back_track;
  // The QuickBASIC form differs only in how a FUNCTION gives its result.
  const auto quick =
      testing::TranslateText(grammar, back_track, host::Dialect::kQuickBasic);
  const auto quick_run = testing::Execute(quick.output, start, words, keywords);
  EXPECT_EQ(quick_run.ran, executed.ran) << grammar << sample;
  EXPECT_EQ(quick_run.value, executed.value) << grammar << sample;
  EXPECT_EQ(quick_run.position, executed.position) << grammar << sample;
  return true;
}

TEST(AgreementTest, TrialAndEmittedCodeGiveTheSameAnswer) {
  std::mt19937 rng(20261222);
  int compared = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string grammar = RandomGrammar(rng);
    const std::string sample = RandomSample(rng);
    // The same grammar and sample are tried in both modes; a true result adds 1.
    for (bool back_track : {false, true})
      compared += ExpectAgreement(grammar, sample, back_track, "R0%");
  }
  // Out of 6000 pairs more than half must really have been compared; otherwise the test could pass
  // on runs that mostly stopped.
  EXPECT_GT(compared, 3000);
}

// A runner made once for a model gives every sample, whatever ran before
// it (runs that stopped in the middle of their calls among them), the
// answer of a runner made for that sample alone.
TEST(AgreementTest, ARunnerMadeOnceAnswersAsOneMadeForEachSample) {
  std::mt19937 rng(20261224);
  int stopped = 0;
  for (int round = 0; round < 300; ++round) {
    const std::string grammar = RandomGrammar(rng);
    for (bool back_track : {false, true}) {
      StringSource source(grammar);
      const ModelOutcome built = BuildModel(source, back_track);
      ASSERT_EQ(built.outcome.kind, Outcome::Kind::kDone) << grammar;
      const auto terminals = Terminals(built.model);
      const Hosts hosts;
      TrialOptions options;
      options.back_track = back_track;
      options.tree = true;
      // Run and RunTrialHere use the stack of their caller, so the runner and its eight runs all
      // stay inside this call. The lambda holds the locals by reference and relies on the work
      // being over when OnRunnerStack returns.
      OnRunnerStack([&] {
        TrialRunner runner(built.model, hosts);
        for (int run = 0; run < 8; ++run) {
          const std::string sample = RandomSample(rng);
          // Changing the start lets a run enter FUNCTIONs that earlier runs of the same runner did
          // not reach, or had left in the middle.
          options.start = static_cast<int>(rng() % 3);
          const WordScanner words(sample, terminals);
          const TrialResult again = runner.Run(words, options);
          // Makes everything anew for this one sample and so gives the answer that the shared
          // runner has to match.
          const TrialResult alone =
              RunTrialHere(built.model, words, hosts, options);
          const std::string what = grammar + "sample: " + sample;
          EXPECT_EQ(again.kind, alone.kind) << what;
          EXPECT_EQ(again.consumed, alone.consumed) << what;
          EXPECT_EQ(again.furthest, alone.furthest) << what;
          EXPECT_EQ(again.expected, alone.expected) << what;
          EXPECT_EQ(again.chain, alone.chain) << what;
          EXPECT_EQ(again.stop_message, alone.stop_message) << what;
          EXPECT_EQ(again.tree != nullptr, alone.tree != nullptr) << what;
          // The two trees are separate objects, so they are compared by their printed text, with
          // leaves so that every word counts.
          if (again.tree && alone.tree) {
            std::ostringstream a, b;
            PrintTree(*again.tree, built.model, words, true, a);
            PrintTree(*alone.tree, built.model, words, true, b);
            EXPECT_EQ(a.str(), b.str()) << what;
          }
          stopped += alone.kind == TrialResult::Kind::kStopped;
        }
      });
    }
  }
  // Makes sure that runs cut off in the middle of their calls, after which the runner has the most
  // to put back, really occur among the 4800.
  EXPECT_GT(stopped, 100);
}

// A run keeps its losses on the way itself, taking the calls that fail at
// their first tests in one; the log of every call, which takes them one
// by one, must find the same losses in the same order.
TEST(AgreementTest, KeptLossesAgreeWithTheLogOfEveryCall) {
  std::mt19937 rng(20270104);
  int with_losses = 0;
  for (int round = 0; round < 1500; ++round) {
    const std::string grammar = RandomGrammar(rng);
    const std::string sample = RandomSample(rng);
    for (bool back_track : {false, true}) {
      StringSource source(grammar);
      const ModelOutcome built = BuildModel(source, back_track);
      ASSERT_EQ(built.outcome.kind, Outcome::Kind::kDone) << grammar;
      const WordScanner words(sample, Terminals(built.model));
      const Hosts hosts;
      TrialOptions options;
      options.back_track = back_track;
      options.keep_losses = true;
      RunLog log(built.model.functions.size());
      TrialResult kept, logged;
      OnRunnerStack([&] {
        TrialRunner runner(built.model, hosts);
        kept = runner.Run(words, options);
        options.keep_losses = false;
        options.observer = &log;
        logged = runner.Run(words, options);
      });
      if (kept.kind == TrialResult::Kind::kStopped) continue;
      const std::string what = grammar + "sample: " + sample;
      ASSERT_EQ(kept.kind, logged.kind) << what;
      ASSERT_TRUE(kept.losses_kept) << what;
      const std::vector<Loss>& lost = log.LostOnTheWay();
      ASSERT_EQ(kept.losses.size(), lost.size()) << what;
      for (std::size_t i = 0; i < lost.size(); ++i) {
        EXPECT_EQ(kept.losses[i].function, lost[i].function) << what;
        EXPECT_EQ(kept.losses[i].alternative, lost[i].alternative) << what;
        EXPECT_EQ(kept.losses[i].entry, lost[i].entry) << what;
        EXPECT_EQ(kept.losses[i].reached, lost[i].reached) << what;
        EXPECT_EQ(kept.losses[i].caller, lost[i].caller) << what;
      }
      with_losses += !lost.empty();
    }
  }
  EXPECT_GT(with_losses, 50);
}

// BASIC has one FUNCTION per name, whatever its case: the executor has no
// answer for a grammar whose rules share a FUNCTION name.
TEST(AgreementTest, NoAnswerForAFunctionDefinedTwice) {
  // The names clash in three ways: the same name twice, two names that differ only in case, and a
  // rule e2 beside the FUNCTION e2% made for the group in e.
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
  // The first terminal holds an equals sign, a semicolon and a line end, which outside the quotes
  // would shape a rule. The sample "a = b ; s c" has a blank where the terminal has CR LF, so it
  // must not match. The check is that ExpectAgreement returns true, so none of these runs may stop
  // at a cap.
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
