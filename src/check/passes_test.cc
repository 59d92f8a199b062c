// The passes one by one: a mode that runs only a few of them over facts of
// a smaller scope finds what the whole run finds.
#include "check/passes.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <tuple>

#include "driver/serial_run.h"
#include "report/report.h"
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

using Seen =
    std::tuple<std::optional<CheckId>, SourcePos, std::string, std::size_t>;

std::vector<Seen> Of(const std::vector<Diagnostic>& diagnostics) {
  std::vector<Seen> seen;
  for (const Diagnostic& d : diagnostics)
    if (d.check == CheckId::kLeftRecursion || d.check == CheckId::kNullableLoop)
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

// Rules with what every pass finds: duplicate and misspelt names, names
// that are no BASIC identifiers, alternatives that share first words or
// follow one that always succeeds, greedy items, stray "=" and ")".
std::string RandomFaultyGrammar(std::mt19937& rng) {
  static const char* const kHeads[] = {"r0",  "r1",   "r2",    "R1",
                                       "r-3", "r_4_", "print", "r5"};
  static const char* const kItems[] = {"\"a\"",
                                       "\"b\"",
                                       "r0",
                                       "r1",
                                       "r2",
                                       "r-3",
                                       "r_4_",
                                       "rr1",
                                       "x-y",
                                       "{n}",
                                       "=",
                                       ")",
                                       "( r1 | )",
                                       "( \"a\" | r0 )",
                                       "( \"b\" \"a\"? )"};
  static const char* const kSuffixes[] = {"", "", "", "?", "*", "+"};
  std::string grammar;
  const int rules = 2 + static_cast<int>(rng() % 6);
  for (int rule = 0; rule < rules; ++rule) {
    grammar.append(kHeads[rng() % 8]).append(" =");
    const int alternatives = 1 + static_cast<int>(rng() % 4);
    for (int a = 0; a < alternatives; ++a) {
      if (a) grammar += rng() % 3 ? " |" : "\n |";
      for (int i = static_cast<int>(rng() % 4); i > 0; --i)
        grammar.append(" ")
            .append(kItems[rng() % 15])
            .append(kSuffixes[rng() % 6]);
    }
    grammar += rng() % 10 ? " ;\n" : "\n";
  }
  return grammar;
}

using Told =
    std::tuple<SourcePos, Severity, std::string, std::optional<CheckId>,
               std::vector<std::pair<SourcePos, std::string>>>;

std::vector<Told> Whole(const std::vector<Diagnostic>& diagnostics) {
  std::vector<Told> whole;
  for (const Diagnostic& d : diagnostics) {
    std::vector<std::pair<SourcePos, std::string>> notes;
    for (const Note& note : d.notes) notes.emplace_back(note.pos, note.message);
    whole.emplace_back(d.pos, d.severity, d.message, d.check, notes);
  }
  return whole;
}

std::vector<Diagnostic> InBatches(const Model& model,
                                  const CheckOptions& options,
                                  std::size_t batch) {
  std::vector<Diagnostic> all;
  RunChecks(
      model, options,
      [&](std::vector<Diagnostic>& taken) {
        EXPECT_LE(taken.size(), batch);
        for (Diagnostic& d : taken) all.push_back(std::move(d));
      },
      batch);
  return all;
}

// The checks of the alternatives go a rule at a time and their findings
// are merged with the others'; one sort of all findings states the order,
// and a report printed a batch at a time is the report printed at once.
TEST(PassesTest, RuleByRuleFindingsComeInTheOrderOfOneSortOfAll) {
  std::mt19937 rng(20261224);
  int stopped = 0;
  for (int run = 0; run < 400; ++run) {
    const std::string grammar = RandomFaultyGrammar(rng);
    StringSource source(grammar);
    const ModelOutcome built = BuildModel(source);
    // A fatal stop (a "=" where a rule's name belongs) leaves no model.
    if (built.outcome.kind != Outcome::Kind::kDone) {
      ++stopped;
      continue;
    }
    const Model& model = built.model;
    for (const bool back_track : {false, true}) {
      CheckOptions options;
      options.back_track = back_track;
      const auto sorted = Whole(RunChecksBySort(model, options));
      EXPECT_EQ(Whole(RunChecks(model, options)), sorted) << grammar;
      for (const std::size_t batch : {1, 3})
        EXPECT_EQ(Whole(InBatches(model, options, batch)), sorted) << grammar;
      // The report printed a batch at a time, its lines read as they come,
      // is the report of all of them at once.
      const std::vector<Diagnostic> all = RunChecks(model, options);
      StringSource whole(grammar);
      std::ostringstream at_once;
      const report::ReportCounts counted = report::PrintDiagnostics(
          at_once, "g.txt", all, report::ReadLines(whole, report::LinesOf(all)),
          {});
      StringSource read_on(grammar);
      std::ostringstream in_batches;
      report::BatchPrinter printer(in_batches, "g.txt", read_on, {});
      RunChecks(
          model, options,
          [&](std::vector<Diagnostic>& taken) { printer.Print(taken); }, 2);
      EXPECT_EQ(in_batches.str(), at_once.str()) << grammar;
      EXPECT_EQ(printer.Counts().errors, counted.errors);
      EXPECT_EQ(printer.Counts().warnings, counted.warnings);
    }
  }
  EXPECT_LT(stopped, 100);
}

// Many faulty grammars one after another: the rules are checked in
// batches, on several threads at once, and the findings are those of one
// thread in the same order, in both modes.
TEST(PassesTest, RulesCheckedOnThreadsFindWhatOneThreadFinds) {
  std::mt19937 rng(1224);
  int compared = 0;
  for (int run = 0; run < 8; ++run) {
    std::string grammar;
    while (grammar.size() < 150000) {
      const std::string piece = RandomFaultyGrammar(rng);
      StringSource source(piece);
      if (BuildModel(source).outcome.kind == Outcome::Kind::kDone)
        grammar += piece;
    }
    StringSource source(grammar);
    const ModelOutcome built = BuildModel(source);
    if (built.outcome.kind != Outcome::Kind::kDone) continue;
    ++compared;
    for (const bool back_track : {false, true}) {
      CheckOptions options;
      options.back_track = back_track;
      const auto serial = Whole(RunChecks(built.model, options));
      EXPECT_EQ(Whole(RunChecksBySort(built.model, options)), serial);
      for (const int threads : {2, 5}) {
        options.threads = threads;
        EXPECT_EQ(Whole(RunChecks(built.model, options)), serial)
            << threads << " threads, /BackTrack " << back_track;
        EXPECT_EQ(Whole(InBatches(built.model, options, 7)), serial)
            << threads << " threads, /BackTrack " << back_track;
      }
    }
  }
  EXPECT_GE(compared, 6);
}

}  // namespace
}  // namespace rdgen::check
