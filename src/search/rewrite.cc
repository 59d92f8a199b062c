#include "search/rewrite.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/byte_io.h"
#include "base/display_text.h"
#include "driver/serial_run.h"
#include "grammar/line_ends.h"
#include "search/rule_places.h"

namespace rdgen::search {
namespace {

// Each rewrite checks the whole grammar again and searches it: a few per
// run keep the cost near that of the search itself.
constexpr int kMostRewrites = 4;

using Kind = Element::Kind;

// A rule as written: where its text stands, and its alternatives with
// their blanks and line ends made single blanks.
struct RuleText {
  std::size_t begin = 0, end = 0;  // from its name to after its ";"
  std::vector<std::string> alternatives;
};

// The offset of every line's first byte, counted as the tokenizer counts
// lines, so that a place in the grammar is an addition.
class LineStarts {
 public:
  explicit LineStarts(std::string_view text)
      : starts_(rdgen::LineStarts(text,
                                  text.starts_with("\xEF\xBB\xBF") ? 3 : 0)) {}
  std::optional<std::size_t> OffsetOf(SourcePos pos) const {
    if (pos.line < 1 || pos.line > static_cast<int64_t>(starts_.size()) ||
        pos.column < 1)
      return std::nullopt;
    return starts_[pos.line - 1] + static_cast<std::size_t>(pos.column - 1);
  }

 private:
  std::vector<std::size_t> starts_;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || IsLineEnd(c); }

// The text with each run of blanks outside quotes and braces one blank,
// none at either end.
std::string Normalised(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '{') {
      // Quoted words and actions are copied byte for byte, since blanks inside them count. Without
      // a closing mark the rest of the text is copied.
      const std::size_t close = text.find(c == '"' ? '"' : '}', i + 1);
      const std::size_t end =
          close == std::string_view::npos ? text.size() : close + 1;
      out.append(text.substr(i, end - i));
      // One short of the end, as the loop's ++i takes the last step.
      i = end - 1;
    } else if (IsBlank(c)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The rule's text, when it reads plainly: no comment, no stray "=".
std::optional<RuleText> ReadRule(std::string_view text, const LineStarts& lines,
                                 const Function& rule) {
  const auto offset = lines.OffsetOf(rule.pos);
  if (!offset || *offset >= text.size() ||
      !text.substr(*offset).starts_with(rule.symbol()))
    return std::nullopt;
  std::size_t i = *offset + rule.symbol().size();
  while (i < text.size() && IsBlank(text[i])) ++i;
  // This also turns away a symbol that is only the start of a longer name: after the `e` of `expr`
  // comes "x", not "=".
  if (i == text.size() || text[i] != '=') return std::nullopt;
  RuleText r;
  r.begin = *offset;
  std::size_t start = ++i;
  // Only a "|" outside parentheses parts alternatives: `e = a ( b | c ) | d ;` gives `a ( b | c )`
  // and `d`.
  int depth = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '{') {
      const std::size_t close = text.find(c == '"' ? '"' : '}', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      // Jumping to the close keeps a "|", ";" or parenthesis inside a quoted word or an action
      // from being read as the rule's own.
      i = close;
    } else if (c == '\'' || c == '=' ||
               c == static_cast<char>(ByteSource::kEndOfFileMark)) {
      // An "=" before the closing ";" may already belong to the next rule, so the range to replace
      // would be uncertain.
      return std::nullopt;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth < 0) return std::nullopt;
    } else if (depth == 0 && (c == '|' || c == ';')) {
      r.alternatives.push_back(Normalised(text.substr(start, i - start)));
      start = i + 1;
      if (c == ';') {
        r.end = i + 1;
        return r;
      }
    }
  }
  return std::nullopt;
}

// The first element that is not an action; null when the alternative is empty or holds actions
// alone.
const Element* FirstItem(const Alternative& a) {
  for (const Element& e : a.elements())
    if (e.kind() != Kind::kAction) return &e;
  return nullptr;
}

// An empty alternative stays one, between its bars: `u = | "c"`.
std::string Alternatives(const std::vector<std::string>& alternatives) {
  std::string text;
  for (std::size_t a = 0; a < alternatives.size(); ++a) {
    if (a > 0) text += text.empty() ? "|" : " |";
    if (!alternatives[a].empty())
      text += (text.empty() ? "" : " ") + alternatives[a];
  }
  return text;
}

// Several alternatives need the parentheses because a loop follows them: in `a | b ( c )*` the
// loop would belong to `b` alone.
std::string Grouped(const std::vector<std::string>& alternatives) {
  if (alternatives.size() == 1) return alternatives[0];
  return "( " + Alternatives(alternatives) + " )";
}

// `e = e "+" t | t` as `e = t ( "+" t )*`.
std::optional<std::string> WithoutLeftRecursion(const Model& model, int rule,
                                                const RuleText& text) {
  // Alternatives that begin with the rule itself leave their remainder in rests, the others go to
  // starts: `e = e "+" t | e "-" t | t` becomes `e = t ( "+" t | "-" t )* ;`.
  const Function& f = model.functions[rule];
  std::vector<std::string> starts, rests;
  for (std::size_t a = 0; a < f.alternatives().size(); ++a) {
    const Element* first = FirstItem(f.alternatives()[a]);
    const std::string& written = text.alternatives[a];
    if (first && first->kind() == Kind::kNonTerminal &&
        first->function == rule && first->suffix() == 0) {
      // FirstItem skips actions but the text does not: with an action written before the reference
      // the prefix differs, and the rule is left alone.
      if (!written.starts_with(first->text())) return std::nullopt;
      std::string rest = Normalised(written.substr(first->text().size()));
      // An alternative that is only the rule itself, `e = e`, would put nothing into the loop.
      if (rest.empty()) return std::nullopt;
      rests.push_back(rest);
    } else {
      if (written.empty()) return std::nullopt;
      starts.push_back(written);
    }
  }
  // Without a start the loop has nothing to follow, and without a rest there is no recursion to
  // remove.
  if (starts.empty() || rests.empty()) return std::nullopt;
  return std::string(f.symbol()) + " = " + Grouped(starts) + " ( " +
         Alternatives(rests) + " )* ;";
}

// `xs = x | x "," xs` as `xs = x% ;`.
std::optional<std::string> AsList(const Model& model, int rule,
                                  const RuleText& text) {
  const Function& f = model.functions[rule];
  if (f.alternatives().size() != 2) return std::nullopt;
  // Either order is taken: the single item may be the first alternative or the second.
  for (int one = 0; one < 2; ++one) {
    const Alternative& single = f.alternatives()[one];
    if (single.elements().size() != 1) continue;
    const Element& item = single.elements()[0];
    if (item.kind() != Kind::kNonTerminal || item.suffix() != 0) continue;
    const std::string& x = text.alternatives[one];
    // The match is on exact text after blanks are normalised, so `x  ","  xs` fits but `x","xs`,
    // written without blanks, does not.
    if (text.alternatives[1 - one] != x + " \",\" " + std::string(f.symbol()))
      continue;
    return std::string(f.symbol()) + " = " + x + "% ;";
  }
  return std::nullopt;
}

// `c = x "<" x | x "=" x` as `c = x ( "<" x | "=" x )`: every alternative
// begins with the same item, which the recogniser then reads once.
std::optional<std::string> LeftFactored(const Model& model, int rule,
                                        const RuleText& text) {
  const Function& f = model.functions[rule];
  if (f.alternatives().size() < 2) return std::nullopt;
  const Element* shared = nullptr;
  std::vector<std::string> rests;
  for (std::size_t a = 0; a < f.alternatives().size(); ++a) {
    const auto& elements = f.alternatives()[a].elements();
    if (elements.empty()) return std::nullopt;
    const Element& first = elements[0];
    if ((first.kind() != Kind::kNonTerminal &&
         first.kind() != Kind::kTerminal) ||
        first.suffix() != 0 ||
        (shared &&
         (first.kind() != shared->kind() || first.text() != shared->text())))
      return std::nullopt;
    shared = &first;
    const std::string& written = text.alternatives[a];
    if (!written.starts_with(first.text())) return std::nullopt;
    rests.push_back(Normalised(written.substr(first.text().size())));
  }
  return std::string(f.symbol()) + " = " + std::string(shared->text()) + " ( " +
         Alternatives(rests) + " ) ;";
}

// The alternative the grammar's parse takes moved before the one that hid
// it.
std::optional<std::string> Reordered(const Model& model, int rule,
                                     const RuleText& text, int matched,
                                     int needed) {
  std::vector<std::string> alternatives = text.alternatives;
  // Only a move towards the front is made; this also turns away negative numbers and those past
  // the last alternative.
  if (matched < 0 || needed <= matched ||
      needed >= static_cast<int>(alternatives.size()))
    return std::nullopt;
  const std::string moved = alternatives[needed];
  // Since needed is greater than matched, the erase does not shift the place to insert at: for `a
  // | b | c` with matched 0 and needed 2 the result is `c | a | b`.
  alternatives.erase(alternatives.begin() + needed);
  alternatives.insert(alternatives.begin() + matched, moved);
  return std::string(model.functions[rule].symbol()) + " = " +
         Alternatives(alternatives) + " ;";
}

std::string RewriteNote(const report::Rewrite& rewrite) {
  return "rewritten as `" + Shown(rewrite.rule) +
         "`, the rule reads the same language and " +
         (rewrite.with_back_track ? "translated with /BackTrack the search "
                                    "finds no disagreement in it"
                                  : "the search finds no disagreement in it");
}

}  // namespace

class WaysOut::Rewriter {
 public:
  Rewriter(const Model& model, std::string_view text,
           const SearchOptions& options, const std::vector<Finding>& findings)
      : model_(model),
        text_(text),
        options_(options),
        findings_(findings),
        lines_(text),
        rules_(model) {}

  void AddTo(check::Diagnostic& d);

  bool Exhausted() const { return tried_ >= kMostRewrites; }

  // The loop for a left-recursive rule, where the grammar with every such
  // rule made a loop at once is clean in it: a rule's loop alone leaves the
  // others' recursion, which stops the search short in every rule.
  std::optional<report::Rewrite> Loop(int rule) {
    if (!loops_) loops_ = AllLoops();
    const auto it = loops_->find(rule);
    if (it == loops_->end()) return std::nullopt;
    return it->second;
  }

  // The rewrite of `rule`, if the rewritten grammar is clean in it.
  // With `in_mode_only`, only a rewrite clean in the mode checked counts.
  std::optional<report::Rewrite> Try(
      int rule, const RuleText& written,
      const std::optional<std::string>& rewritten, bool in_mode_only = false) {
    if (!rewritten || tried_ >= kMostRewrites) return std::nullopt;
    ++tried_;
    if (Clean(rule, written, *rewritten, options_.back_track))
      return report::Rewrite{*rewritten, false};
    if (!options_.back_track && !in_mode_only &&
        Clean(rule, written, *rewritten, true))
      return report::Rewrite{*rewritten, true};
    return std::nullopt;
  }

 private:
  bool Clean(int rule, const RuleText& written, const std::string& rewritten,
             bool back_track) const {
    std::string grammar(text_.substr(0, written.begin));
    grammar += rewritten;
    grammar += text_.substr(written.end);
    StringSource source(grammar);
    const ModelOutcome built = BuildModel(source, back_track);
    if (built.outcome.kind != Outcome::Kind::kDone) return false;
    const int again = built.model.FindRule(model_.functions[rule].symbol());
    if (again == kHost) return false;
    // A grammar whose runs can hang stops the search's runs short of any
    // disagreement: only one that cannot hang is found clean.
    if (!check::HangDiagnostics(built.model).empty()) return false;
    SearchOptions options = options_;
    options.back_track = back_track;
    options.budget = options_.budget / 2;
    // A search that could not decide every input finds nothing clean.
    SearchCounts undecided;
    for (const Finding& f : Search(built.model, options, &undecided))
      if (built.model.functions[f.function].rule == again) return false;
    return undecided.cut_short == 0 && !undecided.steps_ran_out;
  }

  // Every rule's loop, in the grammar with all of them, by rule: clean in
  // the mode checked, or else with /BackTrack.
  std::map<int, report::Rewrite> AllLoops() const {
    struct Loop {
      int rule;
      RuleText written;
      std::string text;
    };
    std::vector<Loop> loops;
    for (int f = 0; f < static_cast<int>(model_.functions.size()); ++f) {
      const Function& function = model_.functions[f];
      if (function.is_group()) continue;
      const auto written = ReadRule(text_, lines_, function);
      if (!written ||
          written->alternatives.size() != function.alternatives().size())
        continue;
      if (auto loop = WithoutLeftRecursion(model_, f, *written))
        loops.push_back({f, *written, std::move(*loop)});
    }
    std::map<int, report::Rewrite> clean;
    if (loops.empty()) return clean;
    std::string grammar;
    std::size_t at = 0;
    for (const Loop& loop : loops) {
      grammar.append(text_.substr(at, loop.written.begin - at));
      grammar += loop.text;
      at = loop.written.end;
    }
    grammar.append(text_.substr(at));
    for (const bool back_track : {options_.back_track, true}) {
      const std::set<std::string> unclean = RulesNotClean(grammar, back_track);
      for (const Loop& loop : loops)
        if (!clean.count(loop.rule) &&
            !unclean.count(std::string(model_.functions[loop.rule].symbol())))
          clean.emplace(
              loop.rule,
              report::Rewrite{loop.text, back_track != options_.back_track});
      if (options_.back_track) break;
    }
    return clean;
  }

  // The rules of `grammar` that are not clean in the mode: all of them
  // when it cannot be read, can hang or could not be searched whole.
  std::set<std::string> RulesNotClean(const std::string& grammar,
                                      bool back_track) const {
    std::set<std::string> all;
    for (const Function& f : model_.functions)
      if (!f.is_group()) all.insert(std::string(f.symbol()));
    StringSource source(grammar);
    const ModelOutcome built = BuildModel(source, back_track);
    if (built.outcome.kind != Outcome::Kind::kDone ||
        !check::HangDiagnostics(built.model).empty())
      return all;
    SearchOptions options = options_;
    options.back_track = back_track;
    options.budget = options_.budget / 2;
    SearchCounts undecided;
    std::set<std::string> unclean;
    for (const Finding& f : Search(built.model, options, &undecided))
      unclean.insert(std::string(
          built.model.functions[built.model.functions[f.function].rule]
              .symbol()));
    if (undecided.cut_short != 0 || undecided.steps_ran_out) return all;
    return unclean;
  }

  const Model& model_;
  std::string_view text_;
  const SearchOptions& options_;
  const std::vector<Finding>& findings_;
  const LineStarts lines_;
  const RulePlaces rules_;
  int tried_ = 0;
  std::optional<std::map<int, report::Rewrite>> loops_;
};

void WaysOut::Rewriter::AddTo(check::Diagnostic& d) {
  using check::CheckId;
  const bool left = d.check == CheckId::kLeftRecursion;
  const bool disagrees = d.check == CheckId::kRecogniserAccepts ||
                         d.check == CheckId::kRecogniserRejects;
  if (!left && !disagrees) return;
  if (!left && Exhausted()) return;
  const int rule = rules_.RuleAt(d.pos);
  if (rule < 0) return;
  const Function& function = model_.functions[rule];
  const auto written = ReadRule(text_, lines_, function);
  if (!written ||
      written->alternatives.size() != function.alternatives().size())
    return;
  std::optional<report::Rewrite> rewrite;
  if (left) {
    if (d.pos != function.pos.Pos()) return;
    rewrite = Loop(rule);
  } else {
    const auto finding =
        std::find_if(findings_.begin(), findings_.end(), [&](const Finding& f) {
          return f.pos == d.pos &&
                 (d.check == CheckId::kRecogniserAccepts) == f.accepted;
        });
    if (finding == findings_.end()) return;
    rewrite = Try(rule, *written, AsList(model_, rule, *written));
    if (!rewrite && finding->function == rule)
      rewrite = Try(
          rule, *written,
          Reordered(model_, rule, *written, finding->matched, finding->needed));
    // Left factoring helps only where the shared item read once is what
    // the mode needs.
    if (!rewrite)
      rewrite = Try(rule, *written, LeftFactored(model_, rule, *written), true);
  }
  if (!rewrite) return;
  d.notes.push_back({{0, 0}, RewriteNote(*rewrite)});
  d.search.Make().rewrites.push_back(std::move(*rewrite));
}

WaysOut::WaysOut(const Model& model, std::string_view text,
                 const SearchOptions& options,
                 const std::vector<Finding>& findings) {
  // A rewrite is shown only where a search has found it clean; a grammar
  // without its text has no rule to rewrite. A "=" inside a rule body (a
  // ";" missing) changes what the rules around it are, which a rewrite's
  // check of the grammar as it stands cannot see: none is offered there.
  const bool misread = std::any_of(
      model.findings.begin(), model.findings.end(), [](const SyntaxFinding& f) {
        return f.kind == SyntaxFinding::Kind::kStrayEquals;
      });
  if (!text.empty() && text.size() <= kLongestRewritten &&
      options.budget >= 2 && !misread)
    rewriter_ = std::make_unique<Rewriter>(model, text, options, findings);
}

// Defined here, where Rewriter is complete: the unique_ptr in the header sees only its declaration
// and could not delete it there.
WaysOut::~WaysOut() = default;

void WaysOut::AddTo(check::Diagnostic& diagnostic) {
  if (rewriter_) rewriter_->AddTo(diagnostic);
}

namespace {

// The shared frame of the three functions below: reads the rule, checks the count of alternatives
// and hands the text to the rewriting. rule must be a valid index into model.functions, as it is
// used unchecked.
template <typename Rewriting>
std::optional<Rewrite> RewriteOf(const Model& model, std::string_view text,
                                 int rule, Rewriting rewriting) {
  const auto written = ReadRule(text, LineStarts(text), model.functions[rule]);
  if (!written || written->alternatives.size() !=
                      model.functions[rule].alternatives().size())
    return std::nullopt;
  const std::optional<std::string> rewritten = rewriting(*written);
  if (!rewritten) return std::nullopt;
  // The range covers the rule's name through its ";", and each rewriting ends in its own ";", so
  // the caller replaces the bytes whole.
  return Rewrite{written->begin, written->end, *rewritten};
}

}  // namespace

std::optional<Rewrite> LoopForLeftRecursion(const Model& model,
                                            std::string_view text, int rule) {
  return RewriteOf(model, text, rule, [&](const RuleText& written) {
    return WithoutLeftRecursion(model, rule, written);
  });
}

std::optional<Rewrite> ListShorthand(const Model& model, std::string_view text,
                                     int rule) {
  return RewriteOf(model, text, rule, [&](const RuleText& written) {
    return AsList(model, rule, written);
  });
}

std::optional<Rewrite> LeftFactoring(const Model& model, std::string_view text,
                                     int rule) {
  return RewriteOf(model, text, rule, [&](const RuleText& written) {
    return LeftFactored(model, rule, written);
  });
}

// Gives nothing unless needed comes after matched, as Reordered checks: matched 2 with needed 0
// leaves the rule as it is.
std::optional<Rewrite> MovedBefore(const Model& model, std::string_view text,
                                   int rule, int matched, int needed) {
  return RewriteOf(model, text, rule, [&](const RuleText& written) {
    return Reordered(model, rule, written, matched, needed);
  });
}

}  // namespace rdgen::search
