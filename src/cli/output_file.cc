#include "cli/output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cli/files.h"

namespace rdgen {
namespace {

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

// The signals whose default ends the run, other than by a fault of its
// own: an interrupt, a hang-up, a quit key, a CPU-time limit, a timer, a
// user's signal.
constexpr int kEndingSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,
                                  SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2};

extern "C" void RemoveOutputAndDie(int signal_number) {
  if (pending_output.armed && IsPendingOutput(pending_output.path))
    unlink(pending_output.path);
  struct sigaction plain = {};
  plain.sa_handler = SIG_DFL;
  sigaction(signal_number, &plain, nullptr);
  raise(signal_number);
}

// `path` and each name its links lead to in turn, up to the first that is
// no link, also when that file does not exist yet (realpath() wants it to
// exist).
std::vector<std::string> LinkChain(const std::string& path) {
  std::vector<std::string> chain{path};
  for (int hops = 0; hops < 40; ++hops) {
    const std::string& current = chain.back();
    struct stat info;
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
    std::string target(4096, '\0');
    const ssize_t size =
        readlink(current.c_str(), target.data(), target.size());
    if (size < 0) break;
    target.resize(static_cast<std::size_t>(size));
    const std::size_t slash = current.rfind('/');
    if (!target.starts_with('/') && slash != std::string::npos)
      target = current.substr(0, slash + 1) + target;
    chain.push_back(std::move(target));
  }
  return chain;  // after a loop of links, opening the last reports ELOOP
}

std::string FollowLinks(const std::string& path) {
  return LinkChain(path).back();
}

// The number of the run's own open file that `name` is an entry for in
// /proc/self/fd (which /dev/stdout and /dev/fd/N lead to); -1 otherwise.
// Such an entry reads as a link to the file's name, which may be gone or
// may since name another file. A file open for reading only, such as a
// closed standard output held on /dev/null, fails to be written as it
// would through its number.
int OpenFileEntry(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return OpenFileEntry("./" + name);
  const std::string directory = slash == 0 ? "/" : name.substr(0, slash);
  const std::string number = name.substr(slash + 1);
  struct stat entries, own;
  if (stat(directory.c_str(), &entries) != 0 ||
      stat("/proc/self/fd", &own) != 0 || entries.st_dev != own.st_dev ||
      entries.st_ino != own.st_ino)
    return -1;
  int fd = -1;
  const auto [end, failed] =
      std::from_chars(number.data(), number.data() + number.size(), fd);
  if (failed != std::errc() || end != number.data() + number.size()) return -1;
  return fcntl(fd, F_GETFL) >= 0 ? fd : -1;
}

// The run's open file that `path` leads to through its links, or -1.
int OpenFileReachedBy(const std::string& path) {
  for (const std::string& name : LinkChain(path))
    if (const int fd = OpenFileEntry(name); fd >= 0) return fd;
  return -1;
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

// True for a file on which another is mounted (one bound into a
// container, say), which no rename can replace.
// A system without statx (the WebAssembly build's) mounts nothing on a file.
bool IsMountPoint(const std::string& path) {
#ifdef STATX_ATTR_MOUNT_ROOT
  struct statx info;
  return statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, 0, &info) == 0 &&
         (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
         (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
#else
  (void)path;
  return false;
#endif
}

// Gives the new file `fd` every extended attribute of the file `old` (an
// access control list is one); false where one cannot be given.
bool CopyExtendedAttributes(const std::string& old, int fd) {
  const ssize_t size = llistxattr(old.c_str(), nullptr, 0);
  if (size <= 0) return size == 0 || errno == ENOTSUP;
  std::string names(static_cast<std::size_t>(size), '\0');
  const ssize_t listed = llistxattr(old.c_str(), names.data(), names.size());
  if (listed < 0) return false;
  names.resize(static_cast<std::size_t>(listed));
  for (std::size_t at = 0; at < names.size();) {
    const std::size_t end = names.find('\0', at);
    if (end == std::string::npos) return false;
    const std::string name = names.substr(at, end - at);
    at = end + 1;
    const ssize_t length = lgetxattr(old.c_str(), name.c_str(), nullptr, 0);
    if (length < 0) return false;
    std::string value(static_cast<std::size_t>(length), '\0');
    const ssize_t got =
        lgetxattr(old.c_str(), name.c_str(), value.data(), value.size());
    if (got < 0 || fsetxattr(fd, name.c_str(), value.data(),
                             static_cast<std::size_t>(got), 0) != 0)
      return false;
  }
  return true;
}

// A directory that refuses a new file (its rights, or a file system with
// no inode or inode quota left) may still let its files be written.
bool TakesNoNewFile(int errno_value) {
  return errno_value == EACCES || errno_value == EPERM ||
         errno_value == ENOSPC || errno_value == EDQUOT;
}

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

}  // namespace

void RemoveOutputOnSignals() {
  struct sigaction action = {};
  action.sa_handler = RemoveOutputAndDie;
  sigemptyset(&action.sa_mask);
  for (int signal_number : kEndingSignals) {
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

namespace {

sigset_t InterruptingSignals() {
  sigset_t interrupting;
  sigemptyset(&interrupting);
  for (int signal_number : kEndingSignals)
    sigaddset(&interrupting, signal_number);
  return interrupting;
}

}  // namespace

HeldSignals::HeldSignals() {
  const sigset_t interrupting = InterruptingSignals();
  pthread_sigmask(SIG_BLOCK, &interrupting, &before_);
}

HeldSignals::~HeldSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

OutputFile::OutputFile(const std::string& path) : path_(path) {
  CheckFileName("output file", path);
  Open();
}

OutputFile::OutputFile(int fd, std::string name)
    : path_(std::move(name)), fd_(fd), kind_(Kind::kStandardOutput) {}

OutputFile::~OutputFile() {
  if (!finished_) Finish(false);
}

void OutputFile::Open() {
  // An empty name names no file, and no directory to put one in.
  if (path_.empty()) throw OpenError(ENOENT, "output file", path_);
  // Written as standard output is: replacing the file by its name would
  // leave the caller's open file behind, or create the name of one gone.
  if (const int open_file = OpenFileReachedBy(path_); open_file >= 0) {
    kind_ = Kind::kOpenFile;
    fd_ = fcntl(open_file, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) throw OpenError(errno, "output file", path_);
    return;
  }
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
    if (IsMountPoint(target_)) return OpenInPlace();
  }
  temporary_ = TemporaryPattern(target_);
  {
    // A signal between creating the new file and arming its removal would
    // leave the file behind: the interrupting signals wait for both.
    const HeldSignals held;
    fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ >= 0) ArmRemoval(fd_, temporary_);
  }
  if (fd_ < 0) {
    const int saved = errno;
    temporary_.clear();
    if (exists && TakesNoNewFile(saved)) return OpenInPlace();
    throw OpenError(saved, "output file", path_, target_);
  }
  kind_ = Kind::kReplacing;
  if (!TakeModeOf(exists ? &info : nullptr)) {
    DropTemporary();
    OpenInPlace();
  }
}

void OutputFile::DropTemporary() {
  close(fd_);
  fd_ = -1;
  unlink(temporary_.c_str());
  DisarmRemoval();
  temporary_.clear();
}

// A file that no new one can replace but that may be written itself is
// emptied and written where it stands.
void OutputFile::OpenInPlace() {
  kind_ = Kind::kInPlace;
  fd_ = open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) throw OpenError(errno, "output file", path_);
  // Runs that write the file at once take turns, so that it ends up whole:
  // each waits for the one before to close it, then empties it.
  while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
  if (ftruncate(fd_, 0) != 0) {
    const int saved = errno;
    close(fd_);
    fd_ = -1;
    throw OpenError(saved, "output file", path_);
  }
}

// The new file gets the old one's owner, extended attributes and mode, or
// for a file new to the directory the mode that creating it would have
// given. False when the owner, group or an attribute cannot be given to
// it: another user's file that the run may write, or one of a group the
// run is not in, stays theirs only if it is written where it stands.
bool OutputFile::TakeModeOf(const struct stat* old) {
  if (old == nullptr) {
    fchmod(fd_, 0666 & ~CurrentUmask());
    return true;
  }
  if ((old->st_uid != geteuid() || old->st_gid != getegid()) &&
      fchown(fd_, old->st_uid, old->st_gid) != 0)
    return false;
  if (!CopyExtendedAttributes(target_, fd_)) return false;
  fchmod(fd_, old->st_mode & 07777);
  return true;
}

std::optional<RunTimeError> OutputFile::Finish(bool keep) {
  if (finished_) return std::nullopt;
  finished_ = true;
  std::optional<RunTimeError> failure;
  if (kind_ != Kind::kStandardOutput && close(fd_) != 0) {
    const int saved = errno;
    failure = RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                           "closing output file \"" + path_ + "\""};
  }
  fd_ = -1;
  if (kind_ != Kind::kReplacing) return failure;
  if (keep) {
    // Once the new file is in place it is the run's outcome: a signal that
    // comes later waits for the run's end, where it is dropped, so that a
    // run that ends by a signal always leaves the old output.
    const sigset_t interrupting = InterruptingSignals();
    pthread_sigmask(SIG_BLOCK, &interrupting, nullptr);
  }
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
  return failure;
}

}  // namespace rdgen
