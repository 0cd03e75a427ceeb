# The campaign's balance, measured with the autopilot: every mission alone with the starting
# ship on every difficulty in the autopilot's three variants, and a whole campaign with each
# shop plan (guns first, shield first) per difficulty and variant; then one check of the
# targets over all the lines.
# Label "long": stage 1 of CI runs them, the sanitizer stage leaves them out.
set(BALANCE_RESULTS ${CMAKE_CURRENT_BINARY_DIR}/balance)
file(MAKE_DIRECTORY ${BALANCE_RESULTS})
foreach(difficulty easy medium hard)
  foreach(variant 0 1 2)
    add_test(NAME balance/grid_${difficulty}_v${variant}
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/balance/fly_grid.sh $<TARGET_FILE:kestrel_autopilot>
                     ${CMAKE_BINARY_DIR}/Data ${BALANCE_RESULTS}/grid_${difficulty}_v${variant}.txt ${difficulty}
                     ${variant})
    set_tests_properties(balance/grid_${difficulty}_v${variant} PROPERTIES LABELS long TIMEOUT 900
                                                                          FIXTURES_SETUP balance_flown)
    foreach(plan guns shield)
      add_test(NAME balance/campaign_${plan}_${difficulty}_v${variant}
               COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/balance/fly_campaign.sh $<TARGET_FILE:kestrel_autopilot>
                       ${CMAKE_BINARY_DIR}/Data ${BALANCE_RESULTS}/campaign_${plan}_${difficulty}_v${variant}.txt
                       ${difficulty} ${variant} ${plan})
      set_tests_properties(balance/campaign_${plan}_${difficulty}_v${variant} PROPERTIES LABELS long TIMEOUT 900
                                                                                    FIXTURES_SETUP balance_flown)
    endforeach()
  endforeach()
endforeach()
add_test(NAME balance/targets COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/balance/check_balance.sh ${BALANCE_RESULTS})
set_tests_properties(balance/targets PROPERTIES LABELS long TIMEOUT 120 FIXTURES_REQUIRED balance_flown)

# The soak: a whole campaign on "Medium" with the guns-first shop plan must finish all sixteen missions,
# in the sanitizer build with no sanitizer report and no leak. Not "long", so that the
# sanitizer stage runs it; "ctest -L soak" runs it alone.
add_test(NAME balance/soak_medium_campaign
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/balance/soak_campaign.sh $<TARGET_FILE:kestrel_autopilot>
                 ${CMAKE_BINARY_DIR}/Data)
set_tests_properties(balance/soak_medium_campaign PROPERTIES LABELS soak TIMEOUT 1800)
