// The shared word sets against std::set on random sets and operations.
#include "check/word_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>

namespace rdgen::check {
namespace {

using Plain = std::set<int>;

struct Pool {
  WordSets sets;
  std::vector<WordSets::Set> shared;
  std::vector<Plain> plain;

  void Add(WordSets::Set set, Plain words) {
    shared.push_back(set);
    plain.push_back(std::move(words));
  }
  void ExpectSame(std::size_t k) const {
    const std::vector<int> words = sets.Words(shared[k]);
    ASSERT_EQ(words, std::vector<int>(plain[k].begin(), plain[k].end()));
  }
  // Sets a and b combined by op (0 union, 1 intersection, 2 difference),
  // added and held to the plain sets' result.
  void AddCombined(std::size_t a, std::size_t b, int op);
};

Plain Combined(const Plain& a, const Plain& b, int op) {
  Plain out;
  auto into = std::inserter(out, out.end());
  if (op == 0) std::set_union(a.begin(), a.end(), b.begin(), b.end(), into);
  if (op == 1)
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), into);
  if (op == 2)
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), into);
  return out;
}

void Pool::AddCombined(std::size_t a, std::size_t b, int op) {
  const WordSets::Set set = op == 0   ? sets.Union(shared[a], shared[b])
                            : op == 1 ? sets.Intersection(shared[a], shared[b])
                                      : sets.Difference(shared[a], shared[b]);
  Plain expected = Combined(plain[a], plain[b], op);
  // A union that adds nothing is its first set, which is how the
  // fixpoints see that they are done.
  if (op == 0) {
    EXPECT_EQ(set == shared[a], expected == plain[a]);
  }
  Add(set, std::move(expected));
  ExpectSame(shared.size() - 1);
}

TEST(WordSetsTest, AgreeWithOrderedSetsOnRandomOperations) {
  std::mt19937 random(20261224);
  for (int round = 0; round < 20; ++round) {
    Pool pool;
    // Few words in some rounds (many repeats), many in others.
    const int words = round % 2 == 0 ? 12 : 400;
    pool.Add(WordSets::kEmpty, {});
    for (int i = 0; i < 300; ++i) {
      const auto pick = [&] {
        return std::uniform_int_distribution<std::size_t>(
            0, pool.shared.size() - 1)(random);
      };
      const int op = std::uniform_int_distribution<int>(0, 3)(random);
      if (op == 3) {
        const int word = std::uniform_int_distribution<int>(0, words)(random);
        pool.Add(pool.sets.Single(word), {word});
        continue;
      }
      const std::size_t a = pick(), b = op == 0 && i % 7 == 0 ? a : pick();
      pool.AddCombined(a, b, op);
      const int word = std::uniform_int_distribution<int>(0, words)(random);
      EXPECT_EQ(pool.sets.Contains(pool.shared.back(), word),
                pool.plain.back().count(word) > 0);
    }
    // Scratch sets made after a mark go; those made before stay whole.
    const std::size_t mark = pool.sets.Mark();
    for (std::size_t k = 1; k + 1 < pool.shared.size(); k += 2)
      pool.sets.Union(pool.shared[k], pool.shared[k + 1]);
    pool.sets.Release(mark);
    for (std::size_t k = 0; k < pool.shared.size(); ++k) pool.ExpectSame(k);
  }
}

// Runs of consecutive words, made a word at a time in any order, and cut
// again by intersections and differences.
TEST(WordSetsTest, AgreeWithOrderedSetsOnRuns) {
  std::mt19937 random(1224);
  for (int round = 0; round < 20; ++round) {
    Pool pool;
    pool.Add(WordSets::kEmpty, {});
    for (int i = 0; i < 100; ++i) {
      const auto word = [&](int below) {
        return std::uniform_int_distribution<int>(0, below - 1)(random);
      };
      const int lo = word(200), hi = lo + word(40);
      std::vector<int> order;
      for (int w = lo; w <= hi; ++w) order.push_back(w);
      std::shuffle(order.begin(), order.end(), random);
      WordSets::Set run = WordSets::kEmpty;
      for (int w : order) run = pool.sets.Union(run, pool.sets.Single(w));
      pool.Add(run, Plain(order.begin(), order.end()));
      pool.ExpectSame(pool.shared.size() - 1);
      const std::size_t a = word(static_cast<int>(pool.shared.size()));
      const std::size_t b = word(static_cast<int>(pool.shared.size()));
      pool.AddCombined(a, b, word(3));
      for (int w : {lo - 1, lo, hi, hi + 1})
        EXPECT_EQ(pool.sets.Contains(pool.shared.back(), w),
                  pool.plain.back().count(w) > 0);
    }
  }
}

// Keeping some sets drops the rest and stores equal sets once, with the
// sets listed first (words alone) numbered as before.
TEST(WordSetsTest, KeepingSetsKeepsTheirWords) {
  std::mt19937 random(2412);
  Pool pool;
  constexpr int kWords = 30;
  std::vector<WordSets::Set> singles;
  for (int word = 0; word < kWords; ++word)
    singles.push_back(pool.sets.Single(word));
  const auto pick = [&](std::size_t below) {
    return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
  };
  pool.Add(WordSets::kEmpty, {});
  for (int i = 0; i < 2000; ++i) {
    const std::size_t a = pick(pool.shared.size());
    const int word = static_cast<int>(pick(kWords));
    Plain words = pool.plain[a];
    words.insert(word);
    pool.Add(pool.sets.Union(pool.shared[a], singles[word]), words);
  }
  std::vector<WordSets::Set> kept;
  std::vector<Plain> plain;
  for (std::size_t k = 0; k < pool.shared.size(); k += 10) {
    kept.push_back(pool.shared[k]);
    plain.push_back(pool.plain[k]);
  }
  const std::vector<WordSets::Set> singles_before = singles;
  const std::size_t nodes_before = pool.sets.Mark();
  pool.sets.KeepOnly({singles, kept});
  EXPECT_LT(pool.sets.Mark(), nodes_before / 2);
  EXPECT_EQ(singles, singles_before);
  for (std::size_t k = 0; k < kept.size(); ++k) {
    EXPECT_EQ(pool.sets.Words(kept[k]),
              std::vector<int>(plain[k].begin(), plain[k].end()));
    for (std::size_t j = 0; j < k; ++j)
      EXPECT_EQ(kept[j] == kept[k], plain[j] == plain[k]);
  }
  // The kept sets grow as before.
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const int word = static_cast<int>(pick(kWords));
    const WordSets::Set grown = pool.sets.Union(kept[k], singles[word]);
    EXPECT_EQ(grown == kept[k], plain[k].count(word) > 0);
    plain[k].insert(word);
    EXPECT_EQ(pool.sets.Words(grown),
              std::vector<int>(plain[k].begin(), plain[k].end()));
  }
}

// The sets are trees fixed by their words: adding one word to a large set
// shares all but a path of it, so a chain of sets each one word larger
// than the last stays small; when each word follows the one before, the
// chain is one run that grows by a node a word.
TEST(WordSetsTest, AChainOfGrowingSetsSharesItsNodes) {
  constexpr int kWords = 100000;
  std::vector<int> ascending(kWords);
  for (int word = 0; word < kWords; ++word) ascending[word] = word;
  std::vector<int> shuffled = ascending;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  for (const auto& [order, nodes_per_word] :
       {std::pair(ascending, 2), std::pair(shuffled, 40)}) {
    WordSets sets;
    WordSets::Set set = WordSets::kEmpty;
    const std::size_t before = sets.Mark();
    for (int word : order) set = sets.Union(set, sets.Single(word));
    EXPECT_EQ(sets.Words(set), ascending);
    EXPECT_LE(sets.Mark() - before,
              static_cast<std::size_t>(kWords) * nodes_per_word);
    EXPECT_TRUE(sets.Contains(set, kWords - 1));
    EXPECT_FALSE(sets.Contains(set, kWords));
  }
}

}  // namespace
}  // namespace rdgen::check
