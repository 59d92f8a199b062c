// The pool against a map of the texts it was given: one number and one
// copy for each distinct text, kept across growth and across pools filled
// apart and moved into one.
#include "base/text_pool.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace rdgen {
namespace {

// Short names from a small alphabet, so that many repeat; now and then an
// empty text or one longer than a chunk of the pool.
std::string RandomText(std::mt19937& random) {
  const int pick = static_cast<int>(random() % 100);
  if (pick == 0) return "";
  if (pick == 1) return std::string(70 * 1024 + random() % 9, 'L');
  std::string text(1 + random() % 12, ' ');
  for (char& c : text) c = static_cast<char>('a' + random() % 4);
  return text;
}

// Every reference reads its text, and two references have one number
// exactly when their texts are equal.
void ExpectNumberedByText(
    const TextPool& pool,
    const std::vector<std::pair<std::string, TextRef>>& interned) {
  std::map<std::string, TextId> numbers;
  for (const auto& [text, ref] : interned) {
    EXPECT_EQ(ref.view(), text);
    ASSERT_LT(ref.id(), pool.size());
    EXPECT_EQ(pool.At(ref.id()).view(), text);
    const auto [number, added] = numbers.emplace(text, ref.id());
    EXPECT_EQ(number->second, ref.id()) << text.substr(0, 20);
  }
  EXPECT_EQ(numbers.size(), pool.size());
}

TEST(TextPoolTest, NumbersEachDistinctTextOnce) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    TextPool pool;
    std::vector<std::pair<std::string, TextRef>> interned;
    for (int i = 0; i < 20000; ++i) {
      std::string text = RandomText(random);
      const TextRef ref = pool.Intern(text);
      interned.emplace_back(std::move(text), ref);
    }
    ExpectNumberedByText(pool, interned);
    // The first copy is the one every later reference reads.
    for (const auto& [text, ref] : interned)
      EXPECT_EQ(pool.Intern(text).view().data(), ref.view().data());
  }
}

TEST(TextPoolTest, PiecesMovedIntoOnePoolShareTheNumbersOfTheirTexts) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    std::vector<std::pair<std::string, TextRef>> interned;
    auto fill = [&](TextPool& pool, int count) {
      std::vector<std::pair<std::string, TextRef>> texts;
      for (int i = 0; i < count; ++i) {
        std::string text = RandomText(random);
        const TextRef ref = pool.Intern(text);
        texts.emplace_back(std::move(text), ref);
      }
      return texts;
    };
    TextPool whole;
    for (auto& text : fill(whole, 3000)) interned.push_back(std::move(text));
    for (int piece = 0; piece < 3; ++piece) {
      auto texts = [&] {
        TextPool pool;
        auto texts = fill(pool, 3000);
        const std::vector<TextRef> here = whole.InternAll(pool);
        for (auto& [text, ref] : texts) ref = here[ref.id()];
        return texts;
      }();
      for (auto& text : texts) interned.push_back(std::move(text));
    }
    for (auto& text : fill(whole, 1000)) interned.push_back(std::move(text));
    ExpectNumberedByText(whole, interned);
  }
}

}  // namespace
}  // namespace rdgen
