/*
 * Turns a sample into the grammar's own view of it and puts into words where a trial run and the
 * grammar part ways. ReferenceInput records, word by word, which tests of the grammar the word
 * passes; RunLog is told of the run's calls as they happen and keeps the words that failed
 * attempts used up. AcceptingStep picks one such loss, while RejectingStep walks the grammar's
 * derivation beside the logged calls until they differ. Both count words by the same index, so the
 * log and the input must come from one sample. StopText and DerivationText word the grammar's
 * side.
 */
#include "trial/reference.h"

#include <algorithm>

#include "base/display_text.h"
#include "base/function_name.h"

namespace rdgen::trial {
namespace {

using language::IsTest;
using language::NonTerminal;

// Past this many words a quoted stretch of the sample ends in "...".
constexpr std::size_t kWordsQuoted = 6;

std::string NameOf(const Model& model, int f) {
  return Shown(model.functions[f].name()) + "%";
}

std::string Ordinal(int alternative) {
  return "alternative " + std::to_string(alternative + 1);
}

// An alternative of FUNCTION `f` as a message names it: by its number
// where `f` has more than one, else as the FUNCTION itself.
std::string AlternativeOf(const Model& model, int f, int alternative) {
  if (model.functions[f].alternatives().size() < 2) return NameOf(model, f);
  return Ordinal(alternative) + " of " + NameOf(model, f);
}

}  // namespace

WordClasses::WordClasses(const language::Grammar& grammar, const Hosts& hosts) {
  const auto& tests = grammar.Tests();
  // The identifier class is left out because ReferenceInput decides it from the word itself. Each
  // entry keeps a Recogniser that may point into hosts, so hosts must outlive the classes and keep
  // its patterns unchanged.
  for (int t = 0; t < static_cast<int>(tests.size()); ++t)
    if (tests[t].is_class && t != grammar.IdentifierClass())
      classes_.push_back({t, hosts.Find(tests[t].text)});
}

ReferenceInput::ReferenceInput(const language::Grammar& grammar,
                               const WordScanner& words, const Hosts& hosts,
                               Places places)
    : ReferenceInput(grammar, words, WordClasses(grammar, hosts), places) {}

ReferenceInput::ReferenceInput(const language::Grammar& grammar,
                               const WordScanner& words,
                               const WordClasses& classes, Places places)
    : words_(words), places_(places) {
  std::vector<int> passed;
  Word last;
  words.ForEach([&](const Word& w) {
    passed.clear();
    const std::string_view text = words.Text(w);
    // A word the scanner found no terminal in is none (the scanner knows
    // every terminal of the grammar), and needs no look-up.
    if (const int t = w.terminal ? grammar.FindTerminal(text) : -1; t >= 0)
      passed.push_back(t);
    // A word marked as a terminal does not pass as an identifier, even when the scanner gave it
    // that kind.
    if (grammar.IdentifierClass() >= 0 && w.kind == Word::Kind::kIdentifier &&
        !w.terminal)
      passed.push_back(grammar.IdentifierClass());
    for (const WordClasses::Class& c : classes.All())
      if (c.recogniser.Accepts(w, text)) passed.push_back(c.test);
    // Added even when no test passed, so that input_ and offsets_ gain one entry for each word and
    // share their index.
    input_.Add(passed);
    offsets_.push_back(w.begin);
    last = w;
  });
  // One offset more than there are words: the end of the last word, or 0 for an empty sample. It
  // gives At and PosOf a place for the index just past the last word.
  offsets_.push_back(input_.size() == 0 ? 0 : last.end);
}

// Both limits come to the number of words, since offsets_ has one extra entry, so an index past
// the end gives the end.
Word ReferenceInput::At(std::size_t index) const {
  return words_.Resume(offsets_[std::min(index, offsets_.size() - 1)],
                       std::min(index, input_.size()));
}

SourcePos ReferenceInput::PosOf(std::size_t index) const {
  return words_.PosOf(offsets_[std::min(index, offsets_.size() - 1)]);
}

std::string ReferenceInput::Place(std::size_t index) const {
  if (index >= input_.size()) return "the end";
  if (places_ == Places::kWordNumbers)
    return "word " + std::to_string(index + 1);
  const SourcePos pos = words_.PosOf(offsets_[index], true);
  return std::to_string(pos.line) + ":" + std::to_string(pos.column);
}

std::string ReferenceInput::Quoted(std::size_t begin, std::size_t end) const {
  if (begin >= end) return "nothing";
  std::string text;
  Word w = At(begin);
  for (std::size_t n = 0; w.index < end && !w.AtEnd(); w = words_.After(w)) {
    // The seventh word is replaced by the dots: a stretch of nine words shows six and then "...".
    if (++n > kWordsQuoted) {
      text += " ...";
      break;
    }
    if (!text.empty()) text += ' ';
    text += '"';
    text += ShownWord(words_.Text(w));
    text += '"';
  }
  return text;
}

// Past this many, "expected one of" says how many more there are.
constexpr std::size_t kExpectedShown = 24;

std::string ExpectedText(const std::vector<std::string>& expected) {
  if (expected.size() == 1) return "expected " + expected[0];
  std::string text = "expected one of ";
  // With 30 entries, 24 are listed and the text ends in "and 6 more". An empty list would give a
  // bare "expected one of", so StopText calls this only with something to list.
  const std::size_t shown = std::min(expected.size(), kExpectedShown);
  for (std::size_t i = 0; i < shown; ++i) text += (i ? ", " : "") + expected[i];
  if (shown < expected.size())
    text += " and " + std::to_string(expected.size() - shown) + " more";
  return text;
}

std::string StopText(const language::Grammar& grammar,
                     const language::Answer& answer,
                     const ReferenceInput& words) {
  std::vector<std::string> expected;
  for (int test : answer.expected) expected.push_back(grammar.Shown(test));
  // At the end itself the message already says that the grammar stops there, so the end is not
  // also listed as expected.
  if (answer.end_allowed && answer.stop < words.Input().size())
    expected.emplace_back("the end of the input");
  std::string text = "the grammar stops at ";
  text += answer.stop < words.Input().size()
              ? words.Quoted(answer.stop, answer.stop + 1)
              : "the end of the input";
  if (!expected.empty()) text += " (" + ExpectedText(expected) + ")";
  return text;
}

// --- the log ---

const RunLog::Call* RunLog::Find(int function, std::size_t entry) const {
  // Function and entry make one number, unique as long as function is below functions_: with
  // functions_ at 10, function 3 entered at word 2 has the key 23.
  const auto it = calls_.find(entry * functions_ + function);
  return it == calls_.end() ? nullptr : &it->second;
}

void RunLog::Entered(int function, std::size_t) {
  frames_.push_back({function, lost_.size(), lost_.size(), {}});
}

void RunLog::NextAlternative(int function, int alternative, std::size_t begin,
                             std::size_t reached) {
  Frame& frame = frames_.back();
  // What the failed alternative lost inside is part of its own failure.
  lost_.resize(frame.alternative_lost);
  // Equal means that the failed alternative used no word or that the reading was put back. If it
  // began at word 4 and the reading stands at 6, words 4 and 5 are lost to the next alternative.
  if (reached != begin) {
    if (frame.call.lossy < 0) {
      frame.call.lossy = alternative;
      frame.call.lossy_begin = begin;
      frame.call.lossy_reached = reached;
    }
    lost_.push_back({function, alternative, begin, reached, function});
  }
  // Moves the mark past this loss, so that a failure of the next alternative does not erase it.
  frame.alternative_lost = lost_.size();
}

void RunLog::Left(int function, std::size_t entry, std::size_t reached,
                  std::size_t exit, int alternative) {
  // Copied before the pop, which would end a reference to it; after the pop, frames_.back() is the
  // caller.
  Frame frame = frames_.back();
  frames_.pop_back();
  frame.call.reached = reached;
  frame.call.exit = exit;
  frame.call.alternative = alternative;
  calls_[entry * functions_ + function] = frame.call;
  // A call that succeeded keeps its losses in lost_, because the run went on from where they left
  // the reading.
  if (alternative >= 0) return;
  // What was lost inside a call that failed is not on the way.
  lost_.resize(frame.lost);
  // A failed call that still moved the reading becomes one loss of its own, marked by alternative
  // -1; its caller is -1 for the outermost call.
  if (exit > entry)
    lost_.push_back({function, -1, entry, exit,
                     frames_.empty() ? -1 : frames_.back().function});
}

// --- an accepting run ---

std::optional<DecisiveStep> AcceptingStep(const Model& model,
                                          const std::vector<Loss>& lost,
                                          const ReferenceInput& words,
                                          std::size_t stop) {
  if (lost.empty()) return std::nullopt;
  // The first loss that reaches the word where the grammar stops: the run
  // skipped what the grammar needed there.
  const Loss* step = &lost.back();
  // Going backwards and overwriting leaves the earliest loss that qualifies: for losses reaching
  // 2, 5 and 7 and a stop at 4, the one reaching 5. If none gets that far, the last loss stands.
  for (auto l = lost.rbegin(); l != lost.rend(); ++l)
    if (l->reached >= stop) step = &*l;
  const Function& f = model.functions[step->function];
  const std::string lost_words = words.Quoted(step->entry, step->reached);
  const std::string element = words.Quoted(step->entry, step->entry + 1);
  if (step->alternative >= 0) {
    // Only a FUNCTION of more than one alternative goes on to the next.
    return DecisiveStep{Ordinal(step->alternative) + " of " +
                            NameOf(model, step->function) + " consumed " +
                            lost_words + " at " + words.Place(step->entry) +
                            " and failed; " + Ordinal(step->alternative + 1) +
                            " went on after it",
                        f.alternatives()[step->alternative].pos(),
                        step->function,
                        -1,
                        -1,
                        DecisiveStep::Kind::kAlternativeLost,
                        element};
  }
  std::string message = NameOf(model, step->function) + " consumed " +
                        lost_words + " at " + words.Place(step->entry) +
                        " and failed; ";
  message += step->caller >= 0
                 ? NameOf(model, step->caller) + " went on without it"
                 : "the run went on without it";
  return DecisiveStep{message, f.pos, step->function,
                      -1,      -1,    DecisiveStep::Kind::kCallLost,
                      element};
}

// --- a rejecting run: the grammar's derivation against the run's calls ---

namespace {

// Follows the derivation from left to right and compares a FUNCTION in it with the logged call
// that began at the same word. A result of kFound goes with a filled step_; without one, Run
// returns an empty optional, be it for full agreement or for want of anything to compare.
class Comparison {
 public:
  Comparison(const Model& model, const language::Grammar& grammar,
             const language::Recogniser& recogniser, const RunLog& log,
             const ReferenceInput& words, bool back_track)
      : model_(model),
        grammar_(grammar),
        recogniser_(recogniser),
        log_(log),
        words_(words),
        back_track_(back_track) {}

  std::optional<DecisiveStep> Run() {
    const int start = grammar_.StartSymbol();
    // Lists the symbols already open over the same words. A child with its parent's span inherits
    // the list, since it could lead back to one of them without using a word; a child with a
    // shorter span starts a new one.
    const std::vector<int> avoid{start};
    const auto root =
        recogniser_.Expand(start, 0, words_.Input().size(), avoid);
    if (root) Descend(*root, avoid);
    return step_;
  }

 private:
  // kNotReached means that there is no logged call or no derivation to compare; an enclosing
  // FUNCTION that itself differs then supplies the step.
  enum class Outcome { kAgrees, kNotReached, kFound };

  Outcome Descend(const language::Node& node, const std::vector<int>& avoid) {
    const NonTerminal& nt = grammar_.NonTerminals()[node.nt];
    switch (nt.kind) {
      case NonTerminal::Kind::kStart:
        return Children(node, avoid);
      case NonTerminal::Kind::kFunction:
        return Function(node, avoid);
      default:
        return Loop(node, avoid);
    }
  }

  Outcome Children(const language::Node& node, const std::vector<int>& avoid) {
    // Stops at the first sibling that differs, because after it the run and the derivation may no
    // longer stand at the same word.
    for (const language::Child& c : recogniser_.Children(node, avoid)) {
      const Outcome outcome = Child(c, node, avoid);
      if (outcome != Outcome::kAgrees) return outcome;
    }
    return Outcome::kAgrees;
  }

  // A word test reads the same word in the run as in the derivation: the
  // run reached it at the same place, or an earlier sibling disagreed.
  Outcome Child(const language::Child& c, const language::Node& parent,
                const std::vector<int>& avoid) {
    if (IsTest(c.symbol)) return Outcome::kAgrees;
    std::vector<int> inner;
    if (c.begin == parent.begin && c.end == parent.end) inner = avoid;
    inner.push_back(c.symbol);
    const auto child = recogniser_.Expand(c.symbol, c.begin, c.end, inner);
    return child ? Descend(*child, inner) : Outcome::kNotReached;
  }

  Outcome Function(const language::Node& node, const std::vector<int>& avoid) {
    const int f = grammar_.NonTerminals()[node.nt].function;
    const RunLog::Call* call = log_.Find(f, node.begin);
    if (!call) return Outcome::kNotReached;
    const int alternative = grammar_.Productions()[node.production].alternative;
    // With the same alternative and the same end the call had the same effect, so the calls inside
    // it are not compared.
    if (call->alternative == alternative && call->exit == node.end)
      return Outcome::kAgrees;
    // A difference deeper down is the nearer cause and is preferred; without one, this call itself
    // is reported.
    if (Children(node, avoid) == Outcome::kFound) return Outcome::kFound;
    step_ = FunctionStep(f, node, alternative, *call);
    return Outcome::kFound;
  }

  DecisiveStep FunctionStep(int f, const language::Node& node, int alternative,
                            const RunLog::Call& call) const {
    const Model& m = model_;
    const auto& alternatives = m.functions[f].alternatives();
    const std::string name = NameOf(m, f);
    const bool several = alternatives.size() > 1;
    const std::string grammar_takes =
        "the grammar's parse takes " +
        (several ? Ordinal(alternative) + ", " : std::string()) +
        words_.Quoted(node.begin, node.end);
    // An earlier match keeps the run from the alternative the grammar takes: with 0 against 2, the
    // message says that alternative 1 matched and that the parse takes alternative 3.
    if (call.alternative >= 0 && call.alternative < alternative)
      return {Ordinal(call.alternative) + " of " + name + " matched " +
                  words_.Quoted(node.begin, call.exit) + "; " + grammar_takes,
              alternatives[call.alternative].pos(), f, call.alternative,
              alternative};
    // Without back-tracking, an alternative that failed after using words moved the start of those
    // after it, so this is reported ahead of a plain failure or a later match.
    if (!back_track_ && call.lossy >= 0 && call.lossy <= alternative)
      return {Ordinal(call.lossy) + " of " + name + " consumed " +
                  words_.Quoted(call.lossy_begin, call.lossy_reached) + " at " +
                  words_.Place(call.lossy_begin) + " and failed; " +
                  Ordinal(call.lossy + 1) + " began after it; " + grammar_takes,
              alternatives[call.lossy].pos(), f};
    if (call.alternative < 0)
      return {name + " failed at " + words_.Place(call.reached) + "; " +
                  grammar_takes,
              alternatives[alternative].pos(), f};
    // What remains is a later alternative, or the same one with a different end.
    return {AlternativeOf(m, f, call.alternative) + " matched " +
                words_.Quoted(node.begin, call.exit) + "; " + grammar_takes,
            alternatives[call.alternative].pos(), f};
  }

  // A loop or an optional item: the derivation's rounds one by one, then
  // whether the run took one more.
  Outcome Loop(const language::Node& node, const std::vector<int>& avoid) {
    std::vector<language::Child> rounds;
    std::optional<language::Node> at = node;
    std::vector<int> inner = avoid;
    while (at) {
      const auto children = recogniser_.Children(*at, inner);
      if (children.empty()) break;
      // The last child is the latest round and the first child holds the rounds before it, so the
      // rounds come out last to first and are reversed below. A single child means that there are
      // no earlier rounds.
      rounds.push_back(children.back());
      if (children.size() == 1) break;
      const language::Child& rest = children.front();
      if (rest.end != at->end) inner = {};
      inner.push_back(rest.symbol);
      at = recogniser_.Expand(rest.symbol, rest.begin, rest.end, inner);
    }
    std::reverse(rounds.begin(), rounds.end());
    for (const language::Child& round : rounds) {
      const Outcome outcome = Child(round, node, {});
      if (outcome != Outcome::kAgrees) return outcome;
    }
    const NonTerminal& nt = grammar_.NonTerminals()[node.nt];
    if (nt.kind == NonTerminal::Kind::kOptional && !rounds.empty())
      return Outcome::kAgrees;
    const Element& e = model_.functions[nt.function]
                           .alternatives()[nt.alternative]
                           .elements()[nt.element];
    // If the derivation's rounds stop at word 5 and the run took words 5 and 6 for one more, this
    // is 7, and the difference is reported at word 5.
    const std::size_t took = TookAt(node.nt, e, node.end);
    if (took == node.end) return Outcome::kAgrees;
    const std::string item =
        e.kind() == Element::Kind::kGroup
            ? "the group " + NameOf(model_, e.function) + e.suffix()
            : "the item " + Shown(e.text(), 40) + e.suffix();
    step_ = DecisiveStep{
        item + " in " + NameOf(model_, nt.function) + " took " +
            words_.Quoted(node.end, took) + " at " + words_.Place(node.end) +
            ", which the grammar's parse leaves to what follows",
        model_.SuffixPos(e), nt.function};
    return Outcome::kFound;
  }

  // Where the run's test of the item of loop `nt` (element `e`) at word
  // `at` left the reading: a test takes its word whenever the word passes.
  std::size_t TookAt(int nt, const Element& e, std::size_t at) const {
    if (e.kind() == Element::Kind::kGroup ||
        (e.kind() == Element::Kind::kNonTerminal && e.function != kHost)) {
      const RunLog::Call* call = log_.Find(e.function, at);
      return call && call->alternative >= 0 ? call->exit : at;
    }
    for (int p : grammar_.ProductionsOf(nt)) {
      const language::Production& production = grammar_.Productions()[p];
      // An empty production holds no item; the first other one has the item as its last symbol, as
      // the rounds above do.
      if (production.size == 0) continue;
      const language::Symbol item =
          grammar_.SymbolsOf(production)[production.size - 1];
      // The bound is tested before Passes, as at the end of the input there is no word to ask
      // about.
      if (IsTest(item) && at < words_.Input().size() &&
          words_.Input().Passes(at, language::TestOf(item)))
        return at + 1;
      break;
    }
    return at;
  }

  const Model& model_;
  const language::Grammar& grammar_;
  const language::Recogniser& recogniser_;
  const RunLog& log_;
  const ReferenceInput& words_;
  bool back_track_;
  std::optional<DecisiveStep> step_;
};

}  // namespace

std::optional<DecisiveStep> RejectingStep(
    const Model& model, const language::Grammar& grammar,
    const language::Recogniser& recogniser, const RunLog& log,
    const ReferenceInput& words, bool back_track) {
  return Comparison(model, grammar, recogniser, log, words, back_track).Run();
}

namespace {

// Writes a derivation in brackets, such as X%2( "a" Y%( "b" ) ), where X has several alternatives
// and Y has one. Loops and optional items add only their contents.
class DerivationWriter {
 public:
  DerivationWriter(const Model& model, const language::Grammar& grammar,
                   const language::Recogniser& recogniser,
                   const ReferenceInput& words, std::size_t limit)
      : model_(model),
        grammar_(grammar),
        recogniser_(recogniser),
        words_(words),
        limit_(limit) {}

  std::string Write() {
    const int start = grammar_.StartSymbol();
    const std::vector<int> avoid{start};
    if (const auto root =
            recogniser_.Expand(start, 0, words_.Input().size(), avoid))
      Node(*root, avoid);
    if (text_.size() > limit_) text_ = text_.substr(0, limit_) + " ...";
    if (text_.starts_with(' ')) text_.erase(0, 1);
    return text_;
  }

 private:
  void Node(const language::Node& node, const std::vector<int>& avoid) {
    // Once the text is over the limit, what follows would be cut off anyway, so a huge derivation
    // is not walked to its end.
    if (text_.size() > limit_) return;
    const NonTerminal& nt = grammar_.NonTerminals()[node.nt];
    const bool function = nt.kind == NonTerminal::Kind::kFunction;
    if (function) {
      text_ += NameOf(model_, nt.function);
      if (model_.functions[nt.function].alternatives().size() > 1)
        text_ += std::to_string(
            grammar_.Productions()[node.production].alternative + 1);
      text_ += '(';
    }
    for (const language::Child& c : recogniser_.Children(node, avoid)) {
      if (IsTest(c.symbol)) {
        // `""` spans no word: it holds at the end of the input.
        text_ +=
            ' ' + (c.begin == c.end ? grammar_.Shown(language::TestOf(c.symbol))
                                    : words_.Quoted(c.begin, c.end));
        continue;
      }
      std::vector<int> inner;
      if (c.begin == node.begin && c.end == node.end) inner = avoid;
      inner.push_back(c.symbol);
      if (const auto child =
              recogniser_.Expand(c.symbol, c.begin, c.end, inner)) {
        if (grammar_.NonTerminals()[c.symbol].kind ==
            NonTerminal::Kind::kFunction)
          text_ += ' ';
        Node(*child, inner);
      }
    }
    if (function) text_ += " )";
  }

  const Model& model_;
  const language::Grammar& grammar_;
  const language::Recogniser& recogniser_;
  const ReferenceInput& words_;
  std::size_t limit_;
  std::string text_;
};

}  // namespace

std::string DerivationText(const Model& model, const language::Grammar& grammar,
                           const language::Recogniser& recogniser,
                           const ReferenceInput& words, std::size_t limit) {
  return DerivationWriter(model, grammar, recogniser, words, limit).Write();
}

}  // namespace rdgen::trial
