#include "check/word_sets.h"

#include <bit>
#include <utility>

namespace rdgen::check {
namespace {

// A fixed mix of the word's bits: the same words always make the same
// tree, whatever order they came in. The mix is one to one, so runs that
// start at different words never tie.
std::uint32_t Priority(int word) {
  auto x = static_cast<std::uint32_t>(word);
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

}  // namespace

WordSets::WordSets() { Make(0, 0, kEmpty, kEmpty); }

WordSets WordSets::ScratchOver(const WordSets& frozen) {
  WordSets scratch;
  scratch.owned_.clear();
  scratch.chunks_ = frozen.chunks_;
  // A fresh chunk for the first scratch set: the last one of `frozen` may
  // be in use by other scratch room over it.
  scratch.size_ = frozen.chunks_.size() * kChunk;
  return scratch;
}

WordSets::Set WordSets::Make(int lo, int hi, Set left, Set right) {
  if (size_ == chunks_.size() * kChunk) {
    owned_.push_back(std::make_unique_for_overwrite<Node[]>(kChunk));
    chunks_.push_back(owned_.back().get());
  }
  chunks_[size_ >> kChunkBits][size_ & (kChunk - 1)] =
      Node{lo, hi, left, right};
  return static_cast<Set>(size_++);
}

WordSets::Set WordSets::Rebuilt(Set node, Set left, Set right) {
  const Node n = At(node);
  if (n.left == left && n.right == right) return node;
  return Make(n.lo, n.hi, left, right);
}

std::uint32_t WordSets::PriorityOf(Set a) const { return Priority(At(a).lo); }

WordSets::Set WordSets::Single(int word) {
  return Make(word, word, kEmpty, kEmpty);
}

// The nodes the operation made but its result does not hold (what it split
// off and joined again) go: the result's own new nodes move down over
// them. A set's nodes form a tree, so each new node is moved once.
WordSets::Set WordSets::Kept(Set result, std::size_t mark) {
  moved_.clear();
  result = Moved(result, mark);
  Release(mark);
  for (const Node& n : moved_) Make(n.lo, n.hi, n.left, n.right);
  return result;
}

// The nodes of `a` made since `mark`, children first, into `moved_`; `a`'s
// number once they are stored again from `mark` on.
WordSets::Set WordSets::Moved(Set a, std::size_t mark) {
  if (static_cast<std::size_t>(a) < mark) return a;
  Node n = At(a);
  n.left = Moved(n.left, mark);
  n.right = Moved(n.right, mark);
  moved_.push_back(n);
  return static_cast<Set>(mark + moved_.size() - 1);
}

WordSets::Set WordSets::Union(Set a, Set b) {
  // A union that adds nothing drops the pieces it split off to find so.
  const std::size_t mark = Mark();
  return Kept(Unite(a, b), mark);
}

WordSets::Set WordSets::Intersection(Set a, Set b) {
  const std::size_t mark = Mark();
  return Kept(Intersect(a, b), mark);
}

WordSets::Set WordSets::Difference(Set a, Set b) {
  const std::size_t mark = Mark();
  return Kept(Subtract(a, b), mark);
}

WordSets::Halves WordSets::Split(Set a, int word) {
  if (a == kEmpty) return {kEmpty, kEmpty};
  const Node n = At(a);
  if (n.hi < word) {
    const Halves h = Split(n.right, word);
    return {Rebuilt(a, n.left, h.below), h.above};
  }
  if (n.lo >= word) {
    const Halves h = Split(n.left, word);
    return {h.below, Rebuilt(a, h.above, n.right)};
  }
  // The run is cut: its lower part keeps its place, while the upper one
  // starts at another word, so it finds its own.
  return {Make(n.lo, word - 1, n.left, kEmpty),
          JoinAround(kEmpty, kEmpty, word, n.hi, n.right)};
}

WordSets::Set WordSets::Join(Set a, Set b) {
  if (a == kEmpty) return b;
  if (b == kEmpty) return a;
  if (PriorityOf(a) > PriorityOf(b)) {
    const Node n = At(a);
    return Rebuilt(a, n.left, Join(n.right, b));
  }
  const Node n = At(b);
  return Rebuilt(b, Join(a, n.left), n.right);
}

WordSets::Set WordSets::JoinAround(Set left, Set node, int lo, int hi,
                                   Set right) {
  const std::uint32_t own = Priority(lo);
  const bool left_above = left != kEmpty && PriorityOf(left) > own;
  const bool right_above = right != kEmpty && PriorityOf(right) > own;
  if (!left_above && !right_above)
    return node != kEmpty ? Rebuilt(node, left, right)
                          : Make(lo, hi, left, right);
  if (left_above && (!right_above || PriorityOf(left) > PriorityOf(right))) {
    const Node n = At(left);
    return Rebuilt(left, n.left, JoinAround(n.right, node, lo, hi, right));
  }
  const Node n = At(right);
  return Rebuilt(right, JoinAround(left, node, lo, hi, n.left), n.right);
}

int WordSets::LastWord(Set a) const {
  while (At(a).right != kEmpty) a = At(a).right;
  return At(a).hi;
}

int WordSets::FirstWord(Set a) const {
  while (At(a).left != kEmpty) a = At(a).left;
  return At(a).lo;
}

WordSets::Set WordSets::WithoutLast(Set a, Node& run) {
  const Node n = At(a);
  if (n.right == kEmpty) {
    run = n;
    return n.left;
  }
  return Rebuilt(a, n.left, WithoutLast(n.right, run));
}

WordSets::Set WordSets::WithoutFirst(Set a, Node& run) {
  const Node n = At(a);
  if (n.left == kEmpty) {
    run = n;
    return n.right;
  }
  return Rebuilt(a, WithoutFirst(n.left, run), n.right);
}

// A union and an intersection split the set whose root comes later in
// the heap around the other's root run; a difference always splits the
// words to take away.
WordSets::Set WordSets::Unite(Set a, Set b) {
  if (a == kEmpty || a == b) return b;
  if (b == kEmpty) return a;
  // Around `a`'s root when `b`'s lies within one of `a`'s runs, so that a
  // `b` that adds nothing leaves `a` as it is, and around `b`'s when the
  // other way round, so that an `a` that adds nothing to `b` often leaves
  // `b` as it is: many follow sets are then one.
  const Node& na = At(a);
  const Node& nb = At(b);
  const bool around_a =
      WithinARun(a, nb.lo, nb.hi) ||
      (!WithinARun(b, na.lo, na.hi) && PriorityOf(a) >= PriorityOf(b));
  if (!around_a) std::swap(a, b);
  const Node n = At(a);
  const Halves low = Split(b, n.lo);
  const Halves high = Split(low.above, n.hi + 1);
  Set left = Unite(n.left, low.below);
  Set right = Unite(n.right, high.above);
  // Words next to the run join it.
  int lo = n.lo, hi = n.hi;
  Set node = a;
  if (left != kEmpty && LastWord(left) == lo - 1) {
    Node last;
    left = WithoutLast(left, last);
    lo = last.lo;
    node = kEmpty;
  }
  if (right != kEmpty && FirstWord(right) == hi + 1) {
    Node first;
    right = WithoutFirst(right, first);
    hi = first.hi;
    node = kEmpty;
  }
  return JoinAround(left, node, lo, hi, right);
}

WordSets::Set WordSets::Intersect(Set a, Set b) {
  if (a == kEmpty || b == kEmpty) return kEmpty;
  if (a == b) return a;
  if (PriorityOf(b) > PriorityOf(a)) std::swap(a, b);
  const Node n = At(a);
  const Halves low = Split(b, n.lo);
  const Halves high = Split(low.above, n.hi + 1);
  const Set left = Intersect(n.left, low.below);
  const Set right = Intersect(n.right, high.above);
  const Set middle = high.below;
  if (middle != kEmpty && At(middle).lo == n.lo && At(middle).hi == n.hi)
    return JoinAround(left, a, n.lo, n.hi, right);
  return Join(Join(left, middle), right);
}

WordSets::Set WordSets::Subtract(Set a, Set b) {
  if (a == kEmpty || a == b) return kEmpty;
  if (b == kEmpty) return a;
  const Node n = At(a);
  const Halves low = Split(b, n.lo);
  const Halves high = Split(low.above, n.hi + 1);
  const Set left = Subtract(n.left, low.below);
  const Set right = Subtract(n.right, high.above);
  if (high.below == kEmpty) return JoinAround(left, a, n.lo, n.hi, right);
  return Join(Join(left, Gaps(high.below, n.lo, n.hi)), right);
}

WordSets::Set WordSets::Gaps(Set a, int lo, int hi) {
  if (a == kEmpty) return lo <= hi ? Make(lo, hi, kEmpty, kEmpty) : kEmpty;
  const Node n = At(a);
  return Join(Gaps(n.left, lo, n.lo - 1), Gaps(n.right, n.hi + 1, hi));
}

// Where the copies go, the number of each copied node there, and an
// open-addressed table of the nodes stored there by their content.
struct WordSets::Copy {
  WordSets into;
  std::vector<Set> copies, stored;
};

void WordSets::KeepOnly(std::initializer_list<std::span<Set>> roots) {
  // Copying pays only when it drops most nodes, as after fixpoints that
  // grew many sets a word at a time; a chain of growing first sets is held
  // whole.
  std::vector<bool> held(size_, false);
  std::size_t holding = 0;
  for (std::span<Set> list : roots)
    for (Set root : list) holding += Hold(root, held);
  if (2 * holding > size_) return;
  Copy copy{WordSets(), std::vector<Set>(size_, kEmpty),
            std::vector<Set>(std::bit_ceil(2 * size_), kEmpty)};
  for (std::span<Set> list : roots)
    for (Set& root : list) root = CopyInto(root, copy);
  *this = std::move(copy.into);
}

std::size_t WordSets::Hold(Set a, std::vector<bool>& held) const {
  if (a == kEmpty || held[a]) return 0;
  held[a] = true;
  return 1 + Hold(At(a).left, held) + Hold(At(a).right, held);
}

// Equal subtrees are stored once: sets of the same words are then the
// same set, which many FUNCTIONs' follow sets are.
WordSets::Set WordSets::CopyInto(Set a, Copy& copy) const {
  if (a == kEmpty || copy.copies[a] != kEmpty) return copy.copies[a];
  const Node n = At(a);
  const Node stored{n.lo, n.hi, CopyInto(n.left, copy),
                    CopyInto(n.right, copy)};
  const std::size_t mask = copy.stored.size() - 1;
  std::size_t slot =
      (static_cast<std::size_t>(Priority(stored.lo)) ^
       static_cast<std::size_t>(stored.hi) * 0x9e3779b97f4a7c15U ^
       static_cast<std::size_t>(stored.left) * 0xbf58476d1ce4e5b9U ^
       static_cast<std::size_t>(stored.right)) &
      mask;
  for (;; slot = (slot + 1) & mask) {
    const Set there = copy.stored[slot];
    if (there == kEmpty) break;
    const Node& m = copy.into.At(there);
    if (m.lo == stored.lo && m.hi == stored.hi && m.left == stored.left &&
        m.right == stored.right)
      return copy.copies[a] = there;
  }
  copy.stored[slot] =
      copy.into.Make(stored.lo, stored.hi, stored.left, stored.right);
  return copy.copies[a] = copy.stored[slot];
}

bool WordSets::WithinARun(Set a, int lo, int hi) const {
  while (a != kEmpty) {
    const Node& n = At(a);
    if (lo < n.lo) {
      a = n.left;
    } else if (lo > n.hi) {
      a = n.right;
    } else {
      return hi <= n.hi;
    }
  }
  return false;
}

bool WordSets::Contains(Set a, int word) const {
  return WithinARun(a, word, word);
}

std::vector<int> WordSets::Words(Set a) const {
  std::vector<int> words;
  Collect(a, words);
  return words;
}

void WordSets::Collect(Set a, std::vector<int>& words) const {
  // The left spine iteratively, so that only the tree's depth recurses.
  while (a != kEmpty) {
    const Node& n = At(a);
    Collect(n.left, words);
    for (int word = n.lo; word <= n.hi; ++word) words.push_back(word);
    a = n.right;
  }
}

}  // namespace rdgen::check
