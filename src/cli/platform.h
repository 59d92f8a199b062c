// The platform layer: real files, the console and operating-system errors.
// Everything here throws RunTimeError with the tool's error numbers.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "base/byte_io.h"
#include "base/diagnostics.h"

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

 protected:
  bool Refill() override;

 private:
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

// An output file written through a double buffer: while the translation
// fills one buffer, a writer thread hands the other to the kernel, so that
// generating and copying into the page cache overlap. Close() writes what is
// left and reports the first failure; every path that ends a run calls it,
// so what was written before a failure stays.
class FileSink final : public Sink {
 public:
  // The output `path`. A regular file (also one reached through links) is
  // written to a new file beside it that takes its place at Close(), with
  // its mode; until then the old file stays as it was, and an interrupting
  // signal removes the new one. A device or FIFO is written directly.
  explicit FileSink(const std::string& path);
  // Standard output, named `name` in messages; left open at the end.
  FileSink(int fd, std::string name);
  ~FileSink() override;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  void Write(std::string_view bytes) override;
  void WriteOwned(std::string&& bytes) override;
  bool WritesBehind() const override { return true; }
  void EndOfRuleBefore(std::size_t bytes_back) override;
  // Writes what is left and reports the first failure; after a failure the
  // file is cut back to the end of the last rule that reached it whole.
  void Close();
  // Closes and drops what was written, for outputs that are useless unless
  // complete (the page): a file replaced is left as it was.
  void Discard();

 private:
  enum class Kind {
    kStandardOutput,  // the caller's, left open
    kDevice,          // a device, FIFO or socket: written as it is
    kInPlace,         // a file emptied where it stands
    kReplacing,       // a new file that replaces the old at the end
  };

  void Open();
  void OpenInPlace();
  void TakeModeOf(const struct stat* old);
  void Finish(bool keep);
  std::optional<RunTimeError> FlushAll();

  // Waits for the writer, then gives it the filled buffer.
  void HandOver();
  void WaitUntilIdle(std::unique_lock<std::mutex>& lock);
  // With the lock held and the writer idle.
  void GiveToWriter();
  void WriterLoop();
  void WriteThrough(std::string_view bytes);

  void StartWriter();
  void StopWriter();
  void WriteFilledHere();

  void CutBackToLastRule();
  void PruneRuleEnds();

  std::string path_;
  int fd_ = -1;
  Kind kind_ = Kind::kReplacing;
  std::string target_;     // the file that a replacing sink replaces
  std::string temporary_;  // the new file, until it replaces the target
  bool closed_ = false;
  // Bytes handed to the sink, bytes the kernel took, and the rule ends
  // among the bytes handed that may not have reached the file yet.
  uint64_t accepted_ = 0;
  std::atomic<uint64_t> written_{0};
  std::vector<uint64_t> rule_ends_;
  std::string filling_;
  std::string writing_;  // the writer's while `busy_`
  std::mutex mutex_;
  std::condition_variable changed_;
  bool busy_ = false;
  bool stopping_ = false;
  std::optional<RunTimeError> failure_;
  std::thread writer_;
};

// Makes SIGINT, SIGTERM and SIGHUP remove the new file that a FileSink
// writes, then end the process by the same signal.
void RemoveOutputOnSignals();

// Makes SIGPIPE and SIGXFSZ failures of the write that met them, so that a
// reader that goes away or a file-size limit ends the run with an error
// number instead of killing it mid-line.
void TurnWriteSignalsIntoErrors();

// Every byte of `source` up to its end.
std::string ReadAll(ByteSource& source);

// At most `jobs`, and no more translating threads than a limit of the
// address space (ulimit -v) leaves room for: each thread's stack and
// memory arena count against it whether used or not, so that too many
// threads would make a run fail that fewer finish. 1 means serially.
int JobsWithinAddressSpace(int jobs);

// A stream buffer over a file descriptor that keeps the error of its first
// failing write, so that a failure is reported by its real cause.
class DescriptorBuffer final : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) {
    setp(buffer_, buffer_ + sizeof buffer_);
  }
  // The errno of the first failing write, 0 while none failed.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  int error_ = 0;
  char buffer_[1 << 14];
};

// The cause of the failure of `stream`: the errno its DescriptorBuffer
// kept, or ENOSPC for a stream that keeps none.
int WriteErrorOf(const std::ostream& stream);

// Opens /dev/null, for reading only, on standard output and error if they
// are closed (and for writing only on standard input), so that writing to
// them fails as it should and no file the run opens takes their numbers.
void KeepStandardStreamsTaken();

bool StandardOutputIsTerminal();
void ClearConsole();

}  // namespace rdgen
