/*
 * Keeps a run's nodes as one numbered sequence: the newest in memory, the older ones as raw Node
 * bytes in a temporary file, node n at n * sizeof(Node). spilled_ is the border between them, by
 * which SetLast, MarkFailed and CutTo choose where to act. Printing walks the sequence once in
 * order and rebuilds the nesting from the depth of each node.
 */
#include "trial/tree.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "base/display_text.h"

namespace rdgen::trial {
namespace {

// Nodes in memory before the older ones go to the file: 3.5 MiB.
constexpr std::size_t kTailNodes = std::size_t{1} << 16;
// Counted in bytes, blanks included, and tested before each word, so the last word shown may run
// past it.
constexpr std::size_t kConsumedShown = 60;

[[noreturn]] void Fail(const char* what) {
  throw std::system_error(errno ? errno : EIO, std::generic_category(), what);
}

void WriteAt(int fd, const void* bytes, std::size_t size, std::size_t at) {
  const char* data = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t put = pwrite(fd, data, size, static_cast<off_t>(at));
    if (put < 0 && errno == EINTR) continue;
    // A return of 0 counts as a failure too: it makes no progress, and the loop would not end.
    // Fail reports EIO when errno is 0.
    if (put <= 0) Fail("writing the tree's temporary file");
    data += put;
    at += static_cast<std::size_t>(put);
    size -= static_cast<std::size_t>(put);
  }
}

std::string Name(const Model& model, int function) {
  return Shown(model.functions[function].name()) + "%";
}

}  // namespace

Tree::Tree() = default;

Tree::~Tree() {
  if (file_) std::fclose(file_);
}

void Tree::Add(const Node& node) {
  // Spilling before the push keeps the node just added in memory; the first spill comes with node
  // number 65,537.
  if (tail_.size() == kTailNodes) Spill();
  tail_.push_back(node);
}

void Tree::Spill() {
  if (!file_ && !(file_ = std::tmpfile()))
    Fail("creating the tree's temporary file");
  // Writes at the end of the live nodes, over whatever CutTo dropped there. The counts change only
  // after the write, so a throw leaves them as they were.
  WriteAt(fileno(file_), tail_.data(), tail_.size() * sizeof(Node),
          spilled_ * sizeof(Node));
  spilled_ += tail_.size();
  tail_.clear();
}

void Tree::SetLast(std::size_t node, std::uint64_t last) {
  if (node >= spilled_) {
    tail_[node - spilled_].last = last;
    return;
  }
  WriteAt(fileno(file_), &last, sizeof last,
          node * sizeof(Node) + offsetof(Node, last));
}

void Tree::MarkFailed(std::size_t node) {
  if (node >= spilled_) {
    tail_[node - spilled_].failed = true;
    return;
  }
  const bool failed = true;
  WriteAt(fileno(file_), &failed, sizeof failed,
          node * sizeof(Node) + offsetof(Node, failed));
}

void Tree::CutTo(std::size_t size) {
  if (size >= spilled_) {
    tail_.resize(size - spilled_);
    return;
  }
  // The file is not shortened; the next Spill writes over the rest. With 65,536 nodes spilled and
  // 10 in memory, CutTo(65,540) keeps 4 in memory, while CutTo(100) empties the memory and counts
  // 100 in the file.
  spilled_ = size;
  tail_.clear();
}

void Tree::ReadSpilled(std::size_t at, std::vector<Node>& chunk) const {
  // `at` must be below spilled_, so that the chunk is not empty and ForEach moves on.
  chunk.resize(std::min(kTailNodes, spilled_ - at));
  char* data = reinterpret_cast<char*>(chunk.data());
  std::size_t size = chunk.size() * sizeof(Node);
  std::size_t from = at * sizeof(Node);
  while (size > 0) {
    const ssize_t got =
        pread(fileno(file_), data, size, static_cast<off_t>(from));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) Fail("reading the tree's temporary file");
    data += got;
    from += static_cast<std::size_t>(got);
    size -= static_cast<std::size_t>(got);
  }
}

namespace {

// A FUNCTION whose words are being printed as leaves: the next word it
// consumed that is not yet printed.
struct OpenNode {
  int depth;
  Word next;
  std::uint64_t last;
};

std::string_view FailedMark(const Tree::Node& node) {
  return node.failed ? "  (failed; its words stay consumed)" : "";
}

class TreePrinter {
 public:
  TreePrinter(const Model& model, const WordScanner& words, std::ostream& out)
      : model_(model),
        words_(words),
        out_(out),
        names_(model.functions.size()) {}

  void Line(const Tree::Node& node) {
    Begin(node.depth);
    line_ += NameOf(node.function);
    std::size_t shown = 0;
    Word w = node.first;
    for (; w.index < node.last && shown < kConsumedShown; w = words_.After(w)) {
      const std::size_t before = line_.size();
      line_ += ' ';
      line_ += ShownWord(words_.Text(w));
      shown += line_.size() - before;
    }
    if (shown >= kConsumedShown) line_ += " ...";
    End(node);
  }

  void WithLeaves(const Tree::Node& node) {
    Close(node.depth);
    // The caller's words before this node's first are its own leaves and must come out before the
    // node's line. In "a + b", the inner t% starts at b, so e2% prints + first.
    if (!open_.empty()) Leaves(open_.back(), node.first.index);
    Begin(node.depth);
    line_ += NameOf(node.function);
    End(node);
    open_.push_back({node.depth, node.first, node.last});
  }

  // Closes the FUNCTIONs at `depth` and deeper: their last words are
  // leaves, and their callers go on after them.
  void Close(int depth) {
    while (!open_.empty() && open_.back().depth >= depth) {
      Leaves(open_.back(), open_.back().last);
      const Word next = open_.back().next;
      open_.pop_back();
      if (!open_.empty()) open_.back().next = next;
    }
  }

 private:
  // Each line is made whole, then written at once.
  void Begin(int depth) {
    line_.assign(static_cast<std::size_t>(depth) * 2, ' ');
  }
  void End(const Tree::Node& node) {
    line_ += FailedMark(node);
    EndLine();
  }
  void EndLine() {
    line_ += '\n';
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
  }

  const std::string& NameOf(int function) {
    std::string& name = names_[function];
    if (name.empty()) name = Name(model_, function);
    return name;
  }

  void Leaves(OpenNode& open, std::uint64_t until) {
    for (; open.next.index < until && !open.next.AtEnd();
         open.next = words_.After(open.next)) {
      Begin(open.depth + 1);
      line_ += ShownWord(words_.Text(open.next));
      EndLine();
    }
  }

  const Model& model_;
  const WordScanner& words_;
  std::ostream& out_;
  std::vector<OpenNode> open_;
  std::vector<std::string> names_;  // each FUNCTION's, once shown
  std::string line_;
};

}  // namespace

void PrintTree(const Tree& tree, const Model& model, const WordScanner& words,
               bool leaves, std::ostream& out) {
  TreePrinter printer(model, words, out);
  tree.ForEach([&](const Tree::Node& node) {
    if (leaves)
      printer.WithLeaves(node);
    else
      printer.Line(node);
    // Ends the walk once the stream has failed, so that no more of the file is read.
    return static_cast<bool>(out);
  });
  // No further node will close the FUNCTIONs still open, so their last words come out here. Line
  // opens none, so without leaves this does nothing.
  printer.Close(0);
}

}  // namespace rdgen::trial
