// The framing of the Language Server Protocol's base layer: a header block
// of "Name: value" lines ending in an empty line, then a body of exactly
// Content-Length bytes. The reader never trusts the header: a block without
// a length, a length past kMaxBody, or bytes that are no header at all are
// reported and skipped, and the reader finds the next message again.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace rdgen::lsp {

// The largest body the reader takes: a grammar of this size is far past
// anything an editor holds open, and memory stays bounded by it.
inline constexpr std::size_t kMaxBody = std::size_t{64} << 20;
// The longest header line; longer ones are no header the protocol knows.
inline constexpr std::size_t kMaxHeaderLine = 4096;

// Where the bytes come from.
class ByteInput {
 public:
  virtual ~ByteInput() = default;
  // Up to `size` bytes into `into`; 0 at the end of the input.
  virtual std::size_t Read(char* into, std::size_t size) = 0;
  // True when Read would return at once: bytes are waiting, or the end.
  virtual bool Ready() = 0;
  // Waits until Read would return at once or `other_fd` can be read, or
  // for `timeout_ms` when it is not negative; true when Read would.
  virtual bool WaitFor(int other_fd, int timeout_ms) = 0;
};

// A file descriptor, e.g. standard input.
class FdInput final : public ByteInput {
 public:
  explicit FdInput(int fd) : fd_(fd) {}
  std::size_t Read(char* into, std::size_t size) override;
  bool Ready() override;
  bool WaitFor(int other_fd, int timeout_ms) override;

 private:
  int fd_;
};

// Bytes held in memory, for tests and the fuzz target.
class StringInput final : public ByteInput {
 public:
  explicit StringInput(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Read(char* into, std::size_t size) override;
  bool Ready() override { return true; }
  bool WaitFor(int, int) override { return true; }

 private:
  std::string_view bytes_;
};

class MessageReader {
 public:
  explicit MessageReader(ByteInput& input) : input_(input) {}

  enum class Result { kMessage, kProblem, kEnd };
  // The next message's body (with `problem` set when bytes before it were
  // skipped); or a problem of the framing that left no message, after which
  // reading goes on; or the end of the input.
  Result Next(std::string& body, std::string& problem);
  // True when a further Next returns without waiting for the input.
  bool Ready();

 private:
  bool Fill();  // false at the end of the input
  // The next header line without its line end; false at the end.
  bool ReadLine(std::string& line, bool& too_long);
  bool ReadBody(std::size_t length, std::string& body);
  bool SkipBytes(std::size_t count);

  ByteInput& input_;
  std::string buffer_;
  std::size_t next_ = 0;  // the first unread byte of buffer_
  std::size_t skip_ = 0;  // the bytes of a refused body still to skip
};

// Writes one message with its header and flushes.
void WriteMessage(std::ostream& out, std::string_view body);

}  // namespace rdgen::lsp
