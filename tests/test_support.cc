/*
 * Feeds grammars to the translator and the model builder from memory and reduces what comes back
 * to values a test can compare. Two of the input sources cut their text into separate windows, so
 * a reader must go through Refill and SetPosition to get past the first. The rest builds expected
 * text, reads files of examples/ and generates random grammars from a seed.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace rdgen::testing {

// The output is handed over whatever the outcome, so a test can look at what was written before a
// stop. Source, sink and faults are new for each call, and the faults are dropped at the end.
Translated TranslateText(std::string_view grammar, bool back_track,
                         host::Dialect dialect) {
  StringSource source(grammar);
  StringSink sink;
  Translated result;
  CarriedFaults faults;
  result.outcome = Translate(source, sink, back_track, faults, dialect);
  result.output = std::move(sink.text);
  return result;
}

GapSource::GapSource(std::string_view text, std::size_t at, int64_t gap)
    : text_(text), at_(at), gap_(gap) {
  ShowPart(false);
}

// The second part lies gap_ further on in offsets, though its bytes follow directly in memory:
// with at 3 and gap 10, the fourth byte has offset 13.
void GapSource::ShowPart(bool second) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
  window_ = second ? bytes + at_ : bytes;
  end_ = second ? bytes + text_.size() : bytes + at_;
  next_ = window_;
  window_offset_ = second ? static_cast<int64_t>(at_) + gap_ : 0;
}

bool GapSource::Refill() {
  // A window offset other than 0 marks the second part, after which nothing follows.
  if (window_offset_ != 0 || at_ == text_.size()) return false;
  ShowPart(true);
  return next_ != end_;
}

// Positions count from 1. With at 3 and gap 10, position 3 is the last byte of the first part and
// position 14 the first of the second; one past the end is held at end_.
void GapSource::SetPosition(int64_t position) {
  const bool second = position > static_cast<int64_t>(at_);
  ShowPart(second);
  next_ = std::min(end_, next_ + (position - 1 - window_offset_));
}

OneByteSource::OneByteSource(std::string_view text) : text_(text) { Show(0); }

// At the end of the text the window is empty but keeps its offset, so Refill then answers false.
void OneByteSource::Show(std::size_t at) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
  at = std::min(at, text_.size());
  window_ = next_ = bytes + at;
  end_ = bytes + std::min(at + 1, text_.size());
  window_offset_ = static_cast<int64_t>(at);
}

bool OneByteSource::Refill() {
  const auto at = static_cast<std::size_t>(window_offset_ + (end_ - window_));
  if (at >= text_.size()) return false;
  Show(at);
  return true;
}

void OneByteSource::SetPosition(int64_t position) {
  Show(static_cast<std::size_t>(std::max<int64_t>(position - 1, 0)));
}

// Each line is a count of leading blanks and its text; an empty line closes the block, so {2, "X"}
// gives two blanks, X and two CR LF pairs.
std::string Block(std::initializer_list<Line> lines) {
  std::string text;
  for (const auto& [blanks, line] : lines) {
    text.append(static_cast<std::size_t>(blanks), ' ');
    text.append(line);
    text.append("\r\n");
  }
  return text + "\r\n";
}

namespace {

class RandomGrammar {
 public:
  RandomGrammar(unsigned seed, bool with_end)
      : rng_(seed), with_end_(with_end) {}
  std::string Text() {
    std::string text;
    const int rules = Pick(1, 3);
    // Item draws rule references below rules_, so it must be set before the first body is made.
    rules_ = rules;
    for (int r = 0; r < rules; ++r)
      text.append("r")
          .append(std::to_string(r))
          .append(" = ")
          .append(Alternatives(0))
          .append(" ;\n");
    return text;
  }

 private:
  int Pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng_);
  }
  std::string Alternatives(int depth) {
    std::string text = Sequence(depth);
    for (int n = Pick(0, 2); n > 0; --n)
      text.append(" | ").append(Sequence(depth));
    return text;
  }
  std::string Sequence(int depth) {
    std::string text;
    // No items is a valid draw and leaves an empty alternative.
    for (int n = Pick(0, 3); n > 0; --n) text.append(" ").append(Item(depth));
    return text;
  }
  std::string Item(int depth) {
    static constexpr std::string_view kSuffixes[] = {"", "", "", "?", "*", "+"};
    std::string item;
    // Groups come only from draws 4 and 5, which depth 2 no longer allows; this ends the
    // recursion.
    switch (Pick(0, depth < 2 ? 5 : 3)) {
      case 0:
      case 1:
        item = Pick(0, 1) ? "\"a\"" : "\"b\"";
        break;
      case 2:
        item = std::string("r").append(std::to_string(Pick(0, rules_ - 1)));
        // This form returns early and so takes no suffix.
        if (Pick(0, 5) == 0) return item + "%";
        break;
      case 3:
        item = Pick(0, 3) == 0 ? "identifier" : "\",\"";
        if (with_end_ && Pick(0, 1) == 0) item = "\"\"";
        break;
      default:
        item = std::string("(").append(Alternatives(depth + 1)).append(" )");
    }
    return item + std::string(kSuffixes[Pick(0, 5)]);
  }
  std::mt19937 rng_;
  bool with_end_;
  int rules_ = 1;
};

}  // namespace

std::string_view ExpressionGrammar() {
  // Static, so that the returned view stays valid and the file is read once.
  static const std::string text = ReadExample("expr.txt");
  return text;
}

std::string RandomGrammarText(unsigned seed, bool with_end) {
  return RandomGrammar(seed, with_end).Text();
}

Model ModelOf(std::string_view grammar) {
  StringSource source(grammar);
  ModelOutcome built = BuildModel(source);
  // A failed expectation is recorded but does not stop the test, so the model is returned even
  // then.
  EXPECT_EQ(built.outcome.kind, Outcome::Kind::kDone);
  return std::move(built.model);
}

std::string ReadExample(const std::string& name) {
  std::ifstream in(std::string(RDGEN_SOURCE_DIR) + "/examples/" + name,
                   std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsDone(const Translated& t) {
  return t.outcome.kind == Outcome::Kind::kDone;
}

std::string FatalMessage(const Translated& t) {
  return t.outcome.kind == Outcome::Kind::kFatalStop ? t.outcome.fatal.message
                                                     : "(no fatal stop)";
}

int ErrorNumber(const Translated& t) {
  return t.outcome.kind == Outcome::Kind::kRunTimeError ? t.outcome.error.number
                                                        : 0;
}

}  // namespace rdgen::testing
