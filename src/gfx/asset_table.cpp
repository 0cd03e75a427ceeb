/*
 * Holds the game's shared pictures and the one table that says which file fills which of them.
 * Each row joins the address of a member of assets to a file name, frame size and frame count; the
 * loader walks the rows in order and the same rows can be read from outside. Screen backgrounds
 * take a separate way, with picture and file name given by the caller.
 */
#include "gfx/asset_table.h"

AssetTable assets;

namespace {

// Only the address of the asset is taken, so a row can be built before its picture is loaded. The
// name and measures come from the geometry record, and the row itself adds nothing but the
// destination.
constexpr PictureFile Loaded(ImageAsset* asset, const PictureGeometry& p) {
  return {asset, p.name, p.width, p.height, p.frames};
}

// In the order they are loaded.
const PictureFile kPictureFiles[] = {
    Loaded(&assets.displayDigits, kDigitsPicture),
    Loaded(&assets.tileImages, kTilesPicture),
    Loaded(&assets.scoreDigits, kScoreDigitsPicture),
    Loaded(&assets.bigLetters, kBigLettersPicture),
    Loaded(&assets.mouseImage, kMousePicture),
    Loaded(&assets.starTiles, kStarTilesPicture),
    Loaded(&assets.largeFont, kLargeFontPicture),
    Loaded(&assets.smallFont, kSmallFontPicture),
    Loaded(&assets.statusIcons, kStatusIconsPicture),
    Loaded(&assets.levelPictures, kLevelPicturesPicture),
    Loaded(&assets.creditsPicture, kCreditsPicture),
    Loaded(&assets.equipPictures, kEquipPicture),
    Loaded(&assets.equipIcons, kEquipIconsPicture),
    Loaded(&assets.playerImage, kPlayerPicture),
    Loaded(&assets.playerShotImage, kPlayerShotPicture),
    Loaded(&assets.fireImage, kFirePicture),
    Loaded(&assets.enemyRocketImage, kEnemyRocketPicture),
    Loaded(&assets.enemyShotImage, kEnemyShotPicture),
    Loaded(&assets.enemyShotImage2, kEnemyShot2Picture),
    Loaded(&assets.crossImage, kCrossPicture),
    Loaded(&assets.ballImage, kBallPicture),
    Loaded(&assets.laserImage, kLaserPicture),
    Loaded(&assets.rocketImage, kRocketPicture),
    Loaded(&assets.nuclearShotImage, kNuclearShotPicture),
    Loaded(&assets.wallImage, kWallPicture),
    Loaded(&assets.enemyImages[0], kEnemyPictures[0]),
    Loaded(&assets.enemyImages[1], kEnemyPictures[1]),
    Loaded(&assets.enemyImages[2], kEnemyPictures[2]),
    Loaded(&assets.enemyImages[3], kEnemyPictures[3]),
    Loaded(&assets.enemyImages[4], kEnemyPictures[4]),
    Loaded(&assets.enemyImages[5], kEnemyPictures[5]),
    Loaded(&assets.enemyImages[6], kEnemyPictures[6]),
    Loaded(&assets.enemyImages[7], kEnemyPictures[7]),
    Loaded(&assets.enemyImages[8], kEnemyPictures[8]),
    Loaded(&assets.enemyImages[9], kEnemyPictures[9]),
    Loaded(&assets.enemyImages[10], kEnemyPictures[10]),
    Loaded(&assets.enemyImages[11], kEnemyPictures[11]),
    Loaded(&assets.enemyImages[12], kEnemyPictures[12]),
    Loaded(&assets.enemyImages[13], kEnemyPictures[13]),
    Loaded(&assets.enemyImages[14], kEnemyPictures[14]),
    Loaded(&assets.enemyImages[15], kEnemyPictures[15]),
    Loaded(&assets.enemyImages[21], kBigEnemyPictures[0]),
    Loaded(&assets.enemyImages[22], kBigEnemyPictures[1]),
    Loaded(&assets.enemyImages[23], kBigEnemyPictures[2]),
    Loaded(&assets.enemyImages[24], kBigEnemyPictures[3]),
    Loaded(&assets.enemyImages[kCrystalImageSlot], kCrystalsPicture),
    Loaded(&assets.enemyImages[kExplosionImageSlot], kExplosionPicture),
    Loaded(&assets.sideBarImage, kSideBarPicture),
    Loaded(&assets.bottomBarImage, kBottomBarPicture),
    Loaded(&assets.sideBar2Image, kSideBar2Picture),
};

}  // namespace

// A view of the static table, not a copy: it stays valid for the whole run, and it can be read
// without loading anything.
std::span<const PictureFile> AssetPictureFiles() { return kPictureFiles; }

// A picture added to AssetTable stays unloaded by this function until it has a row. Slots in
// enemyImages need not match positions in the source arrays: the big enemies 0 to 3 go to slots 21
// to 24.
void LoadAssetPictures() {
  // The rows are const, but the assets they point to are not; this loop fills them.
  for (const PictureFile& file : kPictureFiles)
    LoadImageAsset(*file.asset, file.name, file.width, file.height, file.frames);
}

// The file is taken as a single frame of exactly the screen's size, so a picture of other measures
// needs LoadImageAsset with its own numbers.
void LoadScreenBackground(ImageAsset& picture, const char* name) {
  LoadImageAsset(picture, name, kScreenWidth, kScreenHeight, 1);
}
