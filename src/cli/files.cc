/*
 * Turns grammar and sample files into bytes in memory, and system errors into the tool's numbered
 * RunTimeErrors. FileSource serves the grammar through a sliding window over `buffer_`: Refill()
 * reads the next stretch, SetPosition() moves within the window or seeks, and both keep
 * `window_offset_` at the 0-based position of the window's first byte. WholeFile instead reads to
 * the end inside its constructor, into a mapping that doubles when it is full. A failed open gets
 * its number from ErrorNumberForOpen(), which falls back on ErrorNumberForTransfer(), the one used
 * for reads and seeks.
 */
#include "cli/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace rdgen {
namespace {

constexpr std::size_t kBufferSize = 1 << 18;

// Looks only at the text before the last slash: "out/g.bas" asks for "out", "/g.bas" for "/", and
// a bare "g.bas" lies in the current directory, which is taken to exist. An empty path counts as
// having no directory.
bool DirectoryOfExists(const std::string& path) {
  if (path.empty()) return false;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return true;
  const std::string directory = slash == 0 ? "/" : path.substr(0, slash);
  struct stat info;
  return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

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

void CheckFileName(const std::string& what, const std::string& path) {
  if (path.find_first_of("*?") != std::string::npos)
    throw RunTimeError{kBadFileName,
                       "bad file name: \"*\" and \"?\" are wildcards",
                       "opening " + what + " \"" + path + "\""};
}

std::string ReadAll(ByteSource& source) {
  std::string text;
  // A window is skipped only after it was copied. At an end-of-file mark the loop returns without
  // skipping, so for "ab", the mark and "cd" in one window the result is "ab" and that window
  // stays unconsumed.
  for (std::string_view window; !(window = source.Window()).empty();) {
    const std::size_t mark =
        window.find(static_cast<char>(ByteSource::kEndOfFileMark));
    if (mark != std::string_view::npos) {
      text.append(window.substr(0, mark));
      return text;
    }
    text.append(window);
    source.Skip(window.size());
  }
  return text;
}

int ErrorNumberForOpen(int errno_value, const std::string& path) {
  switch (errno_value) {
    case ENOENT:
      // ENOENT does not say which part of the path is missing, so the directory is looked up:
      // "a/b.txt" gives kNoSuchFile if "a" is a directory and kPathNotFound otherwise.
      return DirectoryOfExists(path) ? kNoSuchFile : kPathNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case ENAMETOOLONG:
    case EILSEQ:
    case EINVAL:
      return kBadFileName;
    default:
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

FileSource::FileSource(const std::string& path) : path_(path) {
  CheckFileName("grammar file", path);
  fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) throw OpenError(errno, "grammar file", path);
  struct stat info;
  // Opening a directory for reading succeeds and only read() would fail, so it is refused here.
  // The destructor does not run for a constructor that throws, hence the close by hand.
  if (fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd_);
    fd_ = -1;
    throw OpenError(EISDIR, "grammar file", path);
  }
  buffer_.resize(kBufferSize);
  window_ = next_ = end_ = buffer_.data();
}

FileSource::FileSource(int fd, std::string name)
    : path_(std::move(name)), fd_(fd), owned_(false) {
  buffer_.resize(kBufferSize);
  window_ = next_ = end_ = buffer_.data();
}

FileSource::~FileSource() {
  if (fd_ >= 0 && owned_) close(fd_);
}

// Expects the bytes up to `end_` to be consumed, since `next_` ends up behind the kept bytes, on
// the first new one. Returns false at the end of the file, with the kept bytes still in the
// window.
bool FileSource::Refill() {
  // The bytes from the kept position on move to the front of the buffer.
  std::size_t kept = 0;
  // `keep_from_` is 1-based, `from` a distance from the window's start. With `keep_from_` 101 and
  // a window of 262144 bytes at offset 0, `from` is 100: 262044 bytes move to the front, the
  // offset becomes 100 and read() has room for 100 more. A position outside the window keeps
  // nothing.
  const int64_t from = keep_from_ - 1 - window_offset_;
  if (keep_from_ > 0 && from >= 0 && from <= end_ - window_) {
    kept = static_cast<std::size_t>(end_ - (window_ + from));
    std::memmove(buffer_.data(), window_ + from, kept);
    window_offset_ += from;
    // A full buffer would leave read() no room, and its 0 for an empty request would look like the
    // end of the file.
    if (kept == buffer_.size()) buffer_.resize(2 * buffer_.size());
  } else {
    window_offset_ += end_ - window_;
  }
  for (;;) {
    const ssize_t got = read(fd_, buffer_.data() + kept, buffer_.size() - kept);
    if (got >= 0) {
      window_ = buffer_.data();
      next_ = window_ + kept;
      end_ = next_ + got;
      return got > 0;
    }
    if (errno == EINTR) continue;
    // Saved first, because building the message may change errno.
    const int saved = errno;
    throw RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                       "reading grammar file \"" + path_ + "\""};
  }
}

void FileSource::SetPosition(int64_t position) {
  const int64_t offset = position - 1;
  // The window's end counts as inside: the descriptor already stands there, so the next Refill()
  // goes on without a seek. A pipe can go back within its window too, although lseek() fails on
  // it.
  if (offset >= window_offset_ && offset <= window_offset_ + (end_ - window_)) {
    next_ = window_ + (offset - window_offset_);
    return;
  }
  if (lseek(fd_, offset, SEEK_SET) < 0) {
    const int saved = errno;
    throw RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                       "seeking in grammar file \"" + path_ + "\""};
  }
  window_offset_ = offset;
  window_ = next_ = end_ = buffer_.data();
}

bool FileSource::IsSameFile(const std::string& path) const {
  struct stat mine, other;
  // stat() follows links, and device and inode together identify a file. A `path` that does not
  // exist yet makes stat() fail and counts as a different file.
  return fstat(fd_, &mine) == 0 && stat(path.c_str(), &other) == 0 &&
         mine.st_dev == other.st_dev && mine.st_ino == other.st_ino;
}

bool FileSource::IsSameRegularFile(int fd) const {
  struct stat mine, other;
  return fstat(fd_, &mine) == 0 && fstat(fd, &other) == 0 &&
         S_ISREG(mine.st_mode) && mine.st_dev == other.st_dev &&
         mine.st_ino == other.st_ino;
}

bool FileSource::CanReadAgain() const {
  struct stat info;
  return owned_ && fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
}

int64_t FileSource::RegularSize() const {
  struct stat info;
  return fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) ? info.st_size : 0;
}

WholeFile::WholeFile(const std::string& path, const std::string& what,
                     const std::string& name)
    : name_(name) {
  int fd = STDIN_FILENO;
  if (path != "-") {
    CheckFileName(what, path);
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw OpenError(errno, what, path);
  }
  try {
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
      throw OpenError(EISDIR, what, path);
    const std::size_t expected = fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                                     ? static_cast<std::size_t>(info.st_size)
                                     : 0;
    // The extra byte leaves room for the read() that returns 0: a file of 100000 bytes gets 100001
    // and needs no growth. A pipe, whose size is unknown, starts with 65536.
    Grow(std::max<std::size_t>(expected + 1, std::size_t{1} << 16));
    ReadFrom(fd, what);
  } catch (...) {
    if (fd != STDIN_FILENO) close(fd);
    throw;
  }
  if (fd != STDIN_FILENO) close(fd);
}

WholeFile::~WholeFile() {
  if (data_) munmap(data_, capacity_);
}

// Anonymous memory grows by moving its pages, never by copying them, and
// pages not yet read into cost nothing.
void WholeFile::Grow(std::size_t capacity) {
  // mremap() may move the mapping, so an address into it may not outlast this call. Growth happens
  // only while the constructor runs, so a view from bytes() stays valid as long as the object
  // lives.
  void* grown = data_ ? mremap(data_, capacity_, capacity, MREMAP_MAYMOVE)
                      : mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (grown == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<char*>(grown);
  capacity_ = capacity;
}

void WholeFile::ReadFrom(int fd, const std::string& what) {
  for (;;) {
    // Growing before the read keeps the request above zero bytes, so that a return of 0 means the
    // end of the file.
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
