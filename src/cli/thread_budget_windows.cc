#include "cli/thread_budget.h"

namespace rdgen {

// Windows has no limit of the address space that counts a thread's
// reserved stack against the run: a thread's stack is committed as it is
// used, and a limit on a job's memory counts what is committed.
int JobsWithinAddressSpace(int jobs) { return jobs; }

void ShareArenasWithinAddressSpace() {}

void ReturnFreedMemory() {}

}  // namespace rdgen
