#include "check/word_sets.h"

#include <utility>

namespace rdgen::check {
namespace {

// A fixed mix of the word's bits: the same words always make the same
// tree, whatever order they came in.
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

WordSets::WordSets() { Make(0, kEmpty, kEmpty); }

WordSets WordSets::ScratchOver(const WordSets& frozen) {
  WordSets scratch;
  scratch.owned_.clear();
  scratch.chunks_ = frozen.chunks_;
  // A fresh chunk for the first scratch set: the last one of `frozen` may
  // be in use by other scratch room over it.
  scratch.size_ = frozen.chunks_.size() * kChunk;
  return scratch;
}

WordSets::Set WordSets::Make(int word, Set left, Set right) {
  if (size_ == chunks_.size() * kChunk) {
    owned_.push_back(std::make_unique_for_overwrite<Node[]>(kChunk));
    chunks_.push_back(owned_.back().get());
  }
  chunks_[size_ >> kChunkBits][size_ & (kChunk - 1)] = Node{word, left, right};
  return static_cast<Set>(size_++);
}

WordSets::Set WordSets::Rebuilt(Set node, Set left, Set right) {
  const Node n = At(node);
  if (n.left == left && n.right == right) return node;
  return Make(n.word, left, right);
}

// The same word in both roots keeps `a` on top: a union that adds nothing
// then rebuilds nothing.
bool WordSets::Above(Set a, Set b) const {
  const std::uint32_t pa = Priority(At(a).word);
  const std::uint32_t pb = Priority(At(b).word);
  return pa != pb ? pa > pb : At(a).word <= At(b).word;
}

WordSets::Set WordSets::Single(int word) { return Make(word, kEmpty, kEmpty); }

WordSets::Halves WordSets::Split(Set a, int word) {
  if (a == kEmpty) return {kEmpty, kEmpty, false};
  const Node n = At(a);
  if (word == n.word) return {n.left, n.right, true};
  if (word < n.word) {
    const Halves h = Split(n.left, word);
    return {h.below, Rebuilt(a, h.above, n.right), h.found};
  }
  const Halves h = Split(n.right, word);
  return {Rebuilt(a, n.left, h.below), h.above, h.found};
}

WordSets::Set WordSets::Join(Set a, Set b) {
  if (a == kEmpty) return b;
  if (b == kEmpty) return a;
  if (Above(a, b)) {
    const Node n = At(a);
    return Rebuilt(a, n.left, Join(n.right, b));
  }
  const Node n = At(b);
  return Rebuilt(b, Join(a, n.left), n.right);
}

WordSets::Set WordSets::Union(Set a, Set b) {
  if (a == kEmpty || a == b) return b;
  if (b == kEmpty) return a;
  if (!Above(a, b)) std::swap(a, b);
  const Node n = At(a);
  const Halves h = Split(b, n.word);
  const Set left = Union(n.left, h.below);
  const Set right = Union(n.right, h.above);
  return Rebuilt(a, left, right);
}

WordSets::Set WordSets::Intersection(Set a, Set b) {
  if (a == kEmpty || b == kEmpty) return kEmpty;
  if (a == b) return a;
  if (!Above(a, b)) std::swap(a, b);
  const Node n = At(a);
  const Halves h = Split(b, n.word);
  const Set left = Intersection(n.left, h.below);
  const Set right = Intersection(n.right, h.above);
  return h.found ? Rebuilt(a, left, right) : Join(left, right);
}

WordSets::Set WordSets::Difference(Set a, Set b) {
  if (a == kEmpty || a == b) return kEmpty;
  if (b == kEmpty) return a;
  const Node n = At(a);
  const Halves h = Split(b, n.word);
  const Set left = Difference(n.left, h.below);
  const Set right = Difference(n.right, h.above);
  return h.found ? Join(left, right) : Rebuilt(a, left, right);
}

bool WordSets::Contains(Set a, int word) const {
  while (a != kEmpty) {
    const Node& n = At(a);
    if (word == n.word) return true;
    a = word < n.word ? n.left : n.right;
  }
  return false;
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
    words.push_back(n.word);
    a = n.right;
  }
}

}  // namespace rdgen::check
