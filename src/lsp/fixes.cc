// The quick fixes. Each proposes edits for one finding and is offered only
// when the checks, run again on the text the edits give, find that finding
// gone and no more errors than before.
#include <algorithm>
#include <map>
#include <optional>

#include "base/diagnostics.h"
#include "base/display_text.h"
#include "base/function_name.h"
#include "lsp/editing.h"
#include "lsp/features.h"

namespace rdgen::lsp {
namespace {

struct Fix {
  std::string title;
  std::vector<TextEdit> edits;
};

int Count(const Analysis& analysis, std::optional<CheckId> check) {
  return static_cast<int>(
      std::count_if(analysis.findings().begin(), analysis.findings().end(),
                    [&](const Finding& f) { return f.check == check; }));
}

int Errors(const Analysis& analysis) {
  return static_cast<int>(std::count_if(
      analysis.findings().begin(), analysis.findings().end(),
      [](const Finding& f) { return f.severity == Severity::kError; }));
}

bool FoundBySearch(std::optional<CheckId> check) {
  return check == CheckId::kRecogniserRejects ||
         check == CheckId::kRecogniserAccepts;
}

// The errors that a fix may not add to: while the reading stops, the stop
// and those of the rules read whole before it, checked by themselves, as
// the text after a fix that mends the stop is checked whole.
int ErrorsBefore(Document& document) {
  const Analysis& before = document.analysis();
  if (!before.stop()) return Errors(before);
  const Analysis read(
      std::string_view(document.text().text()).substr(0, document.UnreadFrom()),
      document.settings());
  return 1 + Errors(read);
}

bool Mends(Document& document, const Fix& fix, std::optional<CheckId> check) {
  const Analysis& before = document.analysis();
  const std::string text = Apply(document.text().text(), fix.edits);
  Analysis after(text, document.settings());
  // A disagreement is mended only when the search finds it no more.
  if (FoundBySearch(check)) after.AddSearchFindings(text, "");
  return Count(after, check) < Count(before, check) &&
         Errors(after) <= ErrorsBefore(document);
}

// A fix that puts the rewritten rule in place of the rule; its title ends
// in the rule as it would read.
std::optional<Fix> RuleFix(const std::optional<RuleRewrite>& rewrite,
                           const std::string& what) {
  if (!rewrite) return std::nullopt;
  return Fix{what + ": `" + Shown(rewrite->text) + "`",
             {{rewrite->begin, rewrite->end, rewrite->text}}};
}

// The rule whose FUNCTION's name stands at `pos`, or kHost.
int RuleAtPos(const Model& model, SourcePos pos) {
  for (std::size_t f = 0; f < model.functions.size(); ++f)
    if (!model.functions[f].is_group() && model.functions[f].pos == pos)
      return static_cast<int>(f);
  return kHost;
}

// The rule whose text holds `pos`: the last that starts before it, or
// kHost.
int RuleHolding(const Model& model, SourcePos pos) {
  int rule = kHost;
  for (std::size_t f = 0; f < model.functions.size(); ++f)
    if (!model.functions[f].is_group() && model.functions[f].pos <= pos)
      rule = static_cast<int>(f);
  return rule;
}

// The rule that holds the alternative that starts at `pos`, or kHost.
int RuleOfAlternative(const Model& model, SourcePos pos, int& alternative) {
  for (std::size_t f = 0; f < model.functions.size(); ++f) {
    const Function& function = model.functions[f];
    for (std::size_t a = 0; a < function.alternatives().size(); ++a)
      if (!function.is_group() && function.alternatives()[a].pos() == pos) {
        alternative = static_cast<int>(a);
        return static_cast<int>(f);
      }
  }
  return kHost;
}

std::optional<Fix> LoopFix(Document& document, int f) {
  return RuleFix(
      LoopForLeftRecursion(document.analysis(), document.text().text(), f),
      "Rewrite the left recursion as a loop");
}

std::optional<Fix> ListFix(Document& document, int f) {
  return RuleFix(ListShorthand(document.analysis(), document.text().text(), f),
                 "Write the list with \"%\"");
}

// With /BackTrack, the longer alternative that an earlier one swallows
// goes before it.
std::optional<Fix> LongerFirst(Document& document, const Finding& finding) {
  const Model& model = document.analysis().model();
  int later = 0;
  int earlier = 0;
  const int f = RuleOfAlternative(model, finding.pos, later);
  if (f == kHost || finding.notes.empty() ||
      RuleOfAlternative(model, finding.notes[0].pos, earlier) != f)
    return std::nullopt;
  return RuleFix(MovedBefore(document.analysis(), document.text().text(), f,
                             earlier, later),
                 "Move alternative " + std::to_string(later + 1) +
                     " before alternative " + std::to_string(earlier + 1));
}

// The place where a note of the finding says the ";" belongs: a stray "="
// after a rule head, or a rule that runs to the end of the file.
std::optional<Fix> InsertSemicolon(const Finding& finding, Document& document) {
  for (const FindingNote& note : finding.notes)
    if (note.pos.line > 0 && (note.message.ends_with("insert \";\" here") ||
                              note.message.ends_with("insert ';' here"))) {
      const std::size_t at = document.text().OffsetOf(note.pos);
      return Fix{"Insert \";\"", {{at, at, " ;"}}};
    }
  return std::nullopt;
}

// A rule that the end of the text cuts short gets its ";" where the note
// says, or else after its last token.
std::optional<Fix> EndLastRule(const Finding& finding, Document& document) {
  if (finding.message != kMissingSemicolon) return std::nullopt;
  if (auto fix = InsertSemicolon(finding, document)) return fix;
  const std::vector<Span>& spans = document.spans();
  for (auto s = spans.rbegin(); s != spans.rend(); ++s)
    if (s->kind != Span::Kind::kComment)
      return Fix{"Insert \";\"", {{s->end, s->end, " ;"}}};
  return std::nullopt;
}

std::optional<Fix> RenameKeyword(Document& document, const Finding& finding) {
  const Occurrence* o =
      document.OccurrenceAt(document.text().OffsetOf(finding.pos));
  if (!o || !o->definition || o->target == kHost) return std::nullopt;
  for (const char* ending : {"_rule", "_item", "2"}) {
    const std::string name = std::string(o->name) + ending;
    RenameResult renamed = RenameEdits(document, *o, name);
    if (renamed.refusal.empty())
      return Fix{"Rename '" + Shown(o->name) + "' to '" + Shown(name) + "'",
                 std::move(renamed.edits)};
  }
  return std::nullopt;
}

std::optional<Fix> FixFor(Document& document, const Finding& finding) {
  const Model& model = document.analysis().model();
  if (finding.check == CheckId::kStrayEquals)
    return InsertSemicolon(finding, document);
  if (!finding.check) return EndLastRule(finding, document);
  if (finding.check == CheckId::kLeftRecursion) {
    const int f = RuleAtPos(model, finding.pos);
    if (f != kHost) return LoopFix(document, f);
  }
  if (finding.check == CheckId::kFirstConflict) {
    int alternative = 0;
    const int f = RuleOfAlternative(model, finding.pos, alternative);
    if (f != kHost) return ListFix(document, f);
  }
  if (finding.check == CheckId::kSwallowedAlternative)
    return LongerFirst(document, finding);
  if (finding.check == CheckId::kBasicName)
    return RenameKeyword(document, finding);
  if (FoundBySearch(finding.check)) {
    const int f = RuleHolding(model, finding.pos);
    if (f == kHost) return std::nullopt;
    if (auto fix = ListFix(document, f)) return fix;
    return LoopFix(document, f);
  }
  return std::nullopt;
}

}  // namespace

Json CodeActions(Document& document, Range range, Encoding encoding,
                 bool related_information) {
  Json actions = Json::array();
  const TextDocument& text = document.text();
  const auto line_of = [&](Position p) {
    return std::clamp<int64_t>(p.line + 1, 1, text.LineCount());
  };
  const std::size_t from = text.OffsetOf({line_of(range.start), 1});
  const int64_t last = line_of(range.end);
  const std::size_t to = text.OffsetOf({last, 1}) + text.Line(last - 1).size();
  const auto diagnostic = [&](const Finding& finding) {
    return DiagnosticOf(document, finding, encoding, related_information);
  };
  std::map<std::string, std::size_t> offered;  // titles, to their actions
  for (const Finding& finding : document.analysis().findings()) {
    if (finding.pos.line < 1) continue;
    const Range place = TokenRange(document, finding.pos, encoding);
    const std::size_t begin = document.text().Offset(place.start, encoding);
    const std::size_t end = document.text().Offset(place.end, encoding);
    if (end < from || begin > to) continue;
    const std::optional<Fix> fix = FixFor(document, finding);
    if (!fix) continue;
    // One fix for two findings (a first-conflict and the disagreement it
    // causes) is one action for both.
    if (const auto same = offered.find(fix->title); same != offered.end()) {
      actions[same->second]["diagnostics"].push_back(diagnostic(finding));
      continue;
    }
    if (!Mends(document, *fix, finding.check)) continue;
    offered[fix->title] = actions.size();
    actions.push_back(
        {{"title", fix->title},
         {"kind", "quickfix"},
         {"isPreferred", true},
         {"diagnostics", Json::array({diagnostic(finding)})},
         {"edit", WorkspaceEditOf(document, fix->edits, encoding)}});
  }
  return actions;
}

}  // namespace rdgen::lsp
