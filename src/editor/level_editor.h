// The level editor: the sixteen level maps and the star map, edited tile by tile.
//
// A dialog asks which map to edit; the editor then shows the map as a grid of 64 x 64
// tiles beside a scrollable palette of six tiles. A tile picked from the palette is
// dropped onto a cell, or painted into every cell under the held mouse button. Escape
// saves the map into its file and returns to the title menu.
#pragma once
#include <cstdint>
#include <vector>

#include "formats/editor_screen_layout.h"
#include "formats/map_tile_format.h"
#include "gfx/image_asset.h"

struct Dialog;

// The map the level-select dialog chooses: 0 the star map, 1 to 16 a level.
inline constexpr uint16_t kEditStarMap = 0;
inline constexpr uint16_t kEditLastLevel = 16;

// One cell of a change: where, and the byte before and after it.
struct EditorCellChange {
  uint32_t index = 0;
  uint8_t before = 0;
  uint8_t after = 0;
};
// One change the player can take back: a dropped tile, or every cell of one paint stroke.
using EditorChange = std::vector<EditorCellChange>;

// Everything the editor keeps between frames; EditorState{} is the state at start-up.
struct EditorState {
  uint16_t editedLevel = 1;           // radio variable of the level-select dialog
  uint8_t editorActive = 0;           // 1 while a map is loaded for editing
  FileBuffer editorMap;               // the whole map file; null while not editing
  uint32_t editorMapSize = 0;         // bytes of the file read into editorMap
  ImageAsset* editorTiles = nullptr;  // the map's tile strip, tileImages or starTiles; null before the first map
  uint16_t mapWidth = 0;              // 8 x 263 for a level, 400 x 400 for the star map
  uint16_t mapHeight = 0;
  uint16_t columnBase = 0;  // 1 for a level, 0 for the star map
  uint16_t scrollRow = 0;   // first map row and column of the view, minus one
  uint16_t scrollColumn = 0;
  uint16_t paletteTop = 1;          // frame of the first palette tile, 1 to paletteMax
  uint16_t paletteMax = 1;          // frames of the tile strip - 5
  uint16_t currentTile = 0;         // frame that is placed; 0 until a tile is picked
  uint8_t carryingTile = 0;         // 1 while a tile picked from the palette is dragged
  uint8_t controlLatched = 0;       // 1 after a palette button acted, until the buttons are up
  uint8_t levelSelectOpen = 0;      // open flag of the level-select dialog
  uint32_t editorCellsWritten = 0;  // cells stored into since the map was loaded
  uint8_t editorKeyWasDown = 0;     // the E key as the last title frame saw it: one press opens the dialog once
  // The dialogs' labels wrap their texts in place, so they live in writable storage.
  char selectLabel[40] = "Select level to edit and press OK";
  uint8_t noticeOpen = 0;  // open flag of the editor's notice
  Dialog* noticeDialog = nullptr;
  char noticeText[256] = {};              // the notice keeps a copy of its own
  std::vector<EditorChange> undoHistory;  // the changes since the map was loaded, the last one last
  std::vector<EditorChange> redoHistory;  // the changes taken back, the last one taken back last
  uint8_t strokeOpen = 0;                 // 1 while the held button paints into the last change
  uint8_t undoKeyWasDown = 0;             // Z and Y as the last editor frame saw them
  uint8_t redoKeyWasDown = 0;
};
extern EditorState editor;

// "Data/Other/StarMap.dat" for 0, "Data/Levels/Level01.dat" to "Level16.dat" for 1 to 16,
// null for anything else.
const char* EditorMapFile(uint16_t level);
// A map is saved into its file's name with this appended, then renamed over the file.
inline constexpr const char* kEditorTemporarySuffix = ".tmp";

// Opens the level-select dialog unless it is open already.
void OpenLevelSelectDialog();
// The title menu's way into the editor: a press of E opens the level-select dialog. Call
// it once per title frame.
void HandleTitleEditorKey();
// Action of the dialog's "Ok!" button: loads the chosen map and enters the editor. A map
// whose file cannot be read is not edited: a notice says so and the title menu stays.
void StartLevelEditor(Dialog* dialog);

// Reads the map file of `level` into editorMap and sets the geometry and the tile strip.
// The scroll values, paletteTop and currentTile keep their values as far as the new map
// allows. False, with nothing changed, when the file cannot be read.
bool LoadEditorLevel(uint16_t level);
// Writes editorMap back over the file of editedLevel, exactly as many bytes as the file
// holds. The map goes to a new file beside the old one first, which then replaces it, so
// a failed write leaves the old file whole. False when nothing was saved.
bool SaveEditorLevel();
// Releases editorMap and the editor's background picture.
void CloseEditorLevel();

// The scroll button under (x, y), or -1.
int EditorButtonAt(int x, int y);
// The scroll buttons of the palette and the view, for the pointer at (x, y); once per frame.
void EditorControls(int16_t x, int16_t y);

// The byte offset into editorMap of view cell (column k, row j) at the current scroll
// position; -1 when the cell lies beyond the bytes of the file.
int32_t EditorCellIndex(int k, int j);
// Stores `frame` into the map byte at `index` and keeps the change for undo: a drop is a
// change of its own, a paint stroke's cells go into one change until EndPaintStroke.
void StoreEditorCell(int32_t index, uint16_t frame, bool partOfStroke);
// The held button was let go (or a tile was picked): the next painted cell starts a new change.
void EndPaintStroke();
// Takes back the last change, or puts back the last one taken back; false when there is none.
bool UndoEditorChange();
bool RedoEditorChange();
// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, once per press of the letter; once per frame.
void HandleEditorHistoryKeys();
// Forgets every change (a map loaded, the editor left).
void ForgetEditorHistory();

// One frame of the editor (screenState 6).
void LevelEditorFrame();
