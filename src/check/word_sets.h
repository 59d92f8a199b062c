// Sets of words (numbers) that share their structure. A FUNCTION's first
// words are its callees' plus a few of its own: stored apart, a chain of n
// rules each calling the one before would hold n * n / 2 words. Here a set
// is a search tree of runs of consecutive words whose shape is fixed by its
// words alone (each run as long as it can be, in a treap whose priorities
// are a hash of the run's first word), made of nodes that are never
// changed, so a new set shares every subtree it leaves alone with the
// sets it was made from: adding one word to a set costs a logarithm of its
// size, and an intersection of a small set with a large one costs the
// small one's size times such a logarithm. The words of a rule are
// numbered as they first appear, so a rule's first words and those of the
// rules it calls often run on: a chain of rules each adding a word to the
// one before is one run, grown by a node per rule. A union that adds
// nothing returns its first set itself, so growth shows as a new set
// number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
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

  // Drops the nodes that none of `roots` holds when they are most, storing
  // sets of the same words once, and renumbers the roots list by list: a
  // set that was a word alone is stored again in the order of the lists.
  void KeepOnly(std::initializer_list<std::span<Set>> roots);

  // Scratch sets: every set made after Mark() is dropped by
  // Release(mark), so that a question answered with a few unions and
  // intersections leaves nothing behind.
  std::size_t Mark() const { return size_; }
  void Release(std::size_t mark) { size_ = mark; }

 private:
  // The words lo to hi, with the runs below them on the left and those
  // above on the right; runs never touch, so each is as long as it can be.
  struct Node {
    int lo, hi;
    Set left, right;
  };
  // The words below a word and those from it on.
  struct Halves {
    Set below, above;
  };

  Set Make(int lo, int hi, Set left, Set right);
  // `node` with these subtrees: itself when they are its own.
  Set Rebuilt(Set node, Set left, Set right);
  std::uint32_t PriorityOf(Set a) const;
  Halves Split(Set a, int word);
  // The runs of `a`, then those of `b`, all of which lie above and apart.
  Set Join(Set a, Set b);
  // The run lo..hi between `left` and `right`, which lie apart from it;
  // `node` is that run's node when there is one to keep.
  Set JoinAround(Set left, Set node, int lo, int hi, Set right);
  // Whether the words lo..hi are all in one run of `a`.
  bool WithinARun(Set a, int lo, int hi) const;
  // The largest (smallest) word of a set that is not empty.
  int LastWord(Set a) const;
  int FirstWord(Set a) const;
  // `a` without its last (first) run, which goes to `run`.
  Set WithoutLast(Set a, Node& run);
  Set WithoutFirst(Set a, Node& run);
  // The words lo..hi that `a`, which holds none outside them, lacks.
  Set Gaps(Set a, int lo, int hi);
  // The operations without the dropping of their scratch.
  Set Unite(Set a, Set b);
  Set Intersect(Set a, Set b);
  Set Subtract(Set a, Set b);
  // `result` without the scratch made since `mark`.
  Set Kept(Set result, std::size_t mark);
  Set Moved(Set a, std::size_t mark);
  void Collect(Set a, std::vector<int>& words) const;
  // Marks the nodes of `a` not yet `held`, and counts them.
  std::size_t Hold(Set a, std::vector<bool>& held) const;
  // Sets being stored again elsewhere.
  struct Copy;
  Set CopyInto(Set a, Copy& copy) const;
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
  std::vector<Node> moved_;
};

}  // namespace rdgen::check
