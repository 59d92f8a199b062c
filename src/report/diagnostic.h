// A diagnostic as every mode reports it: a place, a severity, a message,
// the check that made it, and notes at other places; for the reports that
// programs read, also what a finding of the search ran and the rewrites
// of its rule, which the notes tell in words.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "report/check_registry.h"

namespace rdgen::report {

struct Note {
  SourcePos pos;  // line 0: no place
  std::string message;
};

// The input that a finding of the search ran, a word each, and the
// command that runs it again.
struct SearchInput {
  std::vector<std::string> words;
  std::string replay;
};

// A rule rewritten so that the search finds it clean, as it would read.
struct Rewrite {
  std::string rule;
  bool with_back_track = false;  // clean only when translated so
};

// A further place of a finding that shares its cause, with its input.
struct SearchPlace {
  SourcePos pos;
  SearchInput input;
};

// What the search adds to a diagnostic.
struct SearchFacts {
  std::optional<SearchInput> input;  // for a finding of the search
  std::vector<Rewrite> rewrites;
  std::vector<SearchPlace> also;  // the places of the same cause
};

// A value held apart and copied with its holder, so that the many
// diagnostics without one cost a pointer each.
template <typename T>
class HeldApart {
 public:
  HeldApart() = default;
  HeldApart(const HeldApart& other) : value_(Copy(other)) {}
  HeldApart(HeldApart&&) noexcept = default;
  HeldApart& operator=(const HeldApart& other) {
    if (this != &other) value_ = Copy(other);
    return *this;
  }
  HeldApart& operator=(HeldApart&&) noexcept = default;

  const T* get() const { return value_.get(); }
  // The value, made empty first if there is none.
  T& Make() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }

 private:
  static std::unique_ptr<T> Copy(const HeldApart& other) {
    return other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
  }
  std::unique_ptr<T> value_;
};

struct Diagnostic {
  SourcePos pos;  // line 0: no place
  Severity severity = Severity::kWarning;
  std::string message;
  std::optional<CheckId> check;  // none for a fault of no check
  std::vector<Note> notes;
  HeldApart<SearchFacts> search = {};
};

}  // namespace rdgen::report
