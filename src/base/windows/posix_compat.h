// The few POSIX calls that the layers above the file layer make (the
// language server's wake-up pipe and its wait on standard input, the trial
// runner's own stack and its tree's spill file, the server's temporary
// folder), over the Win32 API. The Windows build includes this header
// before every source file and finds poll.h, sys/mman.h and ucontext.h
// beside it, so that those layers build unchanged; the file layer has a
// Windows implementation of its own instead.
#pragma once

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

// Causes that Windows has no errno for: nothing sets them, and the tables
// that name them build unchanged.
#define EDQUOT 1001
#define ENOMEDIUM 1002

// The set of signals that a run holds back on POSIX: Windows has no
// signal mask, and the holding is done with a lock instead.
typedef _sigset_t sigset_t;

#ifdef __cplusplus
extern "C" {
#endif

// Read and write at an offset, leaving the file's position undefined.
ssize_t pread(int fd, void* into, size_t size, off_t offset);
ssize_t pwrite(int fd, const void* from, size_t size, off_t offset);

// An anonymous pipe in binary mode, whose ends a child does not inherit.
int pipe(int fds[2]);

// A new folder named after `pattern` (ending in XXXXXX), in UTF-8.
char* mkdtemp(char* pattern);

// A file in the user's temporary folder, deleted when closed: the C
// runtime's own tmpfile() puts it in the root of the drive, which a user
// without administrator rights may not write.
FILE* rdgen_tmpfile(void);
#define tmpfile rdgen_tmpfile

#define _SC_PAGESIZE 30
long sysconf(int name);

// Only what the layers ask: F_GETFD and F_GETFL tell whether the number
// is open, F_SETFD is accepted (no child ever inherits a file of ours).
#define F_GETFD 1
#define F_SETFD 2
#define F_GETFL 3
#define FD_CLOEXEC 1
int fcntl(int fd, int command, ...);

#ifdef __cplusplus
}
#endif
