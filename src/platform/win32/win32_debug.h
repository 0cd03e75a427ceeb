// Debug output on Windows, kept apart so that the platform front needs no system header.
#pragma once

namespace platform::win32 {

void WriteDebugText(const char* text);  // OutputDebugString

}  // namespace platform::win32
