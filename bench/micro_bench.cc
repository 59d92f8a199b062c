// Micro-benchmarks of the tokenizer and of the whole translation on
// in-memory grammars, reported in input bytes per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/byte_io.h"
#include "driver/serial_run.h"
#include "grammar/tokenizer.h"
#include "trial/runner.h"

namespace {

// A grammar of `rules` rules in the full notation, with a "%token" header
// when `header` is set.
std::string MixedGrammar(int rules, bool header) {
  // The four bodies hold groups, options, repeats, quoted terminals, an action and a trailing
  // comment between them.
  static const char* const kBodies[] = {
      "term ( ( \"+\" | \"-\" ) term )* ;",
      "\"if\" cond \"then\" stmt+ ( \"else\" stmt+ )? \"end\" ;",
      "identifier ( \"(\" expr% \")\" )? | number | \"(\" expr \")\" ;",
      "\"var\" name% \":\" type \";\" {Declared = Declared + 1} ;   ' count",
  };
  std::string text = header ? "%token NUMBER\r\n\r\n" : "";
  // Rule i takes body i % 4, so rule_5 gets the second one, the "if" body, since 5 % 4 is 1. Every
  // size of at least four rules holds the whole mix.
  for (int i = 0; i < rules; ++i)
    text += "rule_" + std::to_string(i) + " = " + kBodies[i % 4] + "\r\n";
  return text;
}

// Discards the output, so that only the translation is measured.
class NullSink final : public rdgen::Sink {
 public:
  // Only the length is added up; the bytes are neither copied nor kept.
  void Write(std::string_view bytes) override { written += bytes.size(); }
  std::size_t written = 0;
};

// Calls ReadRule directly, rule by rule, without the rest of the translation. The argument is the
// number of rules.
void BM_Tokenizer(benchmark::State& state) {
  const std::string grammar =
      MixedGrammar(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    // Reading uses up the source, so each iteration needs a new one over the same text.
    rdgen::StringSource source(grammar);
    rdgen::GrammarReader reader(source);
    int tokens = 0;
    while (!source.AtEnd()) {
      // One reader serves all rules of an iteration, so its token list and end flag are reset by
      // hand before each ReadRule.
      reader.TokenList.Clear();
      reader.RuleEnded = false;
      rdgen::ReadRule(reader);
      tokens += reader.TokenCount();
    }
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(grammar.size()));
}
BENCHMARK(BM_Tokenizer)->Arg(1000)->Arg(100000);

// The first argument is the number of rules, the second switches back_track on when it is not 0.
void BM_Translate(benchmark::State& state) {
  const std::string grammar =
      MixedGrammar(static_cast<int>(state.range(0)), true);
  const bool back_track = state.range(1) != 0;
  std::size_t written = 0;
  for (auto _ : state) {
    rdgen::StringSource source(grammar);
    NullSink sink;
    const rdgen::Outcome outcome = rdgen::Translate(source, sink, back_track);
    benchmark::DoNotOptimize(outcome);
    // Overwritten, not summed: output_bytes is the output size of one translation, whatever the
    // number of iterations.
    written = sink.written;
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(grammar.size()));
  state.counters["output_bytes"] = static_cast<double>(written);
}
BENCHMARK(BM_Translate)->Args({1000, 0})->Args({100000, 0})->Args({100000, 1});

// --try on a sample of about 1 MB against the statement grammar of the
// examples: linear in the sample for a grammar without backtracking.
void BM_Try(benchmark::State& state) {
  std::ifstream in(std::string(RDGEN_SOURCE_DIR) + "/examples/stmt.txt",
                   std::ios::binary);
  std::stringstream grammar;
  grammar << in.rdbuf();
  const std::string text = grammar.str();
  std::string sample = "program p ;\n";
  // Grows by whole pairs of lines, so the sample reaches the requested size or passes it by less
  // than one pair, before the closing "end".
  while (sample.size() < static_cast<std::size_t>(state.range(0)))
    sample +=
        "total := total + ( i * 2 ) + 7 ;\n"
        "while i < 10 do print i , \"x\" ; i := i + 1 ; end while\n";
  sample += "end\n";
  // The model and the word scanner are made once, ahead of the timed loop, so that only RunTrial
  // is measured.
  rdgen::StringSource source(text);
  const rdgen::ModelOutcome built = rdgen::BuildModel(source);
  const rdgen::trial::WordScanner words(sample,
                                        rdgen::trial::Terminals(built.model));
  const rdgen::trial::Hosts hosts;
  for (auto _ : state) {
    const auto result = rdgen::trial::RunTrial(built.model, words, hosts, {});
    // A run that stops early would give a misleading speed, so anything but acceptance is reported
    // as an error instead.
    if (result.kind != rdgen::trial::TrialResult::Kind::kAccepted)
      state.SkipWithError("the sample is not accepted");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(sample.size()));
}
// The argument is the least sample size in bytes; the rate is based on wall-clock time, not on CPU
// time.
BENCHMARK(BM_Try)->Arg(100000)->Arg(1000000)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
