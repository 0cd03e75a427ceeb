# The Windows build (mingw-w64, see cmake/mingw-w64-x86_64.cmake): the game with its Win32 and
# headless backends, the unit tests with GoogleTest built from Debian's sources, and the
# scenario scripts, all run under wine. The data set is made by the Linux build's generator
# (the bytes are the same on every platform): KESTREL_HOST_DATA names that Data folder.
set(KESTREL_HOST_DATA "${CMAKE_SOURCE_DIR}/build/Data" CACHE PATH "Data/ made by the Linux build")
set(KESTREL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")

add_compile_options(-Werror=return-type)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

add_subdirectory(src)

add_executable(kestrel src/app/main.cpp)
target_link_libraries(kestrel PRIVATE kestrel_app)
# The program's resources: its manifest, its version information (from the project's one
# version) and its icon, resource APPICON, made from the icon pictures of the Linux data
# generator when they are there.
enable_language(RC)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/kestrel.manifest.in ${CMAKE_BINARY_DIR}/kestrel.manifest @ONLY)
set(KESTREL_RC_TEXT "#include <winver.h>
1 24 \"${CMAKE_BINARY_DIR}/kestrel.manifest\"
VS_VERSION_INFO VERSIONINFO
FILEVERSION ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0
PRODUCTVERSION ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0
FILEOS VOS_NT_WINDOWS32
FILETYPE VFT_APP
BEGIN
  BLOCK \"StringFileInfo\"
  BEGIN
    BLOCK \"040904B0\"
    BEGIN
      VALUE \"CompanyName\", \"Brightfold Software\"
      VALUE \"FileDescription\", \"Kestrel\"
      VALUE \"FileVersion\", \"${PROJECT_VERSION}\"
      VALUE \"InternalName\", \"kestrel\"
      VALUE \"LegalCopyright\", \"GNU General Public License, version 2\"
      VALUE \"OriginalFilename\", \"kestrel.exe\"
      VALUE \"ProductName\", \"Kestrel\"
      VALUE \"ProductVersion\", \"${PROJECT_VERSION}\"
    END
  END
  BLOCK \"VarFileInfo\"
  BEGIN
    VALUE \"Translation\", 0x409, 1200
  END
END
")
set(rc_depends ${CMAKE_BINARY_DIR}/kestrel.manifest)
get_filename_component(KESTREL_HOST_ICONS ${KESTREL_HOST_DATA} DIRECTORY)
set(KESTREL_HOST_ICONS ${KESTREL_HOST_ICONS}/icons)
if(EXISTS ${KESTREL_HOST_ICONS}/256x256/apps/kestrel.png)
  set(icon_pictures)
  foreach(size 16 32 48 256)
    list(APPEND icon_pictures ${KESTREL_HOST_ICONS}/${size}x${size}/apps/kestrel.png)
  endforeach()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/kestrel.ico
                     COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/make_ico.py ${CMAKE_BINARY_DIR}/kestrel.ico
                             ${icon_pictures}
                     DEPENDS ${CMAKE_SOURCE_DIR}/cmake/make_ico.py ${icon_pictures})
  string(APPEND KESTREL_RC_TEXT "APPICON ICON \"${CMAKE_BINARY_DIR}/kestrel.ico\"\n")
  list(APPEND rc_depends ${CMAKE_BINARY_DIR}/kestrel.ico)
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/kestrel.rc CONTENT "${KESTREL_RC_TEXT}")
set_source_files_properties(${CMAKE_BINARY_DIR}/kestrel.rc PROPERTIES OBJECT_DEPENDS "${rc_depends}")
target_sources(kestrel PRIVATE ${CMAKE_BINARY_DIR}/kestrel.rc)
# A windowed program: started from the desktop, no console window comes up beside the game.
# Started from a console, the game writes its messages there (platform::ConnectConsole);
# redirected, they go to the file or pipe as from any program.
set_target_properties(kestrel PROPERTIES OUTPUT_NAME kestrel SUFFIX .exe)
target_link_options(kestrel PRIVATE -mwindows)

enable_testing()
include(${CMAKE_SOURCE_DIR}/tests/windows/windows_tests.cmake)
if(KESTREL_BENCH)
  include(${CMAKE_SOURCE_DIR}/bench/windows/windows_bench.cmake OPTIONAL)
endif()
