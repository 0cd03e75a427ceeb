# The browser build (emscripten, see scripts/build-web.sh): the game with its browser and
# headless backends, as two programs of the same sources:
#   kestrel.js + kestrel.wasm + kestrel.data   the page's game, the data set packed in;
#   kestrel-node.js + kestrel-node.wasm        the headless runner under node, on the real
#                                              file system, for the scenario scripts.
# The data set is made by the Linux build's generator (the bytes are the same everywhere):
# KESTREL_HOST_DATA names that Data folder. No SDL, no zlib here.
set(KESTREL_HOST_DATA "${CMAKE_SOURCE_DIR}/build/Data" CACHE PATH "Data/ made by the Linux build")
# Where the page's game finds the data set packed into kestrel.data, and plays.
set(KESTREL_WEB_SHARED /kestrel/share)

add_compile_options(-Werror=return-type)
add_subdirectory(src)

set(KESTREL_WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)
# Both programs: memory that grows with what the game loads; the runtime ends with main, so
# that the exit status reaches node and the page.
set(KESTREL_WEB_COMMON_LINK -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sTOTAL_STACK=1048576)

# The page's game. The game's message loop waits for the next message as on every system;
# ASYNCIFY lets that wait hand the browser its turn (an animation frame) and come back.
add_executable(kestrel src/app/main.cpp)
target_link_libraries(kestrel PRIVATE kestrel_app)
file(GLOB_RECURSE KESTREL_DATA_FILES CONFIGURE_DEPENDS ${KESTREL_HOST_DATA}/*)
target_link_options(kestrel PRIVATE
  ${KESTREL_WEB_COMMON_LINK}
  -sENVIRONMENT=web
  -sASYNCIFY=1
  "-sASYNCIFY_IMPORTS=['kestrel_page_wait_frame','kestrel_page_message_box','kestrel_page_replace_file']"
  # Room for the frames a sleep saves: a replaced file waits for the browser's storage deep
  # inside a dialog.
  -sASYNCIFY_STACK_SIZE=65536
  "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','addRunDependency','removeRunDependency']"
  # Named here, as nothing in the game calls them, so that the linker keeps them: the page's
  # saved-game export and import (saved_game_page.cpp).
  "-sEXPORTED_FUNCTIONS=['_main','_kestrel_saved_game_buffer','_kestrel_saved_game_size','_kestrel_saved_game_file','_kestrel_saved_game_export','_kestrel_saved_game_importable','_kestrel_page_state','_kestrel_page_state_name']"
  "SHELL:--js-library ${KESTREL_WEB_DIR}/web_page.js"
  "SHELL:--js-library ${KESTREL_WEB_DIR}/web_audio.js"
  "SHELL:--js-library ${KESTREL_WEB_DIR}/web_controls.js"
  "SHELL:--pre-js ${KESTREL_WEB_DIR}/web_files.js"
  --preload-file ${KESTREL_HOST_DATA}@${KESTREL_WEB_SHARED}/Data
  --exclude-file ${KESTREL_HOST_DATA}/.complete)
set_target_properties(
  kestrel PROPERTIES SUFFIX .js LINK_DEPENDS
  "${KESTREL_WEB_DIR}/web_page.js;${KESTREL_WEB_DIR}/web_audio.js;${KESTREL_WEB_DIR}/web_controls.js;${KESTREL_WEB_DIR}/web_files.js;${KESTREL_DATA_FILES}")

# The headless runner for node: no page, the real file system (NODERAWFS), the wasm compiled
# at once (node's fetch cannot read a file path, which the default asynchronous start tries).
add_executable(kestrel_node src/app/main.cpp)
target_link_libraries(kestrel_node PRIVATE kestrel_app)
target_link_options(kestrel_node PRIVATE
  ${KESTREL_WEB_COMMON_LINK}
  -sENVIRONMENT=node
  -sNODERAWFS=1
  -sWASM_ASYNC_COMPILATION=0
  "SHELL:--js-library ${KESTREL_WEB_DIR}/web_page.js"
  "SHELL:--js-library ${KESTREL_WEB_DIR}/web_audio.js"
  "SHELL:--js-library ${KESTREL_WEB_DIR}/web_controls.js")
set_target_properties(kestrel_node PROPERTIES OUTPUT_NAME kestrel-node SUFFIX .js)

enable_testing()
include(${CMAKE_SOURCE_DIR}/tests/web/web_tests.cmake OPTIONAL)
