// The platform layer: real files, the console and operating-system errors.
// Everything here throws RunTimeError with the tool's error numbers.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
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

// An output file written through a double buffer: while the translation
// fills one buffer, a writer thread hands the other to the kernel, so that
// generating and copying into the page cache overlap. Close() writes what is
// left and reports the first failure; every path that ends a run calls it,
// so what was written before a failure stays.
class FileSink final : public Sink {
 public:
  // Creates or empties `path`. Until Close() or Keep(), an interrupting
  // signal removes the file again, so that an interrupted run leaves no
  // half-written output that looks up to date.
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
  // Closes and removes the file this sink created, if it is still that
  // file: for outputs that are useless unless complete (the page).
  void Discard();

 private:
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
  bool owned_ = true;
  bool closed_ = false;
  // Bytes handed to the sink, bytes the kernel took, and the rule ends
  // among the bytes handed that may not have reached the file yet.
  uint64_t accepted_ = 0;
  std::atomic<uint64_t> written_{0};
  std::vector<uint64_t> rule_ends_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  std::string filling_;
  std::string writing_;  // the writer's while `busy_`
  std::mutex mutex_;
  std::condition_variable changed_;
  bool busy_ = false;
  bool stopping_ = false;
  std::optional<RunTimeError> failure_;
  std::thread writer_;
};

// Makes SIGINT, SIGTERM and SIGHUP remove the output file that a FileSink
// created, then end the process by the same signal.
void RemoveOutputOnSignals();

// Makes SIGPIPE and SIGXFSZ failures of the write that met them, so that a
// reader that goes away or a file-size limit ends the run with an error
// number instead of killing it mid-line.
void TurnWriteSignalsIntoErrors();

// Every byte of `source` up to its end.
std::string ReadAll(ByteSource& source);

bool StandardOutputIsTerminal();
void ClearConsole();

}  // namespace rdgen
