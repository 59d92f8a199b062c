/*
 * Opens, measures, compares and writes files through Win32 handles, and turns Win32 error codes
 * into the tool's numbers and reasons. A UTF-8 path becomes UTF-16 in WideName, OpenForReading
 * makes a handle of it, and OpenFileNumber wraps that in the C runtime number which FileSource and
 * WholeFile keep; HandleOf goes back from the number to the handle. An error in opening passes
 * through SystemOpenError to CauseOf, while a failed write leaves as errno. GetLastError has to be
 * read before another system call can replace its value.
 */
#include "cli/files_windows.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "cli/files.h"

namespace rdgen {
namespace {

struct Cause {
  int number;
  const char* reason;
};

// The number and the words of the POSIX build for the same cause, so that
// a build script sees one table on both systems.
Cause CauseOf(unsigned long code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
      return {kNoSuchFile, "No such file or directory"};
    // A missing folder has the words of a missing file, as POSIX has one message for both; only
    // the number tells them apart.
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY:
      return {kPathNotFound, "No such file or directory"};
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return {kBadFileName, "Invalid file name"};
    case ERROR_FILENAME_EXCED_RANGE:
      return {kBadFileName, "File name too long"};
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return {kOutOfMemory, "Cannot allocate memory"};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return {kDiskFull, "No space left on device"};
    case ERROR_TOO_MANY_OPEN_FILES:
      return {kTooManyFiles, "Too many open files"};
    // A file that another program holds gets kPermissionDenied, while a plain refusal of access
    // falls to the default and gets kPathAccessError.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
      return {kPermissionDenied, "the file is open in another program"};
    case ERROR_WRITE_PROTECT:
      return {kPermissionDenied, "Read-only file system"};
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETNAME_DELETED:
    case ERROR_NO_MEDIA_IN_DRIVE:
      return {kDeviceUnavailable, "No such device"};
    case ERROR_GEN_FAILURE:
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
      return {kDeviceUnavailable, "Input/output error"};
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      return {kDeviceUnavailable, "Broken pipe"};
    default:  // ERROR_ACCESS_DENIED and whatever else refuses the file
      return {kPathAccessError, "Permission denied"};
  }
}

HANDLE OpenForReading(const std::string& path) {
  const std::wstring name = WideName(path);
  // WideName gives an empty name for a path that is no UTF-8. The error is set by hand, since
  // callers read the cause from GetLastError whichever way the open failed; this one ends as
  // kBadFileName.
  if (name.empty() && !path.empty()) {
    SetLastError(ERROR_INVALID_NAME);
    return INVALID_HANDLE_VALUE;
  }
  // Shared for writing and deleting too, as an editor holding the grammar
  // open expects; the run reads it through this handle only.
  return CreateFileW(name.c_str(), GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                     nullptr);
}

// Opens `path` for reading as a C runtime file number in binary mode, so
// that no byte is translated; throws the error of opening it as `what`.
int OpenFileNumber(const std::string& path, const std::string& what) {
  const HANDLE handle = OpenForReading(path);
  if (handle == INVALID_HANDLE_VALUE)
    throw SystemOpenError(GetLastError(), what, path);
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileType(handle) == FILE_TYPE_DISK &&
      GetFileInformationByHandle(handle, &info) &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    CloseHandle(handle);
    throw OpenError(EISDIR, what, path);
  }
  // Success hands the handle over to the C runtime, and _close on the number then closes both.
  // Until then the handle belongs to this function, so the failures before and after this call
  // close it themselves.
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                 _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    // The C runtime reports this failure in errno, not through GetLastError, so the Win32 code is
    // supplied here.
    throw SystemOpenError(ERROR_TOO_MANY_OPEN_FILES, what, path);
  }
  return fd;
}

// The handle is only borrowed: the C runtime still owns it, so it must not go to CloseHandle.
HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// Plays the part of S_ISREG in the POSIX build: a pipe or a console has another type.
bool IsDisk(int fd) { return GetFileType(HandleOf(fd)) == FILE_TYPE_DISK; }

// The volume's serial number and the two halves of the file index do here what device and inode do
// on POSIX. A query that fails counts as a different file.
bool SameFile(HANDLE one, HANDLE other) {
  BY_HANDLE_FILE_INFORMATION a, b;
  return GetFileInformationByHandle(one, &a) &&
         GetFileInformationByHandle(other, &b) &&
         a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
         a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

// The first call measures and the second fills. Since the length is passed, no terminator is
// counted: "é.g" is 4 bytes of UTF-8 and gives 3 units. MB_ERR_INVALID_CHARS makes the first call
// return 0 on bytes that are no UTF-8.
std::wstring WideName(const std::string& path) {
  if (path.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                          static_cast<int>(path.size()), nullptr, 0);
  if (size <= 0) return {};
  std::wstring name(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                      static_cast<int>(path.size()), name.data(), size);
  return name;
}

// Less strict than WideName: without a flag to refuse it, an unpaired surrogate is replaced, and
// the result then no longer leads back to the same name.
std::string Utf8Name(const std::wstring& name) {
  if (name.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, name.data(),
                                       static_cast<int>(name.size()), nullptr,
                                       0, nullptr, nullptr);
  std::string path(static_cast<std::size_t>(std::max(size, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()),
                      path.data(), size, nullptr, nullptr);
  return path;
}

std::string FromUriPath(const std::string& path) {
  // The size is tested first, so that path[2] exists. "/c:/g.txt" loses its slash; "/tmp/g.txt"
  // has no colon at 2 and stays as it is.
  const bool drive = path.size() >= 3 && path[0] == '/' && path[2] == ':' &&
                     ((path[1] >= 'a' && path[1] <= 'z') ||
                      (path[1] >= 'A' && path[1] <= 'Z'));
  return drive ? path.substr(1) : path;
}

namespace {

// The POSIX cause of the Win32 error of a write, for the tables that the
// two builds share.
int ErrnoOfWrite(DWORD code) {
  switch (code) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:             // Windows, when the reader has gone
    case ERROR_PIPE_NOT_CONNECTED:  // wine, for a Unix pipe
      return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_LOCK_VIOLATION:
    case ERROR_SHARING_VIOLATION:
      return EBUSY;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    // Needs its own case, unlike in CauseOf: the default here means a failed device, not a
    // refusal.
    case ERROR_ACCESS_DENIED:
      return EACCES;
    default:  // a device or a network that failed
      return EIO;
  }
}

}  // namespace

long WriteSome(int fd, const char* bytes, std::size_t size) {
  const HANDLE handle = HandleOf(fd);
  if (handle == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return -1;
  }
  // WriteFile takes a 32-bit count and long has 32 bits on Windows, so one call offers at most 1
  // GiB: of 5 GiB the first call returns no more than 1 GiB, and the caller goes on from there.
  // Cast without the limit, exactly 4 GiB would become 0.
  constexpr std::size_t kLargest = std::size_t{1} << 30;
  DWORD put = 0;
  if (!WriteFile(handle, bytes, static_cast<DWORD>(std::min(size, kLargest)),
                 &put, nullptr)) {
    errno = ErrnoOfWrite(GetLastError());
    return -1;
  }
  return static_cast<long>(put);
}

bool DirectoryOfExists(const std::string& path) {
  if (path.empty()) return false;
  // The colon counts as a separator: "C:g.txt" is cut after it and asks about "C:", the drive's
  // current folder, while "out\g.txt" asks about "out".
  const std::size_t slash = path.find_last_of(kDirectorySeparators);
  if (slash == std::string::npos) return true;
  // "C:\g.txt" and "\g.txt" keep their separator: the root, not the drive's
  // current folder.
  const std::string directory = path.substr(
      0, slash == 0 || path[slash] == ':' || path[slash - 1] == ':' ? slash + 1
                                                                    : slash);
  const DWORD attributes = GetFileAttributesW(WideName(directory).c_str());
  // INVALID_FILE_ATTRIBUTES has all its bits set, the directory bit too, so it must be ruled out
  // first.
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

RunTimeError SystemError(unsigned long code, const std::string& where,
                         const std::string& path) {
  Cause cause = CauseOf(code);
  // For "out\g.txt" with no folder "out", a missing file becomes a missing path. The reason can
  // stay, being the same for both numbers.
  if (cause.number == kNoSuchFile && !path.empty() && !DirectoryOfExists(path))
    cause.number = kPathNotFound;
  return {cause.number, cause.reason, where};
}

RunTimeError SystemOpenError(unsigned long code, const std::string& what,
                             const std::string& path) {
  RunTimeError error =
      SystemError(code, "opening " + what + " \"" + path + "\"", path);
  // SystemError has already turned a missing folder into kPathNotFound, so kNoSuchFile here means
  // that the folder exists and yet the file could not be made. The test is on the exact words of
  // `what`: another name keeps its number.
  if (what == "output file" && error.number == kNoSuchFile) {
    error.number = kPathAccessError;
    error.reason = "the directory does not take new files";
  }
  return error;
}

FileSource::FileSource(const std::string& path) : path_(path) {
  CheckFileName("grammar file", path);
  fd_ = OpenFileNumber(path, "grammar file");
  buffer_.resize(kBufferSize);
  window_ = next_ = end_ = buffer_.data();
}

bool FileSource::IsSameFile(const std::string& path) const {
  // Comparing needs a second handle, open only for the comparison. A path that cannot be opened
  // for reading gives false.
  const HANDLE other = OpenForReading(path);
  if (other == INVALID_HANDLE_VALUE) return false;
  const bool same = SameFile(HandleOf(fd_), other);
  CloseHandle(other);
  return same;
}

bool FileSource::IsSameRegularFile(int fd) const {
  // The type is asked first, so a device used for both reading and writing is not taken for a
  // shared file.
  return IsDisk(fd_) && IsDisk(fd) && SameFile(HandleOf(fd_), HandleOf(fd));
}

bool FileSource::CanReadAgain() const { return owned_ && IsDisk(fd_); }

int64_t FileSource::RegularSize() const {
  LARGE_INTEGER size;
  return IsDisk(fd_) && GetFileSizeEx(HandleOf(fd_), &size) ? size.QuadPart : 0;
}

WholeFile::WholeFile(const std::string& path, const std::string& what,
                     const std::string& name)
    : name_(name) {
  // 0 is standard input's number; it stays for "-" and is the one number not closed below.
  int fd = 0;
  if (path != "-") {
    CheckFileName(what, path);
    fd = OpenFileNumber(path, what);
  }
  try {
    LARGE_INTEGER size{};
    const std::size_t expected =
        IsDisk(fd) && GetFileSizeEx(HandleOf(fd), &size)
            ? static_cast<std::size_t>(size.QuadPart)
            : 0;
    // One byte more than a disk file's size, and at least 65536, which is also where a pipe
    // starts.
    Grow(std::max<std::size_t>(expected + 1, std::size_t{1} << 16));
    ReadFrom(fd, what);
  } catch (...) {
    if (fd != 0) _close(fd);
    throw;
  }
  if (fd != 0) _close(fd);
}

WholeFile::~WholeFile() { std::free(data_); }

// Windows cannot move pages to grow a mapping in place; the C runtime's
// realloc grows the block where it can.
void WholeFile::Grow(std::size_t capacity) {
  // With data_ still null this is a first allocation. The result goes to a local first, because on
  // failure the old block stays valid and data_ must still point at it. On success the block may
  // have moved, so an earlier view from bytes() no longer holds.
  void* grown = std::realloc(data_, capacity);
  if (grown == nullptr) throw std::bad_alloc();
  data_ = static_cast<char*>(grown);
  capacity_ = capacity;
}

}  // namespace rdgen
