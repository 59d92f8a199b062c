// Short sentences of the grammar: for every production (an alternative of a
// FUNCTION, or one way of an optional item or a loop) the shortest sentence
// that passes through it, its own symbols expanded to their shortest
// derivations inside the shortest context from the start; and the near
// misses of a sentence, which the recogniser is likely to get wrong.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "language/grammar.h"

namespace rdgen::search {

// A sentence, or any input: the word test each word is made for.
using Words = std::vector<int>;

// Sentences longer than this are left out: an input shown in a finding is
// read by a person.
inline constexpr std::size_t kLongestSentence = 40;

class Sentences {
 public:
  explicit Sentences(const language::Grammar& grammar);
  // Finds the contexts again after the grammar's start symbol changed, in
  // time proportional to what the old and new start reach.
  void Restart() { FindContexts(); }

  // The sentence through production `production`, if it is reachable from
  // the start and at most kLongestSentence words long. Each is made when
  // asked, so that a search whose budget ends early makes no more.
  std::optional<Words> Through(int production) const;

  // The sentence through `production` in its three parts: the words of its
  // shortest context before it, its own symbols' shortest words, and the
  // context's words after it.
  struct Split {
    Words before, body, after;
  };
  std::optional<Split> SplitThrough(int production) const;
  // The shortest words of the production's own symbols, if short enough.
  std::optional<Words> Body(int production) const;
  // The words that can begin the production's sentences, in a fixed order,
  // at most `most` of them.
  Words FirstWords(int production, std::size_t most) const;

  // The symbols expanded so far, for a caller that pays for its sentences.
  std::size_t Expanded() const { return expanded_; }

 private:
  void FindShortest();
  // Takes each production of `nt` that is shorter than its shortest yet.
  bool Shorten(int nt);
  void FindContexts();
  // Appends the shortest words of `symbol`; false past kLongestSentence.
  bool Expand(language::Symbol symbol, Words& out, int depth) const;
  // The words of the shortest sentence of `symbol`.
  long LengthOf(language::Symbol symbol) const;
  // The words of the shortest sentence through `production`, or more than
  // any sentence has when it has none.
  long LengthOf(const language::Production& production) const;
  bool Context(int nt, Words& prefix, Words& suffix) const;

  const language::Grammar& grammar_;
  std::vector<long> length_;   // of each non-terminal's shortest sentence
  std::vector<int> shortest_;  // the production that gives it
  // The production and position that put each non-terminal in its
  // shortest context, and the context's length.
  std::vector<long> context_length_;
  std::vector<int> parent_, parent_at_;
  std::vector<int> in_context_;  // the non-terminals given one
  // The non-terminals FirstWords has visited in its latest call.
  mutable std::vector<unsigned> visited_;
  mutable unsigned visit_ = 0;
  mutable std::size_t expanded_ = 0;
};

// The near misses of `sentence` of one kind, in a fixed order: kind 0 the
// proper prefixes, 1 one word left out, 2 one word changed or added, taken
// from `tests`.
std::vector<Words> NearMisses(const Words& sentence, int kind,
                              const std::vector<int>& tests);
inline constexpr int kNearMissKinds = 3;

}  // namespace rdgen::search
