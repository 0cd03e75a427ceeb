# The browser build's tests, under node: the unit tests, and the headless runner with every
# scenario script with the same expectations as on Linux and every mission flown whole (label
# "long"). The page's own checks in headless Chromium are run by scripts/build-web.sh
# (tests/web/page_checks.py).
find_program(KESTREL_NODE node REQUIRED)
# The scenario runner takes the program as one command: a small script that starts it in node.
set(KESTREL_NODE_RUN ${CMAKE_BINARY_DIR}/kestrel-node)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/node-run/kestrel-node
     CONTENT "#!/bin/sh\nexec \"${KESTREL_NODE}\" \"${CMAKE_BINARY_DIR}/kestrel-node.js\" \"$@\"\n")
file(COPY ${CMAKE_BINARY_DIR}/node-run/kestrel-node DESTINATION ${CMAKE_BINARY_DIR}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

file(GLOB_RECURSE SCENARIO_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenario/*.kst)
foreach(script ${SCENARIO_SCRIPTS})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/tests/scenario ${script})
  string(REGEX REPLACE "\\.kst$" "" name ${name})
  add_test(NAME web/scenario/${name}
           COMMAND ${CMAKE_SOURCE_DIR}/tests/run_scenario.sh ${KESTREL_NODE_RUN} ${KESTREL_HOST_DATA} ${script})
  set_tests_properties(web/scenario/${name} PROPERTIES TIMEOUT 600)
endforeach()

# Every mission flown whole, as on Linux (label "long"), and the check over all sixteen.
get_filename_component(host_build ${KESTREL_HOST_DATA} DIRECTORY)
set(KESTREL_HOST_DATAGEN ${host_build}/tools/datagen/kestrel_datagen CACHE FILEPATH "the Linux data generator")
include(${CMAKE_SOURCE_DIR}/tests/missions/mission_flights.cmake)
kestrel_add_mission_flights(web/missions ${KESTREL_NODE_RUN} ${KESTREL_HOST_DATA} ${KESTREL_HOST_DATAGEN}
                            ${CMAKE_BINARY_DIR}/tests/missions)

# The unit tests under node, as on Linux: GoogleTest built from Debian's sources. Left out: the
# SDL and Win32 backends' tests (neither is built here), the tests that kill a writer with
# fork() (*_kill_test: no processes under node's wasm), and the generator's own pictures test
# (the generator runs on the build machine only).
set(KESTREL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${KESTREL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set(UNIT_DIR ${CMAKE_SOURCE_DIR}/tests/unit)
file(GLOB_RECURSE UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${UNIT_DIR}/*.cpp)
list(FILTER UNIT_TEST_SOURCES EXCLUDE REGEX "/(sdl|win32)_[a-z_]*test\\.cpp$")
list(FILTER UNIT_TEST_SOURCES EXCLUDE REGEX "_kill_test\\.cpp$")
# The damaged-files table reads each file in a child process of its own (fork), as the kill tests do.
list(FILTER UNIT_TEST_SOURCES EXCLUDE REGEX "/damaged_files_test\\.cpp$")
# The autopilot is a tool of the Linux build, and its tests go with it.
list(FILTER UNIT_TEST_SOURCES EXCLUDE REGEX "/unit/autopilot/")
list(REMOVE_ITEM UNIT_TEST_SOURCES ${UNIT_DIR}/datagen/pictures_test.cpp)
add_executable(kestrel_tests ${UNIT_TEST_SOURCES} ${CMAKE_SOURCE_DIR}/tools/datagen/maps/check.cpp)
target_include_directories(kestrel_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${UNIT_DIR} ${CMAKE_SOURCE_DIR}/tools/datagen)
target_link_libraries(kestrel_tests PRIVATE kestrel_app gtest gtest_main gmock)
target_compile_definitions(kestrel_tests PRIVATE
  KESTREL_DATA_DIR="${KESTREL_HOST_DATA}"
  KESTREL_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}/tests"
  KESTREL_DATAGEN="")
# Linked as the node runner is, with its JS libraries.
get_target_property(KESTREL_NODE_LINK kestrel_node LINK_OPTIONS)
target_link_options(kestrel_tests PRIVATE ${KESTREL_NODE_LINK})
set_target_properties(kestrel_tests PROPERTIES SUFFIX .js)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  target_compile_options(kestrel_tests PRIVATE -O1 -g0)
endif()
# All of them in one node process; gtest's report names each test that fails. The one that
# posts from a second thread is left out: this build has no threads (the browser's game runs on
# the page's one thread, and nothing posts from elsewhere).
add_test(NAME web/unit_tests COMMAND ${KESTREL_NODE} ${CMAKE_BINARY_DIR}/kestrel_tests.js
                                     --gtest_filter=-MessageQueue.PostsFromAnotherThreadAllArrive)
set_tests_properties(web/unit_tests PROPERTIES TIMEOUT 600)
