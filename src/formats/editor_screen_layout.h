// The level editor's picture (Data/Other/LevEdit): the map view, the tile palette, the
// current tile and the scroll buttons. The editor tests these areas and the data generator
// draws its buttons on them.
#pragma once
#include <array>
#include <cstdint>

#include "formats/screen_box.h"

// The view: 8 columns of 7 rows of tiles in the top-left 512 x 448 pixels.
inline constexpr int kEditorViewColumns = 8;
inline constexpr int kEditorViewRows = 7;
inline constexpr int kEditorTileSize = 64;
inline constexpr int16_t kEditorViewWidth = 512;
inline constexpr int16_t kEditorViewHeight = 448;
// Where a press places tiles.
inline constexpr ScreenBox kEditorMapArea{1, 1, 511, 447};

// The palette column: six tiles, 65 pixels apart.
inline constexpr int kPaletteSlots = 6;
inline constexpr int16_t kPaletteX = 552;
inline constexpr int16_t kPaletteY = 87;
inline constexpr int16_t kPaletteStep = 65;
// A press between these columns picks the palette tile at its height.
inline constexpr int16_t kPalettePickLeft = 553, kPalettePickRight = 614;
// The first row of each slot's pick area; the last slot reaches the bottom of the screen.
inline constexpr std::array<int16_t, kPaletteSlots> kPalettePickTops = {88, 153, 218, 283, 347, 412};
inline constexpr int16_t kCurrentTileX = 543;
inline constexpr int16_t kCurrentTileY = 3;
// The scroll position, column and row, in the 16 x 16 font.
inline constexpr int16_t kScrollNumbersX = 0, kScrollColumnY = 0, kScrollRowY = 20;

enum EditorButtonId {
  kButtonPaletteUp,
  kButtonPaletteDown,
  kButtonRowUp,
  kButtonRowDown,
  kButtonColumnLeft,
  kButtonColumnRight,
  kEditorButtonCount
};
inline constexpr std::array<ScreenBox, kEditorButtonCount> kEditorButtonBoxes = {{
    {618, 88, 639, 116},   // palette up
    {618, 447, 639, 479},  // palette down
    {513, 0, 533, 28},     // row up
    {513, 420, 533, 446},  // row down
    {0, 449, 27, 469},     // column left
    {482, 449, 510, 469},  // column right
}};
