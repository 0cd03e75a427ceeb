# The Windows test programs, run by CTest through wine: the unit tests and every scenario
# script with the same expectations as on Linux, and the window scripts under Xvfb. Wine's prefix lives in the build folder.
set(KESTREL_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH "wine prefix for the tests")
set(WINE_ENVIRONMENT WINEPREFIX=${KESTREL_WINEPREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=" DISPLAY=)

set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${KESTREL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(UNIT_DIR ${CMAKE_SOURCE_DIR}/tests/unit)
file(GLOB_RECURSE UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${UNIT_DIR}/*.cpp)
# Left out: the SDL and browser backends' tests (neither is built here), the tests that kill a writer with fork()
# (*_kill_test), and the generator's own pictures test (the generator runs on the build
# machine only).
list(FILTER UNIT_TEST_SOURCES EXCLUDE REGEX "/sdl_[a-z_]*test\\.cpp$")
list(FILTER UNIT_TEST_SOURCES EXCLUDE REGEX "/web_[a-z_]*test\\.cpp$")
list(FILTER UNIT_TEST_SOURCES EXCLUDE REGEX "_kill_test\\.cpp$")
# The damaged-files table reads each file in a child process of its own (fork), as the kill tests do.
list(FILTER UNIT_TEST_SOURCES EXCLUDE REGEX "/damaged_files_test\\.cpp$")
# The links in a temporary's place are made with std::filesystem, which cannot make links under
# wine; the scenario files/screenshot_link_temporary makes its link from the shell instead.
list(FILTER UNIT_TEST_SOURCES EXCLUDE REGEX "/link_temporaries_test\\.cpp$")
# The autopilot is a tool of the Linux build, and its tests go with it.
list(FILTER UNIT_TEST_SOURCES EXCLUDE REGEX "/unit/autopilot/")
list(REMOVE_ITEM UNIT_TEST_SOURCES ${UNIT_DIR}/datagen/pictures_test.cpp)
file(GLOB WINDOWS_UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
add_executable(kestrel_tests ${UNIT_TEST_SOURCES} ${WINDOWS_UNIT_TEST_SOURCES}
                             ${CMAKE_SOURCE_DIR}/tools/datagen/maps/check.cpp)
target_include_directories(kestrel_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${UNIT_DIR} ${CMAKE_SOURCE_DIR}/tools/datagen)
target_link_libraries(kestrel_tests PRIVATE kestrel_app gtest gtest_main gmock)
target_compile_options(kestrel_tests PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/windows/posix_shim.h)
target_compile_definitions(kestrel_tests PRIVATE
  KESTREL_DATA_DIR="${KESTREL_HOST_DATA}"
  KESTREL_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}/tests"
  KESTREL_DATAGEN="")
target_precompile_headers(kestrel_tests PRIVATE <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <array>)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  target_compile_options(kestrel_tests PRIVATE -O1 -g0)
endif()

# The unit tests run through a launcher that gives wine its prefix.
set(KESTREL_WINE_ENV_RUN ${CMAKE_BINARY_DIR}/wine-env)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine-run/wine-env
     CONTENT "#!/bin/sh\nexport WINEPREFIX=\"${KESTREL_WINEPREFIX}\" WINEDEBUG=-all WINEDLLOVERRIDES=\"mscoree,mshtml=\"\nunset DISPLAY\nexec wine \"$@\"\n")
file(COPY ${CMAKE_BINARY_DIR}/wine-run/wine-env DESTINATION ${CMAKE_BINARY_DIR}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set_target_properties(kestrel_tests PROPERTIES CROSSCOMPILING_EMULATOR ${KESTREL_WINE_ENV_RUN})
# All of them in one process: starting a program in wine is the slowest and, on a busy machine,
# the least steady step of a test (once in some thousand starts wine ended at once without
# running the program), so the unit tests start it once rather than five hundred times. They
# do not lean on a process of their own: the Linux ones pass in one process in any order
# (kestrel_tests --gtest_shuffle). gtest's report names each test that fails.
# The Linux installed layout (a shared data set under ../share/kestrel, the player's files below
# $XDG_DATA_HOME) is the Debian package's; Windows has its own (file_places_windows_test.cpp).
add_test(NAME windows/unit_tests
         COMMAND ${KESTREL_WINE_ENV_RUN} $<TARGET_FILE:kestrel_tests>
                 "--gtest_filter=-FilePlaces.InstalledProgramPlaysInThePlayersFolder:FilePlaces.DescriptionNamesTheFoldersInUse")
set_tests_properties(windows/unit_tests PROPERTIES TIMEOUT 600 ENVIRONMENT "${WINE_ENVIRONMENT}")

# The scenario runner takes the program as one command: a small script that starts it in wine.
set(KESTREL_WINE_RUN ${CMAKE_BINARY_DIR}/kestrel-wine)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine-run/kestrel-wine
     CONTENT "#!/bin/sh\nexec wine \"${CMAKE_BINARY_DIR}/kestrel.exe\" \"$@\"\n")
file(COPY ${CMAKE_BINARY_DIR}/wine-run/kestrel-wine DESTINATION ${CMAKE_BINARY_DIR}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

file(GLOB_RECURSE SCENARIO_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenario/*.kst)
# On Windows a killed write's leftover temporary stays where it is (wine follows a link even to
# delete it), so the start-up clean-up of leftovers is the other systems' alone.
list(REMOVE_ITEM SCENARIO_SCRIPTS ${CMAKE_SOURCE_DIR}/tests/scenario/app/stale_temporaries_removed.kst)
foreach(script ${SCENARIO_SCRIPTS})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/tests/scenario ${script})
  string(REGEX REPLACE "\\.kst$" "" name ${name})
  add_test(NAME windows/scenario/${name}
           COMMAND ${CMAKE_SOURCE_DIR}/tests/run_scenario.sh ${KESTREL_WINE_RUN} ${KESTREL_HOST_DATA} ${script})
  set_tests_properties(windows/scenario/${name} PROPERTIES TIMEOUT 600 ENVIRONMENT "${WINE_ENVIRONMENT}")
endforeach()

# Every mission flown whole, as on Linux (label "long"), and the check over all sixteen.
get_filename_component(host_build ${KESTREL_HOST_DATA} DIRECTORY)
set(KESTREL_HOST_DATAGEN ${host_build}/tools/datagen/kestrel_datagen CACHE FILEPATH "the Linux data generator")
include(${CMAKE_SOURCE_DIR}/tests/missions/mission_flights.cmake)
kestrel_add_mission_flights(windows/missions ${KESTREL_WINE_RUN} ${KESTREL_HOST_DATA} ${KESTREL_HOST_DATAGEN}
                            ${CMAKE_BINARY_DIR}/tests/missions ENVIRONMENT ${WINE_ENVIRONMENT})

# The Linux program beside this one: the same title frame, and saved games that pass both ways.
set(KESTREL_HOST_KESTREL ${host_build}/kestrel CACHE FILEPATH "the Linux build's program")
foreach(check title-frame saved-game)
  add_test(NAME windows/agree/${check}
           COMMAND ${CMAKE_SOURCE_DIR}/tests/windows/linux_and_windows_agree.sh ${KESTREL_HOST_KESTREL} ${KESTREL_WINE_RUN}
                   ${KESTREL_HOST_DATA} ${check})
  set_tests_properties(windows/agree/${check} PROPERTIES TIMEOUT 300 ENVIRONMENT "${WINE_ENVIRONMENT}")
endforeach()

# The same scripts in a real Win32 window: wine on an Xvfb server of its own. Wine's desktop
# is bound to the display its first program had, so the window scripts have a prefix of
# their own (the tests above run with no display), and its server ends with each run.
set(KESTREL_WINE_WINDOW_RUN ${CMAKE_BINARY_DIR}/kestrel-wine-window)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine-run/kestrel-wine-window
     CONTENT "#!/bin/sh\nexport WINEPREFIX=\"${KESTREL_WINEPREFIX}-window\"\nwine \"${CMAKE_BINARY_DIR}/kestrel.exe\" \"$@\"\nstatus=$?\nwineserver -k 2> /dev/null\nexit $status\n")
file(COPY ${CMAKE_BINARY_DIR}/wine-run/kestrel-wine-window DESTINATION ${CMAKE_BINARY_DIR}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(GLOB WINDOW_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/window/*.kst)
foreach(script ${WINDOW_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME windows/window/${name}
           COMMAND ${CMAKE_SOURCE_DIR}/tests/window/run_window_script.sh ${KESTREL_WINE_WINDOW_RUN} ${KESTREL_HOST_DATA}
                   ${script})
  set_tests_properties(windows/window/${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL ON
                       ENVIRONMENT "${WINE_ENVIRONMENT}")
endforeach()

# The player's keys and the focus through the real window procedure: X events from xdotool
# into wine's window, the bindings of Controls.cfg applied, the game's record replayed headless.
add_test(NAME windows/window/real_keys
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_real_keys.sh ${KESTREL_WINE_WINDOW_RUN} ${KESTREL_WINE_RUN}
                 ${KESTREL_HOST_DATA})
set_tests_properties(windows/window/real_keys PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL ON
                     ENVIRONMENT "${WINE_ENVIRONMENT}")

# The installer of dist/ (scripts/build-windows.sh makes it before the tests) in a wine prefix
# of its own: installed, played, saved under AppData, uninstalled.
add_test(NAME windows/installer
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_installer.sh
                 ${CMAKE_SOURCE_DIR}/dist/kestrel-${PROJECT_VERSION}-windows-x64-setup.exe)
set_tests_properties(windows/installer PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

# The effects through waveOut into an ALSA device that writes to a file, for wine's ALSA driver,
# at two SoundVolume settings.
add_test(NAME windows/window/sound COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_wine_sound.sh $<TARGET_FILE:kestrel>
                                           ${KESTREL_HOST_DATA})
set_tests_properties(windows/window/sound PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

# A --scale too large for the display, in the real window: lowered, with a line on stderr.
add_test(NAME windows/window/scale_clamp
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_scale_clamp.sh ${KESTREL_WINE_WINDOW_RUN} ${KESTREL_HOST_DATA})
set_tests_properties(windows/window/scale_clamp PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL ON
                     ENVIRONMENT "${WINE_ENVIRONMENT}")
