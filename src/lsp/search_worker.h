// The search for recogniser-rejects and recogniser-accepts, on a thread of
// its own: it takes many times as long as the checks, so the server goes
// on answering while it runs and publishes its findings when it is done,
// if the document is still as it was searched.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "lsp/engine.h"

namespace rdgen::lsp {

// Grammars longer than this are not searched in the editor: the search of
// --check takes about a second per 100 KB of a mixed grammar.
inline constexpr std::size_t kLongestSearched = std::size_t{64} << 10;

class SearchWorker {
 public:
  struct Job {
    std::string uri;
    int64_t version = 0;
    std::string text;
    Settings settings;
    std::string label;  // the grammar in replay commands
  };
  struct Result {
    Job job;
    std::unique_ptr<Analysis> analysis;
    bool added = false;  // the search found more than the checks
  };

  SearchWorker();
  // Ends a search still running, at its next input, and waits for it.
  ~SearchWorker();
  SearchWorker(const SearchWorker&) = delete;
  SearchWorker& operator=(const SearchWorker&) = delete;

  bool Busy() const { return running_; }
  // Starts the search of `job`; the worker must not be busy.
  void Start(Job job);
  // Readable once a search is done; -1 when no thread can be had.
  int WakeFd() const { return pipe_[0]; }
  // The search that is done, if one is.
  std::optional<Result> Take();

 private:
  std::thread thread_;
  bool running_ = false;
  std::atomic<bool> done_{false};
  std::atomic<bool> stop_{false};
  Result result_;
  int pipe_[2] = {-1, -1};
};

}  // namespace rdgen::lsp
