# Installing the game as a desktop game (cmake --install, any prefix) and the Debian package
# made of the same files (cpack -G DEB).
include(GNUInstallDirs)

# The desktop entry and the AppStream file are named after the game's reverse-DNS id.
set(KESTREL_APP_ID org.kestrel_game.Kestrel)
set(KESTREL_PACKAGE_MAINTAINER "Kestrel developers <kestrel@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

# The program finds the installed data set from its own folder, so an install works under
# whatever prefix it is put.
file(RELATIVE_PATH KESTREL_SHARED_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kestrel)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/file_places.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             KESTREL_SHARED_FROM_PROGRAM="${KESTREL_SHARED_FROM_PROGRAM}")

# The day this version was released: in the man page, the AppStream file and the package's changelog.
set(KESTREL_RELEASE_DATE 2026-12-18)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kestrel.6.in ${CMAKE_BINARY_DIR}/kestrel.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${KESTREL_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${KESTREL_APP_ID}.metainfo.xml
               @ONLY)

install(TARGETS kestrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The pristine data set. Saved games never go below the prefix, so their empty folder stays out.
install(DIRECTORY ${CMAKE_BINARY_DIR}/Data DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrel
        PATTERN .complete EXCLUDE PATTERN SaveGame EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KESTREL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${KESTREL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/kestrel.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrel)

# The Debian package: the same files below /usr, plus what Debian asks of every package
# (a copyright file, a compressed changelog and man page), added by debian_extras.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${KESTREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vertically scrolling space shooter in 256 colours")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrel is a space shooter in the style of the late 1990s: 640 x 480 pixels
in 256 colours, sixteen missions across a star map, an equipment shop,
saved games and a level editor. All pictures, maps, sounds and music are
made by the project's own generator.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries (SDL2, SDL2_mixer, zlib, the C++ runtime) come from dpkg-shlibdeps; the
# soundfont the music is played with is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_STRIP_FILES ON)
set(CPACK_KESTREL_RELEASE_DATE ${KESTREL_RELEASE_DATE})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_extras.cmake)
include(CPack)
