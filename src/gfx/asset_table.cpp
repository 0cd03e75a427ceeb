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
std::array<ImageAsset, kEnemyImageCount> enemyImages;
ImageAsset sideBarImage;
ImageAsset bottomBarImage;
ImageAsset sideBar2Image;

ImageAsset titlePicture;
ImageAsset planetScreenPicture;
ImageAsset editorPicture;
ImageAsset shopPicture;

namespace {

// In the order they are loaded.
const PictureFile kPictureFiles[] = {
    {&displayDigits, "Data/Other/Digits", 16, 32, 11},
    {&tileImages, "Data/Tiles/Tiles", 64, 64, 150},
    {&scoreDigits, "Data/Other/0to9", 8, 16, 10},
    {&bigLetters, "Data/Other/BIGFONT", 64, 64, 26},
    {&mouseImage, "Data/Other/Mouse", 32, 32, 6},
    {&starTiles, "Data/Tiles/StarGfx", 64, 64, 62},
    {&largeFont, "Data/Other/Font1", 16, 16, 96},
    {&smallFont, "Data/Other/Font0", 8, 14, 96},
    {&statusIcons, "Data/shop/KrisAnw", 32, 32, 8},
    {&levelPictures, "Data/Other/LevPic", 208, 110, 16},
    {&creditsPicture, "Data/Other/cred", 392, 440, 1},
    {&equipPictures, "Data/shop/equip", 128, 128, 16},
    {&equipIcons, "Data/shop/equipsml", 32, 32, 16},
    {&playerImage, "Data/Sprites/Player1", 64, 64, 3},
    {&playerShotImage, "Data/Sprites/Schuss", 8, 8, 1},
    {&fireImage, "Data/Sprites/Fire", 16, 16, 1},
    {&enemyRocketImage, "Data/Sprites/RocketE", 16, 32, 1},
    {&enemyShotImage, "Data/Sprites/SchussE", 8, 8, 1},
    {&enemyShotImage2, "Data/Sprites/SchussEr", 8, 8, 1},
    {&crossImage, "Data/Other/cross", 32, 32, 1},
    {&ballImage, "Data/Sprites/Kugel", 16, 17, 1},
    {&laserImage, "Data/Sprites/Lasers", 8, 64, 3},
    {&rocketImage, "Data/Sprites/RockBRG", 16, 32, 3},
    {&nuclearShotImage, "Data/Sprites/NucBlast", 16, 17, 1},
    {&wallImage, "Data/Sprites/wall", 16, 48, 2},
    {&enemyImages[0], "Data/Sprites/Enemy1", 64, 64, 2},
    {&enemyImages[1], "Data/Sprites/Enemy2", 64, 64, 2},
    {&enemyImages[2], "Data/Sprites/Enemy3", 64, 64, 2},
    {&enemyImages[3], "Data/Sprites/Enemy4", 64, 64, 2},
    {&enemyImages[4], "Data/Sprites/Enemy5", 64, 64, 2},
    {&enemyImages[5], "Data/Sprites/Enemy6", 64, 64, 2},
    {&enemyImages[6], "Data/Sprites/Enemy7", 64, 64, 2},
    {&enemyImages[7], "Data/Sprites/Enemy8", 64, 64, 2},
    {&enemyImages[8], "Data/Sprites/Enemy9", 32, 32, 2},
    {&enemyImages[9], "Data/Sprites/Enemy10", 32, 32, 2},
    {&enemyImages[10], "Data/Sprites/Enemy11", 64, 64, 2},
    {&enemyImages[11], "Data/Sprites/Enemy12", 64, 64, 2},
    {&enemyImages[12], "Data/Sprites/Enemy13", 64, 64, 2},
    {&enemyImages[13], "Data/Sprites/Enemy14", 64, 64, 2},
    {&enemyImages[14], "Data/Sprites/Enemy15", 64, 64, 2},
    {&enemyImages[15], "Data/Sprites/Enemy16", 64, 64, 2},
    {&enemyImages[21], "Data/Sprites/BIG1", 180, 128, 1},
    {&enemyImages[22], "Data/Sprites/BIG2", 176, 138, 1},
    {&enemyImages[23], "Data/Sprites/BIG3", 180, 128, 1},
    {&enemyImages[24], "Data/Sprites/BIG4", 180, 128, 1},
    {&enemyImages[kCrystalImageSlot], "Data/shop/Crystals", 16, 16, 6},
    {&enemyImages[kExplosionImageSlot], "Data/Sprites/Explode", 64, 64, 8},
    {&sideBarImage, "Data/Other/SideBar", 128, 480, 1},
    {&bottomBarImage, "Data/Other/BottBar", 512, 32, 1},
    {&sideBar2Image, "Data/Other/SideBar2", 128, 480, 1},
};

}  // namespace

std::span<const PictureFile> AssetPictureFiles() { return kPictureFiles; }

void LoadAssetPictures() {
  for (const PictureFile& file : kPictureFiles)
    LoadImageAsset(*file.asset, file.name, file.width, file.height, file.frames);
}

void LoadScreenBackground(ImageAsset& picture, const char* name) { LoadImageAsset(picture, name, 640, 480, 1); }
