// How many threads a run may start: the process's limits count against
// every thread, used or not.
#pragma once

namespace rdgen {

// The threads of a run in pieces, the translation's or the model's, when
// the command asks for no number: one a core, up to eight; 1 on two cores
// or fewer.
int DefaultJobs();

// At most `jobs`, and no more working threads than a limit of the
// address space (ulimit -v) leaves room for: each thread's stack and
// memory arena count against it whether used or not, so that too many
// threads would make a run fail that fewer finish. 1 means serially.
int JobsWithinAddressSpace(int jobs);

// Threads for a mode's work on one model in batches (checking its rules,
// drawing its page): more than a few only wait for the one that takes the
// results in order, and none beyond what JobsWithinAddressSpace allows
// now, so it is asked once the model stands.
int BatchThreads();

// Under a limit of the address space, makes every thread allocate from one
// arena: a thread whose own arena no longer fits would otherwise map each
// allocation apart, and a run that fits would crawl. Called once, before
// any thread starts.
void ShareArenasWithinAddressSpace();

// Gives the memory that the run has freed back to the system, before a
// further step of a run that is measured by its peak (the translation's
// search for hangs after its output); nothing where the allocator keeps it.
void ReturnFreedMemory();

}  // namespace rdgen
