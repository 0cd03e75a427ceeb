// Every picture of the game and the start-up load of all data.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "formats/picture_files.h"
#include "gfx/image_asset.h"

// Enemy pictures. Slots 0 to 15 hold kEnemyPictures (enemy N in slot N - 1), slots 16 to 18
// stay empty, slot 19 the crystals, slot 20 the explosion, slots 21 to 24 the four big enemies.
constexpr int kEnemyImageCount = 25;
constexpr int kCrystalImageSlot = 19;
constexpr int kExplosionImageSlot = 20;
constexpr int kFirstBigEnemyImageSlot = 21;  // big enemy n (0 to 3) in slot 21 + n

struct AssetTable {
  // Pictures loaded once at start-up, in this order; their files and geometry are in
  // formats/picture_files.h.
  ImageAsset displayDigits;  // cockpit numbers
  ImageAsset tileImages;     // level map tiles
  ImageAsset scoreDigits;    // floating score digits
  ImageAsset bigLetters;     // banner letters A to Z
  ImageAsset mouseImage;     // the mouse pointer
  ImageAsset starTiles;      // star map tiles
  ImageAsset largeFont;
  ImageAsset smallFont;
  ImageAsset statusIcons;    // bottom-bar status icons
  ImageAsset levelPictures;  // one per mission
  ImageAsset creditsPicture;
  ImageAsset equipPictures;  // shop items, large
  ImageAsset equipIcons;     // shop items, small
  ImageAsset playerImage;
  ImageAsset playerShotImage;
  ImageAsset fireImage;  // not drawn by any screen
  ImageAsset enemyRocketImage;
  ImageAsset enemyShotImage;
  ImageAsset enemyShotImage2;  // not drawn by any screen
  ImageAsset crossImage;       // not drawn by any screen
  ImageAsset ballImage;        // orbiting balls
  ImageAsset laserImage;
  ImageAsset rocketImage;
  ImageAsset nuclearShotImage;
  ImageAsset wallImage;  // side cannons
  std::array<ImageAsset, kEnemyImageCount> enemyImages;
  ImageAsset sideBarImage;
  ImageAsset bottomBarImage;
  ImageAsset sideBar2Image;

  // Full-screen backgrounds (kTitleBackground and the others): loaded by their screen when it
  // starts (LoadScreenBackground) and freed when it ends (FreeImageAsset).
  ImageAsset titlePicture;         // title menu
  ImageAsset planetScreenPicture;  // planet screen
  ImageAsset editorPicture;        // level editor
  ImageAsset shopPicture;          // equipment shop
};
extern AssetTable assets;

void LoadScreenBackground(ImageAsset& picture, const char* name);

// Loads every start-up picture above with its geometry, in the order above.
void LoadAssetPictures();

// The start-up pictures with their files and geometry, in loading order.
struct PictureFile {
  ImageAsset* asset;
  const char* name;
  int16_t width;
  int16_t height;
  uint16_t frames;
};
std::span<const PictureFile> AssetPictureFiles();
