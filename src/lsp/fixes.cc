// The quick fixes. Each proposes edits for one finding and is offered only
// when the checks, run again on the text the edits give, find that finding
// gone and no more errors than before.
#include <algorithm>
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

int Count(const Analysis& analysis, std::string_view code) {
  return static_cast<int>(
      std::count_if(analysis.findings().begin(), analysis.findings().end(),
                    [&](const Finding& f) { return f.code == code; }));
}

int Errors(const Analysis& analysis) {
  return static_cast<int>(
      std::count_if(analysis.findings().begin(), analysis.findings().end(),
                    [](const Finding& f) {
                      return f.severity == Finding::Severity::kError;
                    }));
}

bool Mends(Document& document, const Fix& fix, std::string_view code) {
  const Analysis& before = document.analysis();
  const Analysis after(Apply(document.text().text(), fix.edits),
                       document.settings());
  return Count(after, code) < Count(before, code) &&
         Errors(after) <= Errors(before);
}

// A rule's text cut at its top-level "|": each alternative's bytes, and
// the place of the body between the "=" and the ";".
struct RuleText {
  std::size_t body_begin = 0;
  std::size_t body_end = 0;
  std::vector<std::string_view> alternatives;
};

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<RuleText> CutRule(Document& document, const Function& rule) {
  const std::string& text = document.text().text();
  const std::vector<Span>& spans = document.spans();
  const std::size_t name = document.text().OffsetOf(rule.pos);
  auto s = std::lower_bound(
      spans.begin(), spans.end(), name,
      [](const Span& span, std::size_t at) { return span.begin < at; });
  if (s == spans.end() || s->begin != name || ++s == spans.end() ||
      text.compare(s->begin, s->end - s->begin, "=") != 0)
    return std::nullopt;
  RuleText rule_text;
  rule_text.body_begin = s->end;
  std::size_t from = s->end;
  int depth = 0;
  for (++s; s != spans.end(); ++s) {
    if (s->kind != Span::Kind::kPunctuation) continue;
    const char c = text[s->begin];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if ((c == '|' && depth == 0) || c == ';') {
      rule_text.alternatives.push_back(
          Trimmed(std::string_view(text).substr(from, s->begin - from)));
      from = s->end;
    }
    if (c == ';') {
      rule_text.body_end = s->begin;
      if (rule_text.alternatives.size() != rule.alternatives.size())
        return std::nullopt;
      return rule_text;
    }
  }
  return std::nullopt;
}

std::string Joined(const std::vector<std::string_view>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i)
    text.append(i ? " | " : "").append(parts[i]);
  return text;
}

Fix NewBody(const RuleText& rule, std::string body, std::string title) {
  return {std::move(title),
          {{rule.body_begin, rule.body_end, " " + body + " "}}};
}

// The rule whose FUNCTION's name stands at `pos`, or kHost.
int RuleAtPos(const Model& model, SourcePos pos) {
  for (std::size_t f = 0; f < model.functions.size(); ++f)
    if (!model.functions[f].is_group && model.functions[f].pos == pos)
      return static_cast<int>(f);
  return kHost;
}

// The rule that holds the alternative that starts at `pos`, or kHost.
int RuleOfAlternative(const Model& model, SourcePos pos, int& alternative) {
  for (std::size_t f = 0; f < model.functions.size(); ++f) {
    const Function& function = model.functions[f];
    for (std::size_t a = 0; a < function.alternatives.size(); ++a)
      if (!function.is_group && function.alternatives[a].pos == pos) {
        alternative = static_cast<int>(a);
        return static_cast<int>(f);
      }
  }
  return kHost;
}

bool CallsItself(const Element& e, int rule) {
  return e.kind == Element::Kind::kNonTerminal && e.function == rule &&
         e.suffix == 0;
}

// e = e "+" t | t ;  becomes  e = t ( "+" t )* ;
std::optional<Fix> LoopForLeftRecursion(Document& document, int f) {
  const Function& rule = document.analysis().model().functions[f];
  const auto cut = CutRule(document, rule);
  if (!cut) return std::nullopt;
  std::vector<std::string_view> bases, tails;
  for (std::size_t a = 0; a < rule.alternatives.size(); ++a) {
    const auto& elements = rule.alternatives[a].elements;
    const std::string_view text = cut->alternatives[a];
    if (!elements.empty() && CallsItself(elements[0], f)) {
      const std::string_view tail =
          Trimmed(text.substr(std::min(text.size(), elements[0].text.size())));
      if (tail.empty()) return std::nullopt;
      tails.push_back(tail);
    } else {
      bases.push_back(text);
    }
  }
  if (bases.empty() || tails.empty()) return std::nullopt;
  std::string base = Joined(bases);
  if (bases.size() > 1) base = "( " + base + " )";
  const std::string loop = "( " + Joined(tails) + " )*";
  return NewBody(
      *cut, base.empty() ? loop : base + " " + loop,
      "Rewrite the left recursion of '" + Shown(rule.symbol) + "' as a loop");
}

bool IsPlainCall(const Element& e, std::string_view name) {
  return e.kind == Element::Kind::kNonTerminal && e.suffix == 0 &&
         UpperCase(e.text) == UpperCase(name);
}

// xs = x | x "," xs ;  becomes  xs = x% ;
std::optional<Fix> ListShorthand(Document& document, int f) {
  const Function& rule = document.analysis().model().functions[f];
  if (rule.alternatives.size() != 2) return std::nullopt;
  const auto cut = CutRule(document, rule);
  if (!cut) return std::nullopt;
  for (int one : {0, 1}) {
    const auto& single = rule.alternatives[one].elements;
    const auto& list = rule.alternatives[1 - one].elements;
    if (single.size() != 1 || list.size() != 3 ||
        single[0].kind != Element::Kind::kNonTerminal || single[0].suffix ||
        !IsPlainCall(list[0], single[0].text) ||
        list[1].kind != Element::Kind::kTerminal || list[1].text != "\",\"" ||
        list[1].suffix || !CallsItself(list[2], f))
      continue;
    return NewBody(*cut, std::string(cut->alternatives[one]) + "%",
                   "Write '" + Shown(rule.symbol) + "' as the list " +
                       Shown(single[0].text) + "%");
  }
  return std::nullopt;
}

// With /BackTrack, the longer alternative that an earlier one swallows
// goes before it.
std::optional<Fix> LongerFirst(Document& document, const Finding& finding) {
  const Model& model = document.analysis().model();
  int later = 0;
  int earlier = 0;
  const int f = RuleOfAlternative(model, finding.pos, later);
  if (f == kHost || finding.notes.empty() ||
      RuleOfAlternative(model, finding.notes[0].pos, earlier) != f ||
      earlier >= later)
    return std::nullopt;
  const auto cut = CutRule(document, model.functions[f]);
  if (!cut) return std::nullopt;
  std::vector<std::string_view> order = cut->alternatives;
  const std::string_view moved = order[later];
  order.erase(order.begin() + later);
  order.insert(order.begin() + earlier, moved);
  return NewBody(*cut, Joined(order),
                 "Move alternative " + std::to_string(later + 1) +
                     " before alternative " + std::to_string(earlier + 1));
}

std::optional<Fix> InsertSemicolon(const Finding& finding, Document& document) {
  for (const FindingNote& note : finding.notes)
    if (note.message == "insert \";\" here") {
      const std::size_t at = document.text().OffsetOf(note.pos);
      return Fix{"Insert \";\"", {{at, at, " ;"}}};
    }
  return std::nullopt;
}

// A rule that the end of the text cuts short gets its ";" after its last
// token.
std::optional<Fix> EndLastRule(const Finding& finding, Document& document) {
  if (finding.message != kMissingSemicolon) return std::nullopt;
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
  if (finding.code == "stray-equals") return InsertSemicolon(finding, document);
  if (finding.code.empty()) return EndLastRule(finding, document);
  if (finding.code == "left-recursion") {
    const int f = RuleAtPos(model, finding.pos);
    if (f != kHost) return LoopForLeftRecursion(document, f);
  }
  if (finding.code == "first-conflict") {
    int alternative = 0;
    const int f = RuleOfAlternative(model, finding.pos, alternative);
    if (f != kHost) return ListShorthand(document, f);
  }
  if (finding.code == "swallowed-alternative")
    return LongerFirst(document, finding);
  if (finding.code == "basic-name") return RenameKeyword(document, finding);
  return std::nullopt;
}

}  // namespace

Json CodeActions(Document& document, Range range, Encoding encoding) {
  Json actions = Json::array();
  const std::size_t from = document.text().Offset(range.start, encoding);
  const std::size_t to = document.text().Offset(range.end, encoding);
  for (const Finding& finding : document.analysis().findings()) {
    if (finding.pos.line < 1) continue;
    const Range place = TokenRange(document, finding.pos, encoding);
    const std::size_t begin = document.text().Offset(place.start, encoding);
    const std::size_t end = document.text().Offset(place.end, encoding);
    if (end < from || begin > to) continue;
    const std::optional<Fix> fix = FixFor(document, finding);
    if (!fix || !Mends(document, *fix, finding.code)) continue;
    actions.push_back(
        {{"title", fix->title},
         {"kind", "quickfix"},
         {"isPreferred", true},
         {"diagnostics",
          Json::array({DiagnosticOf(document, finding, encoding)})},
         {"edit", WorkspaceEditOf(document, fix->edits, encoding)}});
  }
  return actions;
}

}  // namespace rdgen::lsp
