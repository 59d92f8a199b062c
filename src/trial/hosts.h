// The host recognisers of a trial run: what the host framework's FUNCTIONs
// for the names without a rule accept. Each consumes one word when it
// matches.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "trial/words.h"
#include "walk/model.h"

namespace rdgen::trial {

// A pattern matched against a whole word, in linear time whatever the
// pattern and the word.
class WordPattern {
 public:
  virtual ~WordPattern() = default;
  virtual bool Matches(std::string_view word) const = 0;
};

// Compiles `pattern`; on a bad pattern returns null and sets `error`.
std::unique_ptr<WordPattern> CompilePattern(std::string_view pattern,
                                            std::string& error);

class Hosts {
 public:
  // Defines the host FUNCTION `name` (compared as FUNCTION names are) by a
  // pattern; false with `error` set for a bad definition.
  bool Define(std::string_view definition, std::string& error);

  // What the host FUNCTION for `name` accepts.
  struct Recogniser {
    enum class Kind { kNothing, kNumber, kString, kPattern };
    Kind kind = Kind::kNothing;
    const WordPattern* pattern = nullptr;
    bool Accepts(const Word& word, std::string_view text) const;
  };
  Recogniser Find(std::string_view name) const;

 private:
  std::map<std::string, std::unique_ptr<WordPattern>, std::less<>> patterns_;
};

// The name of the host test that never consumes: the emitted code moves on
// with GetWord after it.
bool IsIdentifierTest(std::string_view name);

}  // namespace rdgen::trial
