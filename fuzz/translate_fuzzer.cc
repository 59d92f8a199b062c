// Fuzzes the whole translation. The first byte picks the /BackTrack mode;
// the rest is the grammar. Checks the promises of the output, not only the
// absence of crashes:
//  - the output is a series of whole rules: each rule's FUNCTION blocks
//    arrive as block, CR LF, where a block runs from "FUNCTION " to
//    "END FUNCTION" CR LF; a fatal stop adds its message and CR LF last;
//  - translating the same bytes twice gives the same result;
//  - after a successful run, rules appended to the grammar only append to
//    the output;
//  - the model of --check and --diagram sees the same grammar errors as the
//    generator, and the checks and the page work on whatever it holds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "check/checks.h"
#include "walk/model.h"
#include "diagram/page.h"
#include "base/byte_io.h"
#include "driver/translation.h"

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

// The model mirrors the generator's walk, except that it does not build
// the FUNCTION texts and so never meets their length limit.
void CheckModel(const std::string& grammar, bool back_track,
                const Outcome& translated) {
  rdgen::StringSource source(grammar);
  const rdgen::ModelOutcome built = rdgen::BuildModel(source);
  if (translated.kind == Outcome::Kind::kDone)
    Check(built.outcome.kind == Outcome::Kind::kDone,
          "the model reads what the generator reads");
  if (translated.kind == Outcome::Kind::kFatalStop)
    Check(built.outcome.kind == Outcome::Kind::kFatalStop &&
              built.outcome.fatal.message == translated.fatal.message &&
              built.outcome.fatal.pos == translated.fatal.pos,
          "the model stops where the generator stops");
  if (built.outcome.kind != Outcome::Kind::kDone) return;
  const auto diagnostics =
      rdgen::check::RunChecks(built.model, {back_track, {}});
  for (std::size_t i = 1; i < diagnostics.size(); ++i)
    Check(diagnostics[i - 1].pos <= diagnostics[i].pos,
          "diagnostics come in source order");
  rdgen::StringSink page;
  rdgen::diagram::WritePage(built.model, diagnostics, "fuzz.txt", page);
  Check(page.text.ends_with("</html>\n"), "the page is complete");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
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
  CheckModel(grammar, back_track, first.outcome);
  return 0;
}
