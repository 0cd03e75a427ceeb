// The picture files of the data set: raw palette indexes, no header, the frames of a picture
// side by side in one wide image (row y of frame f at byte (y * frames + f - 1) * width), so a
// file is exactly width * height * frames bytes. The game loads each with the geometry below,
// and the generator draws each at it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "formats/cockpit_layout.h"
#include "formats/screen_box.h"

struct PictureGeometry {
  const char* name;  // as the game opens it, below Data/
  int16_t width;     // of one frame
  int16_t height;
  uint16_t frames;
  // Drawn with a see-through key colour: the top-left pixel of frame 1 holds it, the corners
  // of every frame show it, and the width is a multiple of 4 for the sprite blitter.
  bool keyed;
};

constexpr uint32_t PictureBytes(const PictureGeometry& p) { return uint32_t(p.width) * uint32_t(p.height) * p.frames; }

// clang-format off
inline constexpr PictureGeometry kDigitsPicture       = {"Data/Other/Digits",     kDigitWidth, kDigitHeight, 11, false};  // cockpit numbers
inline constexpr PictureGeometry kTilesPicture        = {"Data/Tiles/Tiles",      64,  64, 150, false};  // level map tiles
inline constexpr PictureGeometry kScoreDigitsPicture  = {"Data/Other/0to9",        8,  16,  10, true};   // floating score digits
inline constexpr PictureGeometry kBigLettersPicture   = {"Data/Other/BIGFONT",    64,  64,  26, true};   // banner letters A to Z
inline constexpr PictureGeometry kMousePicture        = {"Data/Other/Mouse",      32,  32,   6, true};   // the mouse pointer
inline constexpr PictureGeometry kStarTilesPicture    = {"Data/Tiles/StarGfx",    64,  64,  62, false};  // star map tiles
inline constexpr PictureGeometry kLargeFontPicture    = {"Data/Other/Font1",      16,  16,  96, true};
inline constexpr PictureGeometry kSmallFontPicture    = {"Data/Other/Font0",       8,  14,  96, true};
inline constexpr PictureGeometry kStatusIconsPicture  = {"Data/shop/KrisAnw",     32,  32,   8, true};   // bottom-bar status icons
inline constexpr PictureGeometry kLevelPicturesPicture = {"Data/Other/LevPic",   208, 110,  16, false};  // one per mission
inline constexpr PictureGeometry kCreditsPicture      = {"Data/Other/cred",      392, 440,   1, false};
inline constexpr PictureGeometry kEquipPicture        = {"Data/shop/equip",      128, 128,  16, false};  // shop items, large
inline constexpr PictureGeometry kEquipIconsPicture   = {"Data/shop/equipsml",    32,  32,  16, true};   // shop items, small
inline constexpr PictureGeometry kPlayerPicture       = {"Data/Sprites/Player1",  64,  64,   3, true};
inline constexpr PictureGeometry kPlayerShotPicture   = {"Data/Sprites/Schuss",    8,   8,   1, true};
inline constexpr PictureGeometry kFirePicture         = {"Data/Sprites/Fire",     16,  16,   1, true};
inline constexpr PictureGeometry kEnemyRocketPicture  = {"Data/Sprites/RocketE",  16,  32,   1, true};
inline constexpr PictureGeometry kEnemyShotPicture    = {"Data/Sprites/SchussE",   8,   8,   1, true};
inline constexpr PictureGeometry kEnemyShot2Picture   = {"Data/Sprites/SchussEr",  8,   8,   1, true};
inline constexpr PictureGeometry kCrossPicture        = {"Data/Other/cross",      32,  32,   1, true};
inline constexpr PictureGeometry kBallPicture         = {"Data/Sprites/Kugel",    16,  17,   1, true};   // orbiting balls
inline constexpr PictureGeometry kLaserPicture        = {"Data/Sprites/Lasers",    8,  64,   3, true};
inline constexpr PictureGeometry kRocketPicture       = {"Data/Sprites/RockBRG",  16,  32,   3, true};
inline constexpr PictureGeometry kNuclearShotPicture  = {"Data/Sprites/NucBlast", 16,  17,   1, true};
inline constexpr PictureGeometry kWallPicture         = {"Data/Sprites/wall",     16,  48,   2, true};   // side cannons
inline constexpr PictureGeometry kCrystalsPicture     = {"Data/shop/Crystals",    16,  16,   6, true};
inline constexpr PictureGeometry kExplosionPicture    = {"Data/Sprites/Explode",  64,  64,   8, true};
inline constexpr PictureGeometry kSideBarPicture      = {"Data/Other/SideBar",   kScreenWidth - kSideBarX, kScreenHeight, 1, false};  // mission cockpit
inline constexpr PictureGeometry kBottomBarPicture    = {"Data/Other/BottBar",   kSideBarX, kScreenHeight - kBottomBarY, 1, false};
inline constexpr PictureGeometry kSideBar2Picture     = {"Data/Other/SideBar2",  kScreenWidth - kSideBarX, kScreenHeight, 1, false};  // star map cockpit

// Enemy N (1 to 16): two frames each; 9 and 10 are the small ones.
inline constexpr std::array<PictureGeometry, 16> kEnemyPictures = {{
    {"Data/Sprites/Enemy1",  64, 64, 2, true}, {"Data/Sprites/Enemy2",  64, 64, 2, true},
    {"Data/Sprites/Enemy3",  64, 64, 2, true}, {"Data/Sprites/Enemy4",  64, 64, 2, true},
    {"Data/Sprites/Enemy5",  64, 64, 2, true}, {"Data/Sprites/Enemy6",  64, 64, 2, true},
    {"Data/Sprites/Enemy7",  64, 64, 2, true}, {"Data/Sprites/Enemy8",  64, 64, 2, true},
    {"Data/Sprites/Enemy9",  32, 32, 2, true}, {"Data/Sprites/Enemy10", 32, 32, 2, true},
    {"Data/Sprites/Enemy11", 64, 64, 2, true}, {"Data/Sprites/Enemy12", 64, 64, 2, true},
    {"Data/Sprites/Enemy13", 64, 64, 2, true}, {"Data/Sprites/Enemy14", 64, 64, 2, true},
    {"Data/Sprites/Enemy15", 64, 64, 2, true}, {"Data/Sprites/Enemy16", 64, 64, 2, true},
}};
inline constexpr std::array<PictureGeometry, 4> kBigEnemyPictures = {{
    {"Data/Sprites/BIG1", 180, 128, 1, true},
    {"Data/Sprites/BIG2", 176, 138, 1, true},
    {"Data/Sprites/BIG3", 180, 128, 1, true},
    {"Data/Sprites/BIG4", 180, 128, 1, true},
}};

// Full-screen backgrounds, loaded by their screen when it starts.
inline constexpr PictureGeometry kTitleBackground        = {"Data/Other/Titel",   kScreenWidth, kScreenHeight, 1, false};
inline constexpr PictureGeometry kPlanetScreenBackground = {"Data/Other/MisScr",  kScreenWidth, kScreenHeight, 1, false};
inline constexpr PictureGeometry kEditorBackground       = {"Data/Other/LevEdit", kScreenWidth, kScreenHeight, 1, false};
inline constexpr PictureGeometry kShopBackground         = {"Data/shop/shop",     kScreenWidth, kScreenHeight, 1, false};
// clang-format on
inline constexpr const char* kTitlePictureFile = kTitleBackground.name;
inline constexpr const char* kPlanetScreenPictureFile = kPlanetScreenBackground.name;
inline constexpr const char* kEditorPictureFile = kEditorBackground.name;
inline constexpr const char* kShopPictureFile = kShopBackground.name;

// Every picture file of the data set.
inline constexpr PictureGeometry kSinglePictures[] = {
    kDigitsPicture,    kTilesPicture,           kScoreDigitsPicture, kBigLettersPicture,  kMousePicture,
    kStarTilesPicture, kLargeFontPicture,       kSmallFontPicture,   kStatusIconsPicture, kLevelPicturesPicture,
    kCreditsPicture,   kEquipPicture,           kEquipIconsPicture,  kPlayerPicture,      kPlayerShotPicture,
    kFirePicture,      kEnemyRocketPicture,     kEnemyShotPicture,   kEnemyShot2Picture,  kCrossPicture,
    kBallPicture,      kLaserPicture,           kRocketPicture,      kNuclearShotPicture, kWallPicture,
    kCrystalsPicture,  kExplosionPicture,       kSideBarPicture,     kBottomBarPicture,   kSideBar2Picture,
    kTitleBackground,  kPlanetScreenBackground, kEditorBackground,   kShopBackground};
inline constexpr auto kAllPictures = [] {
  std::array<PictureGeometry, std::size(kSinglePictures) + kEnemyPictures.size() + kBigEnemyPictures.size()> all{};
  size_t n = 0;
  for (const PictureGeometry& p : kSinglePictures) all[n++] = p;
  for (const PictureGeometry& p : kEnemyPictures) all[n++] = p;
  for (const PictureGeometry& p : kBigEnemyPictures) all[n++] = p;
  return all;
}();

// No picture file is longer than the largest picture: a reader takes no more than that.
inline constexpr uint32_t kLargestPictureBytes = [] {
  uint32_t largest = 0;
  for (const PictureGeometry& p : kAllPictures) largest = PictureBytes(p) > largest ? PictureBytes(p) : largest;
  return largest;
}();
