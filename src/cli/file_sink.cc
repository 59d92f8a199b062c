#include "cli/file_sink.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "cli/files.h"

namespace rdgen {
namespace {

constexpr std::size_t kBufferSize = 1 << 18;

}  // namespace

FileSink::FileSink(const std::string& path, Writer writer) {
  // Every resource the run needs comes before the file is created: the
  // buffers and the writer thread.
  StartWriter(writer);
  try {
    file_.emplace(path);
  } catch (...) {
    StopWriter();
    throw;
  }
}

FileSink::FileSink(int fd, std::string name, Writer writer) {
  StartWriter(writer);
  file_.emplace(fd, std::move(name));
}

void FileSink::StartWriter(Writer writer) {
  filling_.reserve(kBufferSize);
  if (writer == Writer::kNone) return;
  writing_.reserve(kBufferSize);
  const HeldSignals held;
  try {
    writer_ = std::thread(&FileSink::WriterLoop, this);
  } catch (const std::system_error&) {
    // No thread to be had (a process limit): the run writes on its own.
  }
}

void FileSink::StopWriter() {
  if (!writer_.joinable()) return;
  {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
  }
  writer_.join();
}

// Without a writer thread: the filled buffer goes out at once.
void FileSink::WriteFilledHere() {
  if (failure_) throw *failure_;
  try {
    WriteThrough(filling_);
  } catch (RunTimeError& error) {
    failure_ = error;
    filling_.clear();
    throw;
  }
  filling_.clear();
}

FileSink::~FileSink() {
  try {
    Close();
  } catch (const RunTimeError&) {
    // Only reached when unwinding; the run already reports a failure.
  }
}

void FileSink::Write(std::string_view bytes) {
  accepted_ += bytes.size();
  filling_.append(bytes);
  if (filling_.size() >= kBufferSize) HandOver();
}

void FileSink::EndOfRuleBefore(std::size_t bytes_back) {
  rule_ends_.push_back(accepted_ - bytes_back);
}

// Forgets the rule ends before the last one that reached the file.
void FileSink::PruneRuleEnds() {
  const uint64_t written = written_.load(std::memory_order_relaxed);
  const auto reached =
      std::upper_bound(rule_ends_.begin(), rule_ends_.end(), written);
  if (reached - rule_ends_.begin() > 1)
    rule_ends_.erase(rule_ends_.begin(), reached - 1);
}

void FileSink::CutBackToLastRule() {
  if (!file_->MayCutBack()) return;
  const uint64_t written = written_.load();
  uint64_t keep = 0;
  for (uint64_t end : rule_ends_)
    if (end <= written) keep = end;
  if (keep < written && ftruncate(file_->fd(), static_cast<off_t>(keep)) != 0) {
    // The failure being reported already says the file is incomplete.
  }
}

void FileSink::Discard() {
  try {
    Finish(false);
  } catch (const RunTimeError&) {
    // The caller reports the failure that made it discard the file.
  }
}

void FileSink::WriteOwned(std::string&& bytes) {
  if (bytes.size() < kBufferSize / 8 || !writer_.joinable())
    return Write(bytes);
  PruneRuleEnds();
  accepted_ += bytes.size();
  if (!filling_.empty()) HandOver();
  std::unique_lock lock(mutex_);
  WaitUntilIdle(lock);
  if (failure_) throw *failure_;
  // The writer's spent buffer goes back, for the caller to fill again.
  writing_.swap(bytes);
  bytes.clear();
  busy_ = true;
  changed_.notify_all();
}

void FileSink::WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return !busy_; });
}

void FileSink::GiveToWriter() {
  filling_.swap(writing_);
  busy_ = true;
  changed_.notify_all();
}

void FileSink::HandOver() {
  PruneRuleEnds();
  if (!writer_.joinable()) return WriteFilledHere();
  std::unique_lock lock(mutex_);
  WaitUntilIdle(lock);
  if (failure_) throw *failure_;
  GiveToWriter();
}

void FileSink::WriterLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || stopping_; });
    if (!busy_) return;
    lock.unlock();
    std::optional<RunTimeError> failure;
    try {
      WriteThrough(writing_);
    } catch (RunTimeError& error) {
      failure = std::move(error);
    }
    writing_.clear();
    lock.lock();
    if (failure && !failure_) failure_ = std::move(failure);
    busy_ = false;
    changed_.notify_all();
  }
}

void FileSink::WriteThrough(std::string_view bytes) {
  while (!bytes.empty()) {
    const long put = WriteSome(file_->fd(), bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      const int saved = put < 0 ? errno : ENOSPC;
      throw RunTimeError{ErrorNumberForTransfer(saved), std::strerror(saved),
                         "writing output file \"" + file_->name() + "\""};
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
    written_.fetch_add(static_cast<uint64_t>(put), std::memory_order_relaxed);
  }
}

void FileSink::Close() { Finish(true); }

void FileSink::WriteOutAndRelease() {
  if (closed_) return;
  if (std::optional<RunTimeError> failure = FlushAll()) failure_ = failure;
  std::string().swap(filling_);
  std::string().swap(writing_);
}

void FileSink::Finish(bool keep) {
  if (closed_) return;
  closed_ = true;
  std::optional<RunTimeError> failure = FlushAll();
  if (failure) CutBackToLastRule();
  // What a failure leaves is the file of the run all the same: its whole
  // rules take the old file's place.
  std::optional<RunTimeError> ending = file_->Finish(keep);
  if (!failure) failure = std::move(ending);
  if (failure) throw *failure;
}

// Writes what is left and stops the writer; the first failure met.
std::optional<RunTimeError> FileSink::FlushAll() {
  std::optional<RunTimeError> failure;
  if (!writer_.joinable()) {
    if (!failure_ && !filling_.empty()) {
      try {
        WriteFilledHere();
      } catch (const RunTimeError&) {
        // Kept in failure_.
      }
    }
    return failure_;
  }
  {
    std::unique_lock lock(mutex_);
    WaitUntilIdle(lock);
    if (!failure_ && !filling_.empty()) {
      GiveToWriter();
      WaitUntilIdle(lock);
    }
    stopping_ = true;
    changed_.notify_all();
    failure = failure_;
  }
  writer_.join();
  return failure;
}

}  // namespace rdgen
