#include "base/text_pool.h"

#include <algorithm>
#include <cstring>

namespace rdgen {
namespace {

// A slot's top half is the top half of its text's hash, which also picks
// where its probe starts, so that growing moves slots without hashing again.
constexpr int kHashShift = 32;
constexpr std::uint64_t kNumberMask = (std::uint64_t{1} << kHashShift) - 1;

std::uint64_t Load(const char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, count);
  return word;
}

// Eight bytes at a time, each word mixed in by a multiplication: the texts
// are names and short literals, and a few rounds on whole words beat a byte
// loop. The last one to eight bytes are read as overlapping fixed-size
// words, which tell equally long texts apart as well as one exact word.
std::uint64_t Hash(std::string_view text) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
  const char* bytes = text.data();
  std::size_t left = text.size();
  std::uint64_t hash = left * kMix;
  auto mix = [&](std::uint64_t word) {
    hash = (hash ^ word) * kMix;
    hash ^= hash >> 32;
  };
  for (; left > 8; bytes += 8, left -= 8) mix(Load(bytes, 8));
  if (left >= 4) {
    mix(Load(bytes, 4) | Load(bytes + left - 4, 4) << 32);
  } else if (left > 0) {
    mix(Load(bytes, 1) | Load(bytes + left / 2, 1) << 8 |
        Load(bytes + left - 1, 1) << 16);
  }
  return hash * kMix;
}

}  // namespace

TextRef TextPool::Intern(std::string_view text) {
  if (4 * (records_.size() + 1) > 3 * slots_.size()) Grow();
  const std::uint64_t hash = Hash(text);
  Slot& slot = Find(text, hash);
  if (slot != 0) return TextRef(records_[(slot & kNumberMask) - 1]);
  std::uint32_t* const record = Store(text);
  const auto id = static_cast<TextId>(records_.size());
  record[TextRef::kIdWord] = id;
  records_.push_back(record);
  slot = (hash >> kHashShift << kHashShift) | (std::uint64_t{id} + 1);
  return TextRef(record);
}

std::vector<TextRef> TextPool::InternAll(const TextPool& piece) {
  std::vector<TextRef> here;
  here.reserve(piece.size());
  for (const std::uint32_t* record : piece.records_)
    here.push_back(Intern(TextOf(record)));
  return here;
}

std::uint32_t* TextPool::Store(std::string_view text) {
  const std::size_t words =
      TextRef::kHeaderWords + (text.size() + 3) / sizeof(std::uint32_t);
  if (free_words_ < words) {
    // A text larger than a chunk gets a chunk of its own size.
    const std::size_t room = std::max(chunk_words_, words);
    chunks_.push_back(std::make_unique<std::uint32_t[]>(room));
    free_ = chunks_.back().get();
    free_words_ = room;
  }
  std::uint32_t* const record = free_;
  free_ += words;
  free_words_ -= words;
  record[TextRef::kLengthWord] = static_cast<std::uint32_t>(text.size());
  if (!text.empty())
    std::memcpy(record + TextRef::kHeaderWords, text.data(), text.size());
  return record;
}

TextPool::Slot& TextPool::Find(std::string_view text, std::uint64_t hash) {
  const std::size_t mask = slots_.size() - 1;
  const std::uint64_t high = hash >> kHashShift;
  for (std::size_t at = high & mask;; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot == 0) return slot;
    if (slot >> kHashShift == high &&
        TextOf(records_[(slot & kNumberMask) - 1]) == text)
      return slot;
  }
}

void TextPool::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(std::max<std::size_t>(64, old.size() * 2), 0);
  for (const Slot slot : old) {
    if (slot == 0) continue;
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = (slot >> kHashShift) & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace rdgen
