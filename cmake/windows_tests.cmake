# The tests of the Windows build: the suite's scripts run rdgen.exe through
# wine, by a wrapper that they take for the program, in a wine prefix of
# the build's own that the first test makes. Without wine every test is
# skipped (77) and says so.
set(RDGEN_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine)
set(RDGEN_NATIVE ${PROJECT_SOURCE_DIR}/build/rdgen CACHE FILEPATH
    "A native rdgen whose answers the Windows build's must equal")

# A helper of the tests: holds a file open as an editor that locks it does.
add_executable(hold_open tests/windows/hold_open.cc)

# Writes the script `path`, which runs `command` and its arguments.
function(rdgen_script path command)
  file(GENERATE OUTPUT ${path} CONTENT "#!/bin/sh\n${command} \"$@\"\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

# wine-run runs a Windows program, rdgen-wine rdgen.exe, hold-open-wine the
# helper; with no debugging chatter on standard error, and no offer to
# install Mono or Gecko while the prefix is made.
set(wine_runner ${PROJECT_BINARY_DIR}/wine-run)
set(rdgen_under_wine ${PROJECT_BINARY_DIR}/rdgen-wine)
set(hold_open_under_wine ${PROJECT_BINARY_DIR}/hold-open-wine)
if(CMAKE_CROSSCOMPILING_EMULATOR)
  rdgen_script(${wine_runner} "export WINEPREFIX='${RDGEN_WINE_PREFIX}' \
WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
exec '${CMAKE_CROSSCOMPILING_EMULATOR}'")
  rdgen_script(${rdgen_under_wine} "exec '${wine_runner}' '$<TARGET_FILE:rdgen>'")
  rdgen_script(${hold_open_under_wine}
               "exec '${wine_runner}' '$<TARGET_FILE:hold_open>'")
  # The prefix made whole before any test: wineboot's own processes
  # (services, devices) ended, so that no test's run meets a prefix still
  # being made or a wine server on its way out.
  set(wine_setup ${PROJECT_BINARY_DIR}/wine-setup)
  rdgen_script(${wine_setup} "export WINEPREFIX='${RDGEN_WINE_PREFIX}' \
WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
wineboot --init && wineserver --wait && exec '${rdgen_under_wine}'")
  add_test(NAME wine-prefix COMMAND ${wine_setup} --version)
else()
  add_test(NAME wine-prefix COMMAND sh -c
    "echo 'wine is not installed: run tools/install_deps windows'; exit 77")
endif()
set_tests_properties(wine-prefix PROPERTIES FIXTURES_SETUP wine
                     SKIP_RETURN_CODE 77)

# Every golden translation in both modes; the published grammars' reports
# of --check, their pages and the --try replays of their findings; the
# language server with the protocol library of VS Code's client; a table
# of commands of every mode answered as by the native build; the file
# layer's own promises; and the zip that ships rdgen.exe.
add_test(NAME golden COMMAND ${PROJECT_SOURCE_DIR}/tests/golden/run
         ${rdgen_under_wine})
add_test(NAME published-grammars COMMAND
         ${PROJECT_SOURCE_DIR}/tests/grammars/run ${rdgen_under_wine})
add_test(NAME lsp-protocol COMMAND ${PROJECT_SOURCE_DIR}/tests/lsp/run
         protocol ${rdgen_under_wine} ${PROJECT_BINARY_DIR})
set_tests_properties(lsp-protocol PROPERTIES ENVIRONMENT RDGEN_TARGET=windows)
add_test(NAME same-answers COMMAND
         ${PROJECT_SOURCE_DIR}/tests/windows/same_answers ${rdgen_under_wine}
         ${RDGEN_NATIVE})
add_test(NAME file-layer COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/file_layer
         ${rdgen_under_wine} ${hold_open_under_wine})
add_test(NAME windows-zip COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/zip_test
         ${RDGEN_ZIP} ${wine_runner} ${CMAKE_OBJDUMP})
# A run under wine that hangs fails in minutes, not at ctest's default.
# One test at a time: the tests share the prefix and its wine server, and
# runs of several tests at once have failed now and then with wine's own
# faults rather than rdgen's (they take some 40 s one after another).
set_tests_properties(golden published-grammars lsp-protocol same-answers
                     file-layer windows-zip PROPERTIES FIXTURES_REQUIRED wine
                     SKIP_RETURN_CODE 77 TIMEOUT 300
                     RESOURCE_LOCK ${RDGEN_WINE_PREFIX})
