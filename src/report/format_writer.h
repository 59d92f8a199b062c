// The writers of the report's forms, inside the report layer: each is
// handed the same records, the diagnostics as the report tells them, and
// counts the columns of their places in the same way.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "report/diagnostic.h"

namespace rdgen::report {

// The lines of a report and what printing them needs, worked out once per
// line, so that a diagnostic on a long line costs the window it shows and
// not the whole line.
class ReportLines {
 public:
  explicit ReportLines(const std::map<int64_t, std::string>& lines)
      : lines_(lines) {}

  // The text of `line`, or nullptr when it is not at hand.
  const std::string* Text(int64_t line) const {
    const auto found = lines_.find(line);
    return found == lines_.end() ? nullptr : &found->second;
  }

  // The characters of `text` (line `line`) before its byte `at`.
  std::size_t CharactersBefore(int64_t line, const std::string& text,
                               std::size_t at);

 private:
  struct Shown {
    int64_t line = 0;
    std::vector<std::size_t> characters;
  };
  const std::map<int64_t, std::string>& lines_;
  std::map<int64_t, bool> plain_;
  // The last two lines that needed converting: a diagnostic and its note.
  Shown recent_[2];
  int next_ = 0;
};

// The column of `pos` counted in characters of its line, as compilers
// count, when the line is at hand; the place as it is otherwise.
SourcePos CharacterPos(SourcePos pos, ReportLines& lines);

// A diagnostic as the report tells it: its check on, its severity after
// -Werror.
struct Told {
  const Diagnostic& diagnostic;
  Severity severity;
  bool promoted;  // a warning that -Werror made an error
};

std::string_view SeverityName(Severity severity);

class FormatWriter {
 public:
  virtual ~FormatWriter() = default;
  virtual void Write(const Told& told, ReportLines& lines,
                     std::ostream& out) = 0;
  // What ends the report, after its last diagnostic.
  virtual void End(std::ostream& out) = 0;
};

// The compiler form: each place with its source line and a caret under it.
std::unique_ptr<FormatWriter> TextWriter(std::string_view file);
std::unique_ptr<FormatWriter> JsonWriter(std::string_view file);
std::unique_ptr<FormatWriter> SarifWriter(std::string_view file);

}  // namespace rdgen::report
