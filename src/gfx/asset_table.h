// Every picture of the game and the start-up load of all data.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "gfx/image_asset.h"

// Pictures loaded once at start-up, in this order (frame width x height, frames).
extern ImageAsset displayDigits;     // Data/Other/Digits        16 x 32, 11: cockpit numbers
extern ImageAsset tileImages;        // Data/Tiles/Tiles         64 x 64, 150: level map tiles
extern ImageAsset scoreDigits;       // Data/Other/0to9          8 x 16, 10: floating score digits
extern ImageAsset bigLetters;        // Data/Other/BIGFONT       64 x 64, 26: banner letters A to Z
extern ImageAsset mouseImage;        // Data/Other/Mouse         32 x 32, 6: the mouse pointer
extern ImageAsset starTiles;         // Data/Tiles/StarGfx       64 x 64, 62: star map tiles
extern ImageAsset largeFont;         // Data/Other/Font1         16 x 16, 96
extern ImageAsset smallFont;         // Data/Other/Font0         8 x 14, 96
extern ImageAsset statusIcons;       // Data/shop/KrisAnw        32 x 32, 8: bottom-bar status icons
extern ImageAsset levelPictures;     // Data/Other/LevPic        208 x 110, 16: one per mission
extern ImageAsset creditsPicture;    // Data/Other/cred          392 x 440, 1
extern ImageAsset equipPictures;     // Data/shop/equip          128 x 128, 16: shop items, large
extern ImageAsset equipIcons;        // Data/shop/equipsml       32 x 32, 16: shop items, small
extern ImageAsset playerImage;       // Data/Sprites/Player1     64 x 64, 3
extern ImageAsset playerShotImage;   // Data/Sprites/Schuss      8 x 8, 1
extern ImageAsset fireImage;         // Data/Sprites/Fire        16 x 16, 1 (not drawn by any screen)
extern ImageAsset enemyRocketImage;  // Data/Sprites/RocketE     16 x 32, 1
extern ImageAsset enemyShotImage;    // Data/Sprites/SchussE     8 x 8, 1
extern ImageAsset enemyShotImage2;   // Data/Sprites/SchussEr    8 x 8, 1 (not drawn by any screen)
extern ImageAsset crossImage;        // Data/Other/cross         32 x 32, 1 (not drawn by any screen)
extern ImageAsset ballImage;         // Data/Sprites/Kugel       16 x 17, 1: orbiting balls
extern ImageAsset laserImage;        // Data/Sprites/Lasers      8 x 64, 3
extern ImageAsset rocketImage;       // Data/Sprites/RockBRG     16 x 32, 3
extern ImageAsset nuclearShotImage;  // Data/Sprites/NucBlast    16 x 17, 1
extern ImageAsset wallImage;         // Data/Sprites/wall        16 x 48, 2: side cannons

// Enemy pictures. Slots 0 to 15 hold Data/Sprites/Enemy1 to Enemy16 (file N in slot N - 1;
// slots 8 and 9 are 32 x 32, the others 64 x 64, 2 frames each), slots 16 to 18 stay empty,
// slot 19 the crystals, slot 20 the explosion, slots 21 to 24 the four big enemies.
constexpr int kEnemyImageCount = 25;
constexpr int kCrystalImageSlot = 19;        // Data/shop/Crystals     16 x 16, 6
constexpr int kExplosionImageSlot = 20;      // Data/Sprites/Explode   64 x 64, 8
constexpr int kFirstBigEnemyImageSlot = 21;  // big enemy n (0 to 3) in slot 21 + n
extern std::array<ImageAsset, kEnemyImageCount> enemyImages;

extern ImageAsset sideBarImage;    // Data/Other/SideBar     128 x 480, 1
extern ImageAsset bottomBarImage;  // Data/Other/BottBar     512 x 32, 1
extern ImageAsset sideBar2Image;   // Data/Other/SideBar2    128 x 480, 1

// Full-screen backgrounds, 640 x 480 and one frame each: loaded by their screen when it
// starts (LoadScreenBackground) and freed when it ends (FreeImageAsset).
extern ImageAsset titlePicture;         // title menu
extern ImageAsset planetScreenPicture;  // planet screen
extern ImageAsset editorPicture;        // level editor
extern ImageAsset shopPicture;          // equipment shop
constexpr const char* kTitlePictureFile = "Data/Other/Titel";
constexpr const char* kPlanetScreenPictureFile = "Data/Other/MisScr";
constexpr const char* kEditorPictureFile = "Data/Other/LevEdit";
constexpr const char* kShopPictureFile = "Data/shop/shop";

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
