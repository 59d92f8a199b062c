// The threaded writer of the translation's and the page's output, with its
// cut-back to the last whole rule after a failure. Only the modes that
// write a file include it, so that the threading headers stay out of what
// every mode includes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/byte_io.h"
#include "base/diagnostics.h"
#include "cli/output_file.h"

namespace rdgen {

// An output file written through a double buffer: while the translation
// fills one buffer, a writer thread hands the other to the kernel, so that
// generating and copying into the page cache overlap. Close() writes what is
// left and reports the first failure; every path that ends a run calls it,
// so what was written before a failure stays.
class FileSink final : public Sink {
 public:
  // Whether a writer thread copies behind the run: an output of a buffer
  // or two goes out sooner from the run's own thread than a thread starts.
  enum class Writer { kThread, kNone };

  // The output `path`, written as an OutputFile: replaced whole at
  // Close(), or written as it is for a device or a FIFO.
  explicit FileSink(const std::string& path, Writer writer = Writer::kThread);
  // Standard output, named `name` in messages; left open at the end.
  FileSink(int fd, std::string name, Writer writer = Writer::kThread);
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
  // Writes what is left and gives back the buffers and the writer thread,
  // for a run that goes on with other work before it closes the file; a
  // failure is reported by Close().
  void WriteOutAndRelease();

 private:
  void Finish(bool keep);
  std::optional<RunTimeError> FlushAll();

  // Waits for the writer, then gives it the filled buffer.
  void HandOver();
  void WaitUntilIdle(std::unique_lock<std::mutex>& lock);
  // With the lock held and the writer idle.
  void GiveToWriter();
  void WriterLoop();
  void WriteThrough(std::string_view bytes);

  void StartWriter(Writer writer);
  void StopWriter();
  void WriteFilledHere();

  void CutBackToLastRule();
  void PruneRuleEnds();

  std::optional<OutputFile> file_;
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

}  // namespace rdgen
