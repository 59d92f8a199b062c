#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "cli/thread_budget.h"

namespace rdgen {
namespace {

// What the process has mapped so far (the model of a page drawn after it
// was built, say); 0 where that cannot be read.
uint64_t MappedBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  unsigned long long pages = 0;
  const bool read = std::fscanf(statm, "%llu", &pages) == 1;
  std::fclose(statm);
  return read ? pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) : 0;
}

// The limit of the address space (ulimit -v), or nothing where none is set.
std::optional<uint64_t> AddressSpaceLimit() {
  struct rlimit space;
  if (getrlimit(RLIMIT_AS, &space) != 0 || space.rlim_cur == RLIM_INFINITY)
    return std::nullopt;
  return space.rlim_cur;
}

}  // namespace

void ShareArenasWithinAddressSpace() {
  if (!AddressSpaceLimit()) return;
#ifdef M_ARENA_MAX
  mallopt(M_ARENA_MAX, 1);
#endif
}

// Only glibc's allocator has malloc_trim; others keep what they keep.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

int JobsWithinAddressSpace(int jobs) {
  const std::optional<uint64_t> limit = AddressSpaceLimit();
  if (!limit) return jobs;
  constexpr uint64_t kMiB = uint64_t{1} << 20;
  // Room for the serial run with its writer beyond what is mapped, and what
  // a worker adds besides its stack: the arena that the allocator reserves
  // for each thread. A thread that cannot have its arena still runs, but
  // maps each allocation of its own, which crawls.
  constexpr uint64_t kSerialRun = 48 * kMiB;
  constexpr uint64_t kWorkerArena = 64 * kMiB;
  struct rlimit stack;
  const uint64_t stack_size =
      getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY
          ? stack.rlim_cur
          : 8 * kMiB;
  const uint64_t needed = MappedBytes() + kSerialRun;
  if (*limit <= needed) return 1;
  const uint64_t fit = (*limit - needed) / (stack_size + kWorkerArena);
  if (fit < 2) return 1;
  return static_cast<int>(std::min<uint64_t>(fit, static_cast<uint64_t>(jobs)));
}

}  // namespace rdgen
