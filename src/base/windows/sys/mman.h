// Anonymous memory, mapped and protected through VirtualAlloc and
// VirtualProtect: the only kind of mapping the layers make.
#pragma once

#include <stddef.h>
#include <sys/types.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PROT_NONE 0
#define PROT_READ 1
#define PROT_WRITE 2
#define MAP_PRIVATE 0x02
#define MAP_ANONYMOUS 0x20
#define MAP_NORESERVE 0x4000
#define MAP_STACK 0x20000
#define MAP_FAILED ((void*)-1)

void* mmap(void* address, size_t size, int protection, int flags, int fd,
           off_t offset);
int munmap(void* address, size_t size);
int mprotect(void* address, size_t size, int protection);

#ifdef __cplusplus
}
#endif
