// The browser's keys as virtual-key codes. A keyboard event names the key twice: `key`, what
// it types on the player's layout ("a", "Shift", "ArrowLeft"), and `code`, where it sits on
// the keyboard ("KeyA", "ShiftLeft"). Nothing here needs emscripten.
#pragma once
#include <cstdint>

namespace platform::web {

// The virtual-key code for a key event, 0 for a key the game has no code for.
uint32_t VirtualKeyFromWeb(const char* key, const char* code);

}  // namespace platform::web
