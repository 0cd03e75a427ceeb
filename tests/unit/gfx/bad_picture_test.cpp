// Short, empty and missing picture files, and frame numbers outside the file: nothing
// is read outside the file's bytes and only what lies inside the file is drawn. Run
// under AddressSanitizer, any stray read of the loaded buffer stops the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "gfx/blit.h"
#include "gfx/image_asset.h"
#include "picture_fixture.h"

namespace {

namespace fs = std::filesystem;

// Byte yields only 0 to 150, so no byte of a picture file can be mistaken for untouched canvas.
constexpr uint8_t kFill = 200;

class BadPicture : public BlitTest {
 protected:
  void SetUp() override {
    BlitTest::SetUp();
    // Process id and test name together keep tests running in parallel from sharing a directory,
    // which TearDown of one would otherwise delete under the other.
    dir_ = fs::temp_directory_path() / ("kestrel_bad_picture_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    BlitTest::TearDown();
  }

  // Loads a picture of the given geometry from a file holding only `length` bytes of it.
  ImageAsset LoadShort(int width, int height, int frames, size_t length) {
    const std::string path = (dir_ / "picture").string();
    {
      // The inner block closes the stream before the load; bytes still buffered would otherwise
      // make the file look shorter than `length`. Each call truncates and reuses the same path.
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      for (size_t i = 0; i < length; ++i) out.put(static_cast<char>(Byte(i)));
    }
    ImageAsset asset;
    LoadImageAsset(asset, path.c_str(), static_cast<int16_t>(width), static_cast<int16_t>(height),
                   static_cast<uint16_t>(frames));
    // The caller owns the loaded data and releases it with FreeImageAsset.
    return asset;
  }

  // File byte i: the first is the key 0, the rest never 0 and never the canvas fill.
  static uint8_t Byte(size_t i) { return i == 0 ? 0 : static_cast<uint8_t>(1 + i % 150); }

  fs::path dir_;
};

using Blitter = std::function<void(const ImageAsset*, DrawTarget*, int16_t, int16_t)>;

// Gives the drawing calls one signature so that the tests can loop over them. Extra arguments are
// fixed here: a turn of 0.7 radians or none, and white for the mask.
const std::pair<const char*, Blitter> kBlitters[] = {
    {"DrawImage", DrawImage},
    {"DrawSprite", DrawSprite},
    {"DrawSprite darkened",
     [](const ImageAsset* src, DrawTarget* target, int16_t x, int16_t y) {
       // The mode is set on a local ImageAsset, so the source passed in keeps its own drawMode for
       // the calls that follow.
       ImageAsset darkened = PictureView(*src);
       darkened.drawMode = 1;
       DrawSprite(&darkened, target, x, y);
     }},
    {"DrawShadow", DrawShadow},
    {"DrawRotatedSprite", [](const ImageAsset* src, DrawTarget* target, int16_t x,
                             int16_t y) { DrawRotatedSprite(src, target, x, y, 0.7f); }},
    {"DrawRotatedSprite unturned", [](const ImageAsset* src, DrawTarget* target, int16_t x,
                                      int16_t y) { DrawRotatedSprite(src, target, x, y, 0.0f); }},
    {"DrawMaskInColour", [](const ImageAsset* src, DrawTarget* target, int16_t x,
                            int16_t y) { DrawMaskInColour(src, target, x, y, 255, 255, 255); }},
    {"DrawImageWithGlass", DrawImageWithGlass},
};

// Chosen against the 60 x 30 canvas. For a 32 x 16 picture, x -31 leaves one column visible and y
// -15 one row; {59, 29} shows a single pixel in the far corner and {-100, -100} shows nothing.
const int kPositions[][2] = {{0, 0}, {3, 2}, {-5, -3}, {-31, 0}, {0, -15}, {40, 20}, {45, 27}, {-100, -100}, {59, 29}};

TEST_F(BadPicture, TruncatedFileDrawsEveryFrameAnywhereWithinItsBytes) {
  // 32 x 16, 3 frames would be 1536 bytes; the file stops in the middle of row 9.
  ImageAsset asset = LoadShort(32, 16, 3, 9 * 96 + 40);
  // byteSize must report the 904 bytes present, not the 1536 the geometry asks for.
  ASSERT_EQ(asset.byteSize, 9u * 96 + 40);
  for (const auto& [name, blit] : kBlitters)
    for (int frame = 0; frame <= 5; ++frame)
      for (const auto& p : kPositions) {
        // Frames count from 1, so 0, 4 and 5 lie outside the strip. Row 9 stops after 40 bytes,
        // which cuts frame 2 after its eighth pixel and leaves frame 3 without that row.
        asset.frame = static_cast<uint16_t>(frame);
        TestCanvas canvas(60, 30, kFill);
        blit(&asset, &canvas.target, static_cast<int16_t>(p[0]), static_cast<int16_t>(p[1]));
        ASSERT_TRUE(canvas.OutsideUntouched()) << name << " frame " << frame << " at " << p[0] << "," << p[1];
      }
  FreeImageAsset(asset);
}

TEST_F(BadPicture, OpaqueCopyOfAShortFileLeavesTheMissingPartAlone) {
  const int width = 32, height = 16, frames = 3, stride = width * frames;
  const size_t length = 9 * 96 + 40;
  ImageAsset asset = LoadShort(width, height, frames, length);
  for (int frame = 0; frame <= 4; ++frame)
    for (const auto& p : kPositions) {
      asset.frame = static_cast<uint16_t>(frame);
      TestCanvas canvas(60, 30, kFill);
      DrawImage(&asset, &canvas.target, static_cast<int16_t>(p[0]), static_cast<int16_t>(p[1]));
      int wrong = 0;
      for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 60; ++column) {
          const int sx = column - p[0], sy = row - p[1];
          uint8_t expected = kFill;
          if (sx >= 0 && sx < width && sy >= 0 && sy < height) {
            // The file offset alone decides what is drawn, even for a frame outside the strip.
            // Frame 0 gives -32 + sx in row 0, which is before the file and draws nothing, but 64
            // + sx in row 1, which is inside it and is drawn.
            const long offset = static_cast<long>(sy) * stride + width * (frame - 1) + sx;
            if (offset >= 0 && offset < static_cast<long>(length)) expected = Byte(static_cast<size_t>(offset));
          }
          // Mismatches are counted so that a bad draw gives one message instead of up to 1800.
          wrong += canvas.At(column, row) != expected;
        }
      EXPECT_EQ(wrong, 0) << "frame " << frame << " at " << p[0] << "," << p[1];
    }
  FreeImageAsset(asset);
}

TEST_F(BadPicture, EmptyAndMissingFilesDrawNothing) {
  ImageAsset empty = LoadShort(16, 16, 2, 0);
  EXPECT_EQ(empty.byteSize, 0u);
  ImageAsset missing;
  LoadImageAsset(missing, (dir_ / "no such file").string().c_str(), 16, 16, 2);
  EXPECT_EQ(missing.data, nullptr);
  for (ImageAsset* asset : {&empty, &missing})
    for (const auto& [name, blit] : kBlitters) {
      TestCanvas canvas(40, 40, kFill);
      const std::vector<uint8_t> before = canvas.Pixels();
      // At 4,4 a 16 x 16 picture would lie wholly inside the 40 x 40 canvas, so an unchanged
      // canvas is due to the lack of data and not to clipping.
      blit(asset, &canvas.target, 4, 4);
      EXPECT_EQ(canvas.Pixels(), before) << name;
    }
  FreeImageAsset(empty);
}

TEST_F(BadPicture, OddGeometryIsHarmless) {
  // Geometry that no picture of the game has: widths that are not multiples of four, a
  // frame count of 0, a single byte of data.
  struct Geometry {
    int width, height, frames;
    size_t length;
  };
  // {5, 3, 2, 30} and {3, 200, 1, 600} have all their bytes, while {64, 64, 2, 1} has one of 8192.
  const Geometry geometries[] = {{5, 3, 2, 30}, {7, 7, 0, 49}, {1, 1, 1, 1}, {64, 64, 2, 1}, {3, 200, 1, 600}};
  for (const Geometry& g : geometries) {
    ImageAsset asset = LoadShort(g.width, g.height, g.frames, g.length);
    for (const auto& [name, blit] : kBlitters)
      for (int frame = 0; frame <= 3; ++frame)
        for (const auto& p : kPositions) {
          asset.frame = static_cast<uint16_t>(frame);
          TestCanvas canvas(60, 30, kFill);
          blit(&asset, &canvas.target, static_cast<int16_t>(p[0]), static_cast<int16_t>(p[1]));
          // Only the memory around the canvas is checked here; the pixels drawn for such geometry
          // are not compared.
          ASSERT_TRUE(canvas.OutsideUntouched()) << name << " " << g.width << "x" << g.height;
        }
    FreeImageAsset(asset);
  }
}

}  // namespace
