// In-memory translation and expected-output builders for the tests.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/byte_io.h"
#include "base/host_names.h"
#include "driver/serial_run.h"
#include "walk/model.h"

namespace rdgen::testing {

struct Translated {
  Outcome outcome;
  std::string output;
};

Translated TranslateText(std::string_view grammar, bool back_track = false,
                         host::Dialect dialect = host::Dialect::kFreeBasic);

// One emitted line: its leading blanks and the text after them.
using Line = std::pair<int, std::string_view>;

// The lines, each ended by CR LF, followed by the empty line that ends a
// FUNCTION block.
std::string Block(std::initializer_list<Line> lines);

// The model of a grammar that must read without a grammar error.
Model ModelOf(std::string_view grammar);

// A small random grammar of up to three rules r0, r1, r2 over the
// terminals "a", "b" and ",", with identifier, groups, suffixes and lists;
// `with_end`: with the empty terminal "" (the end of the input) as well.
std::string RandomGrammarText(unsigned seed, bool with_end = false);

// The expression grammar of examples/ (expr.txt), read once.
std::string_view ExpressionGrammar();

// A file of examples/, whole.
std::string ReadExample(const std::string& name);

// A grammar in memory that reads as if `gap` further bytes stood before its
// byte `at` (0-based): positions from there on jump as after a line of
// billions of blanks, which no test could afford to read.
class GapSource final : public ByteSource {
 public:
  GapSource(std::string_view text, std::size_t at, int64_t gap);
  void SetPosition(int64_t position) override;

 protected:
  bool Refill() override;

 private:
  void ShowPart(bool second);
  std::string_view text_;
  std::size_t at_;
  int64_t gap_;
};

// A grammar in memory that shows one byte at a time, as a file would whose
// every read returns a single byte: whatever scans the input meets the end
// of a read at every byte.
class OneByteSource final : public ByteSource {
 public:
  explicit OneByteSource(std::string_view text);
  void SetPosition(int64_t position) override;

 protected:
  bool Refill() override;

 private:
  void Show(std::size_t at);
  std::string_view text_;
};

// Outcome helpers for assertions.
bool IsDone(const Translated& t);
std::string FatalMessage(const Translated& t);
int ErrorNumber(const Translated& t);

}  // namespace rdgen::testing
