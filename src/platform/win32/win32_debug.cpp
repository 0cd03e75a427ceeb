#include "platform/win32/win32_debug.h"

#include <windows.h>

#include <cstdio>

namespace platform::win32 {
namespace {

// A handle the program was given: a file, a pipe or a console of its own.
bool HasStream(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void WriteDebugText(const char* text) { OutputDebugStringA(text); }

void AttachParentConsole() {
  const bool output = HasStream(STD_OUTPUT_HANDLE), errors = HasStream(STD_ERROR_HANDLE);
  if (output && errors) return;  // both go where the caller sent them
  // Started from the desktop there is no console to attach to, and none is made.
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!output && std::freopen("CONOUT$", "w", stdout)) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  if (!errors && std::freopen("CONOUT$", "w", stderr)) std::setvbuf(stderr, nullptr, _IONBF, 0);
}

}  // namespace platform::win32
