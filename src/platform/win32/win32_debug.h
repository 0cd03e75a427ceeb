// Debug output and the console on Windows, kept apart so that the platform front needs no
// system header.
#pragma once

namespace platform::win32 {

void WriteDebugText(const char* text);  // OutputDebugString
// Standard output and errors that have no file or pipe of their own go to the console of the
// process that started the program, when it has one.
void AttachParentConsole();

}  // namespace platform::win32
