#include "cli/platform.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "base/diagnostics.h"

namespace rdgen {
namespace {

constexpr std::size_t kBufferSize = 1 << 18;

bool DirectoryOfExists(const std::string& path) {
  if (path.empty()) return false;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return true;
  const std::string directory = slash == 0 ? "/" : path.substr(0, slash);
  struct stat info;
  return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// `looked_up` is the path whose directory decides between a missing file
// and a missing directory: for an output reached through a link, the file
// the link points at.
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

// The temporary file that an interrupting signal removes. A signal handler
// can reach nothing but static storage, so this one fact of the run lives
// here; the handler uses only async-signal-safe calls.
struct PendingOutput {
  volatile sig_atomic_t armed = 0;
  char path[4096] = {};
  dev_t device = 0;
  ino_t inode = 0;
};
PendingOutput pending_output;

void ArmRemoval(int fd, const std::string& path) {
  struct stat info;
  if (path.size() >= sizeof pending_output.path || fstat(fd, &info) != 0)
    return;
  pending_output.armed = 0;
  std::memcpy(pending_output.path, path.c_str(), path.size() + 1);
  pending_output.device = info.st_dev;
  pending_output.inode = info.st_ino;
  pending_output.armed = 1;
}

void DisarmRemoval() { pending_output.armed = 0; }

// Only the regular file this run created goes: never what a link at its
// name would lead to, nor a device or FIFO put there since.
bool IsPendingOutput(const char* path) {
  struct stat info;
  return lstat(path, &info) == 0 && S_ISREG(info.st_mode) &&
         info.st_dev == pending_output.device &&
         info.st_ino == pending_output.inode;
}

extern "C" void RemoveOutputAndDie(int signal_number) {
  if (pending_output.armed && IsPendingOutput(pending_output.path))
    unlink(pending_output.path);
  struct sigaction plain = {};
  plain.sa_handler = SIG_DFL;
  sigaction(signal_number, &plain, nullptr);
  raise(signal_number);
}

}  // namespace

void RemoveOutputOnSignals() {
  struct sigaction action = {};
  action.sa_handler = RemoveOutputAndDie;
  sigemptyset(&action.sa_mask);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old;
    // A signal that the caller ignores (nohup) stays ignored.
    if (sigaction(signal_number, nullptr, &old) == 0 &&
        old.sa_handler == SIG_IGN)
      continue;
    sigaction(signal_number, &action, nullptr);
  }
}

void TurnWriteSignalsIntoErrors() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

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
    source.Skip(window.size());
  }
  return text;
}

int ErrorNumberForOpen(int errno_value, const std::string& path) {
  switch (errno_value) {
    case ENOENT:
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

bool FileSource::Refill() {
  // The bytes from the kept position on move to the front of the buffer.
  std::size_t kept = 0;
  const int64_t from = keep_from_ - 1 - window_offset_;
  if (keep_from_ > 0 && from >= 0 && from <= end_ - window_) {
    kept = static_cast<std::size_t>(end_ - (window_ + from));
    std::memmove(buffer_.data(), window_ + from, kept);
    window_offset_ += from;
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
    const int saved = errno;
    throw RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                       "reading grammar file \"" + path_ + "\""};
  }
}

void FileSource::SetPosition(int64_t position) {
  const int64_t offset = position - 1;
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
  if (grown == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<char*>(grown);
  capacity_ = capacity;
}

void WholeFile::ReadFrom(int fd, const std::string& what) {
  for (;;) {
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

bool FileSource::IsSameFile(const std::string& path) const {
  struct stat mine, other;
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

namespace {

// The file that `path` leads to through its links, also when that file
// does not exist yet (realpath() wants it to exist).
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
      return current;
    std::string target(4096, '\0');
    const ssize_t size =
        readlink(current.c_str(), target.data(), target.size());
    if (size < 0) return current;
    target.resize(static_cast<std::size_t>(size));
    const std::size_t slash = current.rfind('/');
    if (!target.starts_with('/') && slash != std::string::npos)
      target = current.substr(0, slash + 1) + target;
    current = target;
  }
  return current;  // a loop of links: opening it reports ELOOP
}

std::string RealPath(const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return FollowLinks(path);
  std::string result(resolved);
  std::free(resolved);
  return result;
}

// A fresh name in the directory of `target`, so that renaming it onto
// `target` stays within one file system. The name is cut short so that the
// suffix fits where the target's own name would.
std::string TemporaryPattern(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string directory =
      slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string name =
      slash == std::string::npos ? target : target.substr(slash + 1);
  return directory + "." + name.substr(0, 200) + ".rdgen-XXXXXX";
}

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

}  // namespace

FileSink::FileSink(const std::string& path) : path_(path) {
  CheckFileName("output file", path);
  // Every resource the run needs comes before the file is created: the
  // buffers and the writer thread.
  StartWriter();
  try {
    Open();
  } catch (const RunTimeError&) {
    StopWriter();
    throw;
  }
}

// A regular file is written to a new file beside it that replaces it when
// the run ends, so that the old file stays whole until the new one is and
// concurrent runs cannot mix their bytes. Devices and FIFOs are written as
// they are; they are never emptied, cut back or removed.
void FileSink::Open() {
  // An empty name names no file, and no directory to put one in.
  if (path_.empty()) throw OpenError(ENOENT, "output file", path_);
  struct stat info;
  const bool exists = stat(path_.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) throw OpenError(errno, "output file", path_);
  if (exists && S_ISDIR(info.st_mode))
    throw OpenError(EISDIR, "output file", path_);
  if (exists && !S_ISREG(info.st_mode)) {
    kind_ = Kind::kDevice;
    fd_ = open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) throw OpenError(errno, "output file", path_);
    return;
  }
  target_ = exists ? RealPath(path_) : FollowLinks(path_);
  if (exists) {
    // A file the run may not write is refused as before, even where its
    // directory would take the new file.
    const int probe = open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (probe < 0) throw OpenError(errno, "output file", path_);
    close(probe);
  }
  temporary_ = TemporaryPattern(target_);
  fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    const int saved = errno;
    temporary_.clear();
    if (exists && (saved == EACCES || saved == EPERM)) return OpenInPlace();
    throw OpenError(saved, "output file", path_, target_);
  }
  kind_ = Kind::kReplacing;
  TakeModeOf(exists ? &info : nullptr);
  ArmRemoval(fd_, temporary_);
}

// A file whose directory takes no new file but that may be written itself
// is emptied and written where it stands.
void FileSink::OpenInPlace() {
  kind_ = Kind::kInPlace;
  fd_ = open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) throw OpenError(errno, "output file", path_);
}

// The new file gets the old one's owner and mode, or for a file new to the
// directory the mode that creating it would have given.
void FileSink::TakeModeOf(const struct stat* old) {
  if (old == nullptr) {
    fchmod(fd_, 0666 & ~CurrentUmask());
    return;
  }
  if (old->st_uid != geteuid() || old->st_gid != getegid()) {
    // Only a privileged run may give a file away; otherwise it is the run's.
    (void)fchown(fd_, old->st_uid, old->st_gid);
  }
  fchmod(fd_, old->st_mode & 07777);
}

FileSink::FileSink(int fd, std::string name)
    : path_(std::move(name)), fd_(fd), kind_(Kind::kStandardOutput) {
  StartWriter();
}

void FileSink::StartWriter() {
  filling_.reserve(kBufferSize);
  writing_.reserve(kBufferSize);
  try {
    writer_ = std::thread(&FileSink::WriterLoop, this);
  } catch (const std::system_error&) {
    // No thread to be had (a process limit): the run writes on its own.
  }
}

void FileSink::StopWriter() {
  if (!writer_.joinable()) return;
  {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
  }
  writer_.join();
}

// Without a writer thread: the filled buffer goes out at once.
void FileSink::WriteFilledHere() {
  if (failure_) throw *failure_;
  try {
    WriteThrough(filling_);
  } catch (RunTimeError& error) {
    failure_ = error;
    filling_.clear();
    throw;
  }
  filling_.clear();
}

FileSink::~FileSink() {
  try {
    Close();
  } catch (const RunTimeError&) {
    // Only reached when unwinding; the run already reports a failure.
  }
}

void FileSink::Write(std::string_view bytes) {
  accepted_ += bytes.size();
  filling_.append(bytes);
  if (filling_.size() >= kBufferSize) HandOver();
}

void FileSink::EndOfRuleBefore(std::size_t bytes_back) {
  rule_ends_.push_back(accepted_ - bytes_back);
}

// Forgets the rule ends before the last one that reached the file.
void FileSink::PruneRuleEnds() {
  const uint64_t written = written_.load(std::memory_order_relaxed);
  const auto reached =
      std::upper_bound(rule_ends_.begin(), rule_ends_.end(), written);
  if (reached - rule_ends_.begin() > 1)
    rule_ends_.erase(rule_ends_.begin(), reached - 1);
}

void FileSink::CutBackToLastRule() {
  if (kind_ != Kind::kReplacing && kind_ != Kind::kInPlace) return;
  const uint64_t written = written_.load();
  uint64_t keep = 0;
  for (uint64_t end : rule_ends_)
    if (end <= written) keep = end;
  if (keep < written && ftruncate(fd_, static_cast<off_t>(keep)) != 0) {
    // The failure being reported already says the file is incomplete.
  }
}

void FileSink::Discard() {
  try {
    Finish(false);
  } catch (const RunTimeError&) {
    // The caller reports the failure that made it discard the file.
  }
}

void FileSink::WriteOwned(std::string&& bytes) {
  if (bytes.size() < kBufferSize / 8 || !writer_.joinable())
    return Write(bytes);
  PruneRuleEnds();
  accepted_ += bytes.size();
  if (!filling_.empty()) HandOver();
  std::unique_lock lock(mutex_);
  WaitUntilIdle(lock);
  if (failure_) throw *failure_;
  writing_ = std::move(bytes);
  busy_ = true;
  changed_.notify_all();
}

void FileSink::WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return !busy_; });
}

void FileSink::GiveToWriter() {
  filling_.swap(writing_);
  busy_ = true;
  changed_.notify_all();
}

void FileSink::HandOver() {
  PruneRuleEnds();
  if (!writer_.joinable()) return WriteFilledHere();
  std::unique_lock lock(mutex_);
  WaitUntilIdle(lock);
  if (failure_) throw *failure_;
  GiveToWriter();
}

void FileSink::WriterLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || stopping_; });
    if (!busy_) return;
    lock.unlock();
    std::optional<RunTimeError> failure;
    try {
      WriteThrough(writing_);
    } catch (RunTimeError& error) {
      failure = std::move(error);
    }
    writing_.clear();
    lock.lock();
    if (failure && !failure_) failure_ = std::move(failure);
    busy_ = false;
    changed_.notify_all();
  }
}

void FileSink::WriteThrough(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(fd_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      const int saved = put < 0 ? errno : ENOSPC;
      throw RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                         "writing output file \"" + path_ + "\""};
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
    written_.fetch_add(static_cast<uint64_t>(put), std::memory_order_relaxed);
  }
}

void FileSink::Close() { Finish(true); }

void FileSink::Finish(bool keep) {
  if (closed_) return;
  closed_ = true;
  std::optional<RunTimeError> failure = FlushAll();
  if (failure) CutBackToLastRule();
  if (kind_ != Kind::kStandardOutput && close(fd_) != 0 && !failure) {
    const int saved = errno;
    failure = RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                           "closing output file \"" + path_ + "\""};
  }
  fd_ = -1;
  if (kind_ == Kind::kReplacing) {
    if (keep && rename(temporary_.c_str(), target_.c_str()) != 0) {
      const int saved = errno;
      if (!failure)
        failure =
            RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                         "replacing output file \"" + path_ + "\""};
      keep = false;
    }
    if (!keep) unlink(temporary_.c_str());
    DisarmRemoval();
  }
  if (failure) throw *failure;
}

// Writes what is left and stops the writer; the first failure met.
std::optional<RunTimeError> FileSink::FlushAll() {
  std::optional<RunTimeError> failure;
  if (!writer_.joinable()) {
    if (!failure_ && !filling_.empty()) {
      try {
        WriteFilledHere();
      } catch (const RunTimeError&) {
        // Kept in failure_.
      }
    }
    return failure_;
  }
  {
    std::unique_lock lock(mutex_);
    WaitUntilIdle(lock);
    if (!failure_ && !filling_.empty()) {
      GiveToWriter();
      WaitUntilIdle(lock);
    }
    stopping_ = true;
    changed_.notify_all();
    failure = failure_;
  }
  writer_.join();
  return failure;
}

int JobsWithinAddressSpace(int jobs) {
  struct rlimit space;
  if (getrlimit(RLIMIT_AS, &space) != 0 || space.rlim_cur == RLIM_INFINITY)
    return jobs;
  constexpr uint64_t kMiB = uint64_t{1} << 20;
  // The serial run with its writer, and what a worker adds besides its
  // stack: the arena that the allocator reserves for each thread.
  constexpr uint64_t kSerialRun = 48 * kMiB;
  constexpr uint64_t kWorkerArena = 64 * kMiB;
  struct rlimit stack;
  const uint64_t stack_size =
      getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY
          ? stack.rlim_cur
          : 8 * kMiB;
  const uint64_t limit = space.rlim_cur;
  if (limit <= kSerialRun) return 1;
  const uint64_t fit = (limit - kSerialRun) / (stack_size + kWorkerArena);
  if (fit < 2) return 1;
  return static_cast<int>(std::min<uint64_t>(fit, static_cast<uint64_t>(jobs)));
}

bool DescriptorBuffer::Drain() {
  const char* next = pbase();
  while (next < pptr()) {
    const ssize_t put =
        write(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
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

void KeepStandardStreamsTaken() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is `fd`, the streams below it being open.
    const int opened =
        open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY));
    if (opened >= 0 && opened != fd) close(opened);
  }
}

bool StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

void ClearConsole() {
  std::fputs("\033[H\033[2J", stdout);
  std::fflush(stdout);
}

}  // namespace rdgen
