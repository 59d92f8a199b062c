// The words of the translation's command line: which file to read, which
// to write, and whether to backtrack.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rdgen {

inline constexpr std::string_view kUsageLine = "Syntax: InFile [/BackTrack]";

// The grammar name that means standard input, and its name in messages.
inline constexpr std::string_view kStandardStream = "-";
inline constexpr std::string_view kStandardInputName = "<stdin>";

struct Invocation {
  bool usage = false;  // print the usage line and nothing else
  std::string InputName;
  std::string BaseName;
  std::string Options;
  std::string OutputName;
  bool BackTrackMode = false;
  // The option words that the run ignores, each with its warning.
  std::vector<std::string> warnings;
};

// The translation's arguments (the mode flag and `-o` taken out already):
// the grammar file is the first argument exactly as given; the others,
// joined by single blanks, are the command tail of the option.
Invocation ParseTranslation(const std::vector<std::string>& arguments);

// The grammar file's name up to the first "." of its own name (directories
// keep their dots).
std::string DeriveBaseName(std::string_view InputName);

// `text` without the occurrences of `word` that stand as whole words,
// bounded by blanks or the ends of the text.
std::string RemoveWord(std::string_view text, std::string_view word);

}  // namespace rdgen
