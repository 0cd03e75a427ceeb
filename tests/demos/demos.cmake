# The demos: recorded games (tests/demos/*.kst, made by scripts/record_demos.sh from the
# driving scripts in drive/) replayed headless, each ending in its recorded state and frame.
file(GLOB DEMO_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.kst)
foreach(script ${DEMO_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME demos/${name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/../run_scenario.sh $<TARGET_FILE:kestrel> ${CMAKE_BINARY_DIR}/Data ${script})
  set_tests_properties(demos/${name} PROPERTIES TIMEOUT 600)
endforeach()
# Recording and replaying: a driving script recorded, the recording replayed (and recorded
# again: the same lines), and a recording with another random state must fail where it ends.
add_test(NAME demos/record_replay
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_record_replay.sh $<TARGET_FILE:kestrel> ${CMAKE_BINARY_DIR}/Data
                 ${CMAKE_CURRENT_LIST_DIR}/drive/mission_flight.kst)
set_tests_properties(demos/record_replay PROPERTIES TIMEOUT 600)
# A game recorded in the SDL window on a bare X server, with xdotool's input, replays headless
# to the state it recorded.
add_test(NAME demos/window_recording_replays
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_window_record.sh $<TARGET_FILE:kestrel> ${CMAKE_BINARY_DIR}/Data)
set_tests_properties(demos/window_recording_replays PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
# A demo watched in the window at real speed runs to its end and takes the time it recorded.
add_test(NAME demos/watch_in_window
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_watch_window.sh $<TARGET_FILE:kestrel> ${CMAKE_BINARY_DIR}/Data
                 ${CMAKE_CURRENT_LIST_DIR}/star_flight.kst)
set_tests_properties(demos/watch_in_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
# A game recorded while Controls.cfg binds fire elsewhere (flown with that key, with the
# controller, or rebound in the options window between two flights) replays on the same
# Controls.cfg to its recorded end.
file(GLOB BINDING_DRIVES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/bindings/*.kst)
foreach(drive ${BINDING_DRIVES})
  get_filename_component(name ${drive} NAME_WE)
  add_test(NAME demos/bindings_${name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_record_bindings.sh $<TARGET_FILE:kestrel> ${CMAKE_BINARY_DIR}/Data
                   ${drive})
  set_tests_properties(demos/bindings_${name} PROPERTIES TIMEOUT 300)
endforeach()
