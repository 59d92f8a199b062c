/*
 * Serves the console's needs through POSIX descriptor calls and one escape sequence.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "cli/console.h"

namespace rdgen {

void KeepStandardStreamsTaken() {
  // Ascending order matters: with 0 open and 1 closed, open() returns 1 itself, so no dup2 is
  // needed.
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is `fd`, the streams below it being open.
    const int opened =
        open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY));
    if (opened >= 0 && opened != fd) close(opened);
  }
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) == 1; }

bool StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

void ClearConsole() {
  std::fputs("\033[H\033[2J", stdout);
  // Flushed at once, since stdout may otherwise hold the sequence in its buffer.
  std::fflush(stdout);
}

}  // namespace rdgen
