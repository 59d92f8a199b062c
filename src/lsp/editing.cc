#include "lsp/editing.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>

#include "base/display_text.h"
#include "base/function_name.h"
#include "base/text.h"
#include "grammar/tokenizer.h"
#include "lsp/features.h"
#include "lsp/message_stream.h"

namespace rdgen::lsp {
namespace {

// The protocol's numbers.
constexpr int kCompletionFunction = 3;
constexpr int kCompletionInterface = 8;
constexpr int kCompletionKeyword = 14;
constexpr int kRequestFailedCode = kRequestFailed;

// The legend of the semantic tokens, in the order of the numbers below.
enum TokenType : int {
  // Each value is the index of its name in kTokenTypes, and the client reads a token's type by
  // that index: kActionToken is 3, and entry 3 is "macro". Both lists have to change together.
  kRuleToken,
  kHostToken,
  kTerminalToken,
  kActionToken,
  kCommentToken,
  kOperatorToken,
  kHeaderToken,
};
constexpr const char* kTokenTypes[] = {"function", "interface", "string",
                                       "macro",    "comment",   "operator",
                                       "keyword"};
// Modifiers are a set of bits, not an index. Bit 0 stands for the first entry of tokenModifiers in
// the legend, "declaration".
constexpr int kDeclarationModifier = 1;

// The token type of every span but a name, whose type depends on what it
// names.
int TypeOfSpan(Span::Kind kind) {
  switch (kind) {
    case Span::Kind::kHeader:
      return kHeaderToken;
    case Span::Kind::kComment:
      return kCommentToken;
    case Span::Kind::kTerminal:
      return kTerminalToken;
    case Span::Kind::kAction:
      return kActionToken;
    case Span::Kind::kName:
    case Span::Kind::kPunctuation:
      break;
  }
  return kOperatorToken;
}

// The checks whose new findings refuse a rename: the new FUNCTION name
// clashes with another, with a name of the emitted code, or with BASIC.
constexpr CheckId kClashChecks[] = {CheckId::kDuplicate, CheckId::kHostClash,
                                    CheckId::kBasicName};

bool IsName(std::string_view name) {
  // A lone "=" is scanned as a name but treated as an operator by SemanticTokens, so it cannot
  // name a rule.
  if (name.empty() || name == "=") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return FindChar(static_cast<unsigned char>(c)) != 0 || c == '\x1A';
  });
}

std::multiset<std::string> ClashMessages(const Analysis& analysis) {
  std::multiset<std::string> messages;
  for (const Finding& f : analysis.findings())
    if (std::find(std::begin(kClashChecks), std::end(kClashChecks), f.check) !=
        std::end(kClashChecks))
      messages.insert(f.message);
  return messages;
}

bool IsNameByte(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' ||
         c == '-' || static_cast<unsigned char>(c) >= 0x80;
}

// Whether `message` names `function` whole, in any letter case, as BASIC
// compares names.
bool NamesFunction(std::string_view message, std::string_view function) {
  const std::string text = UpperCase(message);
  const std::string wanted = UpperCase(function);
  for (std::size_t at = text.find(wanted); at != std::string::npos;
       at = text.find(wanted, at + 1))
    if (at == 0 || !IsNameByte(text[at - 1])) return true;
  return false;
}

const Occurrence& RuleAt(Document& document, Position position,
                         Encoding encoding) {
  const Occurrence* o =
      document.OccurrenceAt(document.text().Offset(position, encoding));
  if (!o) throw ResponseError{kRequestFailedCode, "no rule name here"};
  const Analysis& analysis = document.analysis();
  if (const Finding* stop = analysis.stop();
      o->target == kHost && stop &&
      !analysis.model().IsDeclared(UpperCase(o->name)))
    throw ResponseError{kRequestFailedCode,
                        Quote(o->name) + " has no rule to rename yet: " +
                            ReadingStopsAt(*stop) +
                            " before any rule of that name"};
  if (o->target == kHost)
    throw ResponseError{kRequestFailedCode, Quote(o->name) +
                                                " has no rule to rename: " +
                                                Shown(FunctionName(o->name)) +
                                                "% is a host FUNCTION"};
  return *o;
}

// Where a span's bytes lie on each line they cover.
template <typename Visit>
void EachLinePiece(const Document& document, std::size_t begin, std::size_t end,
                   Visit visit) {
  // A semantic token is sent as a start and a length on one line, so a comment or action over
  // several lines has to be cut up. Lines count from 1 in SourcePos and from 0 in Line, hence the
  // pos.line - 1.
  const TextDocument& text = document.text();
  while (begin < end) {
    const SourcePos pos = text.SourcePosOf(begin);
    const std::string_view line = text.Line(pos.line - 1);
    const std::size_t line_end = text.OffsetOf({pos.line, 1}) + line.size();
    const std::size_t piece_end = std::min(end, line_end);
    // An empty line inside the span has no bytes to show and gives no piece.
    if (piece_end > begin) visit(begin, piece_end);
    // After the last line there is no next line start to move to, so the walk stops here even if
    // end has not been reached.
    if (pos.line >= text.LineCount()) return;
    begin = text.OffsetOf({pos.line + 1, 1});
  }
}

// A name in the text that the reading has not taken in whole: a name
// span, or a word inside a terminal or action that runs on where the
// text's quotes and braces may not pair as they will once it is mended.
struct UnreadWord {
  std::size_t begin;
  std::size_t end;
  bool in_name_span;
};

bool RunsOnUnsure(std::string_view text, const Span& span) {
  const std::string_view bytes = text.substr(span.begin, span.end - span.begin);
  if (span.kind == Span::Kind::kTerminal)
    return bytes.size() < 2 || bytes.back() != bytes.front() ||
           bytes.find_first_of("\r\n") != std::string_view::npos;
  return span.kind == Span::Kind::kAction && bytes.size() > 1 &&
         bytes.back() != '}';
}

std::vector<UnreadWord> UnreadWords(Document& document) {
  const std::string& text = document.text().text();
  const std::size_t from = document.UnreadFrom();
  std::vector<UnreadWord> words;
  for (const Span& span : document.spans()) {
    if (span.begin < from) continue;
    if (span.kind == Span::Kind::kName) {
      words.push_back({span.begin, span.end, true});
      continue;
    }
    if (!RunsOnUnsure(text, span)) continue;
    for (std::size_t at = span.begin; at < span.end;) {
      if (!IsName(std::string_view(&text[at], 1))) {
        ++at;
        continue;
      }
      std::size_t end = at + 1;
      while (end < span.end && IsName(std::string_view(&text[end], 1))) ++end;
      words.push_back({at, end, false});
      at = end;
    }
  }
  return words;
}

// Why a rename must wait while the reading stops: the text after the stop
// holds the old name where it cannot be renamed for sure, or the new name,
// whose clashes there no check sees. Empty when the rename is safe; the
// names after the stop that the text's tokens show are renamed with it.
std::string UnreadRefusal(Document& document, const Occurrence& o,
                          const std::string& name) {
  const Finding* stop = document.analysis().stop();
  if (!stop) return {};
  const std::string old_function = UpperCase(FunctionName(o.name));
  const std::string new_function = UpperCase(FunctionName(name));
  const std::string& text = document.text().text();
  for (const UnreadWord& word : UnreadWords(document)) {
    const std::string_view spelled(&text[word.begin], word.end - word.begin);
    const std::string function = UpperCase(FunctionName(spelled));
    const SourcePos pos = document.text().SourcePosOf(word.begin);
    const std::string place =
        std::to_string(pos.line) + ":" + std::to_string(pos.column);
    if (!word.in_name_span && function == old_function)
      return "renaming " + Quote(o.name) + " now would leave " +
             Quote(spelled) + " at " + place +
             " as it is: " + ReadingStopsAt(*stop) +
             ", and there the quotes or braces do not yet pair";
    if (function == new_function && function != old_function)
      return "renaming to " + Quote(name) + " now could clash with " +
             Quote(spelled) + " at " + place + ", which no check sees while " +
             ReadingStopsAt(*stop);
  }
  return {};
}

}  // namespace

std::string Apply(std::string_view text, std::vector<TextEdit> edits) {
  std::sort(
      edits.begin(), edits.end(),
      [](const TextEdit& a, const TextEdit& b) { return a.begin < b.begin; });
  std::string result;
  // The first byte of the old text not yet copied or replaced. All edits are offsets into the old
  // text and must not overlap, or edit.begin - at would wrap around. For "a = b ;" with [0, 1) to
  // "xy" and [4, 5) to "c", the pieces are "xy", " = ", "c" and " ;".
  std::size_t at = 0;
  for (const TextEdit& edit : edits) {
    result.append(text.substr(at, edit.begin - at));
    result.append(edit.text);
    at = edit.end;
  }
  result.append(text.substr(at));
  return result;
}

Json WorkspaceEditOf(const Document& document,
                     const std::vector<TextEdit>& edits, Encoding encoding) {
  // Every range refers to the text before any of the edits, as the protocol wants, so no offset is
  // shifted for the edits ahead of it.
  Json list = Json::array();
  for (const TextEdit& edit : edits)
    list.push_back({{"range", ToJson(OffsetRange(document, edit.begin, edit.end,
                                                 encoding))},
                    {"newText", edit.text}});
  return {{"changes", {{document.uri(), list}}}};
}

RenameResult RenameEdits(Document& document, const Occurrence& o,
                         const std::string& name) {
  RenameResult result;
  if (!IsName(name)) {
    result.refusal = Quote(name) +
                     " is not a name: a name has no blank and none of "
                     "\" : | ; % ( ) ? + * ' { }";
    return result;
  }
  if (name.size() > kTextLimit) {
    result.refusal = Quote(name) + " is too long: a name holds at most " +
                     std::to_string(kTextLimit) + " bytes";
    return result;
  }
  result.refusal = UnreadRefusal(document, o, name);
  if (!result.refusal.empty()) return result;
  std::size_t size = document.text().text().size();
  for (const Occurrence& other : document.occurrences())
    if (other.target == o.target) {
      result.edits.push_back({other.begin, other.end, name});
      size += name.size() - (other.end - other.begin);
    }
  if (size > kMaxBody) {
    result.refusal = "renaming to " + Quote(name) + " would make the grammar " +
                     std::to_string(size) + " bytes, more than the " +
                     std::to_string(kMaxBody >> 20) +
                     " MiB a document may have";
    result.edits.clear();
    return result;
  }
  const Analysis renamed(Apply(document.text().text(), result.edits),
                         document.settings());
  // A name that makes a text too long stops the reading, and a grammar
  // that stops runs no check that could refuse the name.
  const Finding* stop = renamed.stop();
  const Finding* stop_before = document.analysis().stop();
  if (stop && (!stop_before || stop_before->message != stop->message)) {
    result.refusal = "renaming to " + Quote(name) +
                     " would stop every mode: " + stop->message;
    result.edits.clear();
    return result;
  }
  // While the reading stops no check runs; the rules read whole before the
  // stop are a grammar by themselves, whose checks can refuse the name.
  std::unique_ptr<Analysis> read_before;
  std::unique_ptr<Analysis> read_renamed;
  if (stop_before) {
    const std::string_view read = std::string_view(document.text().text())
                                      .substr(0, document.UnreadFrom());
    std::vector<TextEdit> edits;
    for (const TextEdit& edit : result.edits)
      if (edit.end <= read.size()) edits.push_back(edit);
    read_before = std::make_unique<Analysis>(read, document.settings());
    if (stop)
      read_renamed = std::make_unique<Analysis>(Apply(read, std::move(edits)),
                                                document.settings());
  }
  std::multiset<std::string> before =
      ClashMessages(read_before ? *read_before : document.analysis());
  const std::string function = FunctionName(name) + "%";
  for (const std::string& message :
       ClashMessages(read_renamed ? *read_renamed : renamed)) {
    if (const auto old = before.find(message); old != before.end()) {
      before.erase(old);
      continue;
    }
    // A finding that lists other rules' names as well changes its text
    // with any rename; only one that names the new FUNCTION is the
    // rename's own.
    if (!NamesFunction(message, function)) continue;
    result.refusal = "renaming to " + Quote(name) + " would give " +
                     Shown(FunctionName(name)) + "%: " + message;
    result.edits.clear();
    return result;
  }
  return result;
}

Json PrepareRename(Document& document, Position position, Encoding encoding) {
  const Occurrence& o = RuleAt(document, position, encoding);
  return {{"range", ToJson(OffsetRange(document, o.begin, o.end, encoding))},
          {"placeholder", std::string(o.name)}};
}

Json Rename(Document& document, Position position, const std::string& name,
            Encoding encoding) {
  const RenameResult result =
      RenameEdits(document, RuleAt(document, position, encoding), name);
  if (!result.refusal.empty())
    throw ResponseError{kRequestFailedCode, result.refusal};
  return WorkspaceEditOf(document, result.edits, encoding);
}

namespace {

// What the cursor stands in for completion: nothing to offer, a terminal
// being typed, or a name (perhaps empty) being typed; `begin` and `end`
// are the bytes the chosen item replaces.
struct CompletionPlace {
  enum class Kind { kNone, kTerminal, kName } kind;
  std::size_t begin;
  std::size_t end;
};

CompletionPlace PlaceOf(Document& document, std::size_t offset) {
  const std::string& text = document.text().text();
  const auto has_line_end = [&](std::size_t from, std::size_t to) {
    return text.find_first_of("\r\n", from) < to;
  };
  const Span* span = SpanAt(document.spans(), offset);
  // A span that ends at the cursor holds it when it is being typed: a
  // comment or header to its line end, a name, an unclosed terminal or
  // action at the end of the text.
  if (!span && offset > 0)
    if (const Span* before = SpanAt(document.spans(), offset - 1);
        before && before->end == offset)
      span = before;
  if (!span || span->begin == offset || span->kind == Span::Kind::kPunctuation)
    return {CompletionPlace::Kind::kName, offset, offset};
  switch (span->kind) {
    case Span::Kind::kName:
      if (text.compare(span->begin, span->end - span->begin, "=") == 0)
        return {CompletionPlace::Kind::kName, offset, offset};
      return {CompletionPlace::Kind::kName, span->begin, offset};
    case Span::Kind::kTerminal: {
      if (has_line_end(span->begin, offset)) break;
      const bool closed = span->end - span->begin >= 2 &&
                          text[span->end - 1] == text[span->begin];
      if (closed && span->end == offset)
        return {CompletionPlace::Kind::kName, offset, offset};
      const bool whole = closed && !has_line_end(offset, span->end);
      return {CompletionPlace::Kind::kTerminal, span->begin,
              whole ? span->end : offset};
    }
    case Span::Kind::kAction:
      if (span->end == offset && text[offset - 1] == '}')
        return {CompletionPlace::Kind::kName, offset, offset};
      break;
    default:
      break;
  }
  return {CompletionPlace::Kind::kNone, offset, offset};
}

}  // namespace

Json Completion(Document& document, Position position, Encoding encoding) {
  const std::size_t offset = document.text().Offset(position, encoding);
  const CompletionPlace place = PlaceOf(document, offset);
  // Inside a comment, a header or an action a name means nothing.
  if (place.kind == CompletionPlace::Kind::kNone) return Json::array();
  const Json range =
      ToJson(OffsetRange(document, place.begin, place.end, encoding));
  const Model& model = document.analysis().model();
  Json items = Json::array();
  std::set<std::string, std::less<>> seen;
  auto add = [&](std::string label, int kind, std::string detail) {
    if (!seen.insert(label).second) return;
    // The edit says which bytes the item replaces, so that a client whose
    // words stop at "-" does not keep the name's first part twice.
    items.push_back({{"label", label},
                     {"kind", kind},
                     {"detail", detail},
                     {"textEdit", {{"range", range}, {"newText", label}}}});
  };
  const bool names = place.kind == CompletionPlace::Kind::kName;
  if (names) {
    for (const Function& f : model.functions)
      if (!f.is_group())
        add(Shown(f.symbol()), kCompletionFunction,
            "rule, FUNCTION " + Shown(f.name()) + "%");
    model.ForEachHostCall([&](const Element& e) {
      add(Shown(e.text()), kCompletionInterface,
          "host FUNCTION " + Shown(FunctionName(e.text())) + "%");
    });
  }
  // The terminals as the text spells them, so that a quote left open,
  // which stops the reading, still finds those before and after it.
  const std::string& text = document.text().text();
  for (const Span& span : document.spans()) {
    const std::string_view terminal(text.data() + span.begin,
                                    span.end - span.begin);
    if (span.kind == Span::Kind::kTerminal && span.begin != place.begin &&
        terminal.size() >= 2 && terminal.back() == terminal.front() &&
        terminal.find_first_of("\r\n") == std::string_view::npos)
      add(Shown(terminal), kCompletionKeyword, "terminal");
  }
  return {{"isIncomplete", false}, {"items", items}};
}

Json SemanticTokensLegend() {
  return {{"tokenTypes", kTokenTypes},
          {"tokenModifiers", Json::array({"declaration"})}};
}

Json SemanticTokens(Document& document, Encoding encoding) {
  const Analysis& analysis = document.analysis();
  const std::string& text = document.text().text();
  std::vector<int64_t> data;
  Position last;
  auto add = [&](std::size_t begin, std::size_t end, int type, int modifiers) {
    EachLinePiece(document, begin, end, [&](std::size_t from, std::size_t to) {
      const Position start = document.text().PositionOf(from, encoding);
      const Position stop = document.text().PositionOf(to, encoding);
      const int64_t line_delta = start.line - last.line;
      data.insert(
          data.end(),
          {line_delta,
           line_delta == 0 ? start.character - last.character : start.character,
           stop.character - start.character, type, modifiers});
      last = start;
    });
  };
  for (const Span& span : document.spans()) {
    if (span.kind != Span::Kind::kName) {
      add(span.begin, span.end, TypeOfSpan(span.kind), 0);
      continue;
    }
    const std::string_view name(text.data() + span.begin,
                                span.end - span.begin);
    if (name == "=") {
      add(span.begin, span.end, kOperatorToken, 0);
      continue;
    }
    const Occurrence* o = document.OccurrenceAt(span.begin);
    const bool known = o && o->begin == span.begin;
    // A name before its "=" is a rule's, read or still being typed.
    const bool is_rule = known ? o->target != kHost || o->definition
                               : analysis.FindRule(name) != kHost;
    add(span.begin, span.end, is_rule ? kRuleToken : kHostToken,
        known && o->definition ? kDeclarationModifier : 0);
  }
  return {{"data", data}};
}

Json FoldingRanges(Document& document) {
  const TextDocument& text = document.text();
  Json list = Json::array();
  auto add = [&](std::size_t begin, std::size_t end) {
    // The end offset is exclusive and may already lie on the next line. If a span [10, 20) ends in
    // a line break at byte 19, offset 20 would stretch the fold by a line, while byte 19 does not.
    if (end > begin) --end;  // the range's last byte
    const int64_t first = text.SourcePosOf(begin).line - 1;
    const int64_t last = text.SourcePosOf(end).line - 1;
    // What fits on one line has nothing to fold and is left out.
    if (last > first) list.push_back({{"startLine", first}, {"endLine", last}});
  };
  const std::vector<Span>& spans = document.spans();
  const std::string& bytes = text.text();
  // A rule runs from its name to its ";".
  std::size_t rule_begin = std::string::npos;
  for (const Span& span : spans) {
    if (span.kind == Span::Kind::kAction) add(span.begin, span.end);
    if (span.kind == Span::Kind::kComment || span.kind == Span::Kind::kHeader)
      continue;
    // Comments and headers are skipped before this, so a comment above a rule does not become part
    // of its fold, while one inside it does not break it. npos means that no rule is open; a rule
    // whose ";" is not there yet gets no fold, though its actions still do.
    if (rule_begin == std::string::npos) rule_begin = span.begin;
    if (span.kind == Span::Kind::kPunctuation && bytes[span.begin] == ';') {
      add(rule_begin, span.end);
      rule_begin = std::string::npos;
    }
  }
  return list;
}

}  // namespace rdgen::lsp
