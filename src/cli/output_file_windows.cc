#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "cli/files.h"
#include "cli/files_windows.h"
#include "cli/output_file.h"

namespace rdgen {
namespace {

// The new file that Ctrl+C, Ctrl+Break or closing the console removes.
// The console's handler runs on a thread of its own, so the run's steps
// that must not be cut in two (creating the new file and arming its
// removal; putting it in the old one's place) hold the lock that the
// handler takes first.
struct PendingOutput {
  std::recursive_mutex lock;
  HANDLE handle = INVALID_HANDLE_VALUE;  // the new file, while armed
  bool placed = false;  // the run's outcome is in place: it stays
};
PendingOutput& Pending() {
  static PendingOutput pending;
  return pending;
}

constexpr DWORD kControlCExit = 0xC000013AUL;  // STATUS_CONTROL_C_EXIT

BOOL WINAPI RemoveOutputAndEnd(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT &&
      event != CTRL_CLOSE_EVENT && event != CTRL_LOGOFF_EVENT &&
      event != CTRL_SHUTDOWN_EVENT)
    return FALSE;
  PendingOutput& pending = Pending();
  pending.lock.lock();
  if (pending.placed) {
    // As on POSIX, where the signals wait for the run's end from here on.
    pending.lock.unlock();
    return TRUE;
  }
  if (pending.handle != INVALID_HANDLE_VALUE) {
    // Through the run's own handle: only the file this run created goes,
    // whatever has been put at its name since.
    FILE_DISPOSITION_INFO remove = {TRUE};
    SetFileInformationByHandle(pending.handle, FileDispositionInfo, &remove,
                               sizeof remove);
  }
  // The lock stays taken: no step of the run goes on after this.
  TerminateProcess(GetCurrentProcess(), kControlCExit);
  return TRUE;
}

// A file name's start in `path`.
std::size_t NameStart(const std::string& path) {
  const std::size_t slash = path.find_last_of(kDirectorySeparators);
  return slash == std::string::npos ? 0 : slash + 1;
}

// At most `size` bytes of the UTF-8 `text`, not cutting a character.
std::string Prefix(const std::string& text, std::size_t size) {
  if (text.size() <= size) return text;
  while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80)
    --size;
  return text.substr(0, size);
}

// A fresh name beside `target`, so that moving it onto `target` stays on
// one volume; short, for Windows counts the whole path against its limit.
std::string TemporaryName(const std::string& target, unsigned attempt) {
  const std::size_t start = NameStart(target);
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned long long seed =
      (GetTickCount64() << 16) ^ GetCurrentProcessId() ^ (attempt * 7919ull);
  std::string suffix;
  for (int i = 0; i < 6; ++i) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    suffix += kLetters[(seed >> 33) % (sizeof kLetters - 1)];
  }
  return target.substr(0, start) + "." + Prefix(target.substr(start), 16) +
         ".rdgen-" + suffix;
}

// `path` in full, with backslashes: ReplaceFileW takes no other form
// everywhere.
std::string FullName(const std::string& path) {
  const std::wstring name = WideName(path);
  const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD got = GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
  if (got == 0 || got >= size) return path;
  full.resize(got);
  return Utf8Name(full);
}

// The file that a link or a junction at `path` leads to, from the handle
// `open` on it; `path` in full for a plain file.
std::string FinalName(const std::string& path, HANDLE open) {
  const DWORD attributes = GetFileAttributesW(WideName(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
    return FullName(path);
  std::wstring name(32768, L'\0');
  const DWORD size =
      GetFinalPathNameByHandleW(open, name.data(), 32768, FILE_NAME_NORMALIZED);
  if (size == 0 || size >= 32768) return path;
  name.resize(size);
  return Utf8Name(name);
}

// The directory refuses a new file, or has no room for one, while its
// files may still be written.
bool TakesNoNewFile(DWORD code) {
  return code == ERROR_ACCESS_DENIED || code == ERROR_DISK_FULL ||
         code == ERROR_HANDLE_DISK_FULL;
}

int FileNumberOf(HANDLE handle, const std::string& path) {
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                 _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    throw SystemOpenError(ERROR_TOO_MANY_OPEN_FILES, "output file", path);
  }
  return fd;
}

// Puts `temporary` in the place of `target`. An old file is replaced with
// ReplaceFileW, which gives the new one its attributes, its access rights
// and its creation time, and leaves the old file as it was when it fails
// (a program holding it open, say).
DWORD Replace(const std::string& temporary, const std::string& target) {
  const std::wstring from = WideName(temporary);
  const std::wstring to = WideName(target);
  // REPLACEFILE_IGNORE_ACL_ERRORS would be refused before Windows 8.
  if (ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                   REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
    return ERROR_SUCCESS;
  const DWORD code = GetLastError();
  // No old file (a new output, or one moved away since), or the old one
  // gone in the attempt: the new file goes in by its name.
  if (code != ERROR_FILE_NOT_FOUND && code != ERROR_UNABLE_TO_MOVE_REPLACEMENT)
    return code;
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)
             ? ERROR_SUCCESS
             : GetLastError();
}

}  // namespace

void RemoveOutputOnSignals() {
  static const bool installed = SetConsoleCtrlHandler(RemoveOutputAndEnd, TRUE);
  (void)installed;
}

// Writing to a pipe whose reader has gone fails with EPIPE on Windows of
// itself: there is no signal to turn into an error.
void TurnWriteSignalsIntoErrors() {}

HeldSignals::HeldSignals() { Pending().lock.lock(); }

HeldSignals::~HeldSignals() { Pending().lock.unlock(); }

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
  if (path_.empty()) throw OpenError(ENOENT, "output file", path_);
  const std::wstring name = WideName(path_);
  if (name.empty())
    throw SystemOpenError(ERROR_INVALID_NAME, "output file", path_);
  // The old file, if any, opened as the run would write it: a file that
  // may not be written, or that another program holds open, is refused
  // before anything is created; a device (NUL, CON, COM1) is written as
  // it is.
  const HANDLE old =
      CreateFileW(name.c_str(), GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  const bool exists = old != INVALID_HANDLE_VALUE;
  if (!exists) {
    const DWORD code = GetLastError();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      throw OpenError(EISDIR, "output file", path_);
    if (code != ERROR_FILE_NOT_FOUND)
      throw SystemOpenError(code, "output file", path_);
  }
  if (exists && GetFileType(old) != FILE_TYPE_DISK) {
    kind_ = Kind::kDevice;
    fd_ = FileNumberOf(old, path_);
    return;
  }
  target_ = exists ? FinalName(path_, old) : FullName(path_);
  if (exists) CloseHandle(old);
  DWORD code = ERROR_FILE_EXISTS;
  HANDLE created = INVALID_HANDLE_VALUE;
  for (unsigned attempt = 0; attempt < 100 && code == ERROR_FILE_EXISTS;
       ++attempt) {
    temporary_ = TemporaryName(target_, attempt);
    const HeldSignals held;
    created = CreateFileW(WideName(temporary_).c_str(), GENERIC_WRITE | DELETE,
                          FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    code = created == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    if (created != INVALID_HANDLE_VALUE) Pending().handle = created;
  }
  if (created == INVALID_HANDLE_VALUE) {
    temporary_.clear();
    if (exists && TakesNoNewFile(code)) return OpenInPlace();
    throw SystemOpenError(code, "output file", path_);
  }
  kind_ = Kind::kReplacing;
  fd_ = FileNumberOf(created, path_);
}

// A file that no new one can replace but that may be written itself is
// emptied and written where it stands.
void OutputFile::OpenInPlace() {
  kind_ = Kind::kInPlace;
  const HANDLE handle =
      CreateFileW(WideName(path_).c_str(), GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE)
    throw SystemOpenError(GetLastError(), "output file", path_);
  // Runs that write the file at once take turns, so that it ends up whole:
  // each waits for the one before to close it, then empties it.
  OVERLAPPED whole = {};
  LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole);
  if (!SetEndOfFile(handle)) {
    const DWORD code = GetLastError();
    CloseHandle(handle);
    throw SystemOpenError(code, "output file", path_);
  }
  fd_ = FileNumberOf(handle, path_);
}

std::optional<RunTimeError> OutputFile::Finish(bool keep) {
  if (finished_) return std::nullopt;
  finished_ = true;
  PendingOutput& pending = Pending();
  const std::lock_guard held(pending.lock);
  if (kind_ == Kind::kReplacing) pending.handle = INVALID_HANDLE_VALUE;
  std::optional<RunTimeError> failure;
  if (kind_ != Kind::kStandardOutput && _close(fd_) != 0) {
    const int saved = errno;
    failure = RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                           "closing output file \"" + path_ + "\""};
  }
  fd_ = -1;
  if (kind_ != Kind::kReplacing) return failure;
  // Once the new file is in place it is the run's outcome: a Ctrl+C that
  // comes later leaves it.
  if (keep) pending.placed = true;
  if (keep) {
    if (const DWORD code = Replace(temporary_, target_);
        code != ERROR_SUCCESS) {
      if (!failure)
        failure = SystemError(code, "replacing output file \"" + path_ + "\"");
      keep = false;
    }
  }
  if (!keep) DeleteFileW(WideName(temporary_).c_str());
  return failure;
}

}  // namespace rdgen
