# The browser build's tests. The headless runner under node runs every scenario script with
# the same expectations as on Linux, and every mission flown whole (label "long"). The
# page's own checks in headless Chromium are run by scripts/build-web.sh (tests/web/page_checks.py).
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

# Every mission flown whole, as on Linux, and the check over all sixteen, which compares the
# flights with the wave scripts the Linux data generator counts.
set(MISSION_TICK_MS 41)
math(EXPR MISSION_BANNER_MS "100 * ${MISSION_TICK_MS}")
set(MISSION_RESULTS ${CMAKE_BINARY_DIR}/tests/missions)
file(MAKE_DIRECTORY ${MISSION_RESULTS})
foreach(n RANGE 1 16)
  math(EXPR PLANET_INDEX "${n} - 1")
  math(EXPR after "31 - ${PLANET_INDEX}")
  string(REPEAT 0 ${PLANET_INDEX} before)
  string(REPEAT 0 ${after} rest)
  set(PLANETS_DONE "${before}1${rest}")
  set(TICK_MS ${MISSION_TICK_MS})
  set(BANNER_MS ${MISSION_BANNER_MS})
  string(LENGTH "${n}" digits)
  if(digits EQUAL 1)
    set(MISSION "0${n}")
  else()
    set(MISSION "${n}")
  endif()
  set(RESULT ${MISSION_RESULTS}/${MISSION}.txt)
  configure_file(${CMAKE_SOURCE_DIR}/tests/missions/fly_mission.kst.in ${MISSION_RESULTS}/mission_${MISSION}.kst @ONLY)
  add_test(NAME web/missions/mission_${MISSION}
           COMMAND ${CMAKE_SOURCE_DIR}/tests/run_scenario.sh ${KESTREL_NODE_RUN} ${KESTREL_HOST_DATA}
                   ${MISSION_RESULTS}/mission_${MISSION}.kst)
  set_tests_properties(web/missions/mission_${MISSION} PROPERTIES LABELS long TIMEOUT 300
                       FIXTURES_SETUP web_missions_flown)
endforeach()
get_filename_component(host_build ${KESTREL_HOST_DATA} DIRECTORY)
set(KESTREL_HOST_DATAGEN ${host_build}/tools/datagen/kestrel_datagen CACHE FILEPATH "the Linux data generator")
add_test(NAME web/missions/campaign_grows
         COMMAND ${CMAKE_SOURCE_DIR}/tests/missions/check_campaign.sh ${MISSION_RESULTS} ${MISSION_TICK_MS}
                 ${KESTREL_HOST_DATAGEN})
set_tests_properties(web/missions/campaign_grows PROPERTIES LABELS long TIMEOUT 120
                     FIXTURES_REQUIRED web_missions_flown)
