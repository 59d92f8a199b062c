// The command tail: which file to read, which to write, and the option.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rdgen {

inline constexpr std::string_view kUsageLine = "Syntax: InFile [/BackTrack]";

struct Invocation {
  enum class Mode { kUsage, kHelp, kVersion, kTranslate };
  Mode mode = Mode::kUsage;
  std::string CommandLine;
  std::string InputName;
  std::string BaseName;
  std::string Options;
  std::string OutputName;
  bool BackTrackMode = false;
};

// The arguments joined by single blanks, as one command tail.
std::string CommandTail(const std::vector<std::string>& arguments);

Invocation ParseCommandTail(std::string_view tail);

// The grammar file's name up to the first "." of its own name (directories
// keep their dots).
std::string DeriveBaseName(std::string_view InputName);

// `text` without the occurrences of `word` that stand as whole words,
// bounded by blanks or the ends of the text.
std::string RemoveWord(std::string_view text, std::string_view word);

}  // namespace rdgen
