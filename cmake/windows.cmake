# The Windows build: the Windows file layer, and the POSIX calls of the
# other layers over the Win32 API (src/base/windows).
target_sources(librdgen PRIVATE
  src/base/windows/posix_compat.cc
  src/cli/console_windows.cc
  src/cli/files_windows.cc
  src/cli/output_file_windows.cc
  src/cli/thread_budget_windows.cc)
target_include_directories(librdgen SYSTEM PUBLIC
  ${PROJECT_SOURCE_DIR}/src/base/windows)
target_compile_options(librdgen PUBLIC
  "SHELL:-include ${PROJECT_SOURCE_DIR}/src/base/windows/posix_compat.h")
# 64-bit file offsets; the Unicode forms of the Win32 calls; no min and
# max macros.
target_compile_definitions(librdgen PUBLIC _FILE_OFFSET_BITS=64 UNICODE
  _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
target_link_libraries(librdgen PUBLIC shell32)
