# Every fuzz target's corpus replayed once through a plain driver (replay_main.cpp), as a
# test of the normal build and of the sanitizer build, so a regression in a reader fails
# the test suite without clang or libFuzzer. The fuzz build (KESTREL_FUZZ) adds a test that
# hands the corpus to the libFuzzer target itself with -runs=0.
file(GLOB FUZZ_REPLAY_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fuzz_*.cpp)
foreach(src ${FUZZ_REPLAY_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name}_replay ${src} ${CMAKE_CURRENT_LIST_DIR}/support.cpp ${CMAKE_CURRENT_LIST_DIR}/replay_main.cpp)
  target_link_libraries(${name}_replay PRIVATE kestrel_app)
  add_test(NAME fuzz/${name} COMMAND ${name}_replay ${CMAKE_CURRENT_LIST_DIR}/corpus/${name})
  set_tests_properties(fuzz/${name} PROPERTIES TIMEOUT 600)
  if(KESTREL_FUZZ)
    add_test(NAME fuzz/${name}_runs0 COMMAND ${name} -runs=0 ${CMAKE_CURRENT_LIST_DIR}/corpus/${name})
    set_tests_properties(fuzz/${name}_runs0 PROPERTIES TIMEOUT 600)
  endif()
endforeach()
