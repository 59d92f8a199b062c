# Cross-compiles rdgen.exe for 64-bit Windows with Debian's MinGW-w64 (the
# posix-threads flavour, which std::thread needs), and runs the tests'
# executables through wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(RDGEN_TARGET_TRIPLE x86_64-w64-mingw32)
find_program(RDGEN_CROSS_COMPILER ${RDGEN_TARGET_TRIPLE}-g++-posix)
if(NOT RDGEN_CROSS_COMPILER)
  message(FATAL_ERROR "${RDGEN_TARGET_TRIPLE}-g++-posix not found: run "
                      "tools/install_deps windows (Debian: "
                      "g++-mingw-w64-x86-64-posix)")
endif()
set(CMAKE_CXX_COMPILER ${RDGEN_CROSS_COMPILER})
set(CMAKE_FIND_ROOT_PATH /usr/${RDGEN_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config looks at the target's libraries only, never the build
# machine's (whose RE2 is of no use to a Windows program).
set(ENV{PKG_CONFIG_LIBDIR} /usr/${RDGEN_TARGET_TRIPLE}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# The .exe needs no DLL beside it: the C and C++ runtimes and the threads
# library are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
find_program(RDGEN_WINE NAMES wine64 wine)
if(RDGEN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RDGEN_WINE})
endif()
