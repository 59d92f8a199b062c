# The WebAssembly build of the preset web: the module that the page runs
# and the page itself, built into the build folder.

# nlohmann's headers lie in /usr/include beside the C library's own, which
# the WebAssembly compiler must not see: the build sees a folder holding
# only them.
function(rdgen_web_json_headers)
  set(headers /usr/include/nlohmann)
  if(NOT EXISTS ${headers}/json.hpp)
    return()
  endif()
  set(folder ${PROJECT_BINARY_DIR}/json-include)
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${headers} ${folder}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE
                             ${folder})
  set(nlohmann_json_FOUND TRUE PARENT_SCOPE)
endfunction()

# The module (rdgen.js, with the WebAssembly inside it, so that a page
# opened from a file and node alike load it without fetching anything).
function(rdgen_web_page)
  add_executable(rdgen_web src/web/page_modes.cc src/web/system_gaps.cc)
  set_target_properties(rdgen_web PROPERTIES OUTPUT_NAME rdgen)
  target_link_libraries(rdgen_web PRIVATE librdgen)
  target_link_options(rdgen_web PRIVATE
    -sMODULARIZE=1 -sEXPORT_NAME=createRdgen
    -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=2GB
    -sTOTAL_STACK=4MB -sINVOKE_RUN=0 -sEXIT_RUNTIME=0
    -sENVIRONMENT=web,worker,node
    "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']")
  rdgen_web_page_files()
endfunction()

# The page, into the folder page/ of the build: open page/index.html.
function(rdgen_web_page_files)
  find_program(RDGEN_NODE NAMES node nodejs REQUIRED)
  set(sources ${PROJECT_SOURCE_DIR}/src/web/page)
  set(page ${PROJECT_BINARY_DIR}/page)
  file(GLOB page_sources CONFIGURE_DEPENDS ${sources}/*)
  file(GLOB examples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.txt
       ${PROJECT_SOURCE_DIR}/examples/*.sample)
  set(outputs index.html rdgen.css marks.js page.js worker-source.js examples.js)
  list(TRANSFORM outputs PREPEND ${page}/)
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${RDGEN_NODE} ${sources}/bundle.js ${sources}
            $<TARGET_FILE:rdgen_web> ${PROJECT_SOURCE_DIR}/examples
            ${PROJECT_VERSION} ${page}
    DEPENDS rdgen_web ${page_sources} ${examples}
    COMMENT "Building the page in ${page}")
  add_custom_target(rdgen_page ALL DEPENDS ${outputs})
endfunction()
