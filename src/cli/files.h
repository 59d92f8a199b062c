// Reading files, and the tool's error numbers for what the system says
// about any file: every failure here is a RunTimeError with its number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "base/diagnostics.h"

namespace rdgen {

// The characters after which a path's file name starts: on Windows a
// backslash and a drive's colon as well as a slash.
#ifdef _WIN32
inline constexpr std::string_view kDirectorySeparators = "/\\:";
#else
inline constexpr std::string_view kDirectorySeparators = "/";
#endif

// Writes what the system takes of `size` bytes to the open file `fd`:
// the count, or -1 with errno set to the cause. On Windows the cause comes
// from the system's own error, which the C runtime maps too coarsely (a
// pipe whose reader went away reads as an invalid argument there).
long WriteSome(int fd, const char* bytes, std::size_t size);

// The tool's error number for an operating-system error `errno_value` met
// while opening `path`.
int ErrorNumberForOpen(int errno_value, const std::string& path);
// The same for a read or a write.
int ErrorNumberForTransfer(int errno_value);

// A path from the UTF-8 of the command line, and a path's UTF-8: the
// narrow forms of std::filesystem are the system's code page on Windows.
std::filesystem::path PathOfUtf8(const std::string& name);
std::string Utf8OfPath(const std::filesystem::path& path);

// The file that the path of a file: URI names, "/c:/g.txt" being
// "c:/g.txt" on Windows.
std::string FromUriPath(const std::string& path);

// True when the directory that `path` names a file in exists (a path
// with no directory part is in the current one).
bool DirectoryOfExists(const std::string& path);

// The error of opening `path` as `what` ("grammar file", "output file").
// `looked_up` is the path whose directory decides between a missing file
// and a missing directory: for an output reached through a link, the file
// the link points at.
RunTimeError OpenError(int errno_value, const std::string& what,
                       const std::string& path, const std::string& looked_up);
RunTimeError OpenError(int errno_value, const std::string& what,
                       const std::string& path);

// Refuses a name with a wildcard in it.
void CheckFileName(const std::string& what, const std::string& path);

// A grammar file read through a buffer, never whole.
class FileSource final : public ByteSource {
 public:
  explicit FileSource(const std::string& path);
  // Standard input, named `name` in messages; left open at the end.
  FileSource(int fd, std::string name);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  void SetPosition(int64_t position) override;
  void KeepFrom(int64_t position) override { keep_from_ = position; }
  // True when `path` names this very file (also through a link).
  bool IsSameFile(const std::string& path) const;
  // True when the open file `fd` is this very regular file: a device read
  // and written (/dev/null for both) loses nothing.
  bool IsSameRegularFile(int fd) const;
  // True when the run can read the file again from its start: a regular
  // file it opened itself. A pipe, a FIFO or a device gives its bytes once,
  // and standard input's place belongs to the caller.
  bool CanReadAgain() const;
  // The size of a regular file; 0 for anything else.
  int64_t RegularSize() const;

 protected:
  bool Refill() override;

 private:
  static constexpr std::size_t kBufferSize = 1 << 18;

  std::string path_;
  int fd_ = -1;
  bool owned_ = true;
  std::vector<unsigned char> buffer_;
  int64_t keep_from_ = 0;  // 1-based; 0 for none
};

// A file read whole, for the sample of a trial run, into memory that grows
// in place, so that holding it costs its size and no copy of it, from a
// pipe as from a regular file. "-" is standard input.
class WholeFile {
 public:
  // `what` and `name` name the file in messages: "sample file", "<stdin>".
  WholeFile(const std::string& path, const std::string& what,
            const std::string& name);
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;
  std::string_view bytes() const { return {data_, size_}; }

 private:
  void Grow(std::size_t capacity);
  void ReadFrom(int fd, const std::string& what);

  std::string name_;
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// Every byte of `source` up to its end.
std::string ReadAll(ByteSource& source);

}  // namespace rdgen
