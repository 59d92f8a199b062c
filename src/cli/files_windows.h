// What the Windows file layer shares between its files: the wide names
// that the system takes for the UTF-8 paths of the command line, and the
// tool's error for a system error code.
#pragma once

#include <string>

#include "base/diagnostics.h"

namespace rdgen {

// The UTF-16 form of the UTF-8 `path`; empty when `path` is no UTF-8.
std::wstring WideName(const std::string& path);
std::string Utf8Name(const std::wstring& name);

// The tool's error for the Win32 error `code` met in `where` (`opening
// output file "g.bas"`), with a reason in the words that the POSIX build
// uses for the same cause. `path`, where given, decides between a missing
// file and a missing folder.
RunTimeError SystemError(unsigned long code, const std::string& where,
                         const std::string& path = {});
// The same for opening `path` as `what` ("grammar file", "output file").
RunTimeError SystemOpenError(unsigned long code, const std::string& what,
                             const std::string& path);

}  // namespace rdgen
