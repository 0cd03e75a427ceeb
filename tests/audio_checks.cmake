# The data set's sounds and music checked with outside tools; a check whose tool is not
# installed reports itself skipped. Those that only read the data set with fluidsynth, sox and
# opusenc carry the label "render": the data set is the same in every build, so the sanitizer
# stage of CI leaves them to the first.
foreach(piece EnchGard ChaosWar RiverRac Justice FineDay TheHunt HighSpir MySite)
  add_test(NAME data/music_renders/${piece}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_midi_render.sh ${CMAKE_BINARY_DIR}/Data/Music/${piece}.mid)
  set_tests_properties(data/music_renders/${piece} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS render)
endforeach()
add_test(NAME data/music_and_effects_loudness
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_music_loudness.sh ${CMAKE_BINARY_DIR}/Data)
set_tests_properties(data/music_and_effects_loudness PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS render)
add_test(NAME data/sound_files_read_by_sox
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_wav_sox.sh ${CMAKE_BINARY_DIR}/Data/Sound)
set_tests_properties(data/sound_files_read_by_sox PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60 LABELS render)
add_test(NAME data/title_music_heard_under_xvfb
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_game_audio_xvfb.sh $<TARGET_FILE:kestrel> ${CMAKE_BINARY_DIR}/Data)
set_tests_properties(data/title_music_heard_under_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
# The web build's music: every piece rendered, cut to its MIDI length and encoded at the
# Linux game's loudness (renders kept in the build's web-music folder between runs).
add_test(NAME data/web_music_rendered COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check_web_music.sh ${CMAKE_BINARY_DIR})
set_tests_properties(data/web_music_rendered PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 LABELS render)
