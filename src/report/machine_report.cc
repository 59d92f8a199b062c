// The reports that programs read: JSON, one record per diagnostic, and
// SARIF 2.1.0, the form that code-scanning services take. Both tell what
// the compiler form tells, from the same records, with the columns it
// shows.
#include <nlohmann/json.hpp>

#include "base/display_text.h"
#include "report/format_writer.h"

#ifndef RDGEN_VERSION
#define RDGEN_VERSION "0.0.0"
#endif

namespace rdgen::report {
namespace {

using Json = nlohmann::ordered_json;

// JSON holds UTF-8 alone: text that is not is shown as the compiler form
// shows grammar text.
std::string Utf8(std::string_view text) {
  return IsValidUtf8(text) ? std::string(text) : Shown(text);
}

void WriteJson(std::ostream& out, const Json& value) {
  out << value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json CheckName(const std::optional<CheckId>& check) {
  return check ? Json(NameOf(check)) : Json(nullptr);
}

Json Words(const std::vector<std::string>& words) {
  Json list = Json::array();
  for (const std::string& word : words) list.push_back(Utf8(word));
  return list;
}

Json Rewrites(const std::vector<Rewrite>& rewrites) {
  Json list = Json::array();
  for (const Rewrite& rewrite : rewrites)
    list.push_back({{"rule", Utf8(rewrite.rule)},
                    {"with_back_track", rewrite.with_back_track}});
  return list;
}

// What a program that reads the search's findings wants beside the words;
// the further places of one cause with the line and column the report
// shows.
void AddSearchFacts(const Diagnostic& d, ReportLines& lines, Json& record) {
  const SearchFacts* facts = d.search.get();
  if (!facts) return;
  if (facts->input) {
    record["input"] = Words(facts->input->words);
    record["replay"] = Utf8(facts->input->replay);
  }
  if (!facts->rewrites.empty()) record["rewrites"] = Rewrites(facts->rewrites);
  if (facts->also.empty()) return;
  Json also = Json::array();
  for (const SearchPlace& place : facts->also) {
    const SourcePos shown = CharacterPos(place.pos, lines);
    also.push_back({{"line", shown.line},
                    {"column", shown.column},
                    {"input", Words(place.input.words)},
                    {"replay", Utf8(place.input.replay)}});
  }
  record["also"] = std::move(also);
}

class JsonForm final : public FormatWriter {
 public:
  explicit JsonForm(std::string_view file) : file_(file) {}

  void Write(const Told& told, ReportLines& lines, std::ostream& out) override {
    const Diagnostic& d = told.diagnostic;
    Json record = {{"check", CheckName(d.check)},
                   {"severity", SeverityName(told.severity)}};
    AddPlace(d.pos, lines, record);
    record["message"] = Utf8(d.message);
    Json notes = Json::array();
    for (const Note& note : d.notes) {
      Json told_note = Json::object();
      AddPlace(note.pos, lines, told_note);
      told_note["message"] = Utf8(note.message);
      notes.push_back(std::move(told_note));
    }
    record["notes"] = std::move(notes);
    AddSearchFacts(d, lines, record);
    out << (written_ ? ",\n" : "[\n");
    written_ = true;
    WriteJson(out, record);
  }

  void End(std::ostream& out) override { out << (written_ ? "\n]\n" : "[]\n"); }

 private:
  // The file, line and column of a place; nothing for none (line 0).
  void AddPlace(SourcePos pos, ReportLines& lines, Json& record) const {
    if (pos.line == 0) return;
    const SourcePos shown = CharacterPos(pos, lines);
    record["file"] = file_;
    record["line"] = shown.line;
    record["column"] = shown.column;
  }

  const std::string file_;
  bool written_ = false;
};

// "left-recursion" as "LeftRecursion": SARIF's friendly name of a rule.
std::string PascalCase(std::string_view name) {
  std::string out;
  bool upper = true;
  for (char c : name) {
    if (c == '-') {
      upper = true;
      continue;
    }
    out += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    upper = false;
  }
  return out;
}

Json Message(std::string text) { return {{"text", std::move(text)}}; }

// A description of a rule: a sentence, ending with a full stop.
Json Description(std::string_view text) {
  return Message(std::string(text) + ".");
}

// SARIF wants a rule for every result: the faults that stop the reading
// of a grammar, which belong to no check, have this one after the checks.
constexpr std::string_view kStopRule = "grammar-error";
constexpr std::string_view kStopHelp =
    "a fault that stops the reading of the grammar (the translation writes "
    "it into its output and stops there); no option turns it off";

std::string_view Level(Severity severity) {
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

Json Rule(std::string_view id, std::string_view help,
          const std::string& help_end, Severity severity) {
  return {{"id", id},
          {"name", PascalCase(id)},
          {"shortDescription", Description(help)},
          {"help", Description(std::string(help) + help_end)},
          {"defaultConfiguration", {{"level", Level(severity)}}}};
}

Json Rules() {
  Json rules = Json::array();
  for (const CheckInfo& check : kChecks)
    rules.push_back(Rule(check.name, check.help,
                         "; -Wno-" + std::string(check.name) + " turns it off",
                         check.severity));
  rules.push_back(Rule(kStopRule, kStopHelp, "", Severity::kError));
  return rules;
}

// The grammar's name as a URI reference: a path relative to where rdgen
// ran, as code-scanning services resolve it from the checkout, or a file
// URI for an absolute path.
std::string Uri(std::string_view file) {
  std::string uri;
  const bool drive =
      file.size() > 2 && file[1] == ':' && (file[2] == '\\' || file[2] == '/');
  if (file.starts_with('/')) uri = "file://";
  if (drive) uri = "file:///";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  for (char c : file) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      uri += '/';
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
               c == '~' || c == '/' || (drive && c == ':')) {
      uri += c;
    } else {
      uri.append({'%', kHex[byte >> 4], kHex[byte & 15]});
    }
  }
  return uri;
}

class SarifForm final : public FormatWriter {
 public:
  explicit SarifForm(std::string_view file) : uri_(Uri(file)) {}

  void Write(const Told& told, ReportLines& lines, std::ostream& out) override {
    const Diagnostic& d = told.diagnostic;
    // Notes with no place belong to the message, as an editor shows them.
    std::string text = Utf8(d.message);
    Json related = Json::array();
    for (const Note& note : d.notes) {
      if (note.pos.line == 0) {
        text.append("\n").append(Utf8(note.message));
        continue;
      }
      Json location = Location(note.pos, lines);
      location["id"] = related.size() + 1;
      location["message"] = Message(Utf8(note.message));
      related.push_back(std::move(location));
    }
    Json result = {{"ruleId", d.check ? NameOf(d.check) : kStopRule},
                   {"ruleIndex", d.check ? static_cast<std::size_t>(*d.check)
                                         : kCheckCount}};
    result["level"] = Level(told.severity);
    result["message"] = Message(std::move(text));
    result["locations"] = Json::array({Location(d.pos, lines)});
    if (!related.empty()) result["relatedLocations"] = std::move(related);
    Json properties = Json::object();
    AddSearchFacts(d, lines, properties);
    if (!properties.empty()) result["properties"] = std::move(properties);
    Begin(out);
    if (results_++ > 0) out << ",\n";
    WriteJson(out, result);
  }

  void End(std::ostream& out) override {
    Begin(out);
    out << "\n]}]}\n";
  }

 private:
  void Begin(std::ostream& out) {
    if (begun_) return;
    begun_ = true;
    const Json driver = {
        {"name", "rdgen"}, {"version", RDGEN_VERSION}, {"rules", Rules()}};
    out << R"({"$schema":"https://json.schemastore.org/sarif-2.1.0.json",)"
        << R"("version":"2.1.0","runs":[{"tool":{"driver":)";
    WriteJson(out, driver);
    out << R"(},"columnKind":"unicodeCodePoints","results":[)" << '\n';
  }

  // The grammar file, and the place in it: the whole file for none.
  Json Location(SourcePos pos, ReportLines& lines) const {
    Json physical = {{"artifactLocation", {{"uri", uri_}}}};
    if (pos.line > 0) {
      const SourcePos shown = CharacterPos(pos, lines);
      Json region = {{"startLine", shown.line}};
      if (shown.column > 0) region["startColumn"] = shown.column;
      physical["region"] = std::move(region);
    }
    return {{"physicalLocation", std::move(physical)}};
  }

  const std::string uri_;
  bool begun_ = false;
  std::size_t results_ = 0;
};

}  // namespace

std::unique_ptr<FormatWriter> JsonWriter(std::string_view file) {
  return std::make_unique<JsonForm>(file);
}

std::unique_ptr<FormatWriter> SarifWriter(std::string_view file) {
  return std::make_unique<SarifForm>(file);
}

}  // namespace rdgen::report
