# Every mission of the campaign flown from start to end in the headless runner, one test
# each so that they run side by side, then one check over all sixteen. They carry the label
# "long": a sanitizer build can leave them out with "ctest -LE long".
set(MISSION_TICK_MS 41)  # one game step per tick, at the game's own pace
math(EXPR MISSION_BANNER_MS "100 * ${MISSION_TICK_MS}")
set(MISSION_RESULTS ${CMAKE_CURRENT_BINARY_DIR}/missions)
file(MAKE_DIRECTORY ${MISSION_RESULTS})
foreach(n RANGE 1 16)
  math(EXPR PLANET_INDEX "${n} - 1")
  math(EXPR after "31 - ${PLANET_INDEX}")
  string(REPEAT 0 ${PLANET_INDEX} before)
  string(REPEAT 0 ${after} rest)
  set(PLANETS_DONE "${before}1${rest}")
  set(TICK_MS ${MISSION_TICK_MS})
  set(BANNER_MS ${MISSION_BANNER_MS})
  if(n LESS 10)
    set(MISSION "0${n}")
  else()
    set(MISSION "${n}")
  endif()
  set(RESULT ${MISSION_RESULTS}/${MISSION}.txt)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/missions/fly_mission.kst.in ${MISSION_RESULTS}/mission_${MISSION}.kst @ONLY)
  add_test(NAME missions/mission_${MISSION}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run_scenario.sh $<TARGET_FILE:kestrel> ${CMAKE_BINARY_DIR}/Data
                   ${MISSION_RESULTS}/mission_${MISSION}.kst)
  set_tests_properties(missions/mission_${MISSION} PROPERTIES LABELS long TIMEOUT 300 FIXTURES_SETUP missions_flown)
endforeach()
add_test(NAME missions/campaign_grows
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/missions/check_campaign.sh ${MISSION_RESULTS} ${MISSION_TICK_MS}
                 $<TARGET_FILE:kestrel_datagen>)
set_tests_properties(missions/campaign_grows PROPERTIES LABELS long TIMEOUT 120 FIXTURES_REQUIRED missions_flown)
