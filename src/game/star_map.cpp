#include "game/star_map.h"

#include "formats/data_files.h"
#include "gfx/asset_table.h"
#include "gfx/blit.h"
#include "platform/whole_file.h"

StarMap starMap{.cells = nullptr,
                .size = 0,
                .viewX = kNewGameViewX,
                .viewY = kNewGameViewY,
                .pixelX = 0,
                .pixelY = 0,
                .velocityX = 0,
                .velocityY = 0,
                .planets = {},
                .planetCount = 0};

namespace {

// Tile number of cell (x, y); open space outside the map.
uint8_t CellTile(int x, int y) {
  if (x < 0 || y < 0 || x >= kStarMapSize || y >= kStarMapSize) return 0;
  return StarMapTile(StarMapIndex(x, y));
}

// Only the tiles of the campaign's planets count; a tile beyond them, or a byte outside
// the star tiles, is a picture and leads nowhere.
bool IsPlanetTile(uint8_t tile) { return tile >= kFirstPlanetTile && tile < kFirstPlanetTile + kPlanetTiles; }

void ScrollAxis(int16_t& view, int16_t& pixel, int32_t velocity) {
  if ((view > 0 && velocity > 0) || (view < kStarViewMax && velocity < 0))
    pixel = static_cast<int16_t>(pixel + velocity);
  // The remainder beyond a whole cell is dropped.
  if (pixel >= 64) {
    --view;
    pixel = 0;
  }
  if (pixel <= -64) {
    ++view;
    pixel = 0;
  }
}

}  // namespace

void LoadStarMap() {
  starMap.cells.reset();
  starMap.size = ReadWholeFile(&starMap.cells, kStarMapFile, kLargestStarMapFileBytes);
  if (starMap.cells == nullptr) starMap.size = 0;
}

uint8_t StarMapTile(uint32_t index) {
  if (starMap.cells == nullptr || index >= starMap.size) return 0;
  return TileNumberOfByte(starMap.cells[index]);
}

void FindPlanets() {
  starMap.planetCount = 0;
  if (starMap.cells == nullptr) return;
  // Column by column, top to bottom, straight over the loaded bytes: a map cut short ends
  // its columns early, and the cells it lacks are open space.
  const uint32_t cells = starMap.size < kStarMapBytes ? starMap.size : kStarMapBytes;
  for (uint32_t x = 0; x < kStarMapSize; ++x) {
    for (uint32_t index = x; index < cells; index += kStarMapSize) {
      const uint8_t tile = static_cast<uint8_t>(starMap.cells[index] - 20);
      if (!IsPlanetTile(tile)) continue;
      starMap.planets[starMap.planetCount++] = {static_cast<uint16_t>(tile - 29), static_cast<uint16_t>(x),
                                                static_cast<uint16_t>(index / kStarMapSize)};
      if (starMap.planetCount == kMaxPlanetCells) return;
    }
  }
}

void DrawStarView() {
  for (int c = 0; c < kStarViewColumns; ++c) {
    for (int r = 0; r < kStarViewRows; ++r) {
      const int frame = CellTile(starMap.viewX + c, starMap.viewY + r) + 1;
      const auto x = static_cast<int16_t>(starMap.pixelX - 64 + 64 * c);
      const auto y = static_cast<int16_t>(starMap.pixelY - 64 + 64 * r);
      if (frame > assets.starTiles.frameCount) {
        // A byte outside the star tiles shows empty black space.
        FillRectangle(&screenTarget, x, y, static_cast<int16_t>(x + 63), static_cast<int16_t>(y + 63), 0, 0, 0);
        continue;
      }
      assets.starTiles.frame = static_cast<uint16_t>(frame);
      DrawImage(&assets.starTiles, &screenTarget, x, y);
    }
  }
}

void ScrollStarView() {
  ScrollAxis(starMap.viewX, starMap.pixelX, starMap.velocityX);
  ScrollAxis(starMap.viewY, starMap.pixelY, starMap.velocityY);
}

int16_t PlanetNearShip() {
  const int mx = starMap.viewX + kShipCellOffset;
  const int my = starMap.viewY + kShipCellOffset;
  // The ship's cell and its neighbours; the upper-right and lower-left diagonals are not
  // looked at.
  static constexpr int kNear[7][2] = {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}, {1, 0}, {0, 1}, {1, 1}};
  for (const auto& d : kNear) {
    const uint8_t tile = CellTile(mx + d[0], my + d[1]);
    if (IsPlanetTile(tile)) return static_cast<int16_t>(tile - kFirstPlanetTile);
  }
  return -1;
}
