// The scroll buttons beside the view: the palette's two buttons act once per press, the
// row and column buttons on every frame while held.
#include "core/input.h"
#include "editor/level_editor.h"
#include "ui/window_system.h"

void EditorControls(int16_t x, int16_t y) {
  if (!ScreenClicked()) {
    editor.controlLatched = 0;
    return;
  }
  if (editor.controlLatched) return;
  if (x > 617) {
    if (y >= 88 && y <= 116) {
      editor.controlLatched = 1;
      if (editor.paletteTop > 1) --editor.paletteTop;
    } else if (y > 446) {
      editor.controlLatched = 1;
      if (editor.paletteTop < editor.paletteMax) ++editor.paletteTop;
    }
  } else if (x >= 513 && x <= 533) {
    if (y < 29) {
      if (editor.scrollRow > 0) --editor.scrollRow;
    } else if (y >= 420 && y <= 446) {
      if (editor.scrollRow < editor.mapHeight - 9) ++editor.scrollRow;
    }
  } else if (x < 28 && y >= 449 && y <= 469) {
    if (editor.scrollColumn > 0) --editor.scrollColumn;
  } else if (x >= 482 && x <= 510 && y >= 449 && y <= 469) {
    // Signed: a level, 8 wide, never scrolls sideways.
    if (static_cast<int>(editor.scrollColumn) < static_cast<int>(editor.mapWidth) - 10) ++editor.scrollColumn;
  }
}
