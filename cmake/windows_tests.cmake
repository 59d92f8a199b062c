# The tests of the Windows build: the suite's scripts run rdgen.exe through
# wine, by a wrapper that they take for the program, in a wine prefix of
# the build's own that the first test makes. Without wine every test is
# skipped (77) and says so.
set(RDGEN_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine)
set(RDGEN_UNDER_WINE ${PROJECT_BINARY_DIR}/rdgen-wine)
if(CMAKE_CROSSCOMPILING_EMULATOR)
  # No debugging chatter on standard error, and no offer to install Mono
  # or Gecko while the prefix is made.
  file(GENERATE OUTPUT ${RDGEN_UNDER_WINE} CONTENT "#!/bin/sh
export WINEPREFIX=\"${RDGEN_WINE_PREFIX}\" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
exec \"${CMAKE_CROSSCOMPILING_EMULATOR}\" \"$<TARGET_FILE:rdgen>\" \"$@\"
" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  add_test(NAME wine-prefix COMMAND ${RDGEN_UNDER_WINE} --version)
else()
  add_test(NAME wine-prefix COMMAND sh -c
    "echo 'wine is not installed: run tools/install_deps windows'; exit 77")
endif()
set_tests_properties(wine-prefix PROPERTIES FIXTURES_SETUP wine
                     SKIP_RETURN_CODE 77)

# Every golden translation in both modes; the published grammars' reports
# of --check, their pages and the --try replays of their findings; the
# language server with the protocol library of VS Code's client.
add_test(NAME golden COMMAND ${PROJECT_SOURCE_DIR}/tests/golden/run
         ${RDGEN_UNDER_WINE})
add_test(NAME published-grammars COMMAND
         ${PROJECT_SOURCE_DIR}/tests/grammars/run ${RDGEN_UNDER_WINE})
add_test(NAME lsp-protocol COMMAND ${PROJECT_SOURCE_DIR}/tests/lsp/run
         protocol ${RDGEN_UNDER_WINE} ${PROJECT_BINARY_DIR})
set_tests_properties(golden published-grammars lsp-protocol PROPERTIES
                     FIXTURES_REQUIRED wine SKIP_RETURN_CODE 77)
