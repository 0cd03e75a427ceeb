# Run by cpack after it has installed the files into its staging folder: what Debian asks of
# every package beyond the installed files. Man pages and changelogs are compressed with
# gzip -9n (no name or time stamp, so the package comes out the same every time).
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/kestrel)

function(gzip_in_place file)
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot compress ${file}")
  endif()
endfunction()

gzip_in_place(${root}/share/man/man6/kestrel.6)

# Debian keeps games in /usr/games. The program still finds its data set, ../share/kestrel.
file(MAKE_DIRECTORY ${root}/games)
file(RENAME ${root}/bin/kestrel ${root}/games/kestrel)
file(REMOVE_RECURSE ${root}/bin)

# The copyright file in Debian's machine-readable form; the licence's text is the system's.
file(WRITE ${doc}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Kestrel
Source: the Kestrel source tree

Files: *
Copyright: 2026 the Kestrel developers
License: GPL-2+
Comment: The data set below /usr/share/kestrel is made by the project's own
 generator and is under the same licence. Its fonts are rasterised from
 DejaVu Sans, whose licence permits that.

License: GPL-2+
 This program is free software; you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation; either version 2 of the License, or (at your option)
 any later version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or
 FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for
 more details.
 .
 On Debian systems the full text of the GNU General Public License version 2
 can be found in /usr/share/common-licenses/GPL-2.
")

# A native package's changelog: one entry for the packaged version.
execute_process(COMMAND date -u -R -d ${CPACK_KESTREL_RELEASE_DATE} OUTPUT_VARIABLE released
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${doc}/changelog
"kestrel (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Kestrel ${CPACK_PACKAGE_VERSION}.

 -- ${CPACK_PACKAGE_CONTACT}  ${released}
")
gzip_in_place(${doc}/changelog)
