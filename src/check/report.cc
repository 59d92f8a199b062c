/*
 * Turns diagnostics into text: a message line, then the source line it points at and a caret under
 * the column. LinesOf collects the line numbers that the diagnostics and their notes need,
 * ReadLines fetches just those in one forward pass over the grammar, and PrintDiagnostics writes
 * everything out and counts errors and warnings. Line number 0 marks a finding without a place,
 * which gets its message only. The map of lines ties the steps together: a line absent from it is
 * left out of the report without complaint.
 */
#include "check/report.h"

#include <sstream>

namespace rdgen::check {
namespace {

void PrintSourceLine(std::ostream& err, SourcePos pos,
                     const std::map<int32_t, std::string>& lines) {
  const auto line = lines.find(pos.line);
  if (line == lines.end()) return;
  err << line->second << '\n';
  // Tabs are kept so that the caret stands under the column in a terminal.
  const std::string& text = line->second;
  // Writes column - 1 characters of padding: for column 3 of a line that starts with a tab, a tab
  // and one space. The padding ends with the text, so a column beyond it puts the caret just after
  // the last character.
  for (int32_t i = 0;
       i + 1 < pos.column && i < static_cast<int32_t>(text.size()); ++i)
    err << (text[i] == '\t' ? '\t' : ' ');
  err << "^\n";
}

std::string_view SeverityName(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "error";
    case Severity::kWarning:
      return "warning";
    case Severity::kNote:
      return "note";
  }
  // Reached only by a value outside the enumerators; without it the function could end without a
  // result.
  return "note";
}

}  // namespace

// Lines are counted from 1 at the point where `grammar` stands, so the source must be at its
// start. Wanted lines past the end of the input get no entry.
std::map<int32_t, std::string> ReadLines(ByteSource& grammar,
                                         const std::set<int32_t>& wanted) {
  std::map<int32_t, std::string> lines;
  if (wanted.empty()) return lines;
  const int32_t last = *wanted.rbegin();
  SkipByteOrderMark(grammar);
  std::string text;
  int32_t number = 1;
  for (;;) {
    const int c = grammar.Read();
    const bool line_end = c == ByteSource::kEnd || c == '\r' || c == '\n';
    if (!line_end) {
      if (wanted.count(number)) text.push_back(static_cast<char>(c));
      continue;
    }
    // A last line without a line end is stored here too, and so is the empty line after a final
    // line end. The move leaves `text` in an unspecified state, hence the clear that follows.
    if (wanted.count(number)) lines[number] = std::move(text);
    text.clear();
    if (c == ByteSource::kEnd || number >= last) return lines;
    // A "\r\n" pair is one line end; counted as two, it would shift the number of each line after
    // it.
    if (c == '\r' && grammar.Peek() == '\n') grammar.Read();
    ++number;
  }
}

std::set<int32_t> LinesOf(const std::vector<Diagnostic>& diagnostics) {
  std::set<int32_t> lines;
  for (const Diagnostic& d : diagnostics) {
    lines.insert(d.pos.line);
    for (const Note& note : d.notes) lines.insert(note.pos.line);
  }
  // Placeless findings put 0 in the set, and it is no line to look for.
  lines.erase(0);
  return lines;
}

void PrintDiagnostic(std::ostream& err, std::string_view file, SourcePos pos,
                     std::string_view severity, std::string_view message,
                     const std::map<int32_t, std::string>& lines) {
  err << FormatDiagnostic(file, pos, severity, message);
  if (pos.line != 0) PrintSourceLine(err, pos, lines);
}

ReportCounts PrintDiagnostics(std::ostream& err, std::string_view file,
                              const std::vector<Diagnostic>& diagnostics,
                              const std::map<int32_t, std::string>& lines,
                              const ReportOptions& options) {
  ReportCounts counts;
  // The console stream writes through at once; a report of many
  // diagnostics goes out in large pieces instead.
  std::ostringstream pending;
  for (const Diagnostic& d : diagnostics) {
    // Skipped before anything is counted, and its notes go with it. A diagnostic without a check
    // name cannot be disabled.
    if (!d.check.empty() && options.disabled.count(d.check)) continue;
    Severity severity = d.severity;
    std::string message = d.message;
    if (!d.check.empty()) {
      // Only warnings of a named check are promoted. This is settled before the counts, so a
      // promoted warning adds to the errors and not to the warnings.
      const bool promoted =
          severity == Severity::kWarning && options.warnings_are_errors;
      if (promoted) severity = Severity::kError;
      message = WithCheckName(message, d.check, promoted);
    }
    if (severity == Severity::kError) ++counts.errors;
    if (severity == Severity::kWarning) ++counts.warnings;
    PrintDiagnostic(pending, file, d.pos, SeverityName(severity), message,
                    lines);
    for (const Note& note : d.notes)
      PrintDiagnostic(pending, file, note.pos, "note", note.message, lines);
    // Past 65536 bytes the text is handed on and the buffer emptied, which also sets its write
    // position back to 0; the rest goes out after the loop.
    if (pending.tellp() > (1 << 16)) {
      err << pending.str();
      pending.str({});
    }
  }
  err << pending.str();
  return counts;
}

}  // namespace rdgen::check
