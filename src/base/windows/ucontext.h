// The three context calls that run a function on a stack of its own and
// come back, over Windows fibers. A fiber brings its own stack of
// uc_stack.ss_size bytes (uc_stack.ss_sp is not used); swapcontext() runs
// the function that makecontext() gave and returns once it has ended.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ucontext_t {
  struct {
    void* ss_sp;
    size_t ss_size;
  } uc_stack;
  struct ucontext_t* uc_link;
  void (*function)(void);
  void* fiber;
} ucontext_t;

int getcontext(ucontext_t* context);
void makecontext(ucontext_t* context, void (*function)(void), int count, ...);
int swapcontext(ucontext_t* from, ucontext_t* to);

#ifdef __cplusplus
}
#endif
