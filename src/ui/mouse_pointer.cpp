#include "core/input.h"
#include "gfx/asset_table.h"
#include "gfx/blit.h"
#include "ui/settings_state.h"
#include "ui/window_system.h"

MousePointer mousePointer;

void DrawMousePointer() {
  // Frames 1 to 4 are the rotating pointer, 5 the red one, 6 the black one.
  uint16_t frame;
  if (windowSettings.pointerStyle == 0) {
    mousePointer.pointerFrame = static_cast<uint16_t>(mousePointer.pointerFrame % 4 + 1);
    frame = mousePointer.pointerFrame;
  } else {
    frame = windowSettings.pointerStyle == 1 ? 5 : 6;
  }
  int16_t mx = 0, my = 0;
  GetMousePosition(&mx, &my);
  assets.mouseImage.frame = frame;
  // The hot spot is pixel (15, 15) of the picture.
  DrawSprite(&assets.mouseImage, &screenTarget, static_cast<int16_t>(mx - 15), static_cast<int16_t>(my - 15));
}
