/*
 * Checks FunctionName against pairs of input and expected name, each run as its own parameterised
 * case, and the case mapping over all 256 byte values.
 */
#include "base/function_name.h"

#include <gtest/gtest.h>

namespace rdgen {
namespace {

struct NameCase {
  std::string_view input;
  std::string_view expected;
};

class FunctionNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FunctionNameTest, MapsToTheEmittedName) {
  EXPECT_EQ(FunctionName(GetParam().input), GetParam().expected);
}

// The last character stays small even after a separator, hence "X_y" and "a". In "a__b" the second
// "_" uses up the word start and opens the next word, whose only letter is again the last.
INSTANTIATE_TEST_SUITE_P(
    Names, FunctionNameTest,
    ::testing::Values(
        NameCase{"list_item", "List_Item"},
        NameCase{"one_two_three", "One_Two_Three"}, NameCase{"EXPR", "Expr"},
        NameCase{"my_rule.x", "My_Rule.x"}, NameCase{"a.b.cd", "A.B.Cd"},
        NameCase{"x_y", "X_y"}, NameCase{"a", "a"}, NameCase{"A", "a"},
        NameCase{"_abc", "_Abc"}, NameCase{"a__b", "A__b"},
        NameCase{"ab_", "Ab_"}, NameCase{"IDENTIFIER", "Identifier"},
        NameCase{"identifier", "Identifier"}, NameCase{"<expr>", "<expr>"},
        NameCase{"rule-two", "Rule-two"}, NameCase{"", ""},
        // Code page 437 letters take part in both directions.
        NameCase{"\x8E", "\x84"}, NameCase{"\x82x", "\x90x"},
        NameCase{"\x85X", "\x85x"}, NameCase{"a_\x94\x99", "A_\x99\x94"}));

TEST(CaseMappingTest, LeavesBytesOutsideTheTablesAlone) {
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Both letters of each pair are listed, since either table may change one of them; the
    // remaining non-letters must map to themselves.
    const bool code_page = std::string_view(
                               "\x87\x80\x81\x9A\x82\x90\x84\x8E"
                               "\x86\x8F\x94\x99\xA4\xA5")
                               .find(ch) != std::string_view::npos;
    if (!letter && !code_page) {
      EXPECT_EQ(UpperCaseChar(ch), ch) << c;
      EXPECT_EQ(LowerCaseChar(ch), ch) << c;
    }
  }
  EXPECT_EQ(UpperCase("/backTrack \xA4"), "/BACKTRACK \xA5");
}

}  // namespace
}  // namespace rdgen
