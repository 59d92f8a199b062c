// Sets of words (numbers) that share their structure. A FUNCTION's first
// words are its callees' plus a few of its own: stored apart, a chain of n
// rules each calling the one before would hold n * n / 2 words. Here a set
// is a search tree whose shape is fixed by its words alone (a treap whose
// priorities are a hash of the word), made of nodes that are never
// changed, so a new set shares every subtree it leaves alone with the
// sets it was made from: adding one word to a set costs a logarithm of its
// size, and an intersection of a small set with a large one costs the
// small one's size times such a logarithm. A union that adds nothing
// returns its first set itself, so growth shows as a new set number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace rdgen::check {

class WordSets {
 public:
  // A set is the number of its root node; 0 is the empty set.
  using Set = std::int32_t;
  static constexpr Set kEmpty = 0;

  WordSets();
  // Scratch room over `frozen`: its sets are read as they stand, and what
  // is made here goes to room of its own, so that threads can each ask
  // questions about the same sets at once. `frozen` makes no set while
  // this lives.
  static WordSets ScratchOver(const WordSets& frozen);

  Set Single(int word);
  // `a` itself when `b` adds no word to it.
  Set Union(Set a, Set b);
  Set Intersection(Set a, Set b);
  // The words of `a` that are not in `b`.
  Set Difference(Set a, Set b);
  bool Contains(Set a, int word) const;
  // The words in ascending order.
  std::vector<int> Words(Set a) const;

  // Scratch sets: every set made after Mark() is dropped by
  // Release(mark), so that a question answered with a few unions and
  // intersections leaves nothing behind.
  std::size_t Mark() const { return size_; }
  void Release(std::size_t mark) { size_ = mark; }

 private:
  struct Node {
    int word;
    Set left, right;
  };
  struct Halves {
    Set below, above;
    bool found;
  };

  Set Make(int word, Set left, Set right);
  // `node` with these subtrees: itself when they are its own.
  Set Rebuilt(Set node, Set left, Set right);
  // The words of `a` below and above `word`, and whether it holds `word`.
  Halves Split(Set a, int word);
  // The words of `a`, then those of `b`, all of which are greater.
  Set Join(Set a, Set b);
  bool Above(Set a, Set b) const;  // a's root comes before b's in the heap
  void Collect(Set a, std::vector<int>& words) const;
  const Node& At(Set a) const {
    return chunks_[static_cast<std::size_t>(a) >> kChunkBits]
                  [static_cast<std::size_t>(a) & (kChunk - 1)];
  }

  // In chunks that never move, so that growing copies nothing and needs
  // no spare room beyond the last chunk. Scratch room reads the chunks of
  // the sets it lies over and owns only those after them.
  static constexpr std::size_t kChunkBits = 14;
  static constexpr std::size_t kChunk = std::size_t{1} << kChunkBits;
  std::vector<Node*> chunks_;
  std::vector<std::unique_ptr<Node[]>> owned_;
  std::size_t size_ = 0;
};

}  // namespace rdgen::check
