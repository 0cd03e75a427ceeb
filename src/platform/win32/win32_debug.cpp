/*
 * Passes debug text on to the debugger through the Windows API.
 */
#include "platform/win32/win32_debug.h"

#include <windows.h>

namespace platform::win32 {

void WriteDebugText(const char* text) { OutputDebugStringA(text); }

}  // namespace platform::win32
