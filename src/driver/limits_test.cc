// The limits of a run: 2,000 tokens a rule, 200 FUNCTIONs a rule, 32,750
// bytes a text, and the deepest nesting they allow. Every failure keeps the
// complete blocks of the rules before it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "driver/serial_run.h"
#include "generator/output_buffers.h"
#include "grammar/token_store.h"
#include "test_support.h"

namespace rdgen {
namespace {

using testing::ErrorNumber;
using testing::IsDone;
using testing::TranslateText;

constexpr std::string_view kFirstRule = "a = x ;\r\n";

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text.append(piece);
  return text;
}

std::string FirstRuleOutput() { return TranslateText(kFirstRule).output; }

// Translates the first rule and then `rule`; expects error `number` with the
// first rule's block kept, or success for 0.
void ExpectOutcome(const std::string& rule, int number) {
  const auto result = TranslateText(std::string(kFirstRule) + rule);
  if (number == 0) {
    EXPECT_TRUE(IsDone(result)) << testing::FatalMessage(result);
    EXPECT_TRUE(result.output.starts_with(FirstRuleOutput()));
    EXPECT_GT(result.output.size(), FirstRuleOutput().size());
  } else {
    EXPECT_EQ(ErrorNumber(result), number);
    // Compared as a flag: a mismatch here is far too long to print.
    EXPECT_TRUE(result.output == FirstRuleOutput());
  }
}

TEST(LimitsTest, TokenListReadsLikeAnArrayOf2001Texts) {
  TokenStore tokens;
  tokens.Store("a", {});
  EXPECT_EQ(tokens[0], "");
  EXPECT_EQ(tokens[1], "a");
  EXPECT_EQ(tokens[2], "");
  EXPECT_EQ(tokens[2000], "");
  EXPECT_THROW(tokens[2001], RunTimeError);
  EXPECT_THROW(tokens[-1], RunTimeError);
}

// r = followed by `items`, then x and ;, counts 2 + items + 2 tokens.
TEST(LimitsTest, TwoThousandTokensAreStoredAndOneMoreIsError9) {
  ExpectOutcome("r = " + Repeat("a * ", 998) + "x ;\r\n", 0);
  ExpectOutcome("r = " + Repeat("a * ", 998) + "x y ;\r\n", 9);
  // The list shorthand counts as its eight tokens.
  ExpectOutcome("r = " + Repeat("a * ", 994) + "x% ;\r\n", 0);
  ExpectOutcome("r = " + Repeat("a * ", 995) + "x% ;\r\n", 9);
}

TEST(LimitsTest, LookAheadPastTheLastTokenIsError9) {
  // An open group that runs into the ";" of a 2,000-token rule makes the
  // item step look at element 2001.
  ExpectOutcome("r = ( " + Repeat("a * ", 997) + "x y ;\r\n", 9);
}

TEST(LimitsTest, OneHundredNinetyNineGroupsFitAndTheNextIsError9) {
  ExpectOutcome("r = " + Repeat("( ) * ", 199) + ";\r\n", 0);
  ExpectOutcome("r = " + Repeat("( ) * ", 200) + ";\r\n", 9);
  ExpectOutcome("r = " + Repeat("( x% ) * ", 66) + ";\r\n", 0);
  ExpectOutcome("r = " + Repeat("( x% ) * ", 67) + ";\r\n", 9);
}

// The walk is the limit's one guard: the modes that build the model meet
// it at the same group, and the emitter's buffers never see past it.
TEST(LimitsTest, TheModelMeetsTheFunctionLimitAtTheWalk) {
  for (const int groups : {199, 200}) {
    const std::string text =
        std::string(kFirstRule) + "r = " + Repeat("( ) * ", groups) + ";\r\n";
    StringSource grammar(text);
    const ModelOutcome built = BuildModel(grammar);
    if (groups == 199) {
      EXPECT_EQ(built.outcome.kind, Outcome::Kind::kDone);
      EXPECT_EQ(built.model.functions.size(), 201u);
    } else {
      ASSERT_EQ(built.outcome.kind, Outcome::Kind::kRunTimeError);
      EXPECT_EQ(built.outcome.error.number, 9);
    }
  }
  FunctionBuffers buffers;
  EXPECT_THROW(buffers.Emit(kLastFunction + 1, 0, "x"), std::logic_error);
}

// The rule FUNCTION of `r = {TEXT} ;` takes 67 bytes besides TEXT.
TEST(LimitsTest, AFunctionTextOf32750BytesFitsAndOneMoreIsError15) {
  ExpectOutcome("r = {" + std::string(32683, 'x') + "} ;\r\n", 0);
  const auto fits = TranslateText("r = {" + std::string(32683, 'x') + "} ;");
  EXPECT_EQ(fits.output.size(), 32750u + 2);
  ExpectOutcome("r = {" + std::string(32684, 'x') + "} ;\r\n", 15);
}

TEST(LimitsTest, TokensLongerThan32750BytesAreError15) {
  ExpectOutcome("r = \"" + std::string(32748, 'x') + "\" ;\r\n", 15);
  ExpectOutcome("r = " + std::string(32751, 'x') + " ;\r\n", 15);
  ExpectOutcome("r = {" + std::string(32751, 'x') + "} ;\r\n", 15);
}

TEST(LimitsTest, DeepIndentationEndsWithError15) {
  ExpectOutcome("r = " + Repeat("a ", 1000) + ";\r\n", 15);
}

// The recursion of the generator goes as deep as the limits allow.
TEST(LimitsTest, DeepestNestingDoesNotOverflowTheStack) {
  ExpectOutcome("r = " + Repeat("( ", 199) + "a" + Repeat(" )", 199) + " ;\r\n",
                0);
  ExpectOutcome("r = " + Repeat("{}", 665) + "x ;\r\n", 0);
  ExpectOutcome("r = " + Repeat("a? ", 998) + "x ;\r\n", 0);
  ExpectOutcome("r = " + Repeat("a + ", 998) + "x ;\r\n", 15);
  const auto open = TranslateText("r = " + Repeat("( ", 199) + "a ;\r\n");
  EXPECT_EQ(testing::FatalMessage(open), "Missing \")\"");
}

}  // namespace
}  // namespace rdgen
