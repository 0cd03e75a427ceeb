# Every mission of the campaign flown from start to end in the headless runner, one test
# each so that they run side by side, then one check over all sixteen that compares the
# flights with the wave scripts the data generator counts. The Linux, Windows and browser
# builds fly the same scripts with their own program.
#
#   kestrel_add_mission_flights(PREFIX RUNNER DATA DATAGEN RESULTS [ENVIRONMENT ...])
#
# PREFIX names the tests (PREFIX/mission_NN, PREFIX/campaign_grows) and their fixture; RUNNER
# is the program as one command, DATA the data set it plays, DATAGEN the Linux data generator,
# RESULTS the folder for the flights' scripts and result files. All carry the label "long": a
# sanitizer build can leave them out with "ctest -LE long".
set(KESTREL_MISSION_FLIGHTS_DIR ${CMAKE_CURRENT_LIST_DIR})

function(kestrel_add_mission_flights prefix runner data datagen results)
  cmake_parse_arguments(PARSE_ARGV 5 flight "" "" "ENVIRONMENT")
  set(TICK_MS 41)  # one game step per tick, at the game's own pace
  math(EXPR BANNER_MS "100 * ${TICK_MS}")
  file(MAKE_DIRECTORY ${results})
  string(REPLACE "/" "_" fixture "${prefix}_missions_flown")
  foreach(n RANGE 1 16)
    math(EXPR PLANET_INDEX "${n} - 1")
    math(EXPR after "31 - ${PLANET_INDEX}")
    string(REPEAT 0 ${PLANET_INDEX} before)
    string(REPEAT 0 ${after} rest)
    set(PLANETS_DONE "${before}1${rest}")
    if(n LESS 10)
      set(MISSION "0${n}")
    else()
      set(MISSION "${n}")
    endif()
    set(RESULT ${results}/${MISSION}.txt)
    configure_file(${KESTREL_MISSION_FLIGHTS_DIR}/fly_mission.kst.in ${results}/mission_${MISSION}.kst @ONLY)
    add_test(NAME ${prefix}/mission_${MISSION}
             COMMAND ${KESTREL_MISSION_FLIGHTS_DIR}/../run_scenario.sh ${runner} ${data} ${results}/mission_${MISSION}.kst)
    set_tests_properties(${prefix}/mission_${MISSION} PROPERTIES LABELS long TIMEOUT 300 FIXTURES_SETUP ${fixture})
    if(flight_ENVIRONMENT)
      set_tests_properties(${prefix}/mission_${MISSION} PROPERTIES ENVIRONMENT "${flight_ENVIRONMENT}")
    endif()
  endforeach()
  add_test(NAME ${prefix}/campaign_grows
           COMMAND ${KESTREL_MISSION_FLIGHTS_DIR}/check_campaign.sh ${results} ${TICK_MS} ${datagen})
  set_tests_properties(${prefix}/campaign_grows PROPERTIES LABELS long TIMEOUT 120 FIXTURES_REQUIRED ${fixture})
endfunction()
