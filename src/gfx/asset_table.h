// Every picture of the game and the start-up load of all data.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "formats/picture_files.h"
#include "gfx/image_asset.h"

// Pictures loaded once at start-up, in this order; their files and geometry are in
// formats/picture_files.h.
extern ImageAsset displayDigits;  // cockpit numbers
extern ImageAsset tileImages;     // level map tiles
extern ImageAsset scoreDigits;    // floating score digits
extern ImageAsset bigLetters;     // banner letters A to Z
extern ImageAsset mouseImage;     // the mouse pointer
extern ImageAsset starTiles;      // star map tiles
extern ImageAsset largeFont;
extern ImageAsset smallFont;
extern ImageAsset statusIcons;    // bottom-bar status icons
extern ImageAsset levelPictures;  // one per mission
extern ImageAsset creditsPicture;
extern ImageAsset equipPictures;  // shop items, large
extern ImageAsset equipIcons;     // shop items, small
extern ImageAsset playerImage;
extern ImageAsset playerShotImage;
extern ImageAsset fireImage;  // not drawn by any screen
extern ImageAsset enemyRocketImage;
extern ImageAsset enemyShotImage;
extern ImageAsset enemyShotImage2;  // not drawn by any screen
extern ImageAsset crossImage;       // not drawn by any screen
extern ImageAsset ballImage;        // orbiting balls
extern ImageAsset laserImage;
extern ImageAsset rocketImage;
extern ImageAsset nuclearShotImage;
extern ImageAsset wallImage;  // side cannons

// Enemy pictures. Slots 0 to 15 hold kEnemyPictures (enemy N in slot N - 1), slots 16 to 18
// stay empty, slot 19 the crystals, slot 20 the explosion, slots 21 to 24 the four big enemies.
constexpr int kEnemyImageCount = 25;
constexpr int kCrystalImageSlot = 19;
constexpr int kExplosionImageSlot = 20;
constexpr int kFirstBigEnemyImageSlot = 21;  // big enemy n (0 to 3) in slot 21 + n
extern std::array<ImageAsset, kEnemyImageCount> enemyImages;

extern ImageAsset sideBarImage;
extern ImageAsset bottomBarImage;
extern ImageAsset sideBar2Image;

// Full-screen backgrounds (kTitleBackground and the others): loaded by their screen when it
// starts (LoadScreenBackground) and freed when it ends (FreeImageAsset).
extern ImageAsset titlePicture;         // title menu
extern ImageAsset planetScreenPicture;  // planet screen
extern ImageAsset editorPicture;        // level editor
extern ImageAsset shopPicture;          // equipment shop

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
