/*
 * Saves the picture on the primary page as a numbered PNG: it looks for a free name, copies the
 * page under lock, then writes the copy.
 */
#include "app/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/game_palette.h"
#include "base/png_write.h"
#include "formats/screen_box.h"
#include "platform/platform.h"

namespace {

constexpr int kLastNumber = 9999;

}  // namespace

std::string ScreenshotName(int n) {
  char name[64];
  std::snprintf(name, sizeof name, "%s/kestrel-%04d.png", kScreenshotFolder, n);
  return name;
}

bool SaveScreenshot() {
  std::error_code error;
  std::filesystem::create_directories(kScreenshotFolder, error);
  std::string name;
  // Counts up from 1 each time, so a gap is filled first: with 0001 and 0003 present, the next is
  // 0002.
  for (int n = 1; n <= kLastNumber && name.empty(); ++n) {
    std::string candidate = ScreenshotName(n);
    if (!std::filesystem::exists(candidate, error)) name = candidate;
  }
  if (name.empty()) return false;
  // A copy of the page, so that the page is locked only for as long as it takes to copy it.
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  if (platform::DisplayLock(platform::Page::Primary, &pixels, &pitch) != platform::kDisplayOk) return false;
  // Sized by the pitch, not the width, so any row padding is copied too; the PNG writer gets the
  // pitch to step over it.
  std::vector<uint8_t> frame(static_cast<size_t>(pitch) * kScreenHeight);
  std::copy(pixels, pixels + frame.size(), frame.begin());
  platform::DisplayUnlock(platform::Page::Primary);
  if (!WritePalettePng(name, frame.data(), kScreenWidth, kScreenHeight, static_cast<int>(pitch), gamePalette))
    return false;
  platform::Trace("screenshot " + name);
  return true;
}
