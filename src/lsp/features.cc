/*
 * Answers what an editor asks about a grammar without changing it: diagnostics, definitions,
 * references, highlights, symbols, hovers, call hierarchy and code lenses. A question about a
 * cursor goes from a position to a byte offset, then to an occurrence or a group, then to a
 * FUNCTION of the analysis's model; the answer goes back to positions through OffsetRange. A
 * target of kHost means that no rule read defines the name, so it must be ruled out before a
 * target indexes the model's functions. The call hierarchy requests are joined by the FUNCTION
 * name that each item carries.
 */
#include "lsp/features.h"

#include <algorithm>

#include "base/display_text.h"
#include "base/function_name.h"
#include "base/host_names.h"
#include "grammar/line_ends.h"

namespace rdgen::lsp {
namespace {

// The protocol's numbers.
constexpr int kSeverityError = 1;
constexpr int kSeverityWarning = 2;
constexpr int kSeverityInformation = 3;
constexpr int kTagUnnecessary = 1;
constexpr int kSymbolFunction = 12;
constexpr int kHighlightRead = 2;
constexpr int kHighlightWrite = 3;

// A note goes out as information, one step below a warning. The return after the switch serves a
// value outside the enumeration, which is then shown as a warning.
int SeverityNumber(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return kSeverityError;
    case Severity::kWarning:
      return kSeverityWarning;
    case Severity::kNote:
      return kSeverityInformation;
  }
  return kSeverityWarning;
}

Json Location(Document& document, Range range) {
  return {{"uri", document.uri()}, {"range", ToJson(range)}};
}

}  // namespace

Json DiagnosticOf(Document& document, const Finding& finding, Encoding encoding,
                  bool related_information) {
  const Range range = finding.pos.line < 1
                          ? Range{}
                          : TokenRange(document, finding.pos, encoding);
  std::string message = finding.message;
  Json related = Json::array();
  for (const FindingNote& note : finding.notes) {
    if (note.pos.line < 1) {
      message += "\n" + note.message;
      continue;
    }
    if (!related_information) {
      message.append("\n")
          .append(std::to_string(note.pos.line))
          .append(":")
          .append(std::to_string(note.pos.column))
          .append(": ")
          .append(note.message);
      continue;
    }
    related.push_back(
        {{"location",
          Location(document, TokenRange(document, note.pos, encoding))},
         {"message", note.message}});
  }
  Json diagnostic = {{"range", ToJson(range)},
                     {"severity", SeverityNumber(finding.severity)},
                     {"source", "rdgen"},
                     {"message", message}};
  // The optional members are left out rather than sent empty: a stop has no check and so no code,
  // and only code that never runs gets the tag by which an editor fades it.
  if (finding.check) diagnostic["code"] = report::NameOf(finding.check);
  if (!related.empty()) diagnostic["relatedInformation"] = related;
  if (finding.unnecessary) diagnostic["tags"] = Json::array({kTagUnnecessary});
  return diagnostic;
}

namespace {

// The occurrences that name the same thing as `o`: the same rule, or the
// same host FUNCTION.
template <typename Visit>
void EachLike(Document& document, const Occurrence& o, Visit visit) {
  // Rules are compared by their index in the model. Host FUNCTIONs have no index, so they are
  // compared by name without regard to case, and only with other occurrences whose target is
  // kHost.
  const std::string upper = UpperCase(o.name);
  for (const Occurrence& other : document.occurrences()) {
    const bool same = o.target != kHost ? other.target == o.target
                                        : other.target == kHost &&
                                              UpperCase(other.name) == upper;
    if (same) visit(other);
  }
}

const Occurrence* OccurrenceAt(Document& document, Position position,
                               Encoding encoding) {
  return document.OccurrenceAt(document.text().Offset(position, encoding));
}

std::size_t RuleEnd(Document& document, std::size_t begin) {
  return RuleEndFrom(document.text().text(), begin);
}

// Where the group that opens at `begin` closes: its ")", the rule's ";" or
// the end of the text.
std::size_t GroupEnd(Document& document, std::size_t begin) {
  const std::vector<Span>& spans = document.spans();
  const std::string& text = document.text().text();
  const Span* open = SpanAt(spans, begin);
  // Without a "(" at `begin` there is nothing to match: the end is that of the span found there,
  // or `begin` itself where there is no span.
  if (!open || text[begin] != '(') return open ? open->end : begin;
  int depth = 0;
  // `open` points into `spans`, so its distance from the first element is the index to start from.
  // The "(" itself is counted first: in "( a ( b ) c )" the depth goes 1, 2, 1, 0, and the end is
  // that of the last ")".
  for (auto s = spans.begin() + (open - spans.data()); s != spans.end(); ++s) {
    // Parentheses inside spans of other kinds are passed over, so they do not upset the depth.
    if (s->kind != Span::Kind::kPunctuation) continue;
    const char c = text[s->begin];
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return s->end;
    // A ";" ends the search at any depth, so a group left open while the user is typing does not
    // swallow the rules after it.
    if (c == ';') return s->end;
  }
  return text.size();
}

// `end` is where the whole rule or group ends. A group has no name in the text, so its selection
// is the "(" alone; a rule's is its name. Both start at `begin`, because the protocol wants the
// selection inside the range.
Json SymbolOf(Document& document, const Function& f, std::size_t end,
              Encoding encoding) {
  const std::size_t begin = document.text().OffsetOf(f.pos);
  const Range selection =
      f.is_group()
          ? OffsetRange(document, begin, begin + 1, encoding)
          : OffsetRange(document, begin, begin + f.symbol().size(), encoding);
  return {{"name", f.is_group() ? Shown(f.name()) + "%" : Shown(f.symbol())},
          {"detail", f.is_group() ? "group of " + Shown(f.symbol())
                                  : Shown(f.name()) + "%"},
          {"kind", kSymbolFunction},
          {"range", ToJson(OffsetRange(document, begin, end, encoding))},
          {"selectionRange", ToJson(selection)}};
}

std::string FunctionLabel(const Function& f) { return Shown(f.name()) + "%"; }

// The FUNCTIONs that call `target`, by name, in source order.
std::vector<std::string> Callers(const Model& model, int target) {
  std::vector<std::string> names;
  for (const Function& f : model.functions) {
    // A FUNCTION is listed once however often it calls `target`. A group counts as called by the
    // FUNCTION whose alternatives hold it, and a FUNCTION that calls itself is among its own
    // callers.
    bool calls = false;
    for (const Alternative& a : f.alternatives())
      for (const Element& e : a.elements())
        calls = calls || ((e.kind() == Element::Kind::kNonTerminal ||
                           e.kind() == Element::Kind::kGroup) &&
                          e.function == target);
    if (calls) names.push_back(FunctionLabel(f));
  }
  return names;
}

// Of 15 names, the first 12 are written out and followed by " and 3 more". No names give an empty
// text, so callers word that case themselves.
std::string JoinNames(const std::vector<std::string>& names) {
  constexpr std::size_t kShownNames = 12;
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kShownNames; ++i)
    text += (i ? ", " : "") + names[i];
  if (names.size() > kShownNames)
    text += " and " + std::to_string(names.size() - kShownNames) + " more";
  return text;
}

// The hover's text in markdown, with what the grammar spells escaped, or
// in plain text for a client that asks for it.
class HoverText {
 public:
  explicit HoverText(bool markdown) : markdown_(markdown) {}
  // For whatever the grammar spells. In markdown a name such as a_b is written with a backslash
  // before the underscore, which would otherwise be able to start emphasis; in plain text nothing
  // is changed.
  HoverText& Plain(std::string_view text) {
    if (!markdown_) {
      text_ += text;
      return *this;
    }
    // What marks up text inside a line; no escaped text starts a line.
    for (const char c : text) {
      if (std::string_view("\\`*_[]<>~|&").find(c) != std::string_view::npos)
        text_ += '\\';
      text_ += c;
    }
    return *this;
  }
  HoverText& Strong(std::string_view text) {
    if (markdown_) text_ += "**";
    Plain(text);
    if (markdown_) text_ += "**";
    return *this;
  }
  // Backslashes do not escape inside a code span, so the text goes in as it is and the fence grows
  // instead: a text with one backtick in it is fenced by two.
  HoverText& Code(std::string_view text) {
    if (!markdown_) return Plain("'").Plain(text).Plain("'");
    // A run of backticks longer than any in the text fences it.
    std::string fence = "`";
    while (text.find(fence) != std::string_view::npos) fence += '`';
    // A backtick at either end of the text would run into the fence and lengthen it. Markdown
    // drops one space at each end of such a span, so the padding is not seen.
    const std::string_view pad =
        text.starts_with('`') || text.ends_with('`') ? " " : "";
    text_.append(fence).append(pad).append(text).append(pad).append(fence);
    return *this;
  }
  // Words of our own, which need no escaping.
  HoverText& Words(std::string_view text) {
    text_ += text;
    return *this;
  }
  // `text` has to end with a line end, because the closing fence is added straight after it and
  // counts only at the start of a line. The fence grows past any run of backticks in the text, as
  // in Code.
  HoverText& Block(std::string_view language, std::string_view text) {
    if (!markdown_) {
      text_ += text;
      return *this;
    }
    std::string fence = "```";
    while (text.find(fence) != std::string_view::npos) fence += '`';
    text_.append(fence).append(language).append("\n").append(text);
    text_.append(fence).append("\n");
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  bool markdown_;
  std::string text_;
};

// `target` must be an index into the model's functions, never kHost. The hover is put together
// from three sources: the model for name and callers, the analysis for what the FUNCTION can start
// with, and a fresh translation for the BASIC.
void FunctionHover(Document& document, int target, HoverText& out) {
  const Model& model = document.analysis().model();
  const Function& f = model.functions[target];
  out.Strong(FunctionLabel(f))
      .Words(f.is_group() ? " — group of rule " : " — rule ")
      .Code(Shown(f.symbol()))
      .Words("\n\n");
  // The rules after a stop are not read: they may call it, and a name of
  // one counts as a host FUNCTION among the words it starts with.
  const Finding* stop = document.analysis().stop();
  if (stop) {
    std::string line = ReadingStopsAt(*stop);
    // ReadingStopsAt begins with a small "the" because it is a clause for the middle of a
    // sentence; here it opens one. Its first letter has to stay a "t" for this to hold.
    line[0] = 'T';
    out.Plain(line).Words(": what follows knows only the rules before it.\n\n");
  }
  const FunctionFacts facts = document.analysis().Facts(target);
  out.Words(facts.nullable ? "Can succeed on no input.\n\n"
                           : "Needs at least one word.\n\n");
  if (!facts.first.empty()) {
    std::vector<std::string> words;
    for (const std::string& word : facts.first) words.push_back(Shown(word));
    out.Words("Starts with ").Plain(JoinNames(words)).Words(".\n\n");
  }
  const std::vector<std::string> callers = Callers(model, target);
  if (callers.empty())
    out.Words("Called by no FUNCTION");
  else
    out.Words("Called by ").Plain(JoinNames(callers));
  // After a stop the list of callers covers only the rules read, so the sentence says so instead
  // of claiming that there are no others.
  out.Words(stop ? " before the stop.\n\n" : ".\n\n");
  // A rule's FUNCTIONs come from its own tokens alone: its text translated
  // by itself gives them.
  const std::size_t rule_begin = document.text().OffsetOf(
      model.functions[f.is_group() ? f.rule : target].pos);
  const std::string_view rule_text =
      std::string_view(document.text().text())
          .substr(rule_begin, RuleEnd(document, rule_begin) - rule_begin);
  // The text of the whole rule is translated even for a group, and the number picks the FUNCTION
  // out of the result: 1 is the rule's own, 2 its first group's. The settings are the document's,
  // so the BASIC shown follows its configuration.
  const std::string basic = RuleFunctionText(rule_text, f.number_in_rule(),
                                             document.settings().back_track,
                                             document.settings().dialect);
  // No block is shown where the translation stopped before this FUNCTION. The answer travels as
  // JSON, which has to be UTF-8, so BASIC with other bytes in it goes through Shown first.
  if (!basic.empty())
    out.Block("basic", IsValidUtf8(basic) ? basic : Shown(basic));
}

void HostHover(const Analysis& analysis, std::string_view name,
               HoverText& out) {
  const std::string function = FunctionName(name);
  // A name declared in the header is known to be a host FUNCTION even when the reading stops
  // early. For an undeclared one a stop leaves the matter open, and the hover must not say that no
  // rule defines it.
  const bool declared = analysis.model().IsDeclared(UpperCase(name));
  out.Strong(Shown(function) + "%");
  // Its rule may lie in the text that the reading has not reached.
  if (const Finding* stop = analysis.stop(); stop && !declared) {
    out.Words(" — no rule of that name is read: ")
        .Plain(ReadingStopsAt(*stop))
        .Words(
            " before any. Where no rule defines it, the framework must "
            "supply it.\n");
    return;
  }
  out.Words(
      " — host FUNCTION: no rule defines it, so the framework must "
      "supply it");
  if (declared) out.Words(" (declared by the \"%token\" header)");
  out.Words(".");
  if (function == host::kIdentifier)
    out.Words(" The emitted code moves on with GetWord after it.");
  out.Words("\n");
}

// The group whose "(" stands at `offset`, or kHost.
int GroupAt(Document& document, std::size_t offset) {
  // The places must be equal, so only the offset of the "(" itself finds a group; one byte further
  // on finds none.
  const SourcePos pos = document.text().SourcePosOf(offset);
  const Model& model = document.analysis().model();
  for (std::size_t f = 0; f < model.functions.size(); ++f)
    if (model.functions[f].is_group() && model.functions[f].pos == pos)
      return static_cast<int>(f);
  return kHost;
}

}  // namespace

std::string ReadingStopsAt(const Finding& stop) {
  // Gives a clause without a full stop, such as "the reading stops at 4:7 (...)", which both
  // hovers set into sentences of their own.
  return "the reading stops at " + std::to_string(stop.pos.line) + ":" +
         std::to_string(stop.pos.column) + " (" + stop.message + ")";
}

Range OffsetRange(const Document& document, std::size_t begin, std::size_t end,
                  Encoding encoding) {
  return {document.text().PositionOf(begin, encoding),
          document.text().PositionOf(end, encoding)};
}

// The range runs from `pos` to the end of the span found there. The end of the text is handled as
// a line end, so SpanFrom is asked only where there is a byte to look at.
Range TokenRange(Document& document, SourcePos pos, Encoding encoding) {
  const std::size_t begin = document.text().OffsetOf(pos);
  const std::string& text = document.text().text();
  // A place at a line end (a ";" that is missing) is an empty range.
  const bool at_line_end = begin == text.size() || IsLineEnd(text[begin]);
  const std::size_t end = at_line_end ? begin : SpanFrom(text, begin).end;
  return OffsetRange(document, begin, end, encoding);
}

Json DiagnosticsOf(Document& document, Encoding encoding,
                   bool related_information) {
  // An editor shows a few hundred at most; a grammar with tens of thousands
  // of findings would cost a message of megabytes on every keystroke.
  constexpr std::size_t kMostSent = 1000;
  const std::vector<Finding>& findings = document.analysis().findings();
  Json list = Json::array();
  for (std::size_t i = 0; i < findings.size() && i < kMostSent; ++i)
    list.push_back(
        DiagnosticOf(document, findings[i], encoding, related_information));
  if (findings.size() > kMostSent) {
    // The first finding left out lends its place to the closing note. With 1500 findings, 1000 are
    // sent as they are, and one note at the place of the 1001st says that 500 more follow. Its
    // check, tag and notes are cleared because they belong to that finding alone.
    Finding more = findings[kMostSent];
    more.severity = Severity::kNote;
    more.message = "and " + std::to_string(findings.size() - kMostSent) +
                   " findings more from here on, which the editor is not "
                   "sent: rdgen --check lists them all";
    more.check.reset();
    more.unnecessary = false;
    more.notes.clear();
    list.push_back(DiagnosticOf(document, more, encoding, related_information));
  }
  return {{"uri", document.uri()},
          {"version", document.version()},
          {"diagnostics", list}};
}

// Null on a host FUNCTION as well as on no name at all, since neither has a rule to go to. The
// range covers the rule's name, not its whole text.
Json Definition(Document& document, Position position, Encoding encoding) {
  const Occurrence* o = OccurrenceAt(document, position, encoding);
  if (!o || o->target == kHost) return nullptr;
  const Function& f = document.analysis().model().functions[o->target];
  const std::size_t begin = document.text().OffsetOf(f.pos);
  return Location(document, OffsetRange(document, begin,
                                        begin + f.symbol().size(), encoding));
}

Json References(Document& document, Position position, bool with_definition,
                Encoding encoding) {
  const Occurrence* o = OccurrenceAt(document, position, encoding);
  Json list = Json::array();
  if (!o) return list;
  // Occurrences are taken from this document alone. Those that define the name are left out unless
  // the client asked for them; for the rest, definition and use are treated alike.
  EachLike(document, *o, [&](const Occurrence& other) {
    if (with_definition || !other.definition)
      list.push_back(Location(
          document, OffsetRange(document, other.begin, other.end, encoding)));
  });
  return list;
}

Json Highlights(Document& document, Position position, Encoding encoding) {
  const Occurrence* o = OccurrenceAt(document, position, encoding);
  Json list = Json::array();
  if (!o) return list;
  EachLike(document, *o, [&](const Occurrence& other) {
    // The definition is marked as a write and each use as a read, so an editor can colour them
    // differently.
    list.push_back(
        {{"range",
          ToJson(OffsetRange(document, other.begin, other.end, encoding))},
         {"kind", other.definition ? kHighlightWrite : kHighlightRead}});
  });
  return list;
}

// Relies on the model's order, in which a rule comes before its groups: a group is added to the
// last rule in the list. Groups inside groups are not nested further but become children of the
// rule as well.
Json DocumentSymbols(Document& document, Encoding encoding) {
  const Model& model = document.analysis().model();
  Json list = Json::array();
  for (const Function& f : model.functions) {
    const std::size_t begin = document.text().OffsetOf(f.pos);
    if (!f.is_group()) {
      list.push_back(SymbolOf(document, f, RuleEnd(document, begin), encoding));
      list.back()["children"] = Json::array();
    } else if (!list.empty()) {
      list.back()["children"].push_back(
          SymbolOf(document, f, GroupEnd(document, begin), encoding));
    }
  }
  return list;
}

Json WorkspaceSymbols(std::map<std::string, Document>& documents,
                      std::string_view query, Encoding encoding) {
  // The query matches anywhere in a name, without regard to case: "ex" finds both "Expr" and
  // "index". An empty query is found in every name and so lists all rules and groups.
  const std::string wanted = UpperCase(query);
  Json list = Json::array();
  for (auto& [uri, document] : documents) {
    for (const Function& f : document.analysis().model().functions) {
      // A group is matched by its FUNCTION name, for want of a name in the text, and without the
      // "%" that its label shows.
      const std::string name =
          f.is_group() ? f.name() : std::string(f.symbol());
      if (UpperCase(name).find(wanted) == std::string::npos) continue;
      const std::size_t begin = document.text().OffsetOf(f.pos);
      const std::size_t end =
          f.is_group() ? GroupEnd(document, begin) : RuleEnd(document, begin);
      Json symbol = {
          {"name", f.is_group() ? FunctionLabel(f) : Shown(f.symbol())},
          {"kind", kSymbolFunction},
          {"location",
           Location(document, OffsetRange(document, begin, end, encoding))}};
      if (f.is_group()) symbol["containerName"] = Shown(f.symbol());
      list.push_back(symbol);
    }
  }
  return list;
}

Json Hover(Document& document, Position position, Encoding encoding,
           bool markdown) {
  const std::size_t offset = document.text().Offset(position, encoding);
  HoverText text(markdown);
  Range range;
  // A name under the cursor comes first, and only where there is none is a group looked for. For a
  // group the range is its "(" alone, the one place where its hover appears. Elsewhere the answer
  // is null, so the editor shows nothing.
  if (const Occurrence* o = document.OccurrenceAt(offset)) {
    if (o->target == kHost)
      HostHover(document.analysis(), o->name, text);
    else
      FunctionHover(document, o->target, text);
    range = OffsetRange(document, o->begin, o->end, encoding);
  } else if (const int group = GroupAt(document, offset); group != kHost) {
    FunctionHover(document, group, text);
    range = OffsetRange(document, offset, offset + 1, encoding);
  } else {
    return nullptr;
  }
  return {
      {"contents",
       {{"kind", markdown ? "markdown" : "plaintext"}, {"value", text.text()}}},
      {"range", ToJson(range)}};
}

namespace {

// `f` must not be kHost, because it indexes the functions directly. The client sends "data" back
// unchanged with its next request, where FunctionOfItem reads the name from it; the two must agree
// on the key.
Json CallItem(Document& document, int f, Encoding encoding) {
  const Function& function = document.analysis().model().functions[f];
  const std::size_t begin = document.text().OffsetOf(function.pos);
  const std::size_t end = function.is_group() ? GroupEnd(document, begin)
                                              : RuleEnd(document, begin);
  const std::size_t name_end =
      begin + (function.is_group() ? 1 : function.symbol().size());
  return {
      {"name", FunctionLabel(function)},
      {"kind", kSymbolFunction},
      {"detail", function.is_group() ? "group of " + Shown(function.symbol())
                                     : "rule " + Shown(function.symbol())},
      {"uri", document.uri()},
      {"range", ToJson(OffsetRange(document, begin, end, encoding))},
      {"selectionRange",
       ToJson(OffsetRange(document, begin, name_end, encoding))},
      {"data", {{"function", function.name()}}}};
}

// The FUNCTION an item names, found again by its name: the text may have
// changed since the item was given.
int FunctionOfItem(Document& document, const Json& item) {
  // The item comes from the client, so each level is tested for its type before it is read. An
  // item of another shape leaves the name empty instead of failing inside the JSON library.
  const Json data = item.is_object() ? item.value("data", Json()) : Json();
  const std::string name = data.is_object() && data.contains("function") &&
                                   data["function"].is_string()
                               ? data["function"].get<std::string>()
                               : std::string();
  const Model& model = document.analysis().model();
  for (std::size_t f = 0; f < model.functions.size(); ++f)
    if (model.functions[f].name() == name) return static_cast<int>(f);
  // Also reached when the rule was renamed or removed after the item was given; the client then
  // gets an error and not the calls of some other FUNCTION.
  throw ResponseError{kInvalidParams, "no FUNCTION " + Shown(name) + "%"};
}

// The places where `caller` calls `callee`, as ranges.
Json CallRanges(Document& document, int caller, int callee, Encoding encoding) {
  // The ranges lie in the caller's text. The protocol wants them so for incoming and outgoing
  // calls alike, which is why both requests can use this.
  Json ranges = Json::array();
  for (const Alternative& a :
       document.analysis().model().functions[caller].alternatives())
    for (const Element& e : a.elements())
      if ((e.kind() == Element::Kind::kNonTerminal ||
           e.kind() == Element::Kind::kGroup) &&
          e.function == callee)
        ranges.push_back(ToJson(TokenRange(document, e.pos, encoding)));
  return ranges;
}

}  // namespace

Json PrepareCallHierarchy(Document& document, Position position,
                          Encoding encoding) {
  const std::size_t offset = document.text().Offset(position, encoding);
  // An occurrence of a host FUNCTION leaves `f` at kHost, and the answer is an empty list: there
  // is no text here that a call item could point to.
  int f = kHost;
  if (const Occurrence* o = document.OccurrenceAt(offset))
    f = o->target;
  else
    f = GroupAt(document, offset);
  if (f == kHost) return Json::array();
  return Json::array({CallItem(document, f, encoding)});
}

Json IncomingCalls(Document& document, const Json& item, Encoding encoding) {
  const int callee = FunctionOfItem(document, item);
  const std::size_t count = document.analysis().model().functions.size();
  Json calls = Json::array();
  // Each FUNCTION is tried as the caller, the callee among them, so a rule that calls itself
  // appears in its own list. Those without a call are left out.
  for (std::size_t caller = 0; caller < count; ++caller) {
    Json ranges =
        CallRanges(document, static_cast<int>(caller), callee, encoding);
    if (!ranges.empty())
      calls.push_back(
          {{"from", CallItem(document, static_cast<int>(caller), encoding)},
           {"fromRanges", std::move(ranges)}});
  }
  return calls;
}

Json OutgoingCalls(Document& document, const Json& item, Encoding encoding) {
  const int caller = FunctionOfItem(document, item);
  // The callees are gathered first, each once and in the order of its first call, and their ranges
  // after that: a rule with t "+" t gives one item for t with two ranges. Host FUNCTIONs are
  // skipped, since CallItem could not index the model with kHost.
  std::vector<int> callees;
  for (const Alternative& a :
       document.analysis().model().functions[caller].alternatives())
    for (const Element& e : a.elements())
      if ((e.kind() == Element::Kind::kNonTerminal ||
           e.kind() == Element::Kind::kGroup) &&
          e.function != kHost &&
          std::find(callees.begin(), callees.end(), e.function) ==
              callees.end())
        callees.push_back(e.function);
  Json calls = Json::array();
  for (const int callee : callees)
    calls.push_back(
        {{"to", CallItem(document, callee, encoding)},
         {"fromRanges", CallRanges(document, caller, callee, encoding)}});
  return calls;
}

Json CodeLenses(Document& document, const std::string& sample_path,
                Encoding encoding) {
  Json lenses = Json::array();
  for (const Function& f : document.analysis().model().functions) {
    // Groups get no lens, because the commands take the name of a rule.
    if (f.is_group()) continue;
    const std::size_t begin = document.text().OffsetOf(f.pos);
    const Json range = ToJson(
        OffsetRange(document, begin, begin + f.symbol().size(), encoding));
    const std::string rule(f.symbol());
    // Without a sample there is nothing to try the rule on, so only "Show BASIC" is offered.
    // Otherwise both lenses stand at the rule's name, and the rule under the lens is the start
    // rule of the trial.
    if (!sample_path.empty())
      lenses.push_back(
          {{"range", range},
           {"command",
            {{"title", "Try on sample"},
             {"command", "rdgen.try"},
             {"arguments", Json::array({{{"uri", document.uri()},
                                         {"samplePath", sample_path},
                                         {"start", rule},
                                         {"show", true}}})}}}});
    lenses.push_back({{"range", range},
                      {"command",
                       {{"title", "Show BASIC"},
                        {"command", "rdgen.translate"},
                        {"arguments", Json::array({{{"uri", document.uri()},
                                                    {"rule", rule},
                                                    {"show", true}}})}}}});
  }
  return lenses;
}

}  // namespace rdgen::lsp
