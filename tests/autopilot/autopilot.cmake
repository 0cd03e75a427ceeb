# The autopilot flies the first mission on "Easy" with the starting ship and must win it
# without losing a ship, leaving the data set as it was.
add_test(NAME autopilot/easy_mission_1
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/autopilot/fly_one.sh $<TARGET_FILE:kestrel_autopilot>
                 ${CMAKE_BINARY_DIR}/Data --difficulty easy --mission 1 --expect mission=1 difficulty=easy won=1
                 shipsLost=0)
set_tests_properties(autopilot/easy_mission_1 PROPERTIES TIMEOUT 300)
# A mission the game refuses to launch ends the run with status 1 and the reason.
add_test(NAME autopilot/refused_launch
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/autopilot/refused_launch.sh $<TARGET_FILE:kestrel_autopilot>
                 ${CMAKE_BINARY_DIR}/Data)
set_tests_properties(autopilot/refused_launch PROPERTIES TIMEOUT 300)
