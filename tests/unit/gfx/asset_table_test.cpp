/*
 * Checks the table that ties picture files to asset records, and the loader that fills those
 * records from disk. The loader finds its files relative to the working folder, so the tests point
 * it either at a temporary folder with a few made-up pictures or at the built data set. The
 * records are global, so each test that loads pictures frees them again before it ends.
 */
#include "gfx/asset_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "formats/picture_files.h"

namespace {

namespace fs = std::filesystem;

// Runs the loader from inside `dir` and goes back afterwards.
void LoadPicturesFrom(const fs::path& dir) {
  // Empties the records first, so that bytes from an earlier load cannot pass for files found in
  // `dir`.
  for (const PictureFile& file : AssetPictureFiles()) FreeImageAsset(*file.asset);
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  LoadAssetPictures();
  fs::current_path(before);
}

uint32_t ExpectedLength(const PictureFile& file) {
  return static_cast<uint32_t>(file.width) * file.height * file.frames;
}

TEST(AssetTable, EveryPictureHasItsOwnRecordAndFile) {
  std::set<const ImageAsset*> records;
  std::set<std::string> names;
  int enemySlots = 0;
  for (const PictureFile& file : AssetPictureFiles()) {
    // insert reports false in `second` for a value already in the set, so a record or name listed
    // twice fails here.
    EXPECT_TRUE(records.insert(file.asset).second) << file.name;
    EXPECT_TRUE(names.insert(file.name).second) << file.name;
    // rfind from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(std::string(file.name).rfind("Data/", 0), 0u) << file.name;
    if (file.asset >= &assets.enemyImages.front() && file.asset <= &assets.enemyImages.back()) ++enemySlots;
  }
  EXPECT_EQ(enemySlots, 22);  // 25 slots, 16 to 18 unused
  for (int slot = 16; slot <= 18; ++slot) EXPECT_EQ(records.count(&assets.enemyImages[slot]), 0u) << slot;
}

TEST(AssetTable, LoadsWhatIsThereAndLeavesMissingFilesEmpty) {
  const fs::path dir = fs::temp_directory_path() / ("kestrel_asset_table_" + std::to_string(::getpid()));
  const PictureGeometry& small = kEnemyPictures[8];   // enemy 9, in slot 8
  const PictureGeometry& big = kBigEnemyPictures[1];  // in slot 22
  fs::create_directories(dir / "Data/Sprites");
  {
    // Each stream is a temporary that closes at the end of its statement, so the bytes are written
    // out before the loader runs.
    std::ofstream(dir / small.name, std::ios::binary) << std::string(PictureBytes(small), '\3');
    std::ofstream(dir / big.name, std::ios::binary) << std::string(PictureBytes(big), '\4');
  }
  LoadPicturesFrom(dir);
  fs::remove_all(dir);

  EXPECT_EQ(assets.enemyImages[8].byteSize, PictureBytes(small));
  EXPECT_EQ(assets.enemyImages[8].width, small.width);
  EXPECT_EQ(assets.enemyImages[8].frameCount, small.frames);
  // The last byte shows that the file was read to its end.
  EXPECT_EQ(assets.enemyImages[8].data[PictureBytes(small) - 1], 3);
  EXPECT_EQ(assets.enemyImages[22].byteSize, PictureBytes(big));
  EXPECT_EQ(assets.enemyImages[22].width, big.width);
  EXPECT_EQ(assets.enemyImages[22].height, big.height);
  // Missing files: no data, but the geometry and frame 1 are set all the same.
  EXPECT_EQ(assets.enemyImages[21].data, nullptr);
  EXPECT_EQ(assets.enemyImages[21].byteSize, 0u);
  EXPECT_EQ(assets.enemyImages[21].width, kBigEnemyPictures[0].width);
  EXPECT_EQ(assets.playerImage.byteSize, 0u);
  EXPECT_EQ(assets.playerImage.frameCount, kPlayerPicture.frames);
  EXPECT_EQ(assets.playerImage.frame, 1);
  EXPECT_EQ(assets.enemyImages[17].width, 0);  // never loaded
  for (const PictureFile& file : AssetPictureFiles()) FreeImageAsset(*file.asset);
}

TEST(AssetTable, PicturesOfTheDataSetMatchTheirGeometry) {
  const fs::path data = KESTREL_DATA_DIR;
  LoadPicturesFrom(data.parent_path());
  int present = 0;
  for (const PictureFile& file : AssetPictureFiles()) {
    // A missing file leaves its record with no bytes; only pictures that are present are measured.
    if (file.asset->byteSize == 0) continue;
    ++present;
    EXPECT_EQ(file.asset->byteSize, ExpectedLength(file)) << file.name;
  }
  // Freed before the skip below, because GTEST_SKIP returns from the test at once.
  for (const PictureFile& file : AssetPictureFiles()) FreeImageAsset(*file.asset);
  if (present == 0) GTEST_SKIP() << "the data set has no pictures yet";
}

TEST(AssetTable, ScreenBackgroundsLoadAndFreeEachTime) {
  const fs::path dir = fs::temp_directory_path() / ("kestrel_backgrounds_" + std::to_string(::getpid()));
  fs::create_directories(dir / "Data/Other");
  const std::string path = (dir / kTitlePictureFile).string();
  std::ofstream(path, std::ios::binary) << std::string(PictureBytes(kTitleBackground), '\7');
  // Three rounds show that a freed record can be loaded again, with its size and geometry right
  // each time.
  for (int visit = 0; visit < 3; ++visit) {
    LoadScreenBackground(assets.titlePicture, path.c_str());
    EXPECT_EQ(assets.titlePicture.byteSize, PictureBytes(kTitleBackground));
    EXPECT_EQ(assets.titlePicture.width, kScreenWidth);
    EXPECT_EQ(assets.titlePicture.height, kScreenHeight);
    EXPECT_EQ(assets.titlePicture.frameCount, 1);
    FreeImageAsset(assets.titlePicture);
    EXPECT_EQ(assets.titlePicture.data, nullptr);
  }
  fs::remove_all(dir);
  // Gone from the disk: the screen shows nothing, and freeing again is harmless.
  LoadScreenBackground(assets.titlePicture, path.c_str());
  EXPECT_EQ(assets.titlePicture.data, nullptr);
  FreeImageAsset(assets.titlePicture);
}

}  // namespace
