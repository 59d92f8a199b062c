// The passes one by one: a mode that runs only a few of them over facts of
// a smaller scope finds what the whole run finds.
#include "check/passes.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "test_support.h"

namespace rdgen::check {
namespace {

// Rules that call one another first, under suffixes, in groups and after
// items that can be empty: left recursion and nullable loops come often.
std::string RandomGrammar(std::mt19937& rng) {
  static const char* const kItems[] = {
      "\"a\"", "r0", "r1", "r2", "r3", "{n}", "x", "( r1 | \"b\" )", "( r2? )"};
  static const char* const kSuffixes[] = {"", "", "?", "*", "+"};
  std::string grammar;
  for (int rule = 0; rule < 4; ++rule) {
    grammar.append("r").append(std::to_string(rule)).append(" =");
    const int alternatives = 1 + static_cast<int>(rng() % 3);
    for (int a = 0; a < alternatives; ++a) {
      if (a) grammar += " |";
      for (int i = static_cast<int>(rng() % 4); i > 0; --i)
        grammar.append(" ")
            .append(kItems[rng() % 9])
            .append(kSuffixes[rng() % 5]);
    }
    grammar += " ;\n";
  }
  return grammar;
}

using Seen = std::tuple<std::string, SourcePos, std::string, std::size_t>;

std::vector<Seen> Of(const std::vector<Diagnostic>& diagnostics) {
  std::vector<Seen> seen;
  for (const Diagnostic& d : diagnostics)
    if (d.check == "left-recursion" || d.check == "nullable-loop")
      seen.emplace_back(d.check, d.pos, d.message, d.notes.size());
  return seen;
}

TEST(PassesTest, CallFactsFindTheLeftRecursionAndLoopsOfTheWholeRun) {
  std::mt19937 rng(20261224);
  for (int run = 0; run < 300; ++run) {
    const std::string grammar = RandomGrammar(rng);
    const Model model = rdgen::testing::ModelOf(grammar);
    EXPECT_EQ(Of(HangDiagnostics(model)), Of(RunChecks(model, {}))) << grammar;
  }
}

}  // namespace
}  // namespace rdgen::check
