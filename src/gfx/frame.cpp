#include "gfx/frame.h"

#include "formats/cockpit_layout.h"
#include "formats/screen_box.h"
#include "platform/platform.h"

DrawTarget screenTarget = {nullptr, kScreenWidth, kScreenHeight, uint32_t{kScreenWidth} * kScreenHeight, kScreenWidth};

bool LockFrame() {
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  if (platform::DisplayLock(platform::Page::Back, &pixels, &pitch) != platform::kDisplayOk) return false;
  screenTarget.pixels = pixels;
  return true;
}

void UnlockFrame() { platform::DisplayUnlock(platform::Page::Back); }

// The play field ends where the side bar and the bottom bar begin.
PlayFieldClip::PlayFieldClip() {
  screenTarget.width = kSideBarX;
  screenTarget.height = kBottomBarY;
}

PlayFieldClip::~PlayFieldClip() {
  screenTarget.width = kScreenWidth;
  screenTarget.height = kScreenHeight;
}

void FlipFrame() {
  for (;;) {
    uint32_t result = platform::DisplayFlip();
    if (result == platform::kDisplayWasStillDrawing) continue;
    // A lost surface is restored and this frame is skipped; the next flip shows the next frame.
    if (result == platform::kDisplaySurfaceLost) platform::DisplayRestore();
    // Any other failure: this frame is not shown, the next one tries again.
    return;
  }
}
