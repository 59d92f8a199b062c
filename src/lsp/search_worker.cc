/*
 * Runs one search at a time on a thread of its own and hands the result back through Take. Start
 * fills result_ before the thread exists, the thread then works on it alone, and done_ is set once
 * it has finished. Start and Take belong to the same thread, as running_ is not atomic.
 */
#include "lsp/search_worker.h"

#include <fcntl.h>
#include <unistd.h>

namespace rdgen::lsp {

SearchWorker::SearchWorker() {
  if (::pipe(pipe_) != 0) {
    pipe_[0] = pipe_[1] = -1;
    return;
  }
  for (int fd : pipe_) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

SearchWorker::~SearchWorker() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  for (int fd : pipe_)
    if (fd >= 0) ::close(fd);
}

void SearchWorker::Start(Job job) {
  running_ = true;
  done_ = false;
  result_ = Result{std::move(job), nullptr, false};
  try {
    thread_ = std::thread([this] {
      try {
        result_.analysis =
            std::make_unique<Analysis>(result_.job.text, result_.job.settings);
        result_.added = result_.analysis->AddSearchFindings(
            result_.job.text, result_.job.label, &stop_);
      } catch (...) {
        // A search that fails (out of memory, a limit) adds nothing: the
        // checks' diagnostics stand.
        result_.analysis.reset();
      }
      done_ = true;
      const char wake = 1;
      [[maybe_unused]] const ssize_t written = ::write(pipe_[1], &wake, 1);
    });
  } catch (const std::system_error&) {
    running_ = false;  // no thread: no search
  }
}

std::optional<SearchWorker::Result> SearchWorker::Take() {
  if (!running_ || !done_) return std::nullopt;
  // The join comes before the read, so the thread has already tried to write its wake byte;
  // reading it leaves the pipe quiet for the next search.
  thread_.join();
  running_ = false;
  char wake = 0;
  [[maybe_unused]] const ssize_t got = ::read(pipe_[0], &wake, 1);
  return std::move(result_);
}

}  // namespace rdgen::lsp
