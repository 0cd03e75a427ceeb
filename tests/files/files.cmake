# The files the game writes and the script it reads, through the program itself: --script
# refusing what is no script, --record refusing the script's own name, a full disk (a small
# tmpfs, skipped where it cannot be mounted), and kill loops over screenshots and recordings.
foreach(case script_refused record_script full_disk screenshot_kill recording_kill)
  add_test(NAME files/${case}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_files.sh $<TARGET_FILE:kestrel> ${CMAKE_BINARY_DIR}/Data
                   ${CMAKE_CURRENT_LIST_DIR}/../demos/drive/mission_flight.kst ${case})
  set_tests_properties(files/${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
endforeach()
set_tests_properties(files/screenshot_kill files/recording_kill PROPERTIES LABELS long)
# A start-up failure the player must see, in the real window on Xvfb, answered as a player would.
foreach(case no_player_folder no_data_set own_box)
  add_test(NAME files/start_up_${case}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_start_up_xvfb.sh $<TARGET_FILE:kestrel> ${CMAKE_BINARY_DIR}/Data ${case})
  set_tests_properties(files/start_up_${case} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
endforeach()
