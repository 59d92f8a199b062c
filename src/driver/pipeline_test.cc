// The parallel translation gives the serial one's bytes, outcome and
// carried faults on random grammars, faulty ones and failing sinks included.
#include "driver/pipeline.h"

#include <gtest/gtest.h>

#include <random>

#include "model_description.h"
#include "test_support.h"

namespace rdgen {
namespace {

// Accepts `capacity` bytes, then fails as a full disk does.
class LimitedSink final : public Sink {
 public:
  explicit LimitedSink(std::size_t capacity) : capacity_(capacity) {}
  void Write(std::string_view bytes) override {
    if (text.size() + bytes.size() > capacity_) {
      text.append(bytes.substr(0, capacity_ - text.size()));
      throw RunTimeError{kDiskFull, "disk full", "writing output file"};
    }
    text.append(bytes);
  }
  std::string text;

 private:
  std::size_t capacity_;
};

std::string Describe(const SyntaxFinding& f) {
  std::string text = std::to_string(f.pos.line);
  text.append(":").append(std::to_string(f.pos.column)).append(" ");
  return text.append(f.text).append(" ").append(f.function_name);
}

struct Result {
  Outcome outcome;
  std::string output;
  std::vector<std::string> faults;
};

Result Serial(ByteSource& source, bool back_track, std::size_t capacity) {
  LimitedSink sink(capacity);
  CarriedFaults faults;
  Result run;
  run.outcome = Translate(source, sink, back_track, faults);
  run.output = std::move(sink.text);
  for (const SyntaxFinding& f : faults.findings)
    run.faults.push_back(Describe(f));
  return run;
}

Result Serial(const std::string& grammar, bool back_track,
              std::size_t capacity) {
  StringSource source(grammar);
  return Serial(source, back_track, capacity);
}

Result Parallel(ParallelTranslation& translation, ByteSource& source,
                std::size_t capacity) {
  LimitedSink sink(capacity);
  CarriedFaults faults;
  Result run;
  run.outcome = translation.Run(source, sink, faults);
  run.output = std::move(sink.text);
  for (const SyntaxFinding& f : faults.findings)
    run.faults.push_back(Describe(f));
  return run;
}

Result Parallel(ByteSource& source, bool back_track, std::size_t capacity,
                const PipelineOptions& options) {
  ParallelTranslation translation(back_track, options);
  return Parallel(translation, source, capacity);
}

Result Parallel(const std::string& grammar, bool back_track,
                std::size_t capacity, const PipelineOptions& options) {
  StringSource source(grammar);
  return Parallel(source, back_track, capacity, options);
}

// What may stand between rules, where the splitter may cut inside: blanks,
// line ends of every shape (a CR and its LF may fall into two pieces) and
// comment lines, some of them long, and the end mark, which ends the
// input in a comment too.
std::string BetweenRules(std::mt19937& rng) {
  static const char* const kStretches[] = {
      "",          "\r\n\r\n",          "\n\r",     "\r\r\n",
      " \t ",      "' a ; \"b\" {\r\n", "'\r\n'\n", "\t\r",
      "' ' x '\r", "' ends \x1A here",
  };
  std::string between;
  const int count = static_cast<int>(rng() % 4);
  for (int i = 0; i < count; ++i) between += kStretches[rng() % 10];
  if (rng() % 10 == 0) between.append(300, rng() % 2 ? '\n' : ' ');
  return between;
}

std::string RandomRule(std::mt19937& rng, int index) {
  static const char* const kPieces[] = {
      "\"a\"",
      "b",
      "( c | \"d\" )",
      "e*",
      "f+",
      "g?",
      "h%",
      "{n = n + 1}",
      "\"x;y\"",
      "{ a ; b }",
      "' comment ; here\r\n",
      ")",
      "(",
      "=",
      "+",
      "\r\n",
      "\n",
      "\r",
      "\"q\"\r\n",
      "}",
      "r1",
      "R3?",
      "( r0 ( \"k\" | r2 )+ | )",
  };
  const std::string number = std::to_string(index);
  std::string rule;
  switch (rng() % 40) {
    case 0:  // a fatal stop: no "=" after the head
      return rule.append("s").append(number).append(" x ;\r\n");
    case 1:  // a "%" after nothing
      return rule.append("t").append(number).append(" = a % ;\r\n");
    case 2:  // more than 2,000 tokens: error 9
      rule.append("u").append(number).append(" =");
      for (int i = 0; i < 2001; ++i) rule.append(" z");
      return rule.append(" ;\r\n");
    case 3:  // a FUNCTION text beyond the limit: error 15
      return rule.append("v")
          .append(number)
          .append(" = {")
          .append(33000, 'x')
          .append("} ;\r\n");
    case 4:  // a header line after the header: read as a rule
      return "%token L" + number + "\r\n";
    default:
      break;
  }
  rule.append("r").append(number).append(" =");
  const int items = static_cast<int>(rng() % 8);
  for (int i = 0; i < items; ++i)
    rule.append(" ").append(kPieces[rng() % std::size(kPieces)]);
  return rule.append(" ;")
      .append(rng() % 3 ? "\r\n" : " ")
      .append(BetweenRules(rng));
}

std::string RandomGrammar(std::mt19937& rng) {
  std::string grammar = rng() % 4 ? "%token A\r\n\r\n" : "";
  const int rules = static_cast<int>(rng() % 30);
  for (int i = 0; i < rules; ++i) grammar += RandomRule(rng, i);
  if (rng() % 5 == 0) grammar += "tail = x";  // cut short: Missing ";"
  if (rng() % 7 == 0)
    grammar +=
        "\x1A"
        "ignored = ;";
  return grammar;
}

void ExpectSame(const Result& serial, const Result& parallel,
                const std::string& why) {
  EXPECT_EQ(serial.outcome.kind, parallel.outcome.kind) << why;
  EXPECT_EQ(serial.outcome.fatal.message, parallel.outcome.fatal.message)
      << why;
  EXPECT_EQ(serial.outcome.fatal.pos, parallel.outcome.fatal.pos) << why;
  EXPECT_EQ(serial.outcome.error.number, parallel.outcome.error.number) << why;
  if (serial.outcome.error.where.empty()) {
    EXPECT_EQ(serial.outcome.pos, parallel.outcome.pos) << why;
  }
  EXPECT_TRUE(serial.output == parallel.output) << why;
  EXPECT_EQ(serial.faults, parallel.faults) << why;
}

TEST(PipelineTest, GivesTheSerialResultOnRandomGrammars) {
  std::mt19937 rng(1222);
  for (int round = 0; round < 400; ++round) {
    const std::string grammar = RandomGrammar(rng);
    const bool back_track = rng() % 2;
    const std::size_t capacity =
        rng() % 6 == 0 ? rng() % 4000 : std::string::npos;
    const Result serial = Serial(grammar, back_track, capacity);
    for (const PipelineOptions options :
         {PipelineOptions{3, 1}, PipelineOptions{2, 200},
          PipelineOptions{4, 1 << 16}}) {
      const Result parallel = Parallel(grammar, back_track, capacity, options);
      std::string why = "round ";
      why.append(std::to_string(round))
          .append(" workers ")
          .append(std::to_string(options.workers))
          .append(" piece ")
          .append(std::to_string(options.piece_bytes))
          .append("\n")
          .append(grammar.substr(0, 400));
      ExpectSame(serial, parallel, why);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// The splitter and the tokenizer follow the same lexical modes and line
// ends: read a byte at a time, so that every mode and every CR LF meets the
// end of a read, the serial run and the parallel one with each rule a piece
// of its own give the result of a run over the whole text at once.
TEST(PipelineTest, ReadingAByteAtATimeGivesTheSerialResult) {
  std::mt19937 rng(1224);
  for (int round = 0; round < 200; ++round) {
    const std::string grammar = RandomGrammar(rng);
    const bool back_track = rng() % 2;
    const Result serial = Serial(grammar, back_track, std::string::npos);
    const std::string why =
        "round " + std::to_string(round) + "\n" + grammar.substr(0, 400);
    testing::OneByteSource serial_source(grammar);
    ExpectSame(serial, Serial(serial_source, back_track, std::string::npos),
               why);
    testing::OneByteSource source(grammar);
    ExpectSame(serial, Parallel(source, back_track, std::string::npos, {3, 1}),
               why);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(PipelineTest, HeaderFailuresComeFirst) {
  std::string long_header = "%token ";
  long_header.append(40000, 'A');
  for (const std::string& grammar :
       {std::string(), std::string("%token A\r\n"), long_header}) {
    const Result serial = Serial(grammar, false, std::string::npos);
    const Result parallel =
        Parallel(grammar, false, std::string::npos, PipelineOptions{2, 1});
    ExpectSame(serial, parallel, grammar.substr(0, 20));
  }
}

// However many threads are asked for, no more start than are of use, so
// that memory stays bounded; the result is the serial one.
TEST(PipelineTest, ManyWorkersAskedStartNoMoreThanUseful) {
  std::mt19937 rng(2412);
  ParallelTranslation translation(false, {10000, 1});
  EXPECT_GE(translation.workers(), 1);
  EXPECT_LE(translation.workers(), kMostWorkers);
  const std::string grammar = RandomGrammar(rng) + RandomGrammar(rng);
  StringSource source(grammar);
  ExpectSame(Serial(grammar, false, std::string::npos),
             Parallel(translation, source, std::string::npos), grammar);
}

void ExpectSameModel(const ModelOutcome& serial, const ModelOutcome& parallel,
                     const std::string& why) {
  ExpectSame({serial.outcome, {}, {}}, {parallel.outcome, {}, {}}, why);
  EXPECT_EQ(testing::DescribeModel(serial.model),
            testing::DescribeModel(parallel.model))
      << why;
}

// The model built in pieces is the serial one, FUNCTION numbers, places and
// findings included, also where a fatal stop or run-time error left it
// part-built, and whatever the size of the pieces.
TEST(PipelineTest, BuildsTheSerialModelOnRandomGrammars) {
  std::mt19937 rng(2026);
  for (int round = 0; round < 300; ++round) {
    std::string grammar = RandomGrammar(rng);
    if (rng() % 3 == 0) grammar.insert(0, "%token Q r1\r\n");
    const bool back_track = rng() % 2;
    StringSource serial_source(grammar);
    const ModelOutcome serial = BuildModel(serial_source, back_track);
    for (const PipelineOptions options :
         {PipelineOptions{3, 1}, PipelineOptions{2, 150},
          PipelineOptions{4, 1 << 16}}) {
      StringSource source(grammar);
      const ModelOutcome parallel =
          ParallelModelBuild(back_track, options).Run(source);
      const std::string why = "round " + std::to_string(round) + " piece " +
                              std::to_string(options.piece_bytes) + "\n" +
                              grammar.substr(0, 400);
      ExpectSameModel(serial, parallel, why);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// One run's threads translate one grammar after another, and build one
// model after another, a run that ended early leaving nothing for the
// next; read a byte at a time they still give the serial results.
TEST(PipelineTest, OneRunsThreadsServeManyGrammars) {
  std::mt19937 rng(2027);
  ParallelTranslation translation(false, {3, 1});
  ParallelModelBuild build(false, {3, 1});
  for (int round = 0; round < 100; ++round) {
    const std::string grammar = RandomGrammar(rng);
    const std::string why =
        "round " + std::to_string(round) + "\n" + grammar.substr(0, 400);
    testing::OneByteSource source(grammar);
    ExpectSame(Serial(grammar, false, std::string::npos),
               Parallel(translation, source, std::string::npos), why);
    StringSource serial_source(grammar);
    const ModelOutcome serial = BuildModel(serial_source);
    testing::OneByteSource model_source(grammar);
    ExpectSameModel(serial, build.Run(model_source), why);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace rdgen
