// Micro-benchmarks of the tokenizer and of the whole translation on
// in-memory grammars, reported in input bytes per second.
#include <benchmark/benchmark.h>

#include <string>

#include "base/byte_io.h"
#include "grammar/tokenizer.h"
#include "driver/translation.h"
#include "grammar/tokenizer.h"

namespace {

// A grammar of `rules` rules in the full notation, with a "%token" header
// when `header` is set.
std::string MixedGrammar(int rules, bool header) {
  static const char* const kBodies[] = {
      "term ( ( \"+\" | \"-\" ) term )* ;",
      "\"if\" cond \"then\" stmt+ ( \"else\" stmt+ )? \"end\" ;",
      "identifier ( \"(\" expr% \")\" )? | number | \"(\" expr \")\" ;",
      "\"var\" name% \":\" type \";\" {Declared = Declared + 1} ;   ' count",
  };
  std::string text = header ? "%token NUMBER\r\n\r\n" : "";
  for (int i = 0; i < rules; ++i)
    text += "rule_" + std::to_string(i) + " = " + kBodies[i % 4] + "\r\n";
  return text;
}

// Discards the output, so that only the translation is measured.
class NullSink final : public rdgen::Sink {
 public:
  void Write(std::string_view bytes) override { written += bytes.size(); }
  std::size_t written = 0;
};

void BM_Tokenizer(benchmark::State& state) {
  const std::string grammar =
      MixedGrammar(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    rdgen::StringSource source(grammar);
    NullSink sink;
    rdgen::RunState s(source, sink, false);
    int tokens = 0;
    while (!source.AtEnd()) {
      s.TokenList.Clear();
      s.RuleEnded = false;
      rdgen::ReadRule(s);
      tokens += s.TokenCount();
    }
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(grammar.size()));
}
BENCHMARK(BM_Tokenizer)->Arg(1000)->Arg(100000);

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
    written = sink.written;
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<int64_t>(grammar.size()));
  state.counters["output_bytes"] = static_cast<double>(written);
}
BENCHMARK(BM_Translate)->Args({1000, 0})->Args({100000, 0})->Args({100000, 1});

}  // namespace

BENCHMARK_MAIN();
