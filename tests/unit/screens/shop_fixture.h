// The shop on the headless display, driven by the mouse one frame at a time, with item
// pictures and a font made in memory whose pixels tell which frame was drawn where, in a
// working folder of its own that holds no data set.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "campaign/campaign.h"
#include "core/screen_state.h"
#include "game/player.h"
#include "game_test_support.h"
#include "gfx/asset_table.h"
#include "gfx/colour_tables.h"
#include "platform/headless_control.h"
#include "screens/shop.h"
#include "state_records.h"
#include "test_support.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/window_font.h"
#include "ui/window_system.h"

namespace shoptest {

// A picture strip in memory: frame f is solid index base + f, except the strip's first
// byte, the key colour 0, so the top-left pixel of frame 1 is see-through.
struct StripPicture {
  std::vector<uint8_t> bytes;
  ImageAsset asset;
  StripPicture(int width, int height, int frames, int base) {
    int strip = width * frames;
    bytes.assign(static_cast<size_t>(strip * height) + 4, 0);
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < strip; ++column)
        bytes[static_cast<size_t>(row * strip + column)] = static_cast<uint8_t>(base + column / width + 1);
    bytes[0] = 0;
    asset.data = bytes.data();
    asset.width = static_cast<int16_t>(width);
    asset.height = static_cast<int16_t>(height);
    asset.frameCount = static_cast<uint16_t>(frames);
    asset.byteSize = static_cast<uint32_t>(strip * height);
  }
};

// Index of a small item picture's pixels, and of a large-font digit's.
inline uint8_t SmallItemIndex(int item) { return static_cast<uint8_t>(100 + item); }
inline uint8_t DigitIndex(int digit) { return static_cast<uint8_t>(digit + '0' - 31); }
inline uint8_t LargeItemIndex(int item) { return static_cast<uint8_t>(200 + item); }

inline uint8_t Green() { return NearestColour(20, 200, 20); }
inline uint8_t Red() { return NearestColour(255, 20, 20); }

// Left edges of the slots' small pictures.
inline int OfferX(int i) { return OfferSlotBox(i).left; }
inline int InstalledX(int i) { return InstalledSlotBox(i).left; }

class ShopTest : public ::testing::Test {
 protected:
  // The shop's background picture is missing there, so every pixel a frame shows is one of
  // the pictures below, wherever the tests are started.
  ScopedDataFolder folder;
  StripPicture icons{32, 32, 16, 100};       // frame f: index 100 + f
  StripPicture pictures{128, 128, 16, 200};  // frame f: index 200 + f
  StripPicture font{16, 16, 96, 0};          // frame f: index f
  ImageAsset savedIcons{}, savedPictures{}, savedFont{};

  void SetUp() override {
    StartHeadlessForTest();
    SetUpWindowFont();
    SetUpWindowIcons();
    CloseAllDialogs();
    ResetStateRecords();
    savedIcons = std::exchange(assets.equipIcons, PictureView(icons.asset));
    savedPictures = std::exchange(assets.equipPictures, PictureView(pictures.asset));
    savedFont = std::exchange(assets.largeFont, PictureView(font.asset));

    ResetCampaign();
    campaign.currentPlanet = 0;
    screen = ScreenFlags{.screenState = kScreenShop, .windowSystemActive = 1};
    Button(false);
    Pointer(0, 0);
  }

  void TearDown() override {
    CloseAllDialogs();
    ResetStateRecords();
    assets.equipIcons = std::move(savedIcons);
    assets.equipPictures = std::move(savedPictures);
    assets.largeFont = std::move(savedFont);
    FreeImageAsset(assets.shopPicture);
    Button(false);
    StopHeadlessForTest();
  }

  static void CloseAllDialogs() {
    while (openDialogs != nullptr) CloseDialog(openDialogs.get());
  }
  static void Pointer(int x, int y) { platform::headless::SetPointer(x, y); }
  static void Button(bool down) { SetTestButton(platform::MouseButton::Left, down); }

  // One shop frame on a back buffer cleared to index 0, so what is shown afterwards is
  // only what this frame drew.
  static void Frame() {
    FillBackBuffer(0);
    ShopFrame();
  }

  // Picks up what lies at (fromX, fromY), moves it to (toX, toY) for one frame and,
  // when `release`, lets go there.
  static void Drag(int fromX, int fromY, int toX, int toY, bool release = true) {
    Pointer(fromX, fromY);
    Button(true);
    Frame();
    Pointer(toX, toY);
    Frame();
    if (!release) return;
    Button(false);
    Frame();
  }
};

}  // namespace shoptest
