# Scripts that drive the real backend in a window under Xvfb, on the real clock.
file(GLOB WINDOW_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.kst)
foreach(script ${WINDOW_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME window/${name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_window_script.sh $<TARGET_FILE:kestrel> ${CMAKE_BINARY_DIR}/Data ${script})
  set_tests_properties(window/${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endforeach()
