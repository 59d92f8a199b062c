/*
 * Checks ReadRule from the outside: text goes in through a byte source, and the tokens, positions
 * or fatal stop that come out are compared with written expectations. Token checks go through
 * ReadRules or ReadOneRule, which copy the reader's list into plain strings. The position and
 * error tests drive a GrammarReader themselves, because they need more than the texts. The last
 * tests go through the byte values and the kinds of line end systematically.
 */
#include "grammar/tokenizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "test_support.h"

namespace rdgen {
namespace {

using Tokens = std::vector<std::string>;

// Reads rules from `text` the way the rule driver does, one list per rule.
std::vector<Tokens> ReadRules(std::string_view text, int rules) {
  StringSource source(text);
  GrammarReader reader(source);
  std::vector<Tokens> result;
  // One reader serves all the rules, so each turn goes on in the source where the last one
  // stopped; only the token list and RuleEnded are reset. Once the input is used up, a further
  // turn adds an empty list.
  for (int r = 0; r < rules; ++r) {
    reader.TokenList.Clear();
    reader.RuleEnded = false;
    ReadRule(reader);
    Tokens tokens;
    // The token list counts from 1, so the last token is at TokenCount() itself.
    for (int i = 1; i <= reader.TokenCount(); ++i)
      tokens.emplace_back(reader.TokenList[i]);
    result.push_back(tokens);
  }
  return result;
}

Tokens ReadOneRule(std::string_view text) { return ReadRules(text, 1)[0]; }

TEST(TokenizerTest, ReadsTheWorkedExample) {
  // The text holds two rules and three are asked for, so the last result shows what a read at the
  // end of input yields: no tokens. The apostrophe comment vanishes, and `Expr%` is written out as
  // a comma list, which is why the name occurs twice.
  const auto rules = ReadRules(
      "Sum = Term ( \"+\" Term )* ;   ' a sum\r\n"
      "Args = Expr% {n = n + 1} ;\r\n",
      3);
  EXPECT_EQ(rules[0],
            (Tokens{"Sum", "=", "Term", "(", "\"+\"", "Term", ")", "*", ";"}));
  EXPECT_EQ(rules[1], (Tokens{"Args", "=", "(", "Expr", "(", "\",\"", "Expr",
                              ")", "*", ")", "{", "n = n + 1", "}", ";"}));
  EXPECT_EQ(rules[2], Tokens{});
}

struct LexCase {
  std::string_view text;
  Tokens tokens;
};

class LexicalFormTest : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexicalFormTest, Tokenizes) {
  EXPECT_EQ(ReadOneRule(GetParam().text), GetParam().tokens);
}

// The cases pin where one form shuts off another. Inside braces, quotes, apostrophes, semicolons
// and `{` are plain text, and the action is one token even when empty; a `}` met outside an action
// opens one and is stored as `{`. `=` is no delimiter, so `r=x` stays one name. A name or quoted
// terminal cut off by the end of input gives no token: `r = a` before Ctrl-Z leaves only `r` and
// `=`.
INSTANTIATE_TEST_SUITE_P(
    Forms, LexicalFormTest,
    ::testing::Values(
        LexCase{"a\"b\"c;", {"a", "\"b\"", "c", ";"}},
        LexCase{"r = {} ;", {"r", "=", "{", "", "}", ";"}},
        LexCase{"r = {a \"'; { b} ;", {"r", "=", "{", "a \"'; { b", "}", ";"}},
        LexCase{"r = \"; '{}\r\nx\" ;", {"r", "=", "\"; '{}\r\nx\"", ";"}},
        LexCase{"<expr> = a=b ;", {"<expr>", "=", "a=b", ";"}},
        LexCase{"r=x;", {"r=x", ";"}},
        LexCase{"r :|()?+* ;", {"r", ":", "|", "(", ")", "?", "+", "*", ";"}},
        LexCase{"r\t=\nx\r;", {"r", "=", "x", ";"}},
        LexCase{"r = a' comment ; still\r\nb ;", {"r", "=", "a", "b", ";"}},
        LexCase{"r = } x } ;", {"r", "=", "{", " x ", "}", ";"}},
        LexCase{
            "r = x%y ;",
            {"r", "=", "(", "x", "(", "\",\"", "x", ")", "*", ")", "y", ";"}},
        LexCase{"r = \xFF\x01\x80 ;", {"r", "=", "\xFF\x01\x80", ";"}},
        // Input ends at the first Ctrl-Z: nothing after it is read.
        LexCase{"r = a ;\x1A", {"r", "=", "a", ";"}},
        LexCase{"r = a\x1A b ;", {"r", "="}},
        LexCase{"r = \"abc", {"r", "="}}));

TEST(TokenizerTest, TwoRulesOnOneLineAreTwoRules) {
  // The second read must begin right after the first `;`, with no line end between them.
  const auto rules = ReadRules("a = x ; b = y ;", 2);
  EXPECT_EQ(rules[0], (Tokens{"a", "=", "x", ";"}));
  EXPECT_EQ(rules[1], (Tokens{"b", "=", "y", ";"}));
}

TEST(TokenizerTest, KeepsTokenPositions) {
  StringSource source("a =\r\n  \"x\"\n\t{y}\r;");
  GrammarReader reader(source);
  ReadRule(reader);
  ASSERT_EQ(reader.TokenCount(), 7);
  const std::vector<SourcePos> expected = {{1, 1}, {1, 3}, {2, 3}, {3, 2},
                                           {3, 3}, {3, 4}, {4, 1}};
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(reader.TokenList.Pos(i), expected[i - 1]);
}

// Lines and columns beyond 32 bits: a line number seeded near its top and
// three billion blanks that the source skips without reading.
TEST(TokenizerTest, CountsPlacesPastTwoToThe31) {
  // The gap goes in after the first byte: `a` is column 1, the blanks fill columns 2 to
  // 3,000,000,001, the text's own blank follows, and `=` lands on 3,000,000,003.
  testing::GapSource source("a =\n \"x\" ;", 1, 3'000'000'000);
  GrammarReader reader(source);
  reader.place.line = INT32_MAX;
  ReadRule(reader);
  ASSERT_EQ(reader.TokenCount(), 4);
  // Widened before adding, since INT32_MAX + 1 would overflow in int.
  const int64_t next_line = int64_t{INT32_MAX} + 1;
  const std::vector<SourcePos> expected = {{INT32_MAX, 1},
                                           {INT32_MAX, 3'000'000'003},
                                           {next_line, 2},
                                           {next_line, 6}};
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(reader.TokenList.Pos(i), expected[i - 1]);
}

TEST(TokenizerTest, PercentWithoutANameIsFatal) {
  // In each text a `%` has no name directly before it: it follows a blank, a bracket, a quoted
  // terminal, another `%` or nothing at all.
  for (std::string_view text : {"r = %", "r = x %", "r = ( x )%", "r = \"x\"%",
                                "r = x%% ;", "%token A"}) {
    StringSource source(text);
    GrammarReader reader(source);
    try {
      // Either call may throw; the failure is recorded only when both return.
      ReadRule(reader);
      ReadRule(reader);
      ADD_FAILURE() << "no fatal stop for " << text;
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.message, "Missing NonTerminal") << text;
      // Columns count from 1 and each text is one line, so column - 1 is the index of the byte
      // blamed.
      EXPECT_EQ(text[stop.pos.column - 1], '%') << text;
    }
  }
}

}  // namespace
}  // namespace rdgen

namespace rdgen {
namespace {

// All byte values except those in `excluded`.
std::string BytesExcept(std::string_view excluded) {
  std::string bytes;
  // The counter is an int, as an unsigned char could never reach 256 and the loop would not end.
  for (int c = 0; c < 256; ++c)
    if (excluded.find(static_cast<char>(c)) == std::string_view::npos)
      bytes.push_back(static_cast<char>(c));
  return bytes;
}

TEST(TokenizerBytesTest, EveryByteValueSurvivesInItsToken) {
  const std::string ctrl_z(1, '\x1A');
  // Each set leaves out just the bytes that would end its own form, plus Ctrl-Z, which ends the
  // input; so the quoted text holds line ends and the comment holds semicolons.
  const std::string name = BytesExcept(std::string(Delimiters) + ctrl_z);
  const std::string quoted = BytesExcept("\"" + ctrl_z);
  const std::string action = BytesExcept("}" + ctrl_z);
  const std::string comment = BytesExcept("\r\n" + ctrl_z);
  EXPECT_EQ(ReadOneRule("r = " + name + " ;"), (Tokens{"r", "=", name, ";"}));
  EXPECT_EQ(ReadOneRule("r = \"" + quoted + "\" ;"),
            (Tokens{"r", "=", "\"" + quoted + "\"", ";"}));
  EXPECT_EQ(ReadOneRule("r = {" + action + "} ;"),
            (Tokens{"r", "=", "{", action, "}", ";"}));
  EXPECT_EQ(ReadOneRule("r = '" + comment + "\r\nx ;"),
            (Tokens{"r", "=", "x", ";"}));
}

TEST(TokenizerBytesTest, LineEndsOfEveryKindAreWhiteSpace) {
  const Tokens expected = {"r", "=", "a", "|", "b", ";"};
  for (std::string_view end : {"\r", "\n", "\r\n", "\n\r"}) {
    // No blank follows `=`, so the line end alone keeps it from joining `a` into one name `=a`.
    std::string text = "r =";
    for (std::string_view piece : {"a", "|", "b", ";"})
      text.append(end).append(piece);
    EXPECT_EQ(ReadOneRule(text), expected);
  }
}

}  // namespace
}  // namespace rdgen
