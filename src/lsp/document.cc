/*
 * Keeps a grammar's text and settings and derives its analysis, spans and names from them on
 * demand. A change first puts a searched analysis aside, then alters the text or settings, then
 * drops what was derived; the getters rebuild it at the next call. The names draw on the analysis
 * and, where the reading stopped, on the spans as well. References from the getters therefore must
 * not be held across a change.
 */
#include "lsp/document.h"

#include <algorithm>

namespace rdgen::lsp {

// The three go together: the names hold views into the model and the text, which would dangle if
// they outlived either.
void Document::Forget() {
  analysis_.reset();
  spans_.reset();
  occurrences_.reset();
}

// Must run before the change, as it copies the text and settings the analysis belongs to. An
// unsearched analysis is not kept and leaves an earlier one in place: search A, edit to B, undo,
// and A's analysis is still there.
void Document::KeepSearched() {
  if (!analysis_ || !analysis_->Searched()) return;
  searched_ = std::move(analysis_);
  searched_text_ = text_.text();
  searched_settings_ = settings_;
}

void Document::Edit(
    int64_t version,
    const std::vector<std::pair<std::optional<Range>, std::string>>& changes,
    Encoding encoding) {
  KeepSearched();
  // Order matters: each range refers to the text as the changes before it left it.
  for (const auto& [range, text] : changes) {
    if (range)
      text_.Replace(*range, text, encoding);
    else
      text_.ReplaceAll(text);
  }
  version_ = version;
  Forget();
}

void Document::SetSettings(const Settings& settings) {
  if (settings == settings_) return;
  KeepSearched();
  settings_ = settings;
  Forget();
}

const Analysis& Document::analysis() {
  // Moving the kept analysis back empties `searched_`; the next change puts it aside again. The
  // text is compared last, being the costliest test.
  if (!analysis_ && searched_ && searched_settings_ == settings_ &&
      searched_text_ == text_.text())
    analysis_ = std::move(searched_);
  if (!analysis_)
    analysis_ = std::make_unique<Analysis>(text_.text(), settings_);
  return *analysis_;
}

bool Document::HoldsSearched() const {
  if (analysis_) return analysis_->Searched();
  return searched_ && searched_settings_ == settings_ &&
         searched_text_ == text_.text();
}

void Document::Adopt(std::unique_ptr<Analysis> analysis) {
  // The spans stay, since they depend on the text alone.
  analysis_ = std::move(analysis);
  // The names point into the analysis's model.
  occurrences_.reset();
}

std::size_t Document::UnreadFrom() {
  const Analysis& analysis = this->analysis();
  const std::string& text = text_.text();
  if (!analysis.stop()) return text.size();
  const Model& model = analysis.model();
  if (model.functions.empty()) return 0;
  // The last FUNCTION may be a group within a rule, so its `rule` index leads to the rule itself.
  const Function& last = model.functions[model.functions.back().rule];
  return RuleEndFrom(text, text_.OffsetOf(last.pos));
}

void Document::AddUnreadNames(const Analysis& analysis,
                              std::vector<Occurrence>& found) {
  if (!analysis.stop()) return;
  const std::size_t from = UnreadFrom();
  const std::string& text = text_.text();
  const std::vector<Span>& all = spans();
  // The spans are in text order, so a binary search finds the first one past the rules read whole.
  const auto first = std::lower_bound(
      all.begin(), all.end(), from,
      [](const Span& s, std::size_t at) { return s.begin < at; });
  for (auto s = first; s != all.end(); ++s) {
    if (s->kind != Span::Kind::kName) continue;
    const std::string_view name(text.data() + s->begin, s->end - s->begin);
    if (name == "=") continue;
    // A rule's name stands before its "=".
    const auto next = std::find_if(s + 1, all.end(), [](const Span& n) {
      return n.kind != Span::Kind::kComment;
    });
    // The "=" is itself a name span, one byte long. In "expr = term", expr is a definition and
    // term a call.
    const bool definition =
        next != all.end() && next->kind == Span::Kind::kName &&
        text.compare(next->begin, 1, "=") == 0 && next->end == next->begin + 1;
    found.push_back(
        {s->begin, s->end, analysis.FindRule(name), definition, name});
  }
}

const std::vector<Span>& Document::spans() {
  if (!spans_) spans_ = ScanSpans(text_.text());
  return *spans_;
}

const std::vector<Occurrence>& Document::occurrences() {
  if (occurrences_) return *occurrences_;
  const Analysis& analysis = this->analysis();
  const Model& model = analysis.model();
  const std::string& text = text_.text();
  std::vector<Occurrence> found;
  // A list shorthand's second call stands at its "%", where the text does
  // not hold the name: only places that hold it count.
  auto add = [&](SourcePos pos, std::string_view name, int target,
                 bool definition) {
    const std::size_t begin = text_.OffsetOf(pos);
    if (text.compare(begin, name.size(), name) != 0) return;
    found.push_back({begin, begin + name.size(), target, definition, name});
  };
  // A group has no name in the text to record, but the calls inside it count.
  for (const Function& f : model.functions) {
    if (!f.is_group())
      add(f.pos, f.symbol(), analysis.FindRule(f.symbol()), true);
    for (const Alternative& a : f.alternatives())
      for (const Element& e : a.elements())
        if (e.kind() == Element::Kind::kNonTerminal)
          add(e.pos, e.text(), e.function, false);
  }
  AddUnreadNames(analysis, found);
  // Sorting serves the binary search in OccurrenceAt and brings duplicates together, since unique
  // drops only neighbours.
  std::sort(found.begin(), found.end(),
            [](const Occurrence& a, const Occurrence& b) {
              return a.begin < b.begin;
            });
  found.erase(std::unique(found.begin(), found.end(),
                          [](const Occurrence& a, const Occurrence& b) {
                            return a.begin == b.begin;
                          }),
              found.end());
  occurrences_ = std::move(found);
  return *occurrences_;
}

const Occurrence* Document::OccurrenceAt(std::size_t offset) {
  const auto& all = occurrences();
  // Finds the first name beginning after the offset; the one before it is the candidate. With
  // names at 0-4 and 7-11, offset 4 gives the first, 5 none and 7 the second.
  const auto after = std::upper_bound(
      all.begin(), all.end(), offset,
      [](std::size_t at, const Occurrence& o) { return at < o.begin; });
  if (after == all.begin()) return nullptr;
  const Occurrence& o = *(after - 1);
  // The end of a name counts too: the cursor often stands just after it.
  return offset <= o.end ? &o : nullptr;
}

}  // namespace rdgen::lsp
