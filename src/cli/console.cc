/*
 * Buffers output for a file descriptor and keeps the errno of the first failed write, which
 * WriteErrorOf later fetches through the stream to name the cause.
 */
#include "cli/console.h"

#include <cerrno>

#include "cli/files.h"

namespace rdgen {

bool DescriptorBuffer::Drain() {
  const char* next = pbase();
  while (next < pptr()) {
    const long put =
        WriteSome(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // A write that takes zero bytes sets no errno, so ENOSPC stands in. The reset below drops
      // the unwritten rest.
      if (error_ == 0) error_ = put < 0 ? errno : ENOSPC;
      setp(buffer_, buffer_ + sizeof buffer_);
      return false;
    }
    next += put;
  }
  setp(buffer_, buffer_ + sizeof buffer_);
  return true;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  // A successful drain leaves the buffer empty, so `c` has room below.
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof()))
    return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int DescriptorBuffer::sync() { return Drain() ? 0 : -1; }

int WriteErrorOf(const std::ostream& stream) {
  const auto* buffer = dynamic_cast<const DescriptorBuffer*>(stream.rdbuf());
  return buffer != nullptr && buffer->error() != 0 ? buffer->error() : ENOSPC;
}

}  // namespace rdgen
