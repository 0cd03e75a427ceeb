/*
 * Holds the game's global pictures and fills them from files. One constant table ties each
 * start-up picture to its file name, size and frame count; LoadAssetPictures walks it once, and
 * AssetPictureFiles shows the same table to other code. The four full-screen backgrounds stay out
 * of the table and are loaded one at a time through LoadScreenBackground.
 */
#include "gfx/asset_table.h"

ImageAsset displayDigits;
ImageAsset tileImages;
ImageAsset scoreDigits;
ImageAsset bigLetters;
ImageAsset mouseImage;
ImageAsset starTiles;
ImageAsset largeFont;
ImageAsset smallFont;
ImageAsset statusIcons;
ImageAsset levelPictures;
ImageAsset creditsPicture;
ImageAsset equipPictures;
ImageAsset equipIcons;
ImageAsset playerImage;
ImageAsset playerShotImage;
ImageAsset fireImage;
ImageAsset enemyRocketImage;
ImageAsset enemyShotImage;
ImageAsset enemyShotImage2;
ImageAsset crossImage;
ImageAsset ballImage;
ImageAsset laserImage;
ImageAsset rocketImage;
ImageAsset nuclearShotImage;
ImageAsset wallImage;
// The loading table fills slots 0 to 15 and 19 to 24. It places the big enemies by literal slot
// numbers, which must agree with kFirstBigEnemyImageSlot: big enemy 2 belongs in 21 + 2 = 23.
std::array<ImageAsset, kEnemyImageCount> enemyImages;
ImageAsset sideBarImage;
ImageAsset bottomBarImage;
ImageAsset sideBar2Image;

ImageAsset titlePicture;
ImageAsset planetScreenPicture;
ImageAsset editorPicture;
ImageAsset shopPicture;

namespace {

// Joins a picture to its geometry. Only the picture's address is stored, so the table can exist
// before anything is loaded, and loading through it fills the global itself.
constexpr PictureFile Loaded(ImageAsset* asset, const PictureGeometry& p) {
  return {asset, p.name, p.width, p.height, p.frames};
}

// In the order they are loaded.
const PictureFile kPictureFiles[] = {
    Loaded(&displayDigits, kDigitsPicture),
    Loaded(&tileImages, kTilesPicture),
    Loaded(&scoreDigits, kScoreDigitsPicture),
    Loaded(&bigLetters, kBigLettersPicture),
    Loaded(&mouseImage, kMousePicture),
    Loaded(&starTiles, kStarTilesPicture),
    Loaded(&largeFont, kLargeFontPicture),
    Loaded(&smallFont, kSmallFontPicture),
    Loaded(&statusIcons, kStatusIconsPicture),
    Loaded(&levelPictures, kLevelPicturesPicture),
    Loaded(&creditsPicture, kCreditsPicture),
    Loaded(&equipPictures, kEquipPicture),
    Loaded(&equipIcons, kEquipIconsPicture),
    Loaded(&playerImage, kPlayerPicture),
    Loaded(&playerShotImage, kPlayerShotPicture),
    Loaded(&fireImage, kFirePicture),
    Loaded(&enemyRocketImage, kEnemyRocketPicture),
    Loaded(&enemyShotImage, kEnemyShotPicture),
    Loaded(&enemyShotImage2, kEnemyShot2Picture),
    Loaded(&crossImage, kCrossPicture),
    Loaded(&ballImage, kBallPicture),
    Loaded(&laserImage, kLaserPicture),
    Loaded(&rocketImage, kRocketPicture),
    Loaded(&nuclearShotImage, kNuclearShotPicture),
    Loaded(&wallImage, kWallPicture),
    Loaded(&enemyImages[0], kEnemyPictures[0]),
    Loaded(&enemyImages[1], kEnemyPictures[1]),
    Loaded(&enemyImages[2], kEnemyPictures[2]),
    Loaded(&enemyImages[3], kEnemyPictures[3]),
    Loaded(&enemyImages[4], kEnemyPictures[4]),
    Loaded(&enemyImages[5], kEnemyPictures[5]),
    Loaded(&enemyImages[6], kEnemyPictures[6]),
    Loaded(&enemyImages[7], kEnemyPictures[7]),
    Loaded(&enemyImages[8], kEnemyPictures[8]),
    Loaded(&enemyImages[9], kEnemyPictures[9]),
    Loaded(&enemyImages[10], kEnemyPictures[10]),
    Loaded(&enemyImages[11], kEnemyPictures[11]),
    Loaded(&enemyImages[12], kEnemyPictures[12]),
    Loaded(&enemyImages[13], kEnemyPictures[13]),
    Loaded(&enemyImages[14], kEnemyPictures[14]),
    Loaded(&enemyImages[15], kEnemyPictures[15]),
    Loaded(&enemyImages[21], kBigEnemyPictures[0]),
    Loaded(&enemyImages[22], kBigEnemyPictures[1]),
    Loaded(&enemyImages[23], kBigEnemyPictures[2]),
    Loaded(&enemyImages[24], kBigEnemyPictures[3]),
    Loaded(&enemyImages[kCrystalImageSlot], kCrystalsPicture),
    Loaded(&enemyImages[kExplosionImageSlot], kExplosionPicture),
    Loaded(&sideBarImage, kSideBarPicture),
    Loaded(&bottomBarImage, kBottomBarPicture),
    Loaded(&sideBar2Image, kSideBar2Picture),
};

}  // namespace

// The span views the constant array without copying it, so it stays valid for the whole run.
std::span<const PictureFile> AssetPictureFiles() { return kPictureFiles; }

// A new start-up picture needs an entry in the table as well as its global, or this loop passes it
// by.
void LoadAssetPictures() {
  for (const PictureFile& file : kPictureFiles)
    LoadImageAsset(*file.asset, file.name, file.width, file.height, file.frames);
}

// A background is one frame of exactly the screen size, so the caller gives only the picture and
// the file name.
void LoadScreenBackground(ImageAsset& picture, const char* name) {
  LoadImageAsset(picture, name, kScreenWidth, kScreenHeight, 1);
}
