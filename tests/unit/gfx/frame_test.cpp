// The back buffer's lock, its wide rows and the end-of-frame flip with its outcomes.
#include "gfx/frame.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/screen_state.h"
#include "platform/headless_control.h"
#include "platform/platform.h"
#include "test_support.h"
#include "ui/window_system.h"

namespace {

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessForTest();
    screen.windowSystemActive = 0;
  }
  void TearDown() override { StopHeadlessForTest(); }

  // Draws one frame: every visible pixel of row y gets index y & 0xFF, through the pitch.
  static void DrawRowPattern(uint8_t offset) {
    // The lock ends with this function, so the buffer is free again before the caller presents. A
    // failed ASSERT here leaves only this helper, not the calling test.
    FrameLock lock;
    ASSERT_TRUE(lock.locked);
    for (int y = 0; y < 480; ++y)
      std::memset(screenTarget.pixels + static_cast<size_t>(y) * screenTarget.pitch, (y + offset) & 0xFF, 640);
  }
};

TEST_F(FrameTest, RowsLandWhereThePitchPutsThem) {
  EXPECT_EQ(screenTarget.pitch, platform::headless::kBackBufferPitch);
  FillBackBuffer(0xEE);
  DrawRowPattern(0);
  PresentFrame();
  // Rows 255 and 256 lie on either side of the wrap: they show 255 and 0, and row 479 shows 223.
  for (int y : {0, 1, 2, 255, 256, 436, 437, 479}) {
    EXPECT_EQ(ShownPixel(0, y), y & 0xFF) << "row " << y;
    EXPECT_EQ(ShownPixel(639, y), y & 0xFF) << "row " << y;
  }
  // The bytes past column 639 belong to no pixel and stay as they were.
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  ASSERT_EQ(platform::DisplayLock(platform::Page::Primary, &pixels, &pitch), platform::kDisplayOk);
  EXPECT_EQ(pixels[640], 0xEE);
  EXPECT_EQ(pixels[479 * pitch + 703], 0xEE);
  platform::DisplayUnlock(platform::Page::Primary);
}

TEST_F(FrameTest, LockLeavesTheBackBufferFreeForTheFlip) {
  ASSERT_TRUE(LockFrame());
  EXPECT_NE(screenTarget.pixels, nullptr);
  UnlockFrame();
  PresentFrame();
  EXPECT_EQ(platform::headless::FramesShown(), 1u);
}

TEST_F(FrameTest, LostSurfaceSkipsThisFrameAndShowsTheNext) {
  DrawRowPattern(1);
  platform::headless::LoseSurfaceAtNextFlip();
  PresentFrame();
  EXPECT_EQ(platform::headless::FramesShown(), 0u);
  // Row 5 was drawn as 5 + 1 = 6, but that flip was lost, so the page still shows 0. The next
  // frame shows 5 + 2 = 7.
  EXPECT_EQ(ShownPixel(5, 5), 0);
  DrawRowPattern(2);
  PresentFrame();
  EXPECT_EQ(platform::headless::FramesShown(), 1u);
  EXPECT_EQ(ShownPixel(5, 5), 7);
}

TEST_F(FrameTest, StillDrawingIsRetriedOtherFailuresGiveUpTheFrame) {
  DrawRowPattern(3);
  // All five refusals must be retried inside the one PresentFrame call for the frame to count as
  // shown.
  platform::headless::FailNextFlips(platform::kDisplayWasStillDrawing, 5);
  PresentFrame();
  EXPECT_EQ(platform::headless::FramesShown(), 1u);
  EXPECT_EQ(ShownPixel(0, 0), 3);

  DrawRowPattern(4);
  platform::headless::FailNextFlips(platform::kDisplayGenericError, 1);
  PresentFrame();
  EXPECT_EQ(platform::headless::FramesShown(), 1u);
  EXPECT_EQ(ShownPixel(0, 0), 3);
  // No redraw is needed: the frame given up is still in the back buffer, so presenting again shows
  // pattern 4.
  PresentFrame();
  EXPECT_EQ(platform::headless::FramesShown(), 2u);
  EXPECT_EQ(ShownPixel(0, 0), 4);
}

TEST_F(FrameTest, LockFailsWhileTheSurfaceIsLost) {
  platform::headless::LoseSurfaceAtNextFlip();
  // The direct flip meets the loss without going through PresentFrame, and the surface stays lost
  // until DisplayRestore below.
  EXPECT_NE(platform::DisplayFlip(), platform::kDisplayOk);
  // Cleared by hand, so that the check after the failed lock can tell whether LockFrame set a
  // pointer.
  screenTarget.pixels = nullptr;
  EXPECT_FALSE(LockFrame());
  EXPECT_EQ(screenTarget.pixels, nullptr);
  EXPECT_EQ(platform::DisplayRestore(), platform::kDisplayOk);
  EXPECT_TRUE(LockFrame());
  UnlockFrame();
}

}  // namespace
