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
#include "platform/whole_file_replace.h"

namespace {

constexpr int kLastNumber = 9999;

void TellScreenshotFailed(const std::string& name) {
  const std::string text =
      name.empty() ? std::string("No screenshot was saved: all 9999 numbers in ") + kScreenshotFolder + " are taken.\n"
                   : "No screenshot was saved: " + name +
                         " could not be written (the disk may be full or the folder "
                         "read-only).\n";
  platform::Trace("screenshot failed " + name);
  platform::ShowMessageBox("Kestrel", text.c_str());
}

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
  for (int n = 1; n <= kLastNumber && name.empty(); ++n) {
    std::string candidate = ScreenshotName(n);
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) name = candidate;
  }
  if (name.empty()) {
    TellScreenshotFailed("");
    return false;
  }
  // A copy of the page, so that the page is locked only for as long as it takes to copy it.
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  if (platform::DisplayLock(platform::Page::Primary, &pixels, &pitch) != platform::kDisplayOk) return false;
  std::vector<uint8_t> frame(static_cast<size_t>(pitch) * kScreenHeight);
  std::copy(pixels, pixels + frame.size(), frame.begin());
  platform::DisplayUnlock(platform::Page::Primary);
  // Whole under a temporary name, then renamed: a failed or cut-off write leaves no picture
  // and takes no number.
  std::vector<uint8_t> png;
  if (!EncodePalettePng(frame.data(), kScreenWidth, kScreenHeight, static_cast<int>(pitch), gamePalette, png) ||
      !ReplaceFileWhole(name.c_str(), png)) {
    TellScreenshotFailed(name);
    return false;
  }
  platform::Trace("screenshot " + name);
  return true;
}
