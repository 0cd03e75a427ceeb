// Shared pieces of the text and window-system tests: reading and clearing the back buffer,
// moving the mouse, finding and clicking dialogs, pictures made in memory, and a fixture that starts every test with no
// dialog open and the state records (no press under way, the settings) at their start values.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/frame.h"
#include "gfx/image_asset.h"
#include "platform/headless_control.h"
#include "state_records.h"
#include "test_support.h"
#include "ui/dialog.h"
#include "ui/settings_state.h"
#include "ui/window_font.h"
#include "ui/window_system.h"

namespace uitest {

inline void FillScreen(uint8_t value) {
  FrameLock lock;
  ASSERT_TRUE(lock.locked);
  for (int y = 0; y < screenTarget.height; ++y)
    for (int x = 0; x < screenTarget.width; ++x) screenTarget.pixels[y * screenTarget.pitch + x] = value;
}

inline uint8_t ScreenPixel(int x, int y) {
  FrameLock lock;
  return lock.locked ? screenTarget.pixels[y * screenTarget.pitch + x] : 0;
}

inline void SetScreenPixel(int x, int y, uint8_t value) {
  FrameLock lock;
  if (lock.locked) screenTarget.pixels[y * screenTarget.pitch + x] = value;
}

inline uint8_t CanvasPixel(const Canvas* c, int x, int y) { return c->pixels[y * c->pitch + x]; }
inline uint8_t CanvasPixel(const CanvasOwner& c, int x, int y) { return CanvasPixel(c.get(), x, y); }

inline void MouseAt(int x, int y) { platform::headless::SetPointer(x, y); }
inline void MouseButton(bool down) { SetTestButton(platform::MouseButton::Left, down); }

// One frame of the window system as PresentFrame runs it.
inline void DialogFrame() {
  DrawDialogs();
  HandleDialogMouse();
}

// A press at (x, y): one frame with the button down, one with it up.
inline void ClickAt(int x, int y) {
  MouseAt(x, y);
  MouseButton(true);
  DialogFrame();
  MouseButton(false);
  DialogFrame();
}

// Titles of the open dialogs, in list order.
inline std::vector<std::string> OpenTitles() {
  std::vector<std::string> titles;
  for (const Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get()) titles.push_back(d->title);
  return titles;
}

inline Dialog* FindDialog(const std::string& title) {
  for (Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get())
    if (title == d->title) return d;
  return nullptr;
}

// Screen point of canvas point (cx, cy) of the dialog, as the mouse counts it.
inline int ScreenX(const Dialog* d, int cx) { return d->x + 5 + cx; }
inline int ScreenY(const Dialog* d, int cy) { return d->y + 20 + cy; }

// A click on the item whose top-left is (cx, cy) in the dialog's canvas.
inline void ClickItem(const Dialog* d, int cx, int cy) { ClickAt(ScreenX(d, cx + 3), ScreenY(d, cy + 3)); }

// A picture strip made in memory; pixel(column, row) gives each byte of the whole strip.
struct MemoryPicture {
  std::vector<uint8_t> bytes;
  ImageAsset asset;
  MemoryPicture(int width, int height, int frames, const std::function<uint8_t(int, int)>& pixel) {
    int strip = width * frames;
    bytes.assign(static_cast<size_t>(strip * height) + 4, 0);
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < strip; ++column)
        bytes[static_cast<size_t>(row * strip + column)] = pixel(column, row);
    asset.data = bytes.data();
    asset.width = static_cast<int16_t>(width);
    asset.height = static_cast<int16_t>(height);
    asset.frameCount = static_cast<uint16_t>(frames);
    asset.frame = 1;
    asset.byteSize = static_cast<uint32_t>(strip * height);
    asset.drawMode = 0;
  }
};

// A font strip whose frame f is solid index f, except frame 1 (the key colour 0), so that a
// pixel of the screen tells which frame was drawn there.
inline MemoryPicture FrameNumberFont(int width, int height, int frames) {
  return MemoryPicture(width, height, frames, [width](int column, int) {
    int frame = column / width + 1;
    return static_cast<uint8_t>(frame == 1 ? 0 : frame);
  });
}

// A started headless display: every blitter locks the back buffer, also when it draws into
// a canvas.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { StartHeadlessForTest(); }
  void TearDown() override { StopHeadlessForTest(); }
};

class WindowSystemTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    SetUpWindowFont();
    SetUpWindowIcons();
    while (openDialogs != nullptr) CloseDialog(openDialogs.get());
    ResetStateRecords();
    MouseButton(false);
    MouseAt(0, 0);
    screenTarget.width = 640;
    screenTarget.height = 480;
    FillScreen(7);
  }
  void TearDown() override {
    while (openDialogs != nullptr) CloseDialog(openDialogs.get());
    MouseButton(false);
    ResetStateRecords();
    HeadlessTest::TearDown();
  }
};

}  // namespace uitest
