// The window's icon (Data/Other/Icon.rgba): the desktop icon's 64-pixel picture, made by the
// data generator, which the game hands to the window system. Rows from the top, each pixel
// four bytes: red, green, blue and alpha (0 is clear).
#pragma once
#include <cstddef>

inline constexpr const char* kWindowIconFile = "Data/Other/Icon.rgba";
inline constexpr int kWindowIconSize = 64;
inline constexpr size_t kWindowIconBytes = size_t{kWindowIconSize} * kWindowIconSize * 4;
