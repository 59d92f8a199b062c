// Work that runs beside the caller's: the facts' pieces that read nothing
// of each other, and the passes that read only the model.
#pragma once

#include <exception>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

namespace rdgen::check {

// Runs `work` on a thread of its own while the caller goes on, or at once
// where no thread may be had or started; Join waits for it and throws what
// stopped it. Whatever way the caller leaves, the thread is joined.
class Aside {
 public:
  Aside(bool may_start, std::function<void()> work) : work_(std::move(work)) {
    if (may_start) {
      try {
        thread_ = std::thread([this] { RunCatching(); });
        return;
      } catch (const std::system_error&) {
        // Run here instead.
      }
    }
    work_();
  }
  ~Aside() {
    if (thread_.joinable()) thread_.join();
  }
  Aside(const Aside&) = delete;
  Aside& operator=(const Aside&) = delete;

  void Join() {
    if (thread_.joinable()) thread_.join();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  void RunCatching() {
    try {
      work_();
    } catch (...) {
      failure_ = std::current_exception();
    }
  }

  std::function<void()> work_;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace rdgen::check
