// The bundled example grammars translate to the committed .bas files, byte
// for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "test_support.h"

namespace rdgen {
namespace {

std::string ReadExample(const std::string& name) {
  std::ifstream in(std::string(RDGEN_SOURCE_DIR) + "/examples/" + name,
                   std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Example {
  std::string grammar;
  bool back_track;
};

class ExampleTest : public ::testing::TestWithParam<Example> {};

TEST_P(ExampleTest, MatchesTheCommittedOutput) {
  const std::string grammar = GetParam().grammar;
  const std::string bas = grammar.substr(0, grammar.find('.')) + ".bas";
  const auto result =
      testing::TranslateText(ReadExample(grammar), GetParam().back_track);
  EXPECT_TRUE(testing::IsDone(result));
  EXPECT_EQ(result.output, ReadExample(bas));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleTest,
                         ::testing::Values(Example{"expr.txt", false},
                                           Example{"stmt.txt", true}));

}  // namespace
}  // namespace rdgen
