// The grammar a mode reads: its bytes from the first one, as often as the
// mode needs them, and its name in messages. The command line hands over a
// file read in pieces, so that a translation holds only what is in flight;
// the language server and the page hand over text in memory.
#pragma once

#include <cstdint>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/byte_io.h"
#include "base/diagnostics.h"

namespace rdgen::modes {

class GrammarInput {
 public:
  explicit GrammarInput(std::string label) : label_(std::move(label)) {}
  virtual ~GrammarInput() = default;
  GrammarInput(const GrammarInput&) = delete;
  GrammarInput& operator=(const GrammarInput&) = delete;

  // The grammar's name in messages, shown as the report shows text.
  const std::string& label() const { return label_; }
  // A source positioned at the first byte; each call starts again, where
  // CanReadAgain allows it (a grammar that gives its bytes once is read
  // once).
  virtual ByteSource& FromStart() = 0;
  virtual bool CanReadAgain() const = 0;
  // The size in bytes; 0 when it is not known before the end.
  virtual int64_t Size() const = 0;

  // The texts of the lines numbered in `wanted`, for a report; none where
  // the grammar cannot be read again.
  std::map<int64_t, std::string> Lines(const std::set<int64_t>& wanted);

 private:
  std::string label_;
};

// A grammar held in memory, which the input only views.
class TextGrammar final : public GrammarInput {
 public:
  TextGrammar(std::string_view text, std::string label)
      : GrammarInput(std::move(label)), text_(text) {}
  ByteSource& FromStart() override { return source_.emplace(text_); }
  bool CanReadAgain() const override { return true; }
  int64_t Size() const override { return static_cast<int64_t>(text_.size()); }

 private:
  std::string_view text_;
  std::optional<StringSource> source_;
};

// Runs `step` of a mode; running out of memory in it is the run-time error
// 7 at `what` (e.g. `drawing grammar file "g.txt"`).
template <typename Step>
auto ReportingOutOfMemory(const std::string& what, Step&& step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    throw RunTimeError{kOutOfMemory, "out of memory", what};
  }
}

}  // namespace rdgen::modes
