// The platform layer: real files, the console and operating-system errors.
// Everything here throws RunTimeError with the tool's error numbers.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "driver/byte_io.h"

namespace rdgen {

// The tool's error number for an operating-system error `errno_value` met
// while opening `path`.
int ErrorNumberForOpen(int errno_value, const std::string& path);
// The same for a read or a write.
int ErrorNumberForTransfer(int errno_value);

// A grammar file read through a buffer, never whole.
class FileSource final : public ByteSource {
 public:
  explicit FileSource(const std::string& path);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  void SetPosition(int64_t position) override;
  // True when `path` names this very file (also through a link).
  bool IsSameFile(const std::string& path) const;

 protected:
  bool Refill() override;

 private:
  std::string path_;
  int fd_ = -1;
  std::vector<unsigned char> buffer_;
};

// An output file written through a buffer. Close() flushes; every path that
// ends a run calls it, so what was written before a failure stays.
class FileSink final : public Sink {
 public:
  explicit FileSink(const std::string& path);
  ~FileSink() override;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  void Write(std::string_view bytes) override;
  void Close();

 private:
  void Flush();
  void WriteThrough(std::string_view bytes);

  std::string path_;
  int fd_ = -1;
  std::string buffer_;
};

bool StandardOutputIsTerminal();
void ClearConsole();

}  // namespace rdgen
