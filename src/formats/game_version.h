// The game's version, from the one place it is written: the project version of CMakeLists.txt,
// which the build hands every file as KESTREL_VERSION (the program, the data set's pictures,
// the package, the zip, the installer, the page and the AppStream file all take it from there).
#pragma once

#ifndef KESTREL_VERSION
#error "KESTREL_VERSION comes from the build (CMakeLists.txt's project version)"
#endif
// A string literal, so that texts can be put together with it at compile time.
#define KESTREL_VERSION_TEXT KESTREL_VERSION
inline constexpr const char* kGameVersion = KESTREL_VERSION;
