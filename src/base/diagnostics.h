// The ways a run can end early, in one place. Deep inside the translation a
// failure unwinds to the run's top level as one of these two exceptions; the
// top level turns them into an outcome, and only the driver prints.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace rdgen {

// A 1-based place in the grammar file.
struct SourcePos {
  int64_t line = 1;
  int64_t column = 1;
  // Source order: by line, then by column.
  auto operator<=>(const SourcePos&) const = default;
};

// Error numbers of the run-time error report.
enum ErrorNumber : int {
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kStringTooLong = 15,
  kNoSuchFile = 53,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kPermissionDenied = 70,
  kDeviceUnavailable = 71,
  kPathAccessError = 75,
  kPathNotFound = 76,
};

// A failing operation: ends the run with "Error N" and a location.
struct RunTimeError {
  int number = 0;
  std::string reason;  // e.g. "No such file or directory"
  // The failing operation and its file, e.g. `opening grammar file "g.txt"`;
  // empty for a limit met while translating, which the driver locates.
  std::string where = {};
};

// A grammar error that stops the run; its message goes into the output file.
struct FatalStop {
  std::string message;
  SourcePos pos;
  // A note for the reader, where the cause is likely elsewhere; empty for
  // none.
  std::string hint = {};
  SourcePos hint_pos = {};
};

// How a run over the grammar ended.
struct Outcome {
  enum class Kind { kDone, kFatalStop, kRunTimeError };
  Kind kind = Kind::kDone;
  FatalStop fatal;     // for kFatalStop
  RunTimeError error;  // for kRunTimeError
  // Where the run stood when a run-time error struck: the start of the rule.
  SourcePos pos;
};

// Messages of the fatal stop.
inline constexpr std::string_view kMissingEquals = "Missing \"=\"";
inline constexpr std::string_view kMissingNonTerminal = "Missing NonTerminal";
inline constexpr std::string_view kMissingSemicolon = "Missing \";\"";
inline constexpr std::string_view kMissingParen = "Missing \")\"";

// The run-time error report as printed on the console.
std::string FormatRunTimeError(const RunTimeError& error);

// The first line of a diagnostic in the compiler form,
// `file:line:col: severity: message`, with its line end; `rdgen: severity:
// message` for one without a place (line 0).
std::string FormatDiagnostic(std::string_view file, SourcePos pos,
                             std::string_view severity,
                             std::string_view message);

// A message with the name of the check that made it: `message [-Wname]`,
// or `message [-Werror=name]` for a warning promoted to an error.
std::string WithCheckName(std::string_view message, std::string_view check,
                          bool promoted = false);

}  // namespace rdgen
