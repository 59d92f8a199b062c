/*
 * Cuts a byte stream into length-prefixed messages and writes messages in the same form. Bytes
 * enter through a ByteInput, a file descriptor or a string, and MessageReader::Fill appends them
 * to buffer_, from which ReadLine, ReadBody and SkipBytes consume by moving next_. Next ties these
 * together: it first skips what a refused body left behind, then reads header lines up to the
 * blank one, then the body. Bytes past next_ are already taken from the input, so a second reader
 * on the same input would miss them.
 */
#include "lsp/message_stream.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

namespace rdgen::lsp {
namespace {

constexpr std::string_view kLengthHeader = "content-length";
constexpr std::size_t kReadChunk = 1 << 16;

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

// A line that is no header may still end in one: the rest of a body whose
// length was wrong runs into the next message's header.
std::string_view FromLengthHeader(std::string_view line) {
  const std::string lower = LowerAscii(line);
  // Lowering moves no byte, so an index found in the copy holds in the line itself.
  const std::size_t at = lower.find(std::string(kLengthHeader) + ":");
  return at == std::string::npos ? std::string_view{} : line.substr(at);
}

bool ParseLength(std::string_view text, std::size_t& length) {
  text = TrimSpaces(text);
  if (text.empty()) return false;
  // The number must fill the whole text: "12x" stops early, "-1" does not parse as an unsigned
  // type and a number too large sets an error, so all three are refused. The result alone counts,
  // since "12x" still leaves 12 in length.
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), length);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::size_t FdInput::Read(char* into, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_, into, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    // A signal only interrupts the wait, so the read is tried again; another error is reported as
    // the end of the input.
    if (errno != EINTR) return 0;
  }
}

bool FdInput::Ready() {
  pollfd wanted{fd_, POLLIN, 0};
  return ::poll(&wanted, 1, 0) > 0;
}

bool FdInput::WaitFor(int other_fd, int timeout_ms) {
  pollfd wanted[2] = {{fd_, POLLIN, 0}, {other_fd, POLLIN, 0}};
  while (::poll(wanted, 2, timeout_ms) < 0)
    if (errno != EINTR) return true;
  // A hangup or an error sets revents too, and counts as ready like waiting bytes.
  return wanted[0].revents != 0;
}

std::size_t StringInput::Read(char* into, std::size_t size) {
  const std::size_t count = std::min(size, bytes_.size());
  std::memcpy(into, bytes_.data(), count);
  bytes_.remove_prefix(count);
  return count;
}

bool MessageReader::Fill() {
  // Read bytes are dropped here: at once when nothing unread follows, otherwise only when more
  // than 64 KiB of them have gathered, so that the unread rest is not moved for every small
  // message.
  if (next_ > 0 && next_ == buffer_.size()) {
    buffer_.clear();
    next_ = 0;
  } else if (next_ > kReadChunk) {
    buffer_.erase(0, next_);
    next_ = 0;
  }
  const std::size_t old_size = buffer_.size();
  buffer_.resize(old_size + kReadChunk);
  const std::size_t got = input_.Read(buffer_.data() + old_size, kReadChunk);
  buffer_.resize(old_size + got);
  return got > 0;
}

bool MessageReader::Ready() { return next_ < buffer_.size() || input_.Ready(); }

bool MessageReader::ReadLine(std::string& line, bool& too_long) {
  line.clear();
  too_long = false;
  for (;;) {
    const std::string_view rest = std::string_view(buffer_).substr(next_);
    const std::size_t end = rest.find('\n');
    const std::string_view piece =
        rest.substr(0, end == std::string_view::npos ? rest.size() : end);
    // Past the limit, bytes are still consumed up to the line end but no longer gathered, so a
    // stream without line ends does not grow the line. A closing \r counts towards the limit.
    if (line.size() + piece.size() <= kMaxHeaderLine)
      line.append(piece);
    else
      too_long = true;
    next_ += piece.size();
    if (end != std::string_view::npos) {
      ++next_;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    if (!Fill()) return false;
  }
}

bool MessageReader::ReadBody(std::size_t length, std::string& body) {
  body.clear();
  body.reserve(length);
  while (body.size() < length) {
    if (next_ == buffer_.size() && !Fill()) return false;
    const std::size_t take =
        std::min(length - body.size(), buffer_.size() - next_);
    body.append(buffer_, next_, take);
    next_ += take;
  }
  return true;
}

bool MessageReader::SkipBytes(std::size_t count) {
  while (count > 0) {
    if (next_ == buffer_.size() && !Fill()) return false;
    const std::size_t take = std::min(count, buffer_.size() - next_);
    next_ += take;
    count -= take;
  }
  return true;
}

MessageReader::Result MessageReader::Next(std::string& body,
                                          std::string& problem) {
  std::string line;
  bool too_long = false;
  bool have_length = false;
  bool in_block = false;
  std::size_t length = 0;
  problem.clear();
  if (skip_ > 0 && !SkipBytes(std::exchange(skip_, 0))) return Result::kEnd;
  for (;;) {
    if (!ReadLine(line, too_long)) return Result::kEnd;
    if (too_long) {
      problem = "a header line longer than " + std::to_string(kMaxHeaderLine) +
                " bytes";
      in_block = true;
      continue;
    }
    if (line.empty()) {
      if (!in_block) continue;  // blank lines between messages
      break;
    }
    in_block = true;
    std::string_view header = line;
    if (header.find(':') == std::string_view::npos ||
        !LowerAscii(header).starts_with(kLengthHeader)) {
      // A line such as {"a":1}Content-Length: 20 is cut to its last part and then parsed as a
      // normal header. A length read earlier in the block is dropped, as it belonged to what came
      // before.
      if (const auto found = FromLengthHeader(header); !found.empty()) {
        header = found;
        problem = "bytes that are no message before a header";
        have_length = false;
      }
    }
    const std::size_t colon = header.find(':');
    if (colon == std::string_view::npos) {
      if (problem.empty()) problem = "a header line without \":\"";
      continue;
    }
    if (LowerAscii(TrimSpaces(header.substr(0, colon))) != kLengthHeader)
      continue;  // Content-Type and unknown headers say nothing we need
    have_length = ParseLength(header.substr(colon + 1), length);
    if (!have_length)
      problem = "a Content-Length that is not a number of bytes";
  }
  if (!have_length) {
    if (problem.empty()) problem = "a message header without Content-Length";
    return Result::kProblem;
  }
  // This must come before ReadBody, which reserves the whole length at once.
  if (length > kMaxBody) {
    problem = "a message of " + std::to_string(length) +
              " bytes, more than the " + std::to_string(kMaxBody >> 20) +
              " MiB a message may have";
    skip_ = length;  // skipped at the next call, after the report
    return Result::kProblem;
  }
  return ReadBody(length, body) ? Result::kMessage : Result::kEnd;
}

void WriteMessage(std::ostream& out, std::string_view body) {
  out << "Content-Length: " << body.size() << "\r\n\r\n" << body;
  out.flush();
}

}  // namespace rdgen::lsp
