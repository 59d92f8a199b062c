// Fuzzes the whole translation. The first byte picks the /BackTrack mode;
// the rest is the grammar. Checks the promises of the output, not only the
// absence of crashes:
//  - the output is a series of whole rules: each rule's FUNCTION blocks
//    arrive as block, CR LF, where a block runs from "FUNCTION " to
//    "END FUNCTION" CR LF; a fatal stop adds its message and CR LF last;
//  - translating the same bytes twice gives the same result;
//  - after a successful run, rules appended to the grammar only append to
//    the output;
//  - the parallel translation, with pieces of one rule, gives the serial
//    run's bytes, outcome and carried faults, and the model built in such
//    pieces is the serial build's, field by field;
//  - the model of --check, --diagram and --try comes from the same walk:
//    its outcome is the translation's, its FUNCTIONs are the emitted
//    FUNCTION headers in order, and the checks, the page and a trial run
//    work on whatever it holds (a trial run twice gives the same answer);
//  - a trial run agrees with the test-only executor of the emitted BASIC
//    on the answer and the final word, when neither meets a cap;
//  - in a mode of its own (bits 1 and 2 of the first byte), the checks get
//    long chains of rules, wide lines, many undefined names and long
//    quoted terminals, and must finish within libFuzzer's timeout with a
//    report bounded per finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "base/function_name.h"
#include "basic_executor.h"
#include "check/checks.h"
#include "diagram/page.h"
#include "driver/pipeline.h"
#include "driver/serial_run.h"
#include "model_description.h"
#include "report/report.h"
#include "trial/runner.h"
#include "walk/model.h"

namespace {

using rdgen::Outcome;

class RecordingSink final : public rdgen::Sink {
 public:
  void Write(std::string_view bytes) override {
    writes.emplace_back(bytes);
    text.append(bytes);
  }
  std::vector<std::string> writes;
  std::string text;
};

struct Run {
  Outcome outcome;
  RecordingSink sink;
};

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void Translate(std::string_view grammar, bool back_track, Run& run) {
  rdgen::StringSource source(grammar);
  run.outcome = rdgen::Translate(source, run.sink, back_track);
}

bool IsBlock(std::string_view text) {
  return text.starts_with("FUNCTION ") && text.ends_with("END FUNCTION\r\n");
}

void CheckLayout(const Run& run) {
  const auto& writes = run.sink.writes;
  std::size_t blocks = writes.size();
  if (run.outcome.kind == Outcome::Kind::kFatalStop) {
    Check(blocks >= 2, "a fatal stop writes its message");
    Check(writes[blocks - 2] == run.outcome.fatal.message,
          "the fatal message is the last line");
    Check(writes[blocks - 1] == "\r\n", "the fatal message ends with CR LF");
    blocks -= 2;
  }
  Check(blocks % 2 == 0, "every block is followed by CR LF");
  for (std::size_t i = 0; i < blocks; i += 2) {
    Check(IsBlock(writes[i]), "a block is a whole FUNCTION");
    Check(writes[i + 1] == "\r\n", "a block is followed by one empty line");
  }
}

bool SameOutcome(const Outcome& a, const Outcome& b) {
  return a.kind == b.kind && a.fatal.message == b.fatal.message &&
         a.fatal.pos == b.fatal.pos && a.error.number == b.error.number;
}

std::vector<std::string> EmittedHeaders(std::string_view output) {
  std::vector<std::string> names;
  constexpr std::string_view kHead = "FUNCTION ";
  for (std::size_t at = 0; (at = output.find(kHead, at)) != std::string::npos;
       at += kHead.size()) {
    if (at != 0 && output[at - 1] != '\n') continue;
    const std::size_t end = output.find("%()\r\n", at);
    if (end == std::string::npos) break;
    names.emplace_back(
        output.substr(at + kHead.size(), end - at - kHead.size()));
  }
  return names;
}

// Whether the executor runs the emitted code as a trial run does: it knows
// the host FUNCTIONs Identifier% and Number% only, and an action that spans
// lines puts the user's own BASIC on lines of its own, which the executor
// would run and a trial run skips.
bool ExecutorRunsAsTrial(const rdgen::Model& model) {
  bool same = true;
  model.ForEachElement([&](const rdgen::Element& e) {
    if (e.kind() == rdgen::Element::Kind::kAction) {
      same = same && e.text().find_first_of("\r\n") == std::string_view::npos;
    } else if (e.kind() == rdgen::Element::Kind::kNonTerminal &&
               e.function == rdgen::kHost) {
      const std::string name = rdgen::FunctionName(e.text());
      same = same && (name == "Identifier" || name == "Number");
    }
  });
  return same;
}

void CheckModel(const std::string& grammar, bool back_track,
                const Run& translated) {
  rdgen::StringSource source(grammar);
  const rdgen::ModelOutcome built = rdgen::BuildModel(source, back_track);
  Check(SameOutcome(built.outcome, translated.outcome),
        "the model's run ends as the translation does");
  if (built.outcome.kind != Outcome::Kind::kDone) return;
  std::vector<std::string> names;
  for (const rdgen::Function& f : built.model.functions)
    names.push_back(f.name());
  Check(names == EmittedHeaders(translated.sink.text),
        "the model's FUNCTIONs are the emitted ones, in order");
  const auto diagnostics =
      rdgen::check::RunChecks(built.model, {back_track, {}});
  for (std::size_t i = 1; i < diagnostics.size(); ++i)
    Check(diagnostics[i - 1].pos <= diagnostics[i].pos,
          "diagnostics come in source order");
  rdgen::StringSink page;
  rdgen::diagram::WritePage(built.model, diagnostics, "fuzz.txt", page);
  Check(page.text.ends_with("</html>\n"), "the page is complete");
  if (built.model.functions.empty()) return;
  const auto terminals = rdgen::trial::Terminals(built.model);
  const std::string sample = grammar.substr(0, 64);
  const rdgen::trial::WordScanner words(sample, terminals);
  rdgen::trial::TrialOptions options;
  options.back_track = back_track;
  const rdgen::trial::Hosts hosts;
  const auto first = rdgen::trial::RunTrial(built.model, words, hosts, options);
  // Again on a runner made once, which ran another sample before.
  rdgen::trial::TrialResult again;
  rdgen::trial::OnRunnerStack([&] {
    rdgen::trial::TrialRunner runner(built.model, hosts);
    const std::string before = grammar.substr(grammar.size() / 2, 64);
    runner.Run(rdgen::trial::WordScanner(before, terminals), options);
    again = runner.Run(words, options);
  });
  Check(first.kind == again.kind && first.consumed == again.consumed &&
            first.furthest == again.furthest &&
            first.expected == again.expected &&
            first.stop_message == again.stop_message,
        "a trial run is repeatable, on a runner that ran before too");
  if (first.kind == rdgen::trial::TrialResult::Kind::kStopped) return;
  const std::vector<std::string> texts = rdgen::trial::WordTexts(words);
  if (!ExecutorRunsAsTrial(built.model)) return;
  const std::set<std::string> keywords(terminals.begin(), terminals.end());
  const auto executed = rdgen::testing::Execute(
      translated.sink.text, built.model.functions[0].name() + "%", texts,
      keywords);
  if (!executed.ran) return;
  Check((executed.value == 1) == first.start_succeeded &&
            executed.position == first.consumed,
        "the trial run agrees with the emitted code");
}

void CheckParallel(const std::string& grammar, bool back_track) {
  rdgen::StringSource serial_source(grammar);
  rdgen::StringSink serial_sink;
  rdgen::CarriedFaults serial_faults;
  const Outcome serial =
      rdgen::Translate(serial_source, serial_sink, back_track, serial_faults);
  rdgen::StringSource source(grammar);
  rdgen::StringSink sink;
  rdgen::CarriedFaults faults;
  const Outcome parallel =
      rdgen::TranslateInParallel(source, sink, back_track, faults, {3, 1});
  Check(SameOutcome(serial, parallel), "the parallel run ends as the serial");
  Check(sink.text == serial_sink.text,
        "the parallel run writes the same bytes");
  Check(faults.findings.size() == serial_faults.findings.size(),
        "the parallel run carries the same faults");
  rdgen::StringSource serial_model_source(grammar);
  const rdgen::ModelOutcome serial_model =
      rdgen::BuildModel(serial_model_source, back_track);
  rdgen::StringSource model_source(grammar);
  const rdgen::ModelOutcome model =
      rdgen::ParallelModelBuild(back_track, {3, 1}).Run(model_source);
  Check(SameOutcome(serial_model.outcome, model.outcome),
        "the model built in pieces ends as the serial build");
  Check(rdgen::testing::DescribeModel(model.model) ==
            rdgen::testing::DescribeModel(serial_model.model),
        "the model built in pieces is the serial one");
}

}  // namespace

// A grammar of a shape that once made the checks or their report
// super-linear, sized and varied by the input's bytes: chains of rules,
// calls of similar undefined names, a long terminal quoted in every rule,
// and rules that call round a ring first, one or three rules on; with bit
// 0 of byte 4, all rules after the first share one line.
std::string PathologicalGrammar(const uint8_t* data, size_t size) {
  const int rules = size < 3 ? 1 : 1 + ((data[1] | (data[2] << 8)) % 1500);
  const int shape = size < 4 ? 0 : data[3] % 6;
  // Rules 2 to `rules` form the ring.
  const auto ahead = [rules](int k, int step) {
    return std::to_string(2 + (k - 2 + step) % (rules - 1));
  };
  const char* line_end = size >= 5 && (data[4] & 1) ? " " : "\r\n";
  const std::size_t terminal_bytes = size < 6 ? 1 : 1 + data[5] * 120;
  std::string grammar = "r1 = \"t1\" ;\r\n";
  if (shape == 3)
    grammar.append("t = \"").append(terminal_bytes, '\x1B').append("\" ;\r\n");
  for (int k = 2; k <= rules; ++k) {
    const std::string name = std::to_string(k);
    const std::string before = std::to_string(k - 1);
    grammar.append("r").append(name).append(" = ");
    switch (shape) {
      case 0:
        grammar.append("r").append(before).append(" | \"t").append(name).append(
            "\"");
        break;
      case 1:
        grammar.append("r").append(before);
        break;
      case 2:
        grammar.append("b").append(name);
        break;
      case 3:
        grammar.append("t | t | r").append(before);
        break;
      default:
        for (int step = 1; step <= (shape == 4 ? 1 : 3); ++step)
          grammar.append(step == 1 ? "r" : " | r")
              .append(ahead(k, step))
              .append(" \"x\"");
        grammar.append(" | \"y\"");
    }
    grammar.append(" ;").append(line_end);
  }
  return grammar;
}

// The checks end in bounded time (libFuzzer's timeout) with a bounded
// number of findings, and their report is bounded per finding, however
// long the lines and texts it quotes.
void CheckPathological(const uint8_t* data, size_t size) {
  const std::string grammar = PathologicalGrammar(data, size);
  rdgen::StringSource source(grammar);
  const rdgen::ModelOutcome built = rdgen::BuildModel(source);
  if (built.outcome.kind != Outcome::Kind::kDone) return;
  rdgen::check::CheckOptions options;
  options.start_rules.push_back(
      std::string(built.model.functions.back().symbol()));
  const auto diagnostics = rdgen::check::RunChecks(built.model, options);
  Check(diagnostics.size() < 10 * built.model.functions.size() + 10,
        "the checks report a bounded number of findings");
  rdgen::StringSource again(grammar);
  const auto lines =
      rdgen::report::ReadLines(again, rdgen::report::LinesOf(diagnostics));
  std::ostringstream report;
  rdgen::report::PrintDiagnostics(report, "g.txt", diagnostics, lines, {});
  std::size_t shown = 0;
  for (const auto& d : diagnostics) shown += 1 + d.notes.size();
  Check(report.str().size() <= 2000 * shown,
        "a report shows a bounded window of each line and text");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if ((data[0] & 6) == 6) {
    CheckPathological(data, size);
    return 0;
  }
  const bool back_track = data[0] & 1;
  const std::string grammar(reinterpret_cast<const char*>(data) + 1, size - 1);

  Run first;
  Translate(grammar, back_track, first);
  CheckLayout(first);

  Run again;
  Translate(grammar, back_track, again);
  Check(SameOutcome(first.outcome, again.outcome), "the outcome is repeatable");
  Check(first.sink.text == again.sink.text, "the output is repeatable");

  if (first.outcome.kind == Outcome::Kind::kDone) {
    Run longer;
    Translate(grammar + "\r\nappended = \"x\" ( y )* ;\r\n", back_track,
              longer);
    Check(longer.outcome.kind == Outcome::Kind::kDone,
          "appending a good rule keeps the run good");
    Check(longer.sink.text.starts_with(first.sink.text),
          "appended rules only append to the output");
  }
  CheckModel(grammar, back_track, first);
  CheckParallel(grammar, back_track);
  return 0;
}
