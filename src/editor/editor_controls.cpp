// The scroll buttons beside the view: the palette's two buttons act once per press, the
// row and column buttons on every frame while held.
#include "core/input.h"
#include "editor/level_editor.h"
#include "ui/window_system.h"

int EditorButtonAt(int x, int y) {
  for (int i = 0; i < kEditorButtonCount; ++i)
    if (kEditorButtonBoxes[i].Contains(x, y)) return i;
  return -1;
}

void EditorControls(int16_t x, int16_t y) {
  if (!ScreenClicked()) {
    controlLatched = 0;
    return;
  }
  if (controlLatched) return;
  switch (EditorButtonAt(x, y)) {
    case kButtonPaletteUp:
      controlLatched = 1;
      if (paletteTop > 1) --paletteTop;
      break;
    case kButtonPaletteDown:
      controlLatched = 1;
      if (paletteTop < paletteMax) ++paletteTop;
      break;
    case kButtonRowUp:
      if (scrollRow > 0) --scrollRow;
      break;
    case kButtonRowDown:
      if (scrollRow < mapHeight - 9) ++scrollRow;
      break;
    case kButtonColumnLeft:
      if (scrollColumn > 0) --scrollColumn;
      break;
    case kButtonColumnRight:
      // Signed: a level, 8 wide, never scrolls sideways.
      if (static_cast<int>(scrollColumn) < static_cast<int>(mapWidth) - 10) ++scrollColumn;
      break;
    default: break;
  }
}
