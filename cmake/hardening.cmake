# Release builds are hardened as Debian builds its packages: fortified library calls, stack
# protector, read-only relocations bound at start-up. The flags come from dpkg-buildflags
# (with every hardening feature) where it is installed, else the same ones written out; only
# the hardening flags are taken, the build keeps its own optimisation and no debug info.
set(hardening_compile -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
set(hardening_link -Wl,-z,relro -Wl,-z,now)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  set(hardening_compile)
  set(hardening_link)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(flag IN LISTS flags)
      if(flag MATCHES "^-D_FORTIFY_SOURCE=|^-fstack-protector|^-fstack-clash-protection|^-fcf-protection")
        list(APPEND hardening_compile ${flag})
      elseif(flag MATCHES "^-Wl,-z,")
        list(APPEND hardening_link ${flag})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES hardening_compile)
  list(REMOVE_DUPLICATES hardening_link)
endif()
foreach(flag IN LISTS hardening_compile)
  add_compile_options($<$<CONFIG:Release>:${flag}>)
endforeach()
foreach(flag IN LISTS hardening_link)
  add_link_options($<$<CONFIG:Release>:${flag}>)
endforeach()
message(STATUS "Hardening of Release builds: ${hardening_compile} ${hardening_link}")
