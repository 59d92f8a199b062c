// Results made on several threads and taken in order: the page's sections
// are drawn, and the rules checked, in parallel, and written or reported as
// the serial run would.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace rdgen {

// Calls make(k) for k in [0, count) on up to `workers` threads and take()
// with the results in the order of k. At most `ahead` results wait to be
// taken, so that memory is bounded by the work in flight. The first
// failure of make or take ends the run and is thrown here; where no thread
// can be had, the run is serial.
template <typename Make, typename Take>
void MakeInOrder(std::size_t count, int workers, std::size_t ahead, Make make,
                 Take take) {
  if (workers <= 1 || count <= 1) {
    for (std::size_t k = 0; k < count; ++k) take(make(k));
    return;
  }
  std::mutex mutex;
  std::condition_variable changed;
  using Result = std::invoke_result_t<Make&, std::size_t>;
  std::vector<std::optional<Result>> slots(ahead);
  std::size_t next = 0, taken = 0;
  std::exception_ptr failure;
  bool stop = false;
  const auto fail = [&](std::exception_ptr error) {
    const std::lock_guard lock(mutex);
    if (!failure) failure = error;
    stop = true;
    changed.notify_all();
  };
  const auto work = [&] {
    for (;;) {
      std::size_t k;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] {
          return stop || next >= count || next < taken + ahead;
        });
        if (stop || next >= count) return;
        k = next++;
      }
      try {
        Result made = make(k);
        const std::lock_guard lock(mutex);
        slots[k % ahead] = std::move(made);
        changed.notify_all();
      } catch (...) {
        fail(std::current_exception());
        return;
      }
    }
  };
  std::vector<std::thread> threads;
  for (int i = 0; i < workers; ++i) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;
    }
  }
  if (threads.empty()) {
    for (std::size_t k = 0; k < count; ++k) take(make(k));
    return;
  }
  try {
    while (taken < count) {
      std::optional<Result> made;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || slots[taken % ahead]; });
        if (stop) break;
        made = std::move(slots[taken % ahead]);
        slots[taken % ahead].reset();
      }
      take(std::move(*made));
      const std::lock_guard lock(mutex);
      ++taken;
      changed.notify_all();
    }
  } catch (...) {
    fail(std::current_exception());
  }
  {
    const std::lock_guard lock(mutex);
    stop = true;
    changed.notify_all();
  }
  for (std::thread& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace rdgen
