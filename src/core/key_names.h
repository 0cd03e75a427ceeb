// The names of the keys, as the runner's scripts and Controls.cfg write them: LEFT, SHIFT,
// F1 to F12, A to Z, 0 to 9, PRINTSCREEN, ... Names compare without regard to case.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The virtual-key code of a name, or -1 when it names no key.
int KeyCodeFromName(std::string_view name);
// The name of a code ("F1", "D", "PRINTSCREEN"); the decimal code when it has none.
std::string KeyName(int code);
