// clang-format off
#include <windows.h>  // first: shellapi.h builds on it
#include <shellapi.h>
// clang-format on

#include <fcntl.h>
#include <io.h>
#include <stdlib.h>

#include "cli/console.h"
#include "cli/files_windows.h"

namespace rdgen {
namespace {

// The C runtime ends the program on a file number that is not open;
// POSIX calls fail with EBADF instead, which the callers expect.
void IgnoreInvalidParameter(const wchar_t*, const wchar_t*, const wchar_t*,
                            unsigned, uintptr_t) {}

// GetConsoleMode fails for a handle that is not a console, so a file, a pipe or NUL gives false.
bool IsConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

}  // namespace

void KeepStandardStreamsTaken() {
  // Installed before the loop, because _get_osfhandle calls this handler for a number that is not
  // open.
  _set_invalid_parameter_handler(IgnoreInvalidParameter);
  _fmode = _O_BINARY;
  for (int fd : {0, 1, 2}) {
    if (_get_osfhandle(fd) < 0) {
      const int opened = _open("NUL", (fd == 0 ? _O_WRONLY : _O_RDONLY));
      // If _open returns another number, NUL is duplicated onto `fd` and the spare number closed.
      if (opened >= 0 && opened != fd) {
        _dup2(opened, fd);
        _close(opened);
      }
    }
    _setmode(fd, _O_BINARY);
  }
}

std::vector<std::string> CommandLineArguments(int, char**) {
  int count = 0;
  // The result is a single block that LocalFree releases. On failure it is null, the loop does not
  // run and the list comes back empty.
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; words != nullptr && i < count; ++i)
    arguments.push_back(Utf8Name(words[i]));
  LocalFree(words);
  return arguments;
}

bool StandardInputIsTerminal() { return IsConsole(STD_INPUT_HANDLE); }

bool StandardOutputIsTerminal() { return IsConsole(STD_OUTPUT_HANDLE); }

void ClearConsole() {
  const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO screen;
  // This fails when output is redirected, so a file or pipe receives nothing.
  if (!GetConsoleScreenBufferInfo(console, &screen)) return;
  // The whole screen buffer is filled, scrollback included: 120 columns by 3000 rows make 360000
  // cells.
  const DWORD cells =
      static_cast<DWORD>(screen.dwSize.X) * static_cast<DWORD>(screen.dwSize.Y);
  const COORD top_left = {0, 0};
  DWORD written = 0;
  FillConsoleOutputCharacterW(console, L' ', cells, top_left, &written);
  FillConsoleOutputAttribute(console, screen.wAttributes, cells, top_left,
                             &written);
  // The fill calls do not move the cursor.
  SetConsoleCursorPosition(console, top_left);
}

}  // namespace rdgen
