// Which frame of the tile pictures shows what. The picture generator draws to this plan
// and the map generator composes levels and the star map from it.
//
// Level tiles (kTilesPicture; a level byte b shows frame b - 19).
// Each terrain theme is a set of sixteen corner tiles: tile mask bit 0 = top-left corner,
// bit 1 = top-right, bit 2 = bottom-left, bit 3 = bottom-right; a set bit means that corner
// is the theme's raised terrain, a clear bit its ground. The border between ground and raised
// terrain crosses a tile edge only at the edge's midpoint, so any grid of corner values
// composes into a seamless map. (The city and the metal base draw their raised terrain as
// blocks around the corners with a street or a gap between neighbouring blocks, so there the
// border meets an edge a few pixels either side of its midpoint; any grid of corner values
// still joins, since a tile's edge shows only what that edge's two corners decide.)
// Mask 0 is plain ground and mask 15 plain raised terrain;
// each theme also has one more ground tile with detail (a variant of mask 0).
// Some fills are animated tiles, which the game cycles through on its own:
//   byte 50 -> 118 -> 119 (frames 31, 99, 100): landing lights running along a strip
//   bytes 122 -> 123 -> 124 (frames 103, 104, 105): lava flowing
//   bytes 125 <-> 126 (frames 106, 107): water
//   bytes 127 <-> 128 (frames 108, 109): blinking machinery lights
//   bytes 129 <-> 130 (frames 110, 111): pulsing energy
#pragma once
#include <array>

#include "formats/level_map_format.h"
#include "formats/map_tile_format.h"
#include "formats/picture_files.h"
#include "formats/star_map_format.h"

namespace tileplan {

enum Theme {
  kColony,     // grass and fields; raised: forest
  kVolcano,    // dark basalt; raised: lava (flowing)
  kIce,        // snow; raised: blue ice sheet with cracks
  kDesert,     // sand dunes; raised: red rock mesa
  kOcean,      // water (moving); raised: islands with beaches
  kCity,       // streets and plazas; raised: rooftops
  kMetalBase,  // hull plates; raised: machinery with blinking lights
  kDimension,  // dark violet void; raised: crystal growth (pulsing)
  kThemeCount
};
// A level changes from one terrain to another only across rows of plain ground, and only
// between grounds that look alike: the city's streets and the base's hull plates, the
// volcano's basalt and the dimension's void. Those two pairs should stay close in tone.

constexpr int kLevelFrames = kTilesPicture.frames;

// The animated frames, kept out of the regular allocation below.
constexpr std::array<int, 12> kAnimatedFrames = [] {
  std::array<int, 12> frames{};
  size_t n = 0;
  for (const TileAnimationRun& run : kLevelTileAnimations)
    for (int i = 0; i < run.count; ++i) frames[n++] = run.frames[i];
  return frames;
}();
constexpr int kLightsFrame = kLevelTileAnimations[kAnimLights].frames[0];  // byte 50, frames 99 and 100 following
constexpr int kLavaFrame = kLevelTileAnimations[kAnimLava].frames[0];      // byte 122, with 104 and 105
constexpr int kWaterFrame = kLevelTileAnimations[kAnimWater].frames[0];    // byte 125, with 107
constexpr int kBlinkFrame = kLevelTileAnimations[kAnimBlink].frames[0];    // byte 127, with 109
constexpr int kPulseFrame = kLevelTileAnimations[kAnimPulse].frames[0];    // byte 129, with 111

constexpr bool IsAnimatedFrame(int frame) { return IsAnimatedLevelFrame(frame); }

// The n-th free frame (0-based) after skipping the animated ones.
constexpr int FreeFrame(int n) {
  int frame = 1;
  for (;;) {
    if (!IsAnimatedFrame(frame)) {
      if (n == 0) return frame;
      --n;
    }
    ++frame;
  }
}

// Each theme takes 17 free frames: the sixteen corner tiles by mask, then the ground variant.
constexpr int kFramesPerTheme = 17;

// Frame of a theme's corner tile. Mask 15 of the volcano is lava, of the metal base blinking
// machinery and of the dimension pulsing crystal; mask 0 of the ocean is moving water.
// (The frame those masks would otherwise take is drawn as a still version of the same fill.)
constexpr int CornerFrame(Theme theme, int mask) {
  if (theme == kVolcano && mask == 15) return kLavaFrame;
  if (theme == kMetalBase && mask == 15) return kBlinkFrame;
  if (theme == kDimension && mask == 15) return kPulseFrame;
  if (theme == kOcean && mask == 0) return kWaterFrame;
  return FreeFrame(theme * kFramesPerTheme + mask);
}
// The still frame a corner mask has in the regular allocation (used for the few fills
// that are replaced by animated frames above).
constexpr int StillCornerFrame(Theme theme, int mask) { return FreeFrame(theme * kFramesPerTheme + mask); }
constexpr int GroundVariantFrame(Theme theme) { return FreeFrame(theme * kFramesPerTheme + 16); }
// The runway of landing lights sits on the city's streets and the base's hull plates.
// (As drawn: the runway runs up the middle of its tile and its two sides are the base's hull
// plates, so it joins metal-base ground left and right and further runway tiles above and
// below. The seam plate is hull plates with a striped seam across the middle and joins
// metal-base ground on all four sides.)
// Two spare frames follow the themes: a plain black tile and a hull/ground seam plate.
constexpr int kBlackFrame = FreeFrame(kThemeCount * kFramesPerTheme);
constexpr int kSpareFrame = FreeFrame(kThemeCount * kFramesPerTheme + 1);
static_assert(kSpareFrame <= kLevelFrames);

constexpr int LevelByte(int frame) { return TileByteOfFrame(frame); }

// Star map tiles ("StarGfx", 62 frames; a star map byte b is tile number b - 20, frame b - 19).
// Tile numbers:
constexpr int kStarFieldFirst = 0;  // 0..9: open space, star fields from sparse (0) to dense (9)
constexpr int kStarFieldCount = 10;
constexpr int kNebulaFirst = 10;                // 10..25: nebula corner tiles by the same mask rule as above
constexpr int kAsteroidFirst = 26;              // 26..28: asteroids
constexpr int kStationTile = 29;                // 29: a space station
constexpr int kPlanetFirst = kFirstPlanetTile;  // 30..45: the sixteen campaign planets (planet n at 29 + n)
constexpr int kFurtherPlanetFirst = 46;         // 46..61: further planets, never placed on the map
constexpr int kStarTiles = kStarTilesPicture.frames;

constexpr int StarByte(int tileNumber) { return TileByteOfNumber(tileNumber); }

}  // namespace tileplan
