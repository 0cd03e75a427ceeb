// The scroll buttons beside the view: the palette's two buttons act once per press, the
// row and column buttons on every frame while held.
#include "core/input.h"
#include "editor/level_editor.h"
#include "ui/window_system.h"

void EditorControls(int16_t x, int16_t y) {
  if (!ScreenClicked()) {
    controlLatched = 0;
    return;
  }
  if (controlLatched) return;
  if (x > 617) {
    if (y >= 88 && y <= 116) {
      controlLatched = 1;
      if (paletteTop > 1) --paletteTop;
    } else if (y > 446) {
      controlLatched = 1;
      if (paletteTop < paletteMax) ++paletteTop;
    }
  } else if (x >= 513 && x <= 533) {
    if (y < 29) {
      if (scrollRow > 0) --scrollRow;
    } else if (y >= 420 && y <= 446) {
      if (scrollRow < mapHeight - 9) ++scrollRow;
    }
  } else if (x < 28 && y >= 449 && y <= 469) {
    if (scrollColumn > 0) --scrollColumn;
  } else if (x >= 482 && x <= 510 && y >= 449 && y <= 469) {
    // Signed: a level, 8 wide, never scrolls sideways.
    if (static_cast<int>(scrollColumn) < static_cast<int>(mapWidth) - 10) ++scrollColumn;
  }
}
