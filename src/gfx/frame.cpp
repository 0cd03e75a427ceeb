#include "gfx/frame.h"

#include "platform/platform.h"

DrawTarget screenTarget = {nullptr, 640, 480, 640u * 480u, 640};

bool LockFrame() {
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  if (platform::DisplayLock(platform::Page::Back, &pixels, &pitch) != platform::kDisplayOk) return false;
  screenTarget.pixels = pixels;
  return true;
}

void UnlockFrame() { platform::DisplayUnlock(platform::Page::Back); }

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
