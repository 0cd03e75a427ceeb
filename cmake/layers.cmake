# The game's layers as libraries: one static library per folder of src/, each linking only the
# library of the layer right below it (and through it every lower one). A call that runs up a
# layer then has nothing to resolve against: every layer's library is also linked whole into a
# small program of its own (its link check), so such a call fails the build, not only a check.

# The folder of the layers; a test names its own small tree instead.
if(NOT DEFINED KESTREL_SRC_DIR)
  get_filename_component(KESTREL_SRC_DIR ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)
endif()

# kestrel_add_layer(NAME [BELOW LOWER] [SOURCES FILE...] [EXCLUDE FILE...] [LINK LIBRARY...])
# Every layer's archive is added to the global property KESTREL_LAYER_ARCHIVES, for the checks
# that read them all.
#   NAME     the folder below src/ and the library kestrel_NAME
#   BELOW    the layer this one builds on (kestrel_LOWER)
#   SOURCES  more sources than the folder's own *.cpp (a back end's subfolder)
#   EXCLUDE  names of the folder's files that are not part of the library (an entry point)
#   LINK     libraries outside the game that this layer uses (SDL, zlib, the system's)
function(kestrel_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BELOW" "SOURCES;EXCLUDE;LINK")
  set(folder ${KESTREL_SRC_DIR}/${name})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(excluded ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${folder}/${excluded})
  endforeach()
  add_library(kestrel_${name} STATIC ${sources} ${arg_SOURCES})
  if(arg_BELOW)
    target_link_libraries(kestrel_${name} PUBLIC kestrel_${arg_BELOW})
  endif()
  if(arg_LINK)
    target_link_libraries(kestrel_${name} PUBLIC ${arg_LINK})
  endif()
  kestrel_add_link_check(kestrel_${name})
  set_property(GLOBAL APPEND PROPERTY KESTREL_LAYER_ARCHIVES $<TARGET_FILE:kestrel_${name}>)
endfunction()

# Every object of LIBRARY linked into one program with only what LIBRARY itself links: an
# undefined reference here is a call to a layer above. Built with everything else.
# The browser build has no such check: emscripten's linker takes no whole archive, and the
# page's JavaScript functions resolve only in the final program.
function(kestrel_add_link_check library)
  if(EMSCRIPTEN)
    return()
  endif()
  set(main ${CMAKE_BINARY_DIR}/link_check_main.cpp)
  if(NOT EXISTS ${main})
    file(WRITE ${main} "int main() { return 0; }\n")
  endif()
  add_executable(${library}_link_check ${main})
  target_link_libraries(${library}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
endfunction()
