// Printing diagnostics the way compilers do: the place, the severity, the
// message and the check's name, then the source line with a caret; and the
// same records as JSON or SARIF for the programs that read a report.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "report/diagnostic.h"

namespace rdgen::report {

// The texts of the lines numbered in `wanted`, line ends as the tokenizer
// counts them (CR, LF, or CR LF).
std::map<int64_t, std::string> ReadLines(ByteSource& grammar,
                                         const std::set<int64_t>& wanted);

// The lines of a report that goes out a piece at a time in source order:
// each piece's lines are read on from where the last piece stopped, and
// only they are kept, so that what is held is bounded by the piece and not
// by the grammar. A line passed already (a note that points back) is read
// again from the nearest of the line starts noted every kLineStride lines.
class LinesAsTheyCome {
 public:
  static constexpr int64_t kLineStride = 64;

  // `grammar` at its first byte.
  explicit LinesAsTheyCome(ByteSource& grammar);
  // The lines numbered in `wanted` that the grammar has.
  const std::map<int64_t, std::string>& Lines(const std::set<int64_t>& wanted);

 private:
  void ReadPassed(const std::set<int64_t>& passed);

  ByteSource& grammar_;
  int64_t next_ = 1;  // the line the reading stopped at; 0 at the end
  // The position of line 1 + kLineStride * i, for each i passed so far.
  std::vector<int64_t> line_starts_;
  std::map<int64_t, std::string> lines_;
};

// The lines that `diagnostics` point at, notes included.
std::set<int64_t> LinesOf(const std::vector<Diagnostic>& diagnostics);

// The forms of a report: the compiler form, for a reader; JSON, one record
// per diagnostic; SARIF 2.1.0, which code-scanning services take.
enum class ReportFormat { kText, kJson, kSarif };

struct ReportFormatName {
  std::string_view name;  // as --format takes it
  ReportFormat format;
};
inline constexpr ReportFormatName kReportFormats[] = {
    {"text", ReportFormat::kText},
    {"json", ReportFormat::kJson},
    {"sarif", ReportFormat::kSarif}};

std::optional<ReportFormat> ReportFormatNamed(std::string_view name);

struct ReportOptions {
  bool warnings_are_errors = false;
  std::set<CheckId> disabled;
  // Checks whose warnings are errors (-Werror=NAME).
  std::set<CheckId> errors = {};
};

struct ReportCounts {
  int errors = 0;
  int warnings = 0;
};

ReportCounts PrintDiagnostics(std::ostream& err, std::string_view file,
                              const std::vector<Diagnostic>& diagnostics,
                              const std::map<int64_t, std::string>& lines,
                              const ReportOptions& options);

class FormatWriter;  // report/format_writer.h

// Prints diagnostics that come a batch at a time in source order, as
// PrintDiagnostics prints them all at once (or as JSON or SARIF), reading
// their lines as they come; the counts add up over the batches.
class BatchPrinter {
 public:
  // `grammar` at its first byte.
  BatchPrinter(std::ostream& out, std::string_view file, ByteSource& grammar,
               const ReportOptions& options,
               ReportFormat format = ReportFormat::kText);
  ~BatchPrinter();
  void Print(const std::vector<Diagnostic>& batch);
  // Ends the report after its last batch: JSON and SARIF close it, the
  // text ends with its count line.
  void End();
  ReportCounts Counts() const { return counts_; }

 private:
  std::ostream& out_;
  LinesAsTheyCome lines_;
  const ReportOptions options_;
  std::unique_ptr<FormatWriter> writer_;
  const ReportFormat format_;
  ReportCounts counts_;
};

// The line that ends a text report, as a compiler ends its own: "2 errors
// and 5 warnings generated."; nothing where there is neither.
void PrintCountLine(std::ostream& out, ReportCounts counts);

// The lines that a report of `stop` reads.
std::set<int64_t> LinesOf(const FatalStop& stop);

// A fatal stop with its hint, and a note when the line it stopped on is a
// "%token" line that the header no longer covered; as text, each place
// with its source line and a caret, as every mode shows a diagnostic. With the
// stop's line not at hand (a grammar that cannot be read again) the columns
// count bytes and that note is left out. As JSON or SARIF it is a whole report
// of one diagnostic of no check.
void PrintFatalStop(std::ostream& out, std::string_view file,
                    const FatalStop& stop,
                    const std::map<int64_t, std::string>& lines,
                    ReportFormat format = ReportFormat::kText);

// One diagnostic without a check name.
void PrintDiagnostic(std::ostream& err, std::string_view file, SourcePos pos,
                     std::string_view severity, std::string_view message,
                     const std::map<int64_t, std::string>& lines);

}  // namespace rdgen::report
