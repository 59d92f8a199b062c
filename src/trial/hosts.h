// The host recognisers of a trial run: what the host framework's FUNCTIONs
// for the names without a rule accept, as a lexer's tokens would. Each
// consumes one word when it matches.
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

// A pattern that takes exactly one text, the word made for a class by a
// caller that makes its inputs itself (the search, its tests).
class ExactWord final : public WordPattern {
 public:
  explicit ExactWord(std::string text) : text_(std::move(text)) {}
  bool Matches(std::string_view word) const override { return word == text_; }

 private:
  std::string text_;
};

// Compiles `pattern` to match bytes, or UTF-8 characters with `utf8`; on a
// bad pattern returns null and sets `error`.
std::unique_ptr<WordPattern> CompilePattern(std::string_view pattern, bool utf8,
                                            std::string& error);

// A pattern that matches `text` and nothing else in a sample that is
// UTF-8 (`utf8_sample`, matched by characters) or not (by bytes). A UTF-8
// sample never holds a text that is no UTF-8: its pattern matches nothing.
std::string LiteralPattern(std::string_view text, bool utf8_sample);

// The definition "NAME=PATTERN" that Hosts::Define reads as `name` and
// `pattern`: a name that holds "=" is written between double quotes,
// which no name of the grammar holds.
std::string HostDefinition(std::string_view name, std::string_view pattern);

class Hosts {
 public:
  // Defines the host FUNCTION NAME (compared as FUNCTION names are) from
  // "NAME=PATTERN", or "NAME=identifier", "=number", "=string" for the
  // scanner's own classes, NAME up to the first "=" or written "NAME"
  // between double quotes; with `never_terminal` it never takes a word
  // that is one of the grammar's terminals. False with `error` set for a
  // bad definition.
  bool Define(std::string_view definition, bool never_terminal,
              std::string& error);

  // Defines the host FUNCTION `name` by a pattern made by the caller,
  // which stays as it is for every sample.
  void Define(std::string_view name, std::unique_ptr<WordPattern> pattern);

  // Compiles the patterns for the sample: by UTF-8 characters when it is
  // valid UTF-8, by bytes otherwise. False with `error` set for a pattern
  // that cannot be read so.
  bool Prepare(bool utf8, std::string& error);

  // What is worth a warning before the run: a definition of a name that
  // has a rule or that the grammar does not call, and a pattern that also
  // takes some of the grammar's terminals.
  std::vector<std::string> Warnings(const Model& model) const;

  // What the host FUNCTION for `name` accepts.
  struct Recogniser {
    enum class Kind { kNothing, kIdentifier, kNumber, kString, kPattern };
    Kind kind = Kind::kNothing;
    bool never_terminal = false;
    const WordPattern* pattern = nullptr;
    bool Accepts(const Word& word, std::string_view text) const;
  };
  Recogniser Find(std::string_view name) const;

 private:
  struct Definition {
    std::string written;  // "NAME=PATTERN" as given
    std::string name;
    Recogniser::Kind kind = Recogniser::Kind::kPattern;
    bool never_terminal = false;
    std::string pattern_text;
    std::unique_ptr<WordPattern> pattern;
  };
  std::map<std::string, Definition, std::less<>> definitions_;
};

// The name of the host test that never consumes: the emitted code moves on
// with GetWord after it.
bool IsIdentifierTest(std::string_view name);

}  // namespace rdgen::trial
