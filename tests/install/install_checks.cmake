# The installed game, its desktop files and its Debian package, each checked from a temporary
# prefix or package; a check whose tool is not installed reports itself skipped.
add_test(NAME install/installed_game_uses_player_folder
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_installed_game.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_CURRENT_LIST_DIR}/installed_game.kst)
add_test(NAME install/desktop_entry_and_appstream_valid
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_desktop_files.sh
                 ${CMAKE_SOURCE_DIR}/packaging/${KESTREL_APP_ID}.desktop
                 ${CMAKE_BINARY_DIR}/${KESTREL_APP_ID}.metainfo.xml ${PROJECT_VERSION})
add_test(NAME install/debian_package
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_debian_package.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
                 "${CMAKE_BUILD_TYPE}")
set_tests_properties(install/installed_game_uses_player_folder install/desktop_entry_and_appstream_valid
                     install/debian_package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
# cmake --install and cpack both write the build folder's install_manifest.txt: one at a time.
set_tests_properties(install/installed_game_uses_player_folder install/debian_package PROPERTIES RESOURCE_LOCK install)
add_test(NAME install/man_page_names_every_option
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_man_page.sh $<TARGET_FILE:kestrel> ${CMAKE_BINARY_DIR}/kestrel.6)
