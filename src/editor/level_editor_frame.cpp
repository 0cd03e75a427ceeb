// One frame of the editor: the view of the map, the palette, picking, dragging, dropping
// and painting, and Escape, which saves the map and returns to the title menu.
#include <string>

#include "core/input.h"
#include "core/screen_state.h"
#include "editor/editor_notice.h"
#include "editor/level_editor.h"
#include "gfx/asset_table.h"
#include "gfx/blit.h"
#include "gfx/frame.h"
#include "ui/text.h"
#include "ui/window_system.h"

namespace {

// The largest frame whose byte still fits a map cell.
constexpr uint16_t kLastPlaceableFrame = TileFrameOfByte(255);

bool InMapArea(int16_t x, int16_t y) { return kEditorMapArea.Contains(x, y); }

// The map cell under a point of the map area, or -1.
int32_t CellUnderPointer(int16_t x, int16_t y) { return EditorCellIndex(x / kEditorTileSize, y / kEditorTileSize); }

uint16_t TileFrames() { return editor.editorTiles != nullptr ? editor.editorTiles->frameCount : 0; }

void DrawTileFrame(uint16_t frame, int16_t x, int16_t y) {
  if (frame < 1 || frame > TileFrames()) return;  // no tile of this strip: nothing drawn
  editor.editorTiles->frame = frame;
  DrawImage(editor.editorTiles, &screenTarget, x, y);
}

// Stores the current tile into a cell; before the first pick there is nothing to store.
void PlaceCurrentTile(int32_t index, bool partOfStroke) {
  if (index < 0 || editor.currentTile < 1 || editor.currentTile > kLastPlaceableFrame) return;
  StoreEditorCell(index, editor.currentTile, partOfStroke);
}

void DrawView() {
  PlayFieldClip clip;
  for (int j = 0; j < kEditorViewRows; ++j) {
    for (int k = 0; k < kEditorViewColumns; ++k) {
      int32_t index = EditorCellIndex(k, j);
      if (index < 0) continue;
      DrawTileFrame(TileFrameOfByte(editor.editorMap[index]), static_cast<int16_t>(k * kEditorTileSize),
                    static_cast<int16_t>(j * kEditorTileSize));
    }
  }
}

// The palette slot (0 to 5) of a press in the palette column at height y, or -1.
int PaletteSlotAt(int16_t y) {
  for (int slot = kPaletteSlots - 1; slot >= 0; --slot)
    if (y >= kPalettePickTops[slot]) return slot;
  return -1;
}

void LeaveEditor() {
  editor.editorActive = 0;
  screen.screenState = kScreenTitle;
  if (editor.editorMap != nullptr && !SaveEditorLevel()) {
    const char* name = EditorMapFile(editor.editedLevel);
    std::string text = std::string("The map could not be saved into ") + (name != nullptr ? name : "?") +
                       ". The file keeps what it held before.";
    ShowEditorNotice(text.c_str());
  }
  CloseEditorLevel();
}

}  // namespace

int32_t EditorCellIndex(int k, int j) {
  if (editor.editorMap == nullptr || k < 0 || k >= kEditorViewColumns || j < 0 || j >= kEditorViewRows) return -1;
  int32_t row = editor.scrollRow + j + 1;
  int32_t column = editor.scrollColumn + k + 1 - editor.columnBase;
  if (column >= editor.mapWidth || row >= editor.mapHeight) return -1;
  int32_t index = row * editor.mapWidth + column;
  return static_cast<uint32_t>(index) < editor.editorMapSize ? index : -1;
}

void LevelEditorFrame() {
  if (IsKeyDown(kKeyEscape)) {
    LeaveEditor();
    return;
  }
  HandleEditorHistoryKeys();
  DrawImage(&assets.editorPicture, &screenTarget, 0, 0);

  int16_t x = 0, y = 0;
  GetMousePosition(&x, &y);
  EditorControls(x, y);

  for (int i = 0; i < kPaletteSlots; ++i)
    DrawTileFrame(static_cast<uint16_t>(editor.paletteTop + i), kPaletteX,
                  static_cast<int16_t>(kPaletteY + kPaletteStep * i));
  DrawView();
  DrawTileFrame(editor.currentTile, kCurrentTileX, kCurrentTileY);  // before the first pick: nothing

  // Picking from the palette.
  const bool clicked = ScreenClicked();
  if (!editor.carryingTile && clicked && x >= kPalettePickLeft && x <= kPalettePickRight) {
    int slot = PaletteSlotAt(y);
    if (slot >= 0 && editor.paletteTop + slot <= TileFrames()) {
      editor.currentTile = static_cast<uint16_t>(editor.paletteTop + slot);
      editor.carryingTile = 1;
    }
  }

  // A carried tile follows the pointer while any button is held, also over a dialog, and
  // falls where the button is let go; over a dialog it falls nowhere.
  const bool inMap = InMapArea(x, y);
  if (editor.carryingTile && AnyMouseButtonDown()) {
    if (inMap)
      DrawTileFrame(editor.currentTile, static_cast<int16_t>(x / kEditorTileSize * kEditorTileSize),
                    static_cast<int16_t>(y / kEditorTileSize * kEditorTileSize));
    else DrawTileFrame(editor.currentTile, x, y);
  } else if (editor.carryingTile) {
    editor.carryingTile = 0;
    if (inMap && !IsPointOverDialog(x, y)) PlaceCurrentTile(CellUnderPointer(x, y), false);
  } else if (clicked && inMap) {
    int32_t index = CellUnderPointer(x, y);
    if (index >= 0 && TileFrameOfByte(editor.editorMap[index]) != editor.currentTile) PlaceCurrentTile(index, true);
  }
  // A stroke is one change from the press to the release, leaving the map area included.
  if (editor.carryingTile || !AnyMouseButtonDown()) EndPaintStroke();

  DrawNumber16(editor.scrollColumn, kScrollNumbersX, kScrollColumnY);
  DrawNumber16(editor.scrollRow, kScrollNumbersX, kScrollRowY);
  PresentFrame();
}
