// The system calls that emscripten's C library declares and does not
// define, as a single thread makes them: a context runs on the caller's
// own stack (the WebAssembly engine keeps the call stack itself, so that
// no other stack can be switched to).
#include <ucontext.h>

namespace {

// What makecontext set up, which the next swapcontext runs.
void (*pending_entry)() = nullptr;

}  // namespace

extern "C" {

int getcontext(ucontext_t*) { return 0; }

void makecontext(ucontext_t*, void (*entry)(), int, ...) {
  pending_entry = entry;
}

// Runs what makecontext set up to its end, as a context whose uc_link is
// the caller returns to it.
int swapcontext(ucontext_t*, const ucontext_t*) {
  void (*entry)() = pending_entry;
  pending_entry = nullptr;
  if (entry != nullptr) entry();
  return 0;
}

}  // extern "C"
