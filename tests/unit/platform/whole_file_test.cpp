/*
 * Checks reading, writing and same-size rewriting of whole files, and the image and blob loaders,
 * against real files on disk. Each test works in a folder of its own, made in SetUp and removed in
 * TearDown. Files are planted and read back through plain streams instead of the functions under
 * test, so a fault in reading can't cover up one in writing. Sizes are chosen so that buffer, file
 * and limit differ, which shows which of them decides how many bytes move.
 */
#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/image_asset.h"

namespace {

namespace fs = std::filesystem;

class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps runs side by side from deleting each other's files.
    dir_ = fs::temp_directory_path() / ("kestrel_whole_file_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left a folder under the same name; its files would
    // spoil tests that expect a missing file.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // The stream is closed by the time the caller gets the path, so the bytes can be read at once.
  // An empty vector still creates the file.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(PathOf(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return PathOf(name);
  }

  std::vector<uint8_t> Read(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

// Seven bytes read means eleven allocated: indexes 7 to 10 are the spare ones, and the returned
// length leaves them out.
TEST_F(WholeFile, ReadAllocatesLengthPlusFourZeroedSpareBytes) {
  const std::string path = Write("seven", {1, 2, 3, 4, 5, 6, 7});
  FileBuffer data;
  ASSERT_EQ(ReadWholeFile(&data, path.c_str(), 1000), 7u);
  ASSERT_NE(data, nullptr);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(data[i], i + 1);
  for (int i = 7; i < 11; ++i) EXPECT_EQ(data[i], 0) << i;
}

TEST_F(WholeFile, ReadOfMissingFileLeavesTheBufferUntouched) {
  FileBuffer data = std::make_unique<uint8_t[]>(1);
  const uint8_t* before = data.get();
  EXPECT_EQ(ReadWholeFile(&data, PathOf("missing").c_str(), 1000), 0u);
  EXPECT_EQ(data.get(), before);
}

// The vector is exactly as long as the limit, so of the 600 bytes in the file 487 must arrive and
// the rest stay unread.
TEST_F(WholeFile, ReadIntoGivenBufferStopsAtItsCapacity) {
  const std::string path = Write("long", std::vector<uint8_t>(600, 9));
  std::vector<uint8_t> record(487, 0);
  EXPECT_EQ(ReadWholeFile(record.data(), path.c_str(), 487), 487u);
  EXPECT_EQ(record.front(), 9);
  EXPECT_EQ(record.back(), 9);

  const std::string shortPath = Write("short", {1, 2, 3});
  // Zeroed again so that record[3] proves a 3-byte read writes nothing behind its last byte.
  std::fill(record.begin(), record.end(), 0);
  EXPECT_EQ(ReadWholeFile(record.data(), shortPath.c_str(), 487), 3u);
  EXPECT_EQ(record[2], 3);
  EXPECT_EQ(record[3], 0);
}

// The count is 0 just as for a missing file; only the allocated buffer tells the two apart.
TEST_F(WholeFile, EmptyFileReadsAsZeroBytes) {
  const std::string path = Write("empty", {});
  FileBuffer data;
  EXPECT_EQ(ReadWholeFile(&data, path.c_str(), 1000), 0u);
  ASSERT_NE(data, nullptr);  // the 4 spare bytes
  EXPECT_EQ(data[0], 0);
}

TEST_F(WholeFile, WriteCreatesOrTruncates) {
  std::vector<uint8_t> bytes = {5, 6, 7};
  const uint8_t* data = bytes.data();
  // Longer than the 3 bytes written next, so a tail left by a missing truncation would show.
  Write("target", std::vector<uint8_t>(100, 1));
  WriteWholeFile(data, PathOf("target").c_str(), 3);
  EXPECT_EQ(Read("target"), bytes);
  WriteWholeFile(data, PathOf("new").c_str(), 2);
  EXPECT_EQ(Read("new"), (std::vector<uint8_t>{5, 6}));
}

TEST_F(WholeFile, WriteToUnopenablePathDoesNothing) {
  std::vector<uint8_t> bytes = {1};
  const uint8_t* data = bytes.data();
  WriteWholeFile(data, PathOf("no/such/folder/file").c_str(), 1);
  EXPECT_FALSE(fs::exists(PathOf("no")));
}

// The file's length wins over the count passed: of 6 bytes offered, the first 4 are written.
TEST_F(WholeFile, RewriteKeepsTheExistingLength) {
  std::vector<uint8_t> edited = {9, 8, 7, 6, 5, 4};
  const uint8_t* data = edited.data();
  Write("level", {1, 1, 1, 1});
  RewriteFileSameSize(data, PathOf("level").c_str(), 6);
  EXPECT_EQ(Read("level"), (std::vector<uint8_t>{9, 8, 7, 6}));
}

// A 5-byte file can't be filled from 2 bytes, so it keeps all its old content, and a missing file
// isn't created.
TEST_F(WholeFile, RewriteLeavesFileAloneWhenMissingOrLongerThanTheBuffer) {
  std::vector<uint8_t> edited = {9, 8};
  const uint8_t* data = edited.data();
  RewriteFileSameSize(data, PathOf("missing").c_str(), 2);
  EXPECT_FALSE(fs::exists(PathOf("missing")));

  Write("grown", {1, 2, 3, 4, 5});
  RewriteFileSameSize(data, PathOf("grown").c_str(), 2);
  EXPECT_EQ(Read("grown"), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

TEST_F(WholeFile, LoadImageAssetSetsGeometryAndFrameOne) {
  // One byte per pixel: 4 wide, 2 high, 3 frames make the 24 bytes expected below.
  const std::string path = Write("strip", std::vector<uint8_t>(4 * 2 * 3, 7));
  ImageAsset asset;
  asset.frame = 9;
  asset.drawMode = 1;
  LoadImageAsset(asset, path.c_str(), 4, 2, 3);
  EXPECT_NE(asset.data, nullptr);
  EXPECT_EQ(asset.byteSize, 24u);
  EXPECT_EQ(asset.width, 4);
  EXPECT_EQ(asset.height, 2);
  EXPECT_EQ(asset.frameCount, 3);
  EXPECT_EQ(asset.frame, 1);
  EXPECT_EQ(asset.drawMode, 0u);
  FreeImageAsset(asset);
  EXPECT_EQ(asset.data, nullptr);
  EXPECT_EQ(asset.byteSize, 0u);
  FreeImageAsset(asset);  // freeing an empty asset again is harmless
}

// The geometry is set even when nothing could be read, so width or frame count doesn't tell
// whether there is a picture; data and byteSize do.
TEST_F(WholeFile, MissingPictureLoadsEmpty) {
  ImageAsset asset;
  LoadImageAsset(asset, PathOf("missing").c_str(), 64, 64, 2);
  EXPECT_EQ(asset.data, nullptr);
  EXPECT_EQ(asset.byteSize, 0u);
  EXPECT_EQ(asset.width, 64);
  EXPECT_EQ(asset.frameCount, 2);
}

TEST_F(WholeFile, DataBlobLoadsAndFrees) {
  const std::string path = Write("path", {0, 3, 1, 2});
  DataBlob blob;
  LoadDataBlob(blob, path.c_str(), 1000);
  ASSERT_EQ(blob.size, 4u);
  EXPECT_EQ(blob.data[1], 3);
  FreeDataBlob(blob);
  EXPECT_EQ(blob.data, nullptr);
  EXPECT_EQ(blob.size, 0u);
  LoadDataBlob(blob, PathOf("missing").c_str(), 1000);
  EXPECT_EQ(blob.size, 0u);
}

}  // namespace
