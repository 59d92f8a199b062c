// poll() for what Windows gives a console program as files: pipes, disk
// files and the console. A pipe is ready when it holds bytes or its writer
// has gone; a disk file always is; the console when it has input events.
// A wait that is not ready at once looks again every few milliseconds.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define POLLIN 0x0001
#define POLLERR 0x0008
#define POLLHUP 0x0010
#define POLLNVAL 0x0020

struct pollfd {
  int fd;
  short events;
  short revents;
};

typedef unsigned long nfds_t;

int poll(struct pollfd* fds, nfds_t count, int timeout_ms);

#ifdef __cplusplus
}
#endif
