# rdgen-VERSION-windows.zip, built with rdgen.exe: the program, which
# needs no DLL beside it, with the README and the pages it links to, the
# manual page as text (rdgen.txt), the examples with their samples, and
# the CMake package in cmake/, where find_package(rdgen) looks under a
# prefix on Windows, with the program beside the folder.
set(RDGEN_ZIP_NAME rdgen-${PROJECT_VERSION}-windows)
set(RDGEN_ZIP ${PROJECT_BINARY_DIR}/${RDGEN_ZIP_NAME}.zip)
set(stage ${PROJECT_BINARY_DIR}/zip/${RDGEN_ZIP_NAME})
file(GLOB examples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.txt
     ${PROJECT_SOURCE_DIR}/examples/*.bas
     ${PROJECT_SOURCE_DIR}/examples/*.sample)
set(documents ${PROJECT_SOURCE_DIR}/docs/diagram.png
              ${PROJECT_SOURCE_DIR}/docs/page.png
              ${PROJECT_SOURCE_DIR}/docs/performance.md
              ${PROJECT_SOURCE_DIR}/docs/reliability.md
              ${PROJECT_SOURCE_DIR}/docs/layout.md
              ${PROJECT_SOURCE_DIR}/docs/search.md)
function(rdgen_zip_package folder)
  set(CMAKE_INSTALL_BINDIR .)  # the program is at the top of the zip
  configure_package_config_file(cmake/rdgenConfig.cmake.in
    ${folder}/rdgenConfig.cmake INSTALL_DESTINATION cmake
    PATH_VARS CMAKE_INSTALL_BINDIR)
  configure_file(${PROJECT_BINARY_DIR}/rdgenConfigVersion.cmake
                 ${folder}/rdgenConfigVersion.cmake COPYONLY)
endfunction()
set(package ${PROJECT_BINARY_DIR}/zip-package)
rdgen_zip_package(${package})
add_custom_command(OUTPUT ${RDGEN_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/zip ${RDGEN_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/docs ${stage}/examples
          ${stage}/cmake
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:rdgen>
          ${PROJECT_SOURCE_DIR}/README.md ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy ${documents} ${stage}/docs
  COMMAND ${CMAKE_COMMAND} -E copy ${examples} ${stage}/examples
  COMMAND ${CMAKE_COMMAND} -E copy ${package}/rdgenConfig.cmake
          ${package}/rdgenConfigVersion.cmake ${stage}/cmake
  # Plain text, without the overstriking that a pager would show as bold.
  COMMAND sh -c "groff -man -Tascii -P-cbou '${PROJECT_SOURCE_DIR}/docs/rdgen.1' >'${stage}/rdgen.txt'"
  COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}/zip
          ${CMAKE_COMMAND} -E tar cf ${RDGEN_ZIP} --format=zip ${RDGEN_ZIP_NAME}
  DEPENDS rdgen ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/rdgen.1
          ${documents} ${examples} ${package}/rdgenConfig.cmake
  COMMENT "Packing ${RDGEN_ZIP_NAME}.zip"
  VERBATIM)
add_custom_target(windows-zip ALL DEPENDS ${RDGEN_ZIP})
