// The tree of a trial run: the FUNCTIONs that succeeded, and those that
// failed but kept the words they consumed, in the order they were entered,
// each with the words it consumed. A run adds a node when it
// enters a FUNCTION and drops the nodes of what failed, always the last
// ones; past a few thousand nodes the older ones wait in a temporary file,
// so that the tree of a large sample costs no memory in proportion to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <vector>

#include "trial/words.h"
#include "walk/model.h"

namespace rdgen::trial {

class Tree {
 public:
  struct Node {
    std::int32_t function = 0;
    std::int32_t depth = 0;
    // Its first word whole, so that printing it reads no more of a long
    // word than it shows.
    Word first;
    std::uint64_t last = 0;  // the index after its last word
    // It consumed words and then failed; without /BackTrack they stay
    // consumed, and its caller goes on after them.
    bool failed = false;
  };

  Tree();
  ~Tree();
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  std::size_t size() const { return spilled_ + tail_.size(); }
  void Add(const Node& node);
  void SetLast(std::size_t node, std::uint64_t last);
  void MarkFailed(std::size_t node);
  // Drops the nodes from `size` on.
  void CutTo(std::size_t size);

  // Calls `visit` with every node in order while it returns true.
  template <typename Visit>
  void ForEach(Visit visit) const {
    std::vector<Node> chunk;
    for (std::size_t at = 0; at < spilled_; at += chunk.size()) {
      ReadSpilled(at, chunk);
      for (const Node& node : chunk)
        if (!visit(node)) return;
    }
    for (const Node& node : tail_)
      if (!visit(node)) return;
  }

 private:
  void Spill();
  void ReadSpilled(std::size_t at, std::vector<Node>& chunk) const;

  std::vector<Node> tail_;  // the nodes from spilled_ on
  std::size_t spilled_ = 0;
  std::FILE* file_ = nullptr;
};

// How a tree is printed: each FUNCTION on a line, indented by its depth,
// with the start of the words it consumed; or with `leaves`, each word on
// a line of its own under the FUNCTION that consumed it.
void PrintTree(const Tree& tree, const Model& model, const WordScanner& words,
               bool leaves, std::ostream& out);

}  // namespace rdgen::trial
