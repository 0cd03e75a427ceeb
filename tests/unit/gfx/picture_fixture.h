// Small pictures and drawing targets for the blitter tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/frame.h"
#include "gfx/image_asset.h"
#include "test_support.h"

// A picture held the way the loader holds one: the file's bytes followed by 4 spare zero
// bytes. The asset points into `bytes`, so keep the picture alive while drawing.
struct TestPicture {
  std::vector<uint8_t> bytes;
  ImageAsset asset;

  // pixel(column, row) gives the byte at that place of the whole strip of frames.
  TestPicture(int width, int height, int frames, const std::function<uint8_t(int, int)>& pixel) {
    const int stripWidth = width * frames;
    bytes.assign(static_cast<size_t>(stripWidth) * height + 4, 0);
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < stripWidth; ++column)
        bytes[static_cast<size_t>(row) * stripWidth + column] = pixel(column, row);
    asset.data = bytes.data();
    asset.width = static_cast<int16_t>(width);
    asset.height = static_cast<int16_t>(height);
    asset.frameCount = static_cast<uint16_t>(frames);
    asset.frame = 1;
    asset.byteSize = static_cast<uint32_t>(bytes.size() - 4);
    asset.drawMode = 0;
  }

  uint8_t At(int frame, int column, int row) const {
    return bytes[static_cast<size_t>(row) * asset.width * asset.frameCount + asset.width * (frame - 1) + column];
  }
};

// A canvas with a row pitch larger than its width and guard bytes all round, so that a
// blitter that writes outside the drawable area shows it.
struct TestCanvas {
  static constexpr int kGuard = 64;
  static constexpr uint8_t kGuardByte = 0xEE;
  std::vector<uint8_t> memory;
  DrawTarget target;
  int width;
  int height;
  int pitch;

  TestCanvas(int canvasWidth, int canvasHeight, uint8_t fill = 0, int extraPitch = 13)
      : width(canvasWidth), height(canvasHeight), pitch(canvasWidth + extraPitch) {
    memory.assign(static_cast<size_t>(pitch) * height + 2 * kGuard, kGuardByte);
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width; ++column) At(column, row) = fill;
    target.pixels = memory.data() + kGuard;
    target.width = static_cast<int16_t>(width);
    target.height = static_cast<int16_t>(height);
    target.byteSize = static_cast<uint32_t>(width * height);
    target.pitch = static_cast<uint32_t>(pitch);
  }

  uint8_t& At(int column, int row) { return memory[kGuard + static_cast<size_t>(row) * pitch + column]; }
  uint8_t At(int column, int row) const { return memory[kGuard + static_cast<size_t>(row) * pitch + column]; }

  // The drawable pixels, row by row, without the pitch padding.
  std::vector<uint8_t> Pixels() const {
    std::vector<uint8_t> out;
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width; ++column) out.push_back(At(column, row));
    return out;
  }

  // True when nothing outside the drawable area was touched: the guards and the padding
  // at the end of every row.
  bool OutsideUntouched() const {
    for (int i = 0; i < kGuard; ++i)
      if (memory[i] != kGuardByte || memory[memory.size() - 1 - i] != kGuardByte) return false;
    for (int row = 0; row < height; ++row)
      for (int column = width; column < pitch; ++column)
        if (At(column, row) != kGuardByte) return false;
    return true;
  }
};

// The blitters lock the back buffer even when they draw into a canvas, so every blitter
// test runs with the headless display started.
class BlitTest : public ::testing::Test {
 protected:
  void SetUp() override { StartHeadlessForTest(); }
  void TearDown() override { StopHeadlessForTest(); }
};
