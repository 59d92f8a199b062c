/*
 * Carries POSIX-style calls on descriptors, memory and contexts over to Win32. Descriptor calls
 * look up the HANDLE under the C runtime's number, and Win32 failures come back as POSIX return
 * values. The context calls work together through the fiber fields of two contexts: swapcontext()
 * fills them, the function runs to its end on the new fiber, and StartFiber goes back through
 * uc_link. A caller must therefore set uc_link and the stack size after getcontext(), which clears
 * the link, and before swapcontext().
 */
#include "base/windows/posix_compat.h"

#include <errno.h>
#include <poll.h>
#include <stdarg.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <windows.h>

#include <string>

namespace {

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// Widening comes before the shift, so shifting by 32 is defined even where off_t has 32 bits. With
// a 64-bit off_t, 0x100000005 gives Offset 5 and OffsetHigh 1.
OVERLAPPED At(off_t offset) {
  OVERLAPPED at = {};
  at.Offset = static_cast<DWORD>(static_cast<unsigned long long>(offset));
  at.OffsetHigh =
      static_cast<DWORD>(static_cast<unsigned long long>(offset) >> 32);
  return at;
}

// ReadFile and WriteFile count in 32 bits, where a plain cast would turn 4 GiB into 0. Larger
// requests are cut to 1 GiB, so callers must expect short transfers: 3 GiB takes at least three
// calls.
constexpr DWORD kLargestTransfer = 1u << 30;

// The size includes the closing zero, which the resize drops: "ab" gives 3, then a length of 2. A
// failed conversion gives an empty string.
std::wstring Wide(const char* utf8) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), size);
  wide.resize(static_cast<std::size_t>(size - 1));
  return wide;
}

// Whether `fd` has something to read, or an end to report, now.
short ReadinessOf(int fd) {
  const HANDLE handle = HandleOf(fd);
  if (handle == INVALID_HANDLE_VALUE) return POLLNVAL;
  switch (GetFileType(handle)) {
    case FILE_TYPE_PIPE: {
      DWORD waiting = 0;
      // Peeking neither removes bytes nor waits for them.
      if (PeekNamedPipe(handle, nullptr, 0, nullptr, &waiting, nullptr))
        return waiting > 0 ? POLLIN : 0;
      const DWORD error = GetLastError();
      // The writer has gone: a read gives the end. A pipe that cannot be
      // looked into (wine's for a Unix pipe) counts as not ready, so that
      // it is read when nothing else is to be done, rather than read now
      // and waited for.
      return error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA ||
                     error == ERROR_PIPE_NOT_CONNECTED
                 ? POLLHUP
                 : 0;
    }
    case FILE_TYPE_CHAR:
      return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0 ? POLLIN : 0;
    default:
      return POLLIN;
  }
}

}  // namespace

extern "C" {

ssize_t pread(int fd, void* into, size_t size, off_t offset) {
  OVERLAPPED at = At(offset);
  DWORD got = 0;
  if (ReadFile(
          HandleOf(fd), into,
          static_cast<DWORD>(size < kLargestTransfer ? size : kLargestTransfer),
          &got, &at))
    return static_cast<ssize_t>(got);
  // With an explicit offset, a read starting at the end of a file fails with this error, where
  // POSIX callers expect a count of 0.
  if (GetLastError() == ERROR_HANDLE_EOF) return 0;
  errno = EIO;
  return -1;
}

ssize_t pwrite(int fd, const void* from, size_t size, off_t offset) {
  OVERLAPPED at = At(offset);
  DWORD put = 0;
  if (WriteFile(
          HandleOf(fd), from,
          static_cast<DWORD>(size < kLargestTransfer ? size : kLargestTransfer),
          &put, &at))
    return static_cast<ssize_t>(put);
  errno = GetLastError() == ERROR_DISK_FULL ? ENOSPC : EIO;
  return -1;
}

int pipe(int fds[2]) { return _pipe(fds, 4096, _O_BINARY | _O_NOINHERIT); }

char* mkdtemp(char* pattern) {
  const std::size_t length = strlen(pattern);
  if (length < 6 || strcmp(pattern + length - 6, "XXXXXX") != 0) {
    errno = EINVAL;
    return nullptr;
  }
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned long long seed =
      GetTickCount64() ^
      (static_cast<unsigned long long>(GetCurrentProcessId()) << 20);
  for (int attempt = 0; attempt < 100; ++attempt) {
    for (std::size_t i = length - 6; i < length; ++i) {
      // The low bits of such a generator repeat after short periods, so the letter is taken from
      // bit 33 upwards.
      seed = seed * 6364136223846793005ull + 1442695040888963407ull;
      pattern[i] = kLetters[(seed >> 33) % (sizeof kLetters - 1)];
    }
    if (CreateDirectoryW(Wide(pattern).c_str(), nullptr)) return pattern;
    // Only a name already taken is worth another attempt; a different error ends the loop.
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  errno = EEXIST;
  return nullptr;
}

FILE* rdgen_tmpfile(void) {
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, folder) == 0 ||
      GetTempFileNameW(folder, L"rdg", 0, name) == 0)
    return nullptr;
  // GetTempFileNameW, given 0, has already created the file to reserve its name. CREATE_ALWAYS
  // therefore reopens it, and a failure here must delete it by hand.
  const HANDLE handle = CreateFileW(
      name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
      CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
      nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DeleteFileW(name);
    return nullptr;
  }
  // On success the descriptor owns the handle, so from here on only the descriptor, or the stream
  // over it, is closed.
  const int fd =
      _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    return nullptr;
  }
  FILE* file = _fdopen(fd, "w+b");
  if (file == nullptr) _close(fd);
  return file;
}

long sysconf(int name) {
  if (name != _SC_PAGESIZE) {
    errno = EINVAL;
    return -1;
  }
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  return static_cast<long>(system.dwPageSize);
}

int fcntl(int fd, int command, ...) {
  if (HandleOf(fd) == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return -1;
  }
  if (command == F_GETFD || command == F_GETFL || command == F_SETFD) return 0;
  errno = EINVAL;
  return -1;
}

int poll(struct pollfd* fds, nfds_t count, int timeout_ms) {
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    int ready = 0;
    for (nfds_t i = 0; i < count; ++i) {
      fds[i].revents = fds[i].fd < 0 ? 0 : ReadinessOf(fds[i].fd);
      if (fds[i].revents != 0) ++ready;
    }
    if (ready > 0 || timeout_ms == 0) return ready;
    // Checked after a scan, so even a short timeout looks at least once; a negative one waits
    // without limit.
    if (timeout_ms > 0 &&
        GetTickCount64() - start >= static_cast<ULONGLONG>(timeout_ms))
      return 0;
    Sleep(2);
  }
}

void* mmap(void*, size_t size, int protection, int, int, off_t) {
  void* memory =
      VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT,
                   protection == PROT_NONE ? PAGE_NOACCESS : PAGE_READWRITE);
  if (memory == nullptr) {
    errno = ENOMEM;
    return MAP_FAILED;
  }
  return memory;
}

int munmap(void* address, size_t) {
  // MEM_RELEASE demands a size of 0 and the address that mmap() returned, and frees the whole
  // mapping.
  return VirtualFree(address, 0, MEM_RELEASE) ? 0 : -1;
}

int mprotect(void* address, size_t size, int protection) {
  // VirtualProtect fails without a place for the old protection, though nobody reads it here.
  DWORD old = 0;
  return VirtualProtect(
             address, size,
             protection == PROT_NONE ? PAGE_NOACCESS : PAGE_READWRITE, &old)
             ? 0
             : -1;
}

}  // extern "C"

namespace {

void CALLBACK StartFiber(void* parameter) {
  auto* context = static_cast<ucontext_t*>(parameter);
  context->function();
  // Returning from a fiber's start routine would end the thread, so control must leave by a
  // switch. uc_link must name the context passed as `from`, whose fiber is the caller's.
  SwitchToFiber(context->uc_link->fiber);
}

}  // namespace

extern "C" {

int getcontext(ucontext_t* context) {
  context->uc_link = nullptr;
  context->function = nullptr;
  context->fiber = nullptr;
  return 0;
}

void makecontext(ucontext_t* context, void (*function)(void), int, ...) {
  context->function = function;
}

// GCC 12 takes the read of the thread's block in GetCurrentFiber() for an
// access out of bounds.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
int swapcontext(ucontext_t* from, ucontext_t* to) {
  // Only a fiber can switch to another. A call made from inside a fiber uses that one and leaves
  // it a fiber afterwards.
  const bool converted = !IsThreadAFiber();
  from->fiber = converted ? ConvertThreadToFiber(nullptr) : GetCurrentFiber();
  if (from->fiber == nullptr) return -1;
  // Each call makes a new fiber, so the function starts from its beginning.
  to->fiber = CreateFiber(to->uc_stack.ss_size, StartFiber, to);
  const bool ran = to->fiber != nullptr;
  if (ran) {
    SwitchToFiber(to->fiber);
    // Back on the caller's fiber, the finished one can be deleted; deleting the running fiber
    // would end the thread.
    DeleteFiber(to->fiber);
    to->fiber = nullptr;
  }
  if (converted) ConvertFiberToThread();
  return ran ? 0 : -1;
}
#pragma GCC diagnostic pop

}  // extern "C"
