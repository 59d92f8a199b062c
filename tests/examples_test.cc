// The bundled example grammars translate to the committed .bas files, byte
// for byte.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace rdgen {
namespace {

using testing::ReadExample;

// Each parameter pairs a grammar with its back_track setting; the one test translates the
// grammar's text and compares the output with the .bas file of the same stem.
struct Example {
  std::string grammar;
  bool back_track;
};

class ExampleTest : public ::testing::TestWithParam<Example> {};

TEST_P(ExampleTest, MatchesTheCommittedOutput) {
  const std::string grammar = GetParam().grammar;
  // Cuts at the first dot, so expr.txt is held against expr.bas.
  const std::string bas = grammar.substr(0, grammar.find('.')) + ".bas";
  const auto result =
      testing::TranslateText(ReadExample(grammar), GetParam().back_track);
  // A failure here does not end the test, so the outputs are still compared.
  EXPECT_TRUE(testing::IsDone(result));
  EXPECT_EQ(result.output, ReadExample(bas));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest,
                         ::testing::Values(Example{"expr.txt", false},
                                           Example{"stmt.txt", true}));

}  // namespace
}  // namespace rdgen
