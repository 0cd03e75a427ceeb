// Game controllers on Windows through XInput, loaded at run time: the system's xinput1_4.dll,
// or xinput9_1_0.dll where that is missing (Windows 7). Without either there is no controller.
// The first controller found plays; one plugged in later is found within a second; one pulled
// out lets go of whatever it held.
#include <windows.h>
#include <xinput.h>

#include <cstdio>

#include "platform/pad_map.h"
#include "platform/win32/win32_backend.h"
#include "platform/xinput_map.h"

namespace platform::win32 {
namespace {

using GetState = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);

struct Controllers {
  bool loaded = false;
  HMODULE library = nullptr;
  GetState getState = nullptr;
  int playing = -1;  // XInput's number of the controller that plays
  XInputPad last;
  uint32_t nextSearch = 0;
};

Controllers controllers;

void Load() {
  controllers.loaded = true;
  for (const char* name : {"xinput1_4.dll", "xinput9_1_0.dll"}) {
    controllers.library = LoadLibraryA(name);
    if (controllers.library) break;
  }
  if (controllers.library)
    controllers.getState =
        reinterpret_cast<GetState>(reinterpret_cast<void*>(GetProcAddress(controllers.library, "XInputGetState")));
}

}  // namespace

void ReadControllers(uint32_t now) {
  if (!controllers.loaded) Load();
  if (!controllers.getState) return;
  XINPUT_STATE state{};
  if (controllers.playing < 0) {
    // Asking about an empty slot is slow on some systems: at most once a second.
    if (static_cast<int32_t>(now - controllers.nextSearch) < 0) return;
    controllers.nextSearch = now + 1000;
    for (DWORD user = 0; user < XUSER_MAX_COUNT && controllers.playing < 0; ++user)
      if (controllers.getState(user, &state) == ERROR_SUCCESS) {
        controllers.playing = static_cast<int>(user);
        controllers.last = XInputPad{};
        std::fprintf(stderr, "kestrel: game controller: XInput controller %lu\n", static_cast<unsigned long>(user));
      }
    if (controllers.playing < 0) return;
  }
  if (controllers.getState(static_cast<DWORD>(controllers.playing), &state) != ERROR_SUCCESS) {
    ReleasePad();
    controllers.playing = -1;
    controllers.nextSearch = now;
    return;
  }
  const XINPUT_GAMEPAD& pad = state.Gamepad;
  const XInputPad read{pad.wButtons, pad.sThumbLX, pad.sThumbLY, pad.sThumbRX, pad.sThumbRY};
  FeedXInputPad(controllers.last, read);
  controllers.last = read;
}

void StopControllers() {
  if (controllers.library) FreeLibrary(controllers.library);
  controllers = Controllers{};
}

}  // namespace platform::win32
