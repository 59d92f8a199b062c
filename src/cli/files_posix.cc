/*
 * Opens, measures and compares files through POSIX descriptors, and reads a sample into an
 * anonymous mapping. Both constructors refuse a name with a wildcard, open the file, turn a folder
 * away and only then set up memory for its bytes. The questions about a FileSource go to fstat on
 * its open descriptor, so they speak of the file opened, whatever its path names by now.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "cli/files.h"

namespace rdgen {

std::string FromUriPath(const std::string& path) { return path; }

// One call and no loop: a count below `size`, or a failure with EINTR, goes back to the caller as
// it is.
long WriteSome(int fd, const char* bytes, std::size_t size) {
  return write(fd, bytes, size);
}

bool DirectoryOfExists(const std::string& path) {
  if (path.empty()) return false;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return true;
  // "out/g.txt" asks about "out"; "/g.txt" has its slash at 0, where the cut would leave an empty
  // name, so it asks about "/".
  const std::string directory = slash == 0 ? "/" : path.substr(0, slash);
  struct stat info;
  return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FileSource::FileSource(const std::string& path) : path_(path) {
  CheckFileName("grammar file", path);
  fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) throw OpenError(errno, "grammar file", path);
  struct stat info;
  // A folder opens for reading without an error. The destructor does not run when a constructor
  // throws, so the descriptor is closed here.
  if (fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd_);
    fd_ = -1;
    throw OpenError(EISDIR, "grammar file", path);
  }
  buffer_.resize(kBufferSize);
  window_ = next_ = end_ = buffer_.data();
}

bool FileSource::IsSameFile(const std::string& path) const {
  struct stat mine, other;
  // An inode number is unique only within its device, so both must match.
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
    // A regular file of 100000 bytes gets 100001, room past its end; a pipe, with 0 expected,
    // starts at 65536.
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
  void* grown = data_ ? mremap(data_, capacity_, capacity, MREMAP_MAYMOVE)
                      : mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // Failure is MAP_FAILED, not null; data_ and capacity_ then still describe the old mapping.
  if (grown == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<char*>(grown);
  capacity_ = capacity;
}

}  // namespace rdgen
