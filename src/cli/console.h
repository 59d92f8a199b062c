// The console: standard output and error, which report a failing write by
// its cause, and the terminal.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace rdgen {

// A stream buffer over a file descriptor that keeps the error of its first
// failing write, so that a failure is reported by its real cause.
class DescriptorBuffer final : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) {
    setp(buffer_, buffer_ + sizeof buffer_);
  }
  // The errno of the first failing write, 0 while none failed.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  int error_ = 0;
  char buffer_[1 << 14];
};

// The cause of the failure of `stream`: the errno its DescriptorBuffer
// kept, or ENOSPC for a stream that keeps none.
int WriteErrorOf(const std::ostream& stream);

// Opens the null device, for reading only, on standard output and error if
// they are closed (and for writing only on standard input), so that
// writing to them fails as it should and no file the run opens takes their
// numbers. On Windows it also puts the three streams, and every file the
// C runtime opens, in binary mode: no byte is translated.
void KeepStandardStreamsTaken();

// The command line's arguments after the program's name, in UTF-8: on
// Windows read from the wide command line, whatever the code page.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// True for a console or a terminal (on Windows not the NUL device, which
// the C runtime takes for one).
bool StandardInputIsTerminal();
bool StandardOutputIsTerminal();
// Clears the screen and puts the cursor at its top left: by the escape
// sequence on POSIX, by the console's own calls on Windows, so that no
// escape shows on a console that does not take it.
void ClearConsole();

}  // namespace rdgen
