#include "report/report.h"

#include <algorithm>
#include <sstream>

#include "base/display_text.h"
#include "base/text.h"
#include "grammar/line_ends.h"
#include "report/format_writer.h"

namespace rdgen::report {
namespace {

// A line of printable ASCII (and TABs) is shown as it is: the common case,
// which needs no conversion.
bool IsPlainAscii(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\t') || byte >= 0x7F) return false;
  }
  return true;
}

// The source line as a reader sees it, with a caret under the byte at
// `pos`; the line is cut to a window around the caret when it is long.
void PrintSourceLine(std::ostream& err, SourcePos pos,
                     const ReportLines& lines) {
  const std::string* line = lines.Text(pos.line);
  if (line == nullptr) return;
  std::string_view text = *line;
  std::size_t at = std::min<std::size_t>(
      static_cast<std::size_t>(std::max<int64_t>(pos.column, 1) - 1),
      text.size());
  // A window of the line around the caret, with an ellipsis at a cut.
  constexpr std::size_t kBefore = 80, kAfter = 80;
  std::string_view lead, tail;
  if (at > kBefore) {
    std::size_t from = at - kBefore;
    while (from < at && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
      ++from;
    text.remove_prefix(from);
    at -= from;
    lead = kEllipsis;
  }
  if (text.size() > at + kAfter) {
    std::size_t to = at + kAfter;
    while (to > at && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80)
      --to;
    text = text.substr(0, to);
    tail = kEllipsis;
  }
  err << lead;
  if (IsPlainAscii(text)) {
    err << text << tail << '\n';
    std::string caret = lead.empty() ? "" : " ";
    caret.append(text.substr(0, at)).append("^\n");
    for (std::size_t i = 0; i + 2 < caret.size(); ++i)
      if (caret[i] != '\t') caret[i] = ' ';
    err << caret;
    return;
  }
  const DisplayText shown = Display(text);
  err << shown.text << tail << '\n';
  if (!lead.empty()) err << ' ';
  err << shown.pad.substr(0, shown.pad_end[at]) << "^\n";
}

void PrintDiagnosticOn(std::ostream& err, std::string_view file, SourcePos pos,
                       std::string_view severity, std::string_view message,
                       ReportLines& lines) {
  err << FormatDiagnostic(file, CharacterPos(pos, lines), severity, message);
  if (pos.line != 0) PrintSourceLine(err, pos, lines);
}

// A "%token" line after a blank line or a comment is read as a rule.
bool IsLateHeaderLine(std::string_view line) {
  return TrimBlanks(line).starts_with("%token");
}

class CompilerFormWriter final : public FormatWriter {
 public:
  explicit CompilerFormWriter(std::string_view file) : file_(file) {}

  void Write(const Told& told, ReportLines& lines, std::ostream& out) override {
    const Diagnostic& d = told.diagnostic;
    const std::string_view severity = SeverityName(told.severity);
    if (d.check)
      PrintDiagnosticOn(
          out, file_, d.pos, severity,
          WithCheckName(d.message, NameOf(d.check), told.promoted), lines);
    else
      PrintDiagnosticOn(out, file_, d.pos, severity, d.message, lines);
    for (const Note& note : d.notes)
      PrintDiagnosticOn(out, file_, note.pos, "note", note.message, lines);
  }

  void End(std::ostream&) override {}

 private:
  std::string_view file_;
};

std::unique_ptr<FormatWriter> WriterOf(ReportFormat format,
                                       std::string_view file) {
  switch (format) {
    case ReportFormat::kText:
      break;
    case ReportFormat::kJson:
      return JsonWriter(file);
    case ReportFormat::kSarif:
      return SarifWriter(file);
  }
  return TextWriter(file);
}

// Hands the diagnostics that are on to `writer` as the report tells them;
// what it writes goes out in large pieces, as the console stream writes
// through at once.
ReportCounts Tell(FormatWriter& writer, std::ostream& out,
                  const std::vector<Diagnostic>& diagnostics,
                  ReportLines& lines, const ReportOptions& options) {
  ReportCounts counts;
  std::ostringstream pending;
  for (const Diagnostic& d : diagnostics) {
    if (d.check && options.disabled.count(*d.check)) continue;
    const bool promoted =
        d.check && d.severity == Severity::kWarning &&
        (options.warnings_are_errors || options.errors.count(*d.check));
    const Severity severity = promoted ? Severity::kError : d.severity;
    if (severity == Severity::kError) ++counts.errors;
    if (severity == Severity::kWarning) ++counts.warnings;
    writer.Write({d, severity, promoted}, lines, pending);
    if (pending.tellp() > (1 << 16)) {
      out << pending.str();
      pending.str({});
    }
  }
  out << pending.str();
  return counts;
}

// A fatal stop as a diagnostic of no check: its hint, and a note when the
// line it stopped on is a "%token" line that the header no longer covered.
Diagnostic StopDiagnostic(const FatalStop& stop, const ReportLines& lines) {
  Diagnostic d{stop.pos, Severity::kError, stop.message, std::nullopt, {}};
  if (!stop.hint.empty()) d.notes.push_back({stop.hint_pos, stop.hint});
  const std::string* line = lines.Text(stop.pos.line);
  if (stop.message == kMissingNonTerminal && line != nullptr &&
      IsLateHeaderLine(*line))
    d.notes.push_back(
        {{stop.pos.line, 1},
         "the \"%token\" header ends at the first line that is not a "
         "\"%token\" line (a blank line or a comment before it ends it too), "
         "so this line is read as a rule"});
  return d;
}

}  // namespace

std::string_view SeverityName(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "error";
    case Severity::kWarning:
      return "warning";
    case Severity::kNote:
      return "note";
  }
  return "note";
}

std::size_t ReportLines::CharactersBefore(int64_t line, const std::string& text,
                                          std::size_t at) {
  auto [plain, added] = plain_.try_emplace(line, false);
  if (added) plain->second = IsPlainAscii(text);
  if (plain->second) return at;
  for (const Shown& shown : recent_)
    if (shown.line == line) return shown.characters[at];
  Shown& oldest = recent_[next_];
  next_ = 1 - next_;
  oldest = {line, Display(text).characters};
  return oldest.characters[at];
}

SourcePos CharacterPos(SourcePos pos, ReportLines& lines) {
  const std::string* line = lines.Text(pos.line);
  if (line == nullptr || pos.column < 1) return pos;
  const std::size_t at = std::min<std::size_t>(
      static_cast<std::size_t>(pos.column - 1), line->size());
  pos.column =
      static_cast<int64_t>(lines.CharactersBefore(pos.line, *line, at)) + 1 +
      (pos.column - 1 - static_cast<int64_t>(at));
  return pos;
}

std::unique_ptr<FormatWriter> TextWriter(std::string_view file) {
  return std::make_unique<CompilerFormWriter>(file);
}

std::optional<ReportFormat> ReportFormatNamed(std::string_view name) {
  for (const ReportFormatName& format : kReportFormats)
    if (format.name == name) return format.format;
  return std::nullopt;
}

namespace {

// Reads on from the start of line `number` (the first line after the byte
// order mark is 1) and keeps the lines numbered in `wanted` in `lines`;
// returns the number of the line it stopped at, or 0 at the end of the
// grammar. Lines are skipped and copied a window at a time, up to a line
// end or the end-of-file mark. The position of each line it starts whose
// number is 1 + kLineStride * line_starts->size() goes on `line_starts`.
int64_t ReadLinesOn(ByteSource& grammar, int64_t number,
                    const std::set<int64_t>& wanted,
                    std::map<int64_t, std::string>& lines,
                    std::vector<int64_t>* line_starts = nullptr) {
  constexpr int64_t kStride = LinesAsTheyCome::kLineStride;
  auto next = wanted.lower_bound(number);
  std::string text;
  for (;;) {
    while (next != wanted.end() && *next < number) ++next;
    if (next == wanted.end()) return number;
    if (line_starts != nullptr &&
        number == 1 + kStride * static_cast<int64_t>(line_starts->size()))
      line_starts->push_back(grammar.Position());
    const bool keep = *next == number;
    const std::string_view window = grammar.Window();
    const std::size_t stop = window.find_first_of(kLineEndOrEndMark);
    if (keep) text.append(window.substr(0, stop));
    if (stop == std::string_view::npos && !window.empty()) {
      grammar.Skip(window.size());
      continue;
    }
    grammar.Skip(stop == std::string_view::npos ? 0 : stop);
    const int c = grammar.Read();
    if (keep) lines[number] = std::move(text);
    text.clear();
    if (c == ByteSource::kEnd) return 0;
    FinishLineEnd(grammar, c);
    ++number;
  }
}

}  // namespace

std::map<int64_t, std::string> ReadLines(ByteSource& grammar,
                                         const std::set<int64_t>& wanted) {
  std::map<int64_t, std::string> lines;
  SkipByteOrderMark(grammar);
  ReadLinesOn(grammar, 1, wanted, lines);
  return lines;
}

LinesAsTheyCome::LinesAsTheyCome(ByteSource& grammar) : grammar_(grammar) {
  SkipByteOrderMark(grammar_);
}

const std::map<int64_t, std::string>& LinesAsTheyCome::Lines(
    const std::set<int64_t>& wanted) {
  std::erase_if(lines_,
                [&](const auto& line) { return !wanted.contains(line.first); });
  std::set<int64_t> passed;
  for (const int64_t line : wanted)
    if ((next_ == 0 || line < next_) && !lines_.contains(line))
      passed.insert(line);
  if (next_ != 0)
    next_ = ReadLinesOn(grammar_, next_, wanted, lines_, &line_starts_);
  if (!passed.empty()) ReadPassed(passed);
  return lines_;
}

// In order, so that lines near each other are read from one window of the
// grammar, each from the line start noted at or before it.
void LinesAsTheyCome::ReadPassed(const std::set<int64_t>& passed) {
  const int64_t at = grammar_.Position();
  auto from = passed.begin();
  while (from != passed.end()) {
    const auto stride = static_cast<std::size_t>((*from - 1) / kLineStride);
    if (stride >= line_starts_.size()) break;  // past the grammar's end
    const int64_t first = 1 + kLineStride * static_cast<int64_t>(stride);
    auto to = passed.lower_bound(first + kLineStride);
    grammar_.SetPosition(line_starts_[stride]);
    ReadLinesOn(grammar_, first, std::set<int64_t>(from, to), lines_);
    from = to;
  }
  grammar_.SetPosition(at);
}

std::set<int64_t> LinesOf(const std::vector<Diagnostic>& diagnostics) {
  std::set<int64_t> lines;
  for (const Diagnostic& d : diagnostics) {
    lines.insert(d.pos.line);
    for (const Note& note : d.notes) lines.insert(note.pos.line);
  }
  lines.erase(0);
  return lines;
}

std::set<int64_t> LinesOf(const FatalStop& stop) {
  return {stop.pos.line, stop.hint_pos.line};
}

void PrintFatalStop(std::ostream& out, std::string_view file,
                    const FatalStop& stop,
                    const std::map<int64_t, std::string>& lines,
                    ReportFormat format) {
  ReportLines report_lines(lines);
  const std::unique_ptr<FormatWriter> writer = WriterOf(format, file);
  Tell(*writer, out, {StopDiagnostic(stop, report_lines)}, report_lines, {});
  writer->End(out);
}

void PrintDiagnostic(std::ostream& err, std::string_view file, SourcePos pos,
                     std::string_view severity, std::string_view message,
                     const std::map<int64_t, std::string>& lines) {
  ReportLines report_lines(lines);
  PrintDiagnosticOn(err, file, pos, severity, message, report_lines);
}

ReportCounts PrintDiagnostics(std::ostream& err, std::string_view file,
                              const std::vector<Diagnostic>& diagnostics,
                              const std::map<int64_t, std::string>& lines,
                              const ReportOptions& options) {
  ReportLines report_lines(lines);
  CompilerFormWriter writer(file);
  return Tell(writer, err, diagnostics, report_lines, options);
}

BatchPrinter::BatchPrinter(std::ostream& out, std::string_view file,
                           ByteSource& grammar, const ReportOptions& options,
                           ReportFormat format)
    : out_(out),
      lines_(grammar),
      options_(options),
      writer_(WriterOf(format, file)),
      format_(format) {}

BatchPrinter::~BatchPrinter() = default;

void BatchPrinter::Print(const std::vector<Diagnostic>& batch) {
  ReportLines lines(lines_.Lines(LinesOf(batch)));
  const ReportCounts printed = Tell(*writer_, out_, batch, lines, options_);
  counts_.errors += printed.errors;
  counts_.warnings += printed.warnings;
}

void BatchPrinter::End() {
  writer_->End(out_);
  if (format_ == ReportFormat::kText) PrintCountLine(out_, counts_);
}

namespace {

std::string Counted(int count, std::string_view one) {
  std::string text = std::to_string(count) + " ";
  text += one;
  if (count != 1) text += 's';
  return text;
}

}  // namespace

void PrintCountLine(std::ostream& out, ReportCounts counts) {
  if (counts.errors == 0 && counts.warnings == 0) return;
  std::string line;
  if (counts.errors > 0) line = Counted(counts.errors, "error");
  if (counts.errors > 0 && counts.warnings > 0) line += " and ";
  if (counts.warnings > 0) line += Counted(counts.warnings, "warning");
  out << line << " generated.\n";
}

}  // namespace rdgen::report
