#include "game/level_map.h"

#include "formats/data_files.h"
#include "gfx/asset_table.h"
#include "gfx/blit.h"
#include "platform/whole_file.h"

LevelMap levelMap{};

namespace {

// The tile byte a cell shows in this step, advancing its animation.
uint8_t StepAnimation(uint8_t byte, LevelCell& cell) {
  const int number = TileNumberOfByte(byte);
  const uint8_t base = number < kAnimatedTiles ? tileAnimation[static_cast<size_t>(number)][0] : byte;
  const int baseNumber = TileNumberOfByte(base);
  if (cell.animStep == 0) {
    cell.animStep = 1;
    return base;
  }
  uint8_t entry = kAnimationEnd;
  if (baseNumber < kAnimatedTiles && cell.animStep < tileAnimation[0].size())
    entry = tileAnimation[static_cast<size_t>(baseNumber)][cell.animStep];
  if (entry == kAnimationEnd) {
    cell.animStep = 0;
    return base;
  }
  ++cell.animStep;
  return entry;
}

// A tile byte outside the tile pictures, a zero of a grid that was never loaded among
// them, is drawn as an empty black tile.
void DrawTile(uint8_t byte, int16_t x, int16_t y) {
  const int frame = byte - TileByteOfFrame(0);
  if (frame < 1 || frame > assets.tileImages.frameCount) {
    FillRectangle(&screenTarget, x, y, static_cast<int16_t>(x + kTileSize - 1), static_cast<int16_t>(y + kTileSize - 1),
                  0, 0, 0);
    return;
  }
  assets.tileImages.frame = static_cast<uint16_t>(frame);
  DrawImage(&assets.tileImages, &screenTarget, x, y);
}

}  // namespace

void LoadLevel(int16_t n) {
  if (n >= 1 && n <= kLevelCount) {
    ReadWholeFile(levelMap.bytes.data(), LevelMapFile(n).c_str(), kLevelBytes);
  }
  for (int i = 0; i < kLevelBytes; ++i)
    levelMap.cells[static_cast<size_t>(i)] = {levelMap.bytes[static_cast<size_t>(i)], 0};
}

void DrawLevelView() {
  // Rows row to row + 7: row + 7 at the bottom, row itself above the field until the
  // rows have moved down.
  constexpr int kViewRows = 8;
  for (int r = kViewRows - 1; r >= 0; --r) {
    const int mapRow = levelMap.row + r;
    for (int column = kLevelColumns - 1; column >= 0; --column) {
      const auto x = static_cast<int16_t>(kTileSize * column);
      const auto y = static_cast<int16_t>(kTileSize * (r - 1) + levelMap.pixel);
      // Rows outside the grid, which no mission reaches, show empty tiles.
      if (mapRow < 0 || mapRow >= kLevelRows) {
        DrawTile(0, x, y);
        continue;
      }
      const int index = mapRow * kLevelColumns + column;
      LevelCell& cell = levelMap.cells[static_cast<size_t>(index)];
      cell.tile = StepAnimation(levelMap.bytes[static_cast<size_t>(index)], cell);
      DrawTile(cell.tile, x, y);
    }
  }
}
