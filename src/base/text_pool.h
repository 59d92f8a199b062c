// Texts stored once: equal texts share one copy, and a stored text never
// moves, so views of it stay valid as long as the pool lives.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace rdgen {

class TextPool {
 public:
  TextPool() = default;
  // A pool whose texts go into chunks of `chunk_bytes`, for one that holds
  // few texts and is adopted by another (see Adopt).
  explicit TextPool(std::size_t chunk_bytes) : chunk_bytes_(chunk_bytes) {}
  TextPool(TextPool&&) = default;
  TextPool& operator=(TextPool&&) = default;
  TextPool(const TextPool&) = delete;
  TextPool& operator=(const TextPool&) = delete;

  std::string_view Intern(std::string_view text) {
    const auto found = index_.find(text);
    if (found != index_.end()) return *found;
    const std::string_view stored = Store(text);
    index_.insert(stored);
    return stored;
  }

  // Takes `other`'s texts where they stand, so that views of them stay
  // valid as long as this pool lives. They are not looked up again: a text
  // that both pools hold is then held twice.
  void Adopt(TextPool&& other) {
    chunks_.reserve(chunks_.size() + other.chunks_.size());
    for (std::string& chunk : other.chunks_)
      chunks_.push_back(std::move(chunk));
    other.chunks_.clear();
    other.index_.clear();
  }

 private:
  std::string_view Store(std::string_view text) {
    if (chunks_.empty() ||
        chunks_.back().capacity() - chunks_.back().size() < text.size()) {
      chunks_.emplace_back();
      // A chunk's bytes are on the heap, so moving the chunk list keeps them.
      chunks_.back().reserve(std::max(chunk_bytes_, text.size()));
    }
    std::string& chunk = chunks_.back();
    const std::size_t at = chunk.size();
    chunk.append(text);
    return std::string_view(chunk).substr(at, text.size());
  }

  std::size_t chunk_bytes_ = 64 * 1024;
  std::vector<std::string> chunks_;
  std::unordered_set<std::string_view> index_;
};

}  // namespace rdgen
