// The screenshot key: the frame on the screen as a 640 x 480 PNG in the game's palette,
// Screenshots/kestrel-NNNN.png in the game's folder, with the next free number.
#pragma once
#include <string>

inline constexpr const char* kScreenshotFolder = "Screenshots";

// The name of screenshot number n (1 to 9999): "Screenshots/kestrel-0001.png".
std::string ScreenshotName(int n);
// Writes the page on the screen under the next free name, whole through a temporary file;
// the trace records it. False when there is no picture or the file cannot be written (or all
// 9999 names are taken); a failed write leaves no file and says so in a message box.
bool SaveScreenshot();
