#include "cli/thread_budget.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>

namespace rdgen {

int JobsWithinAddressSpace(int jobs) {
  struct rlimit space;
  if (getrlimit(RLIMIT_AS, &space) != 0 || space.rlim_cur == RLIM_INFINITY)
    return jobs;
  constexpr uint64_t kMiB = uint64_t{1} << 20;
  // The serial run with its writer, and what a worker adds besides its
  // stack: the arena that the allocator reserves for each thread.
  constexpr uint64_t kSerialRun = 48 * kMiB;
  constexpr uint64_t kWorkerArena = 64 * kMiB;
  struct rlimit stack;
  const uint64_t stack_size =
      getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY
          ? stack.rlim_cur
          : 8 * kMiB;
  const uint64_t limit = space.rlim_cur;
  if (limit <= kSerialRun) return 1;
  const uint64_t fit = (limit - kSerialRun) / (stack_size + kWorkerArena);
  if (fit < 2) return 1;
  return static_cast<int>(std::min<uint64_t>(fit, static_cast<uint64_t>(jobs)));
}

}  // namespace rdgen
