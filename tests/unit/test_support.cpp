/*
 * Runs the game's display without a window for tests and gives them access to its pages. Starting
 * brings up the platform, then the display, then describes the back buffer in screenTarget. The
 * pixel helpers lock a page, touch its bytes and unlock it again, so they need a started display.
 */
#include "test_support.h"

#include <cstring>
#include <stdexcept>

#include "app/start_up.h"
#include "core/input.h"
#include "gfx/frame.h"
#include "platform/headless_control.h"
#include "platform/platform.h"

namespace {

uint8_t* LockedPage(platform::Page page, uint32_t* pitch) {
  uint8_t* pixels = nullptr;
  // Throwing fails the test here, before a caller can use a null pointer.
  if (platform::DisplayLock(page, &pixels, pitch) != platform::kDisplayOk)
    throw std::runtime_error("the display page cannot be locked");
  return pixels;
}

uint8_t PagePixel(platform::Page page, int x, int y) {
  uint32_t pitch = 0;
  uint8_t* pixels = LockedPage(page, &pitch);
  // Rows are pitch bytes apart: with a pitch of 704, pixel (3, 2) is byte 2 * 704 + 3 = 1411.
  // Neither coordinate is checked against the page.
  uint8_t value = pixels[static_cast<size_t>(y) * pitch + static_cast<size_t>(x)];
  platform::DisplayUnlock(page);
  return value;
}

void FillPage(platform::Page page, uint8_t index) {
  uint32_t pitch = 0;
  uint8_t* pixels = LockedPage(page, &pitch);
  std::memset(pixels, index, static_cast<size_t>(pitch) * 480);
  platform::DisplayUnlock(page);
}

}  // namespace

void StartHeadlessForTest() {
  platform::Options options;
  options.backend = platform::Backend::Headless;
  platform::Start(options);
  if (!InitDisplay()) throw std::runtime_error("the headless display did not start");
  // No pixels yet; the row pitch is replaced below by the back buffer's own when the display
  // reports it.
  screenTarget = DrawTarget{nullptr, 640, 480, 640u * 480u, 640};
  uint32_t pitch = 0;
  if (platform::DisplayBackBufferPitch(&pitch) == platform::kDisplayOk) screenTarget.pitch = pitch;
  FillPage(platform::Page::Primary, 0);
  FillPage(platform::Page::Back, 0);
}

void StopHeadlessForTest() { platform::Shutdown(); }

uint8_t BackBufferPixel(int x, int y) { return PagePixel(platform::Page::Back, x, y); }

uint8_t ShownPixel(int x, int y) { return PagePixel(platform::Page::Primary, x, y); }

void FillBackBuffer(uint8_t index) { FillPage(platform::Page::Back, index); }

// The view shares the pixel data, so the picture must outlive it.
ImageAsset PictureView(const ImageAsset& picture) {
  ImageAsset view;
  view.data = picture.data;
  view.width = picture.width;
  view.height = picture.height;
  view.frameCount = picture.frameCount;
  view.frame = picture.frame;
  view.byteSize = picture.byteSize;
  view.drawMode = picture.drawMode;
  return view;
}

void SetTestButton(platform::MouseButton button, bool down) {
  InputLooked();
  platform::headless::SetButton(button, down);
}
