// Texts stored once: equal texts share one copy and one number, and a
// stored text never moves, so references to it stay valid as long as the
// pool lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace rdgen {

// A pooled text's number: dense from 0 in the order the texts were first
// stored, so that a reader can index its own tables by it. Equal texts of
// one pool have the same number.
using TextId = std::uint32_t;

// A pooled text in eight bytes: the address of its record, which holds its
// number and length before its bytes, so the text and its number are read
// without the pool at hand.
class TextRef {
 public:
  TextRef() = default;
  std::string_view view() const {
    return {reinterpret_cast<const char*>(record_ + kHeaderWords),
            record_[kLengthWord]};
  }
  TextId id() const { return record_[kIdWord]; }
  bool empty() const { return record_[kLengthWord] == 0; }

 private:
  friend class TextPool;
  static constexpr int kIdWord = 0;
  static constexpr int kLengthWord = 1;
  static constexpr int kHeaderWords = 2;
  explicit TextRef(const std::uint32_t* record) : record_(record) {}

  // A default reference reads as the empty text numbered 0, in no pool.
  static constexpr std::uint32_t kNoText[kHeaderWords] = {0, 0};
  const std::uint32_t* record_ = kNoText;
};

class TextPool {
 public:
  TextPool() = default;
  // A pool whose texts go into chunks of `chunk_bytes`, for one that holds
  // few texts.
  explicit TextPool(std::size_t chunk_bytes)
      : chunk_words_(chunk_bytes / sizeof(std::uint32_t)) {}
  TextPool(TextPool&&) = default;
  TextPool& operator=(TextPool&&) = default;
  TextPool(const TextPool&) = delete;
  TextPool& operator=(const TextPool&) = delete;

  TextRef Intern(std::string_view text);
  // The text numbered `id`, which this pool gave out.
  TextRef At(TextId id) const { return TextRef(records_[id]); }
  // How many texts: every number given out is below it.
  std::size_t size() const { return records_.size(); }

  // Every text of `piece`, a pool filled apart (on another thread, say),
  // stored here too, by its number in `piece`: with them the references
  // into `piece` are moved here, and `piece` can go.
  std::vector<TextRef> InternAll(const TextPool& piece);

 private:
  // A slot holds a text's number plus one, 0 when free, and the top half
  // of its hash, so that most probes compare no bytes. At most three in
  // four slots are taken.
  using Slot = std::uint64_t;

  std::uint32_t* Store(std::string_view text);
  // The slot of `text`, or the free slot where it belongs.
  Slot& Find(std::string_view text, std::uint64_t hash);
  void Grow();
  static std::string_view TextOf(const std::uint32_t* record) {
    return TextRef(record).view();
  }

  std::size_t chunk_words_ = 16 * 1024;
  std::vector<std::unique_ptr<std::uint32_t[]>> chunks_;
  std::uint32_t* free_ = nullptr;  // the room left in the newest chunk
  std::size_t free_words_ = 0;
  std::vector<std::uint32_t*> records_;  // by number
  std::vector<Slot> slots_;              // a power of two of them, or none
};

}  // namespace rdgen
