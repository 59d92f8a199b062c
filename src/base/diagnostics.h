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

// A place in eight bytes, for the places a model of a whole grammar holds:
// the bit count of the column in the top six bits, then the line and the
// column. A place fits when its line and column need at most 58 bits
// together: every place of a grammar under 512 MB, and all but the far
// places of very long lines deep in larger ones; a place that does not fit
// is the run-time error "out of memory".
class CompactPos {
 public:
  CompactPos() : CompactPos(SourcePos{}) {}
  CompactPos(SourcePos pos);  // NOLINT: a place converts either way
  operator SourcePos() const {
    const int column_bits = static_cast<int>(bits_ >> kPlaceBits);
    const uint64_t place = bits_ & ((uint64_t{1} << kPlaceBits) - 1);
    return {static_cast<int64_t>(place >> column_bits),
            static_cast<int64_t>(place & ((uint64_t{1} << column_bits) - 1))};
  }
  SourcePos Pos() const { return *this; }
  // Source order, as SourcePos orders.
  bool operator==(const CompactPos& other) const {
    return Pos() == other.Pos();
  }
  auto operator<=>(const CompactPos& other) const {
    return Pos() <=> other.Pos();
  }
  bool operator==(const SourcePos& other) const { return Pos() == other; }
  auto operator<=>(const SourcePos& other) const { return Pos() <=> other; }

 private:
  static constexpr int kPlaceBits = 58;
  uint64_t bits_;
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
