#include "diagram/page.h"

#include <algorithm>
#include <map>

#include "base/function_name.h"
#include "base/ordered_work.h"

namespace rdgen::diagram {
namespace {

using Kind = Element::Kind;

// Long top-level alternatives are cut into rows of about this width.
constexpr double kRowWidth = 900;

constexpr std::string_view kStyle = R"(
body { font-family: sans-serif; color: #222; max-width: 1100px; margin: 2em auto; padding: 0 1em; }
h1 { font-size: 1.5em; }
h2 { font-size: 1.2em; margin: 1.5em 0 .3em; }
h2 code, li code { color: #555; font-weight: normal; }
nav ol { columns: 3 14em; }
svg.diagram { display: block; max-width: 100%; height: auto; margin: .4em 0 1em; }
svg.diagram path { fill: none; stroke: #333; stroke-width: 1.5; }
svg.diagram rect { stroke: #333; stroke-width: 1.5; }
svg.diagram text { font: 14px monospace; text-anchor: middle; fill: #111; }
svg.diagram g.arrow path { fill: #333; stroke: none; }
p.legend { color: #555; }
g.terminal rect { fill: #e6f4e6; }
g.rule rect { fill: #e6edfa; }
g.rule a:hover rect, g.host a:hover rect { fill: #c9d8f5; }
g.host rect { fill: #fff; stroke-dasharray: 5 3; }
g.action rect { fill: #fbf1d3; }
g.error rect { fill: #f9dcdc; stroke: #b00; }
svg.diagram text.group { font: 12px monospace; text-anchor: start; fill: #666; }
g.mark circle { fill: #f6d776; stroke: #8a6d00; stroke-width: 1.5; }
g.mark text { font: bold 11px sans-serif; }
.flag { background: #fdf3cf; border: 1px solid #8a6d00; border-radius: .8em; padding: 0 .5em; margin-right: .4em; font-size: .85em; }
.badge { background: #f9dcdc; border-left: 4px solid #b00; padding: .3em .6em; font-family: monospace; white-space: pre-wrap; }
@media print { section { break-inside: avoid; } a { color: inherit; text-decoration: none; } }
)";

std::string RuleId(int function) { return "rule-" + std::to_string(function); }

std::string Href(std::string_view id) {
  std::string href(1, '#');
  href.append(id);
  return href;
}

std::string Shown(std::string_view bytes) {
  std::size_t characters = 0;
  return ShownText(bytes, characters, 0);
}

// A blank in a terminal would leave its box looking empty: it is shown as
// the open box "\u2423" (the legend says so).
std::string VisibleBlanks(std::string_view text) {
  std::string shown;
  for (char c : text) {
    if (c == ' ')
      shown += "\xE2\x90\xA3";
    else
      shown += c;
  }
  return shown;
}

// A warning as shown: its text (on hover) and its check's name.
struct Warning {
  std::string text;
  std::string_view check;
};
// The warnings of one rule by the place they point at.
using Warnings = std::multimap<SourcePos, Warning>;

// What the checks found in one rule: errors are shown in full above its
// diagram; each warning is a mark on the item it points at or, when it
// points at none (the rule's name, an empty alternative), a flag by the
// heading.
struct RuleFindings {
  std::vector<std::string> errors;
  Warnings warnings;
};

// The host names in alphabetical order, each with its number on the page.
using HostIds = std::map<std::string, int>;

HostIds CollectHosts(const Model& m) {
  HostIds ids;
  m.ForEachHostCall(
      [&ids](const Element& e) { ids.emplace(FunctionName(e.text()), 0); });
  int next = 0;
  for (auto& [name, id] : ids) id = ++next;
  return ids;
}

// Builds the drawings of rules; one per thread, since it notes which
// warnings it has marked.
class Builder {
 public:
  Builder(const Model& m, const HostIds& host_ids)
      : model_(m), host_ids_(host_ids) {}

  // Rule `f`'s drawing, with the warnings of `warnings` that point at its
  // items taken out of it and marked on them.
  NodePtr Rule(int f, Warnings* warnings) {
    warnings_ = warnings;
    NodePtr body = Body(f);
    warnings_ = nullptr;
    return body;
  }

 private:
  NodePtr Body(int f) const {
    std::vector<NodePtr> alternatives;
    for (const Alternative& a : model_.functions[f].alternatives()) {
      std::vector<NodePtr> elements;
      for (const Element& e : a.elements()) elements.push_back(ElementNode(e));
      if (elements.empty()) elements.push_back(Skip());
      // Groups, loops and options wrap too, so that no diagram is wider
      // than the page at a readable size.
      alternatives.push_back(Wrapped(std::move(elements), kRowWidth));
    }
    return Choice(std::move(alternatives));
  }

  std::string HostId(const std::string& name) const {
    return "host-" + std::to_string(host_ids_.at(name));
  }

  static bool Plain(const Element& e, Kind kind) {
    return e.kind() == kind && e.suffix() == 0;
  }

  // The list shorthand N% arrives as ( N ( "," N )* ): a loop back through
  // a "," box.
  bool IsList(int group, std::string& name) const {
    const auto& outer = model_.functions[group].alternatives();
    if (outer.size() != 1 || outer[0].elements().size() != 2) return false;
    const Element& first = outer[0].elements()[0];
    const Element& loop = outer[0].elements()[1];
    if (!Plain(first, Kind::kNonTerminal) || loop.kind() != Kind::kGroup ||
        loop.suffix() != '*')
      return false;
    const auto& inner = model_.functions[loop.function].alternatives();
    if (inner.size() != 1 || inner[0].elements().size() != 2) return false;
    const Element& comma = inner[0].elements()[0];
    const Element& again = inner[0].elements()[1];
    if (!Plain(comma, Kind::kTerminal) || comma.text() != "\",\"" ||
        !Plain(again, Kind::kNonTerminal) || again.text() != first.text())
      return false;
    name = first.text();
    return true;
  }

  NodePtr NameBox(const Element& e) const {
    if (e.function == kHost)
      return MakeBox(BoxKind::kHost, e.text(),
                     Href(HostId(FunctionName(e.text()))));
    return MakeBox(BoxKind::kRule, e.text(), Href(RuleId(e.function)));
  }

  NodePtr Item(const Element& e) const {
    switch (e.kind()) {
      case Kind::kTerminal: {
        const std::string_view text = e.text();
        return MakeBox(
            BoxKind::kTerminal,
            VisibleBlanks(text.size() > 2 ? text.substr(1, text.size() - 2)
                                          : text));
      }
      case Kind::kNonTerminal:
        return NameBox(e);
      case Kind::kGroup: {
        std::string name;
        // Messages name a group by its FUNCTION: the drawing does too.
        const std::string label = model_.functions[e.function].name() + "%";
        if (IsList(e.function, name)) {
          const Element& first =
              model_.functions[e.function].alternatives()[0].elements()[0];
          return Labelled(
              Loop(NameBox(first), MakeBox(BoxKind::kTerminal, ",")), label);
        }
        return Labelled(Body(e.function), label);
      }
      case Kind::kAction:
        return MakeBox(BoxKind::kAction, "{...}", {},
                       e.text().empty() ? std::string_view("(empty action)")
                                        : std::string_view(e.text()));
      case Kind::kStrayEquals:
        break;
    }
    return MakeBox(BoxKind::kError, "= Errormsg", {},
                   "a stray \"=\": the emitted code calls Errormsg here");
  }

  NodePtr ElementNode(const Element& e) const {
    NodePtr node = SuffixedItem(e);
    std::string title = TakeWarnings(e.pos);
    if (e.suffix() != 0) {
      const std::string at_suffix = TakeWarnings(model_.SuffixPos(e));
      title += title.empty() || at_suffix.empty() ? "" : "\n";
      title += at_suffix;
    }
    if (title.empty()) return node;
    return Marked(std::move(node), title);
  }

  std::string TakeWarnings(SourcePos pos) const {
    std::string text;
    if (warnings_ == nullptr) return text;
    const auto [from, to] = warnings_->equal_range(pos);
    for (auto at = from; at != to; ++at)
      text += (text.empty() ? "" : "\n") + at->second.text;
    warnings_->erase(from, to);
    return text;
  }

  NodePtr SuffixedItem(const Element& e) const {
    NodePtr item = Item(e);
    switch (e.suffix()) {
      case '?': {
        std::vector<NodePtr> choice;
        choice.push_back(std::move(item));
        choice.push_back(Skip());
        return Choice(std::move(choice));
      }
      case '*': {
        std::vector<NodePtr> choice;
        choice.push_back(Loop(std::move(item), Skip()));
        choice.push_back(Skip());
        return Choice(std::move(choice));
      }
      case '+':
        return Loop(std::move(item), Skip());
      default:
        return item;
    }
  }

  const Model& model_;
  const HostIds& host_ids_;
  Warnings* warnings_ = nullptr;
};

// A diagnostic as the page shows it, unescaped.
std::string Described(const check::Diagnostic& d, std::string_view severity) {
  std::string text(severity);
  text.append(": ").append(
      d.check ? WithCheckName(d.message, report::NameOf(d.check)) : d.message);
  return text + " (line " + std::to_string(d.pos.line) + ")";
}

// The rules by place, for finding the rule each diagnostic stands in: the
// last rule that starts before it.
using RulePlaces = std::vector<std::pair<SourcePos, int>>;

RulePlaces PlacesOfRules(const Model& m) {
  RulePlaces rules;
  for (int f = 0; f < static_cast<int>(m.functions.size()); ++f)
    if (!m.functions[f].is_group()) rules.push_back({m.functions[f].pos, f});
  return rules;
}

// What the checks found, by rule.
using FoundByRule = std::map<int, RuleFindings>;

// Takes in `diagnostics` by rule; each diagnostic is dropped once its text
// is in the findings, so that the texts are held once.
void Gather(const RulePlaces& rules,
            std::vector<check::Diagnostic>& diagnostics, FoundByRule& found) {
  const auto place = [&](const check::Diagnostic& d) {
    if (d.severity == check::Severity::kNote || d.pos.line == 0) return;
    const auto after = std::upper_bound(
        rules.begin(), rules.end(), d.pos,
        [](const auto& pos, const auto& rule) { return pos < rule.first; });
    if (after == rules.begin()) return;
    RuleFindings& rule = found[std::prev(after)->second];
    if (d.severity == check::Severity::kError) {
      rule.errors.push_back(Described(d, "error"));
      return;
    }
    std::string text = Described(d, "warning");
    // A note without a place (the search's input and replay) has no line.
    for (const check::Note& note : d.notes)
      text += "\nnote: " + note.message +
              (note.pos.line == 0
                   ? std::string()
                   : " (line " + std::to_string(note.pos.line) + ")");
    rule.warnings.emplace(d.pos,
                          Warning{std::move(text), report::NameOf(d.check)});
  };
  for (check::Diagnostic& d : diagnostics) {
    place(d);
    d = {};
  }
}

// The warnings that point at no item, by the heading: their check's name,
// their text on hover.
std::string Flags(const Warnings& warnings) {
  if (warnings.empty()) return {};
  std::string flags = "<p class=\"flags\">";
  for (const auto& [pos, warning] : warnings) {
    flags += "<span class=\"flag\" title=\"" + ShownTitle(warning.text) +
             "\">" +
             (warning.check.empty() ? std::string("warning")
                                    : Shown(warning.check)) +
             ", line " + std::to_string(pos.line) + "</span>";
  }
  return flags + "</p>\n";
}

std::string Heading(const Function& f) {
  return Shown(f.symbol()) + " <code>" + Shown(f.name()) + "%</code>";
}

// One rule's section, after `sections`: its heading, its errors and
// flags, its diagram.
void AppendSection(std::string& sections, Builder& builder, Canvas& canvas,
                   const Function& rule, int f, RuleFindings& found) {
  sections.append("<section class=\"rule\" id=\"")
      .append(RuleId(f))
      .append("\">\n<h2>")
      .append(Heading(rule))
      .append("</h2>\n");
  for (const std::string& error : found.errors)
    sections.append("<p class=\"badge\">")
        .append(Shown(error))
        .append("</p>\n");
  canvas.Clear();
  const NodePtr body = builder.Rule(f, &found.warnings);
  sections.append(Flags(found.warnings));
  AppendSvg(sections, *body, canvas,
            "railroad diagram of " + std::string(rule.symbol()));
  sections.append("\n</section>\n");
}

// The page is drawn in batches of whole rules (a rule with its groups) of
// about this many elements each (a megabyte of page or so), two per thread
// ahead of the writing.
constexpr std::size_t kBatchElements = 1 << 12;

// The page, with `found_of(first, end)` the findings by rule of the whole
// rules among FUNCTIONs first to end - 1, asked for from the drawing
// threads as each batch is drawn.
template <typename FoundOf>
void WriteWholePage(const Model& model, std::string_view grammar_name,
                    Sink& out, int threads, FoundOf found_of) {
  const HostIds host_ids = CollectHosts(model);
  const std::string title = "Railroad diagrams of " + Shown(grammar_name);

  out.Write(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>" +
      title + "</title>\n<style>" + std::string(kStyle) +
      "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n");
  std::string contents = "<nav>\n<h2>Rules</h2>\n<ol>\n";
  for (int f = 0; f < static_cast<int>(model.functions.size()); ++f)
    if (!model.functions[f].is_group())
      contents += "<li><a href=\"#" + RuleId(f) + "\">" +
                  Heading(model.functions[f]) + "</a></li>\n";
  if (!host_ids.empty())
    contents +=
        "</ol>\n<p><a href=\"#host\">Host framework must supply</a></p>\n";
  else
    contents += "</ol>\n";
  out.Write(contents + "</nav>\n");
  out.Write(
      "<p class=\"legend\">Rounded boxes are quoted terminals, rectangles "
      "rules (a link to their diagram), dashed rectangles host FUNCTIONs; "
      "arrows show the way a loop or a bypass runs; a group bears its "
      "FUNCTION name, and a \"!\" marks an item that a warning points at "
      "(its text shows on hover). In a terminal, "
      "\xE2\x90\xA3 stands for a blank and \\xNN for a control character "
      "such as a TAB (\\x09).</p>\n");

  const std::vector<int> batches =
      check::WholeRuleBatches(model, kBatchElements);
  MakeInOrder(
      batches.size() - 1, threads, 2 * static_cast<std::size_t>(threads),
      [&](std::size_t batch) {
        FoundByRule found = found_of(batches[batch], batches[batch + 1]);
        Builder builder(model, host_ids);
        Canvas canvas(/*records=*/false);
        std::string sections;
        for (int f = batches[batch]; f < batches[batch + 1]; ++f)
          if (!model.functions[f].is_group())
            AppendSection(sections, builder, canvas, model.functions[f], f,
                          found[f]);
        return sections;
      },
      [&](std::string&& sections) { out.WriteOwned(std::move(sections)); });

  if (!host_ids.empty()) {
    std::string hosts =
        "<section id=\"host\">\n<h2>Host framework must supply</h2>\n<ul>\n";
    for (const auto& [name, id] : host_ids)
      hosts += "<li id=\"host-" + std::to_string(id) + "\"><code>FUNCTION " +
               Shown(name) + "%</code></li>\n";
    out.Write(hosts + "</ul>\n</section>\n");
  }
  out.Write("</body>\n</html>\n");
}

}  // namespace

RuleDrawing DrawRule(const Model& model, int function,
                     const std::vector<check::Diagnostic>& diagnostics) {
  const HostIds host_ids = CollectHosts(model);
  Builder builder(model, host_ids);
  std::vector<check::Diagnostic> copies = diagnostics;
  FoundByRule found;
  Gather(PlacesOfRules(model), copies, found);
  RuleDrawing drawing;
  const NodePtr body = builder.Rule(function, &found[function].warnings);
  drawing.svg = Svg(
      *body, drawing.canvas,
      "railroad diagram of " + std::string(model.functions[function].symbol()));
  return drawing;
}

void WritePage(const Model& model, std::vector<check::Diagnostic> diagnostics,
               std::string_view grammar_name, Sink& out, int threads) {
  FoundByRule found;
  Gather(PlacesOfRules(model), diagnostics, found);
  // Each batch takes its rules' entries out; the map gets no new entries
  // while the batches are drawn, so each thread touches only its own.
  for (int f = 0; f < static_cast<int>(model.functions.size()); ++f)
    if (!model.functions[f].is_group()) found[f];
  WriteWholePage(model, grammar_name, out, threads, [&](int first, int end) {
    FoundByRule batch;
    for (auto at = found.find(first); at != found.end() && at->first < end;
         ++at)
      batch.emplace(at->first, std::move(at->second));
    return batch;
  });
}

void WritePage(const Model& model, const FindingsOfRules& findings_of,
               std::string_view grammar_name, Sink& out, int threads) {
  const RulePlaces rules = PlacesOfRules(model);
  WriteWholePage(model, grammar_name, out, threads, [&](int first, int end) {
    std::vector<check::Diagnostic> diagnostics = findings_of(first, end);
    FoundByRule batch;
    Gather(rules, diagnostics, batch);
    return batch;
  });
}

}  // namespace rdgen::diagram
