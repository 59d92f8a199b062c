#include "base/ordered_work.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

namespace rdgen {
namespace {

// Results made on threads come out in the order the serial run takes them,
// whatever the threads and the room ahead; a failure in making or taking
// one ends the run with that failure.
TEST(MakeInOrderTest, AgreesWithTheSerialRunAndStopsAtAFailure) {
  std::mt19937 random(11);
  for (int round = 0; round < 40; ++round) {
    const std::size_t count = random() % 300;
    const int workers = 1 + static_cast<int>(random() % 8);
    const std::size_t ahead = 1 + random() % 5;
    const auto make = [](std::size_t k) {
      return std::string(k % 7, 'x') + std::to_string(k) + ";";
    };
    std::string serial, parallel;
    for (std::size_t k = 0; k < count; ++k) serial += make(k);
    MakeInOrder(count, workers, ahead, make,
                [&](std::string&& text) { parallel += text; });
    EXPECT_EQ(parallel, serial) << count << " " << workers << " " << ahead;
  }
  for (const bool in_make : {true, false}) {
    std::size_t taken = 0;
    EXPECT_THROW(MakeInOrder(
                     100, 4, 3,
                     [&](std::size_t k) {
                       if (in_make && k == 50) throw std::runtime_error("make");
                       return std::to_string(k);
                     },
                     [&](std::string&&) {
                       if (!in_make && taken == 20)
                         throw std::runtime_error("take");
                       ++taken;
                     }),
                 std::runtime_error);
    EXPECT_LE(taken, in_make ? 50u : 20u);
  }
}

}  // namespace
}  // namespace rdgen
