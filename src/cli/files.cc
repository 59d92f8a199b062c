/*
 * Translates errno values into the program's own error numbers, converts file names between UTF-8
 * and paths, and reads input files. The open and transfer mappings feed the RunTimeErrors thrown
 * here. FileSource reads through a sliding window whose kept bytes survive a refill, while
 * WholeFile gathers a descriptor's entire content in one growing block. Both retry a read that a
 * signal interrupted.
 */
#include "cli/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rdgen {

int ErrorNumberForOpen(int errno_value, const std::string& path) {
  switch (errno_value) {
    case ENOENT:
      // ENOENT does not tell whether the file or a directory above it is missing, so the directory
      // is looked up.
      return DirectoryOfExists(path) ? kNoSuchFile : kPathNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case ENAMETOOLONG:
    case EILSEQ:
    case EINVAL:
      return kBadFileName;
    default:
      // Causes not tied to the name, such as ENOSPC or EMFILE, share the transfer mapping.
      return ErrorNumberForTransfer(errno_value);
  }
}

int ErrorNumberForTransfer(int errno_value) {
  switch (errno_value) {
    case ENOMEM:
      return kOutOfMemory;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return kPermissionDenied;
    case EIO:
    case EPIPE:  // the reader of a pipe went away
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return kDeviceUnavailable;
    default:  // EACCES, EPERM, EISDIR and whatever else refuses the file
      return kPathAccessError;
  }
}

// `path` is the name shown in the message; `looked_up` is the one whose directory is tested, for
// callers where the two differ.
RunTimeError OpenError(int errno_value, const std::string& what,
                       const std::string& path, const std::string& looked_up) {
  RunTimeError error{ErrorNumberForOpen(errno_value, looked_up),
                     std::strerror(errno_value),
                     "opening " + what + " \"" + path + "\""};
  // An output that cannot be created where its directory exists (a
  // directory that takes no new files, such as /proc) is refused access.
  if (what == "output file" && error.number == kNoSuchFile) {
    error.number = kPathAccessError;
    error.reason = "the directory does not take new files";
  }
  return error;
}

RunTimeError OpenError(int errno_value, const std::string& what,
                       const std::string& path) {
  return OpenError(errno_value, what, path, path);
}

std::filesystem::path PathOfUtf8(const std::string& name) {
  // The char8_t string makes the path constructor read the bytes as UTF-8, not in the platform's
  // narrow encoding.
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string Utf8OfPath(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

void CheckFileName(const std::string& what, const std::string& path) {
  if (path.find_first_of("*?") != std::string::npos)
    throw RunTimeError{kBadFileName,
                       "bad file name: \"*\" and \"?\" are wildcards",
                       "opening " + what + " \"" + path + "\""};
}

// Reads up to the end-of-file mark or the end of the source, which shows as an empty window. The
// mark itself is neither returned nor skipped.
std::string ReadAll(ByteSource& source) {
  std::string text;
  for (std::string_view window; !(window = source.Window()).empty();) {
    const std::size_t mark =
        window.find(static_cast<char>(ByteSource::kEndOfFileMark));
    if (mark != std::string_view::npos) {
      text.append(window.substr(0, mark));
      return text;
    }
    text.append(window);
    // Without the skip, Window() would offer the same bytes again.
    source.Skip(window.size());
  }
  return text;
}

// Takes a descriptor that stays the caller's: with `owned_` false the destructor leaves it open.
FileSource::FileSource(int fd, std::string name)
    : path_(std::move(name)), fd_(fd), owned_(false) {
  buffer_.resize(kBufferSize);
  window_ = next_ = end_ = buffer_.data();
}

FileSource::~FileSource() {
  if (fd_ >= 0 && owned_) close(fd_);
}

bool FileSource::Refill() {
  // The bytes from the kept position on move to the front of the buffer.
  std::size_t kept = 0;
  // `keep_from_` is a position counted from 1, with 0 for nothing kept. With a window of 100 bytes
  // at offset 0 and `keep_from_` 81, `from` is 80: the last 20 bytes move to the front, the
  // window's offset becomes 80 and new bytes land behind them.
  const int64_t from = keep_from_ - 1 - window_offset_;
  if (keep_from_ > 0 && from >= 0 && from <= end_ - window_) {
    kept = static_cast<std::size_t>(end_ - (window_ + from));
    std::memmove(buffer_.data(), window_ + from, kept);
    window_offset_ += from;
    // When the kept bytes fill the buffer, read would be asked for zero bytes and its 0 would look
    // like the end of the file.
    if (kept == buffer_.size()) buffer_.resize(2 * buffer_.size());
  } else {
    window_offset_ += end_ - window_;
  }
  for (;;) {
    const ssize_t got = read(fd_, buffer_.data() + kept, buffer_.size() - kept);
    if (got >= 0) {
      window_ = buffer_.data();
      // Reading resumes after the kept bytes, which were consumed before.
      next_ = window_ + kept;
      end_ = next_ + got;
      return got > 0;
    }
    if (errno == EINTR) continue;
    // Saved at once, since the calls that build the error may change errno.
    const int saved = errno;
    throw RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                       "reading grammar file \"" + path_ + "\""};
  }
}

void FileSource::SetPosition(int64_t position) {
  const int64_t offset = position - 1;
  // The window's end counts as inside: with 100 bytes at offset 0, position 101 only moves `next_`
  // to `end_`, and position 102 needs a seek.
  if (offset >= window_offset_ && offset <= window_offset_ + (end_ - window_)) {
    next_ = window_ + (offset - window_offset_);
    return;
  }
  // A pipe cannot seek, so going outside the window there throws.
  if (lseek(fd_, offset, SEEK_SET) < 0) {
    const int saved = errno;
    throw RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                       "seeking in grammar file \"" + path_ + "\""};
  }
  window_offset_ = offset;
  // The empty window forces the next read to refill from the new offset.
  window_ = next_ = end_ = buffer_.data();
}

void WholeFile::ReadFrom(int fd, const std::string& what) {
  for (;;) {
    // Growing first leaves room for the read, so a result of 0 means the end of the file and not a
    // full block.
    if (size_ == capacity_) Grow(2 * capacity_);
    const ssize_t got = read(fd, data_ + size_, capacity_ - size_);
    if (got > 0) {
      size_ += static_cast<std::size_t>(got);
      continue;
    }
    if (got == 0) return;
    if (errno == EINTR) continue;
    const int saved = errno;
    throw RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                       "reading " + what + " \"" + name_ + "\""};
  }
}

}  // namespace rdgen
