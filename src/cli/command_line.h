// The words of the command line: which file to read, which to write, and
// the option of the translation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/host_names.h"

namespace rdgen {

inline constexpr std::string_view kUsageLine = "Syntax: InFile [/BackTrack]";

// The grammar name that means standard input, and its name in messages.
inline constexpr std::string_view kStandardStream = "-";
inline constexpr std::string_view kStandardInputName = "<stdin>";

// When `arguments[i]` is the option `name`, as `name VALUE` or
// `name=VALUE`: sets `value` (moving `i` past a separate VALUE) and returns
// true; a missing VALUE sets `error` to "NAME needs WHAT".
// A count written in decimal digits (at most 18 of them).
bool ParseCount(std::string_view text, std::size_t& count);

bool OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                 std::string_view name, std::string_view what,
                 std::string& value, std::string& error);

// `-backtrack` or `--backtrack` in any letter case, which mean /BackTrack.
bool IsBackTrackMisspelt(std::string_view word);

// When `arguments[i]` is one of the options of the mode that --check
// checks in and --diagram draws the findings of, /BackTrack (any letter
// case), `--start RULE` or `--search-budget N`: sets it (moving `i` past a
// separate value) and returns true; a missing or bad value sets `error`.
bool TakeCheckedModeOption(const std::vector<std::string>& arguments,
                           std::size_t& i, bool& back_track,
                           std::vector<std::string>& start_rules,
                           std::size_t& search_budget, std::string& error);

// Takes `-o FILE`, `--output FILE` and `--output=FILE` out of `arguments`.
// Returns the file, or sets `error` when the word lacks its file.
std::optional<std::string> TakeOutputOption(std::vector<std::string>& arguments,
                                            std::string& error);

// Takes `-j N` (also `-jN`) out of `arguments`: the number of threads that
// translate. Returns 0 when it is not given; sets `error` for a bad number.
int TakeJobsOption(std::vector<std::string>& arguments, std::string& error);

// Takes `--dialect=NAME` (also `--dialect NAME`) out of `arguments`: `fb`,
// the FreeBASIC and PowerBASIC form and the default, or `qb`, the form of
// QuickBASIC, QBasic and QB64. Sets `error` for any other name.
host::Dialect TakeDialectOption(std::vector<std::string>& arguments,
                                std::string& error);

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
