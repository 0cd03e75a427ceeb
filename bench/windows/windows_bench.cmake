# The Win32 present path measured under wine (Google Benchmark has no mingw build here: the
# program times itself). Needs a display: run it with wine on Xvfb (see the README).
add_executable(bench_present_win32 ${CMAKE_CURRENT_LIST_DIR}/present_win32.cpp)
target_link_libraries(bench_present_win32 PRIVATE kestrel_app)
