// Forced into the Windows build of the unit tests: the few POSIX calls the test support
// uses, made from what the Windows C library has.
#pragma once
#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <process.h>
#include <stdlib.h>
#include <string.h>

// Replaces the trailing XXXXXX of the pattern and makes that folder.
inline char* mkdtemp(char* pattern) {
  const size_t length = strlen(pattern) + 1;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char* name = static_cast<char*>(malloc(length));
    memcpy(name, pattern, length);
    const bool named = _mktemp_s(name, length) == 0;
    const bool made = named && _mkdir(name) == 0;
    if (made) memcpy(pattern, name, length);
    free(name);
    if (made) return pattern;
    if (!named) return nullptr;
  }
  return nullptr;
}
#endif
