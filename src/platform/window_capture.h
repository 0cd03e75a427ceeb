// What the player's window shows, for checking the present path: every pixel of the
// window's drawing area as 0xRRGGBB. Only the SDL backend has a window; false otherwise.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

bool CaptureWindow(std::vector<uint32_t>& pixels, int* width, int* height);

}  // namespace platform
