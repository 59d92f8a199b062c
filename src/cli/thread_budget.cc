#include "cli/thread_budget.h"

#include <algorithm>
#include <thread>

namespace rdgen {

// One translating thread per core, up to eight: beyond that, writing the
// output bounds the run and more threads only hold more pieces in memory.
// On two cores or fewer the serial run, which writes on a thread of its
// own, already fills the machine, and the pipeline's handing over of
// pieces costs more than it gains on grammars of large actions.
int DefaultJobs() {
  constexpr unsigned kMostJobs = 8;
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores <= 2) return 1;
  return static_cast<int>(std::min(cores, kMostJobs));
}

int BatchThreads() {
  constexpr unsigned kMost = 8;
  return JobsWithinAddressSpace(static_cast<int>(
      std::clamp(std::thread::hardware_concurrency(), 1u, kMost)));
}

}  // namespace rdgen
