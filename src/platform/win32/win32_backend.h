// Inside the Win32 backend: what its window and its audio share.
#pragma once
#include <windows.h>

#include <cstdint>

namespace platform::win32 {

// The game window, or nullptr while there is none; MCI sends its notices there.
HWND GameWindow();
// An MM_MCINOTIFY that reached the game window (wParam: the MCI notification code).
void MusicNotice(WPARAM code);
// Reports a piece that MusicNotice saw end; called by the message loop, outside any music command.
void DeliverMusicEnd();
// Reads the game controller (XInput) into the controller mapping; `now` is the system's clock.
void ReadControllers(uint32_t now);
void StopControllers();

}  // namespace platform::win32
