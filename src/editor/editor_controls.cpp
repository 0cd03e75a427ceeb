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
    editor.controlLatched = 0;
    return;
  }
  if (editor.controlLatched) return;
  switch (EditorButtonAt(x, y)) {
    case kButtonPaletteUp:
      editor.controlLatched = 1;
      if (editor.paletteTop > 1) --editor.paletteTop;
      break;
    case kButtonPaletteDown:
      editor.controlLatched = 1;
      if (editor.paletteTop < editor.paletteMax) ++editor.paletteTop;
      break;
    case kButtonRowUp:
      if (editor.scrollRow > 0) --editor.scrollRow;
      break;
    case kButtonRowDown:
      if (editor.scrollRow < editor.mapHeight - 9) ++editor.scrollRow;
      break;
    case kButtonColumnLeft:
      if (editor.scrollColumn > 0) --editor.scrollColumn;
      break;
    case kButtonColumnRight:
      // Signed: a level, 8 wide, never scrolls sideways.
      if (static_cast<int>(editor.scrollColumn) < static_cast<int>(editor.mapWidth) - 10) ++editor.scrollColumn;
      break;
    default: break;
  }
}
