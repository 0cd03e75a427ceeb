#include "editor/level_editor.h"

uint16_t editedLevel = 1;
uint8_t editorActive = 0;
FileBuffer editorMap;
uint32_t editorMapSize = 0;
ImageAsset* editorTiles = nullptr;
uint16_t mapWidth = 0;
uint16_t mapHeight = 0;
uint16_t columnBase = 0;
uint16_t scrollRow = 0;
uint16_t scrollColumn = 0;
uint16_t paletteTop = 1;
uint16_t paletteMax = 1;
uint16_t currentTile = 0;
uint8_t carryingTile = 0;
uint8_t controlLatched = 0;
uint8_t levelSelectOpen = 0;
uint32_t editorCellsWritten = 0;
