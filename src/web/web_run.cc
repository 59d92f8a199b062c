// The WebAssembly entry of the page: the same run as the command line's,
// called from JavaScript on files that the page writes into emscripten's
// in-memory file system. The page names the grammar, the sample and the
// outputs by path, exactly as a user names them on the command line, so
// that what the page shows is what the program writes.
#include <emscripten/emscripten.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/run.h"

namespace {

// What the last run printed; the page reads them after each run.
std::string last_out;
std::string last_err;

std::vector<std::string> SplitLines(const char* joined) {
  std::vector<std::string> words;
  std::string word;
  for (const char* c = joined; *c != '\0'; ++c) {
    if (*c == '\n') {
      words.push_back(word);
      word.clear();
    } else {
      word += *c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

}  // namespace

extern "C" {

// Runs rdgen on `arguments`, one argument a line; returns the exit code.
EMSCRIPTEN_KEEPALIVE int rdgen_run(const char* arguments) {
  // Emscripten starts with a mask that takes every permission away, so
  // that the outputs could not be read back; a shell's usual one instead.
  umask(022);
  std::ostringstream out;
  std::ostringstream err;
  const int status = rdgen::Run(SplitLines(arguments), out, err, false);
  last_out = out.str();
  last_err = err.str();
  return status;
}

EMSCRIPTEN_KEEPALIVE const char* rdgen_out() { return last_out.data(); }
EMSCRIPTEN_KEEPALIVE int rdgen_out_size() {
  return static_cast<int>(last_out.size());
}
EMSCRIPTEN_KEEPALIVE const char* rdgen_err() { return last_err.data(); }
EMSCRIPTEN_KEEPALIVE int rdgen_err_size() {
  return static_cast<int>(last_err.size());
}

}  // extern "C"
