// The compact place of a model: what fits comes back as it went in, in the
// same order; what does not fit is the run-time error "out of memory".
#include "base/diagnostics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace rdgen {
namespace {

TEST(CompactPosTest, KeepsEveryPlaceThatFitsInSourceOrder) {
  constexpr int64_t k57 = int64_t{1} << 57;
  // In source order; the last two need 58 bits together.
  const std::vector<SourcePos> places = {{0, 0},
                                         {1, 1},
                                         {1, 2},
                                         {2, 1},
                                         {3, 3'000'000'007},
                                         {3'000'000'000, 2},
                                         {k57 >> 1, 1},
                                         {k57 - 1, 1}};
  for (const SourcePos& pos : places) {
    EXPECT_EQ(CompactPos(pos).Pos(), pos) << pos.line << ":" << pos.column;
    EXPECT_TRUE(CompactPos(pos) == pos) << pos.line << ":" << pos.column;
  }
  std::vector<CompactPos> compact(places.rbegin(), places.rend());
  std::sort(compact.begin(), compact.end());
  EXPECT_TRUE(std::equal(compact.begin(), compact.end(), places.begin()));
}

TEST(CompactPosTest, APlaceOfMoreThan58BitsIsOutOfMemory) {
  constexpr int64_t k57 = int64_t{1} << 57;
  for (const SourcePos pos :
       {SourcePos{k57, 1}, SourcePos{1, k57},
        SourcePos{int64_t{1} << 30, int64_t{1} << 29}, SourcePos{-1, 1}}) {
    try {
      const CompactPos compact(pos);
      ADD_FAILURE() << pos.line << ":" << pos.column;
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.number, kOutOfMemory);
    }
  }
}

}  // namespace
}  // namespace rdgen
