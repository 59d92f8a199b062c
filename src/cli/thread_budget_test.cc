#include "cli/thread_budget.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace rdgen {
namespace {

uint64_t MappedNow() {
  uint64_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

// A limit of the address space leaves room for threads beyond what the run
// has mapped already: a page drawn after its model has been built gets
// none where the model took the room, instead of threads whose memory
// arenas cannot be had and that then crawl from one mapping to the next.
TEST(ThreadBudgetTest, CountsWhatTheRunHasMappedAlready) {
  constexpr uint64_t kMiB = uint64_t{1} << 20;
  void* model = ::mmap(nullptr, 1024 * kMiB, PROT_NONE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(model, MAP_FAILED);
  struct rlimit before;
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &before), 0);
  struct rlimit tight = before;
  int jobs_with_little_room = 0;
  int jobs_with_room = 0;
  tight.rlim_cur = MappedNow() + 100 * kMiB;
  if (::setrlimit(RLIMIT_AS, &tight) == 0)
    jobs_with_little_room = JobsWithinAddressSpace(8);
  tight.rlim_cur = MappedNow() + 2048 * kMiB;
  if (::setrlimit(RLIMIT_AS, &tight) == 0)
    jobs_with_room = JobsWithinAddressSpace(8);
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &before), 0);
  ::munmap(model, 1024 * kMiB);
  EXPECT_EQ(jobs_with_little_room, 1);
  EXPECT_EQ(jobs_with_room, 8);
}

}  // namespace
}  // namespace rdgen
