# The Windows build (mingw-w64, see cmake/mingw-w64-x86_64.cmake): the game with its Win32 and
# headless backends, the unit tests with GoogleTest built from Debian's sources, and the
# scenario scripts, all run under wine. The data set is made by the Linux build's generator
# (the bytes are the same on every platform): KESTREL_HOST_DATA names that Data folder.
set(KESTREL_HOST_DATA "${CMAKE_SOURCE_DIR}/build/Data" CACHE PATH "Data/ made by the Linux build")
set(KESTREL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")

add_compile_options(-Werror=return-type)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

add_subdirectory(src/base)

file(GLOB_RECURSE KESTREL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER KESTREL_SOURCES EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/(base|formats)/")
list(REMOVE_ITEM KESTREL_SOURCES ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
list(FILTER KESTREL_SOURCES EXCLUDE REGEX "/src/platform/sdl/")
add_library(kestrel_core STATIC ${KESTREL_SOURCES})
target_include_directories(kestrel_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(kestrel_core PUBLIC kestrel_base winmm gdi32 user32)

add_executable(kestrel src/app/main.cpp)
target_link_libraries(kestrel PRIVATE kestrel_core)
# A console program: the runner's messages go to the terminal; the game hides the console
# window it may get when started from the desktop.
set_target_properties(kestrel PROPERTIES OUTPUT_NAME kestrel SUFFIX .exe)

enable_testing()
include(${CMAKE_SOURCE_DIR}/tests/windows/windows_tests.cmake)
if(KESTREL_BENCH)
  include(${CMAKE_SOURCE_DIR}/bench/windows/windows_bench.cmake OPTIONAL)
endif()
