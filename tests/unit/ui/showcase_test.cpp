// A test dialog with every kind of item, in each window colour, opaque and see-through,
// drawn through PresentFrame over a colourful screen. With KESTREL_UI_SHOWCASE set to a
// file name the frame shown is also written there as a PNG, for people to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/png_write.h"
#include "core/screen_state.h"
#include "gfx/asset_table.h"
#include "gfx/colour_tables.h"
#include "platform/headless_control.h"
#include "ui/dialog.h"
#include "ui/settings_state.h"
#include "ui/window_system.h"
#include "ui_fixture.h"

namespace {

using uitest::MemoryPicture;
using uitest::ScreenPixel;
using uitest::SetScreenPixel;

// A backdrop with colour bands and stars, so that see-through windows have something to show.
void PaintBackdrop() {
  FrameLock lock;
  ASSERT_TRUE(lock.locked);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      int band = ((x + y / 2) / 24) % 6;
      static const uint8_t kBands[] = {36, 38, 47, 157, 176, 210};
      uint8_t c = kBands[band];
      if (((x * 7 + y * 13) % 97) == 0) c = 31;
      screenTarget.pixels[y * screenTarget.pitch + x] = c;
    }
}

// A small planet: a shaded disc on the picture's key colour.
MemoryPicture Planet() {
  return MemoryPicture(32, 32, 1, [](int x, int y) {
    double dx = x - 15.5, dy = y - 15.5;
    double r = std::sqrt(dx * dx + dy * dy);
    if (r > 14.5) return static_cast<uint8_t>(kWindowBackground);
    double light = 1.0 - std::sqrt((dx + 6) * (dx + 6) + (dy + 6) * (dy + 6)) / 26.0;
    return NearestColour(static_cast<uint8_t>(40 + 150 * light), static_cast<uint8_t>(90 + 130 * light),
                         static_cast<uint8_t>(160 + 90 * light));
  });
}

struct Showcase {
  uint16_t mode = 1;
  uint8_t sound = 1, music = 0;
  uint16_t planetFrame = 1;
  char label[64] = "A label wraps itself to the width of its window.";
  MemoryPicture planet = Planet();

  Dialog* Open(int x, int y) {
    Dialog* d = CreateDialog(CreateCanvas(296, 132));
    d->title = "Window System";
    AddRadioButton(d->items.get(), 0, "Arcade Mode", 14, 12, &mode);
    AddRadioButton(d->items.get(), 1, "Space Flight", 14, 28, &mode);
    DrawGroupFrame(d, 8, 6, 124, 40);
    AddCheckBox(d->items.get(), "Sound Effects", 14, 56, &sound);
    AddCheckBox(d->items.get(), "MIDI Music", 14, 72, &music);
    AddButton(d->items.get(), "Ok", 150, 104, 60, 20, CloseButtonAction);
    AddButton(d->items.get(), "Cancel", 222, 104, 60, 20, CloseButtonAction);
    d->items->buttons->next->pressed = 1;  // "Ok" held down
    PictureItem* p = AddPicture(d->items.get(), &planet.asset, 1, 250, 10);
    SetPictureFrameSource(&planetFrame, p);
    AddLabel(d->items.get(), label, 150, 46);
    ShowDialog(d, static_cast<int16_t>(x), static_cast<int16_t>(y));
    return d;
  }
};

class ShowcaseTest : public uitest::WindowSystemTest {};

TEST_F(ShowcaseTest, EveryColourOpaqueAndSeeThrough) {
  PaintBackdrop();
  std::vector<uint8_t> backdrop(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) backdrop[y * 640 + x] = ScreenPixel(x, y);

  Showcase showcase;
  struct Window {
    int16_t colour;
    uint8_t glass;
    int x, y;
  } windows[] = {{1, 0, 8, 4}, {1, 1, 322, 4}, {0, 0, 8, 162}, {0, 1, 322, 162}, {2, 0, 8, 320}, {2, 1, 322, 320}};
  for (const Window& w : windows) {
    windowSettings.windowColour = w.colour;
    windowSettings.transparentWindows = w.glass;
    showcase.Open(w.x, w.y);
    // Each window is drawn in its own colour: the first five alone, the last one by the end
    // of a frame of a screen with the window system.
    bool last = &w == &windows[5];
    if (last) {
      screen.windowSystemActive = 1;
      PresentFrame();
    } else {
      DrawDialogs();
      CloseDialog(openDialogs.get());
    }
    auto shown = [last](int x, int y) { return last ? ShownPixel(x, y) : ScreenPixel(x, y); };
    uint8_t face = w.colour == 0   ? NearestColour(66, 0, 0)
                   : w.colour == 2 ? NearestColour(0, 0, 66)
                                   : NearestColour(0, 66, 0);
    EXPECT_EQ(shown(w.x + 150, w.y + 10), face) << "title bar of colour " << w.colour;
    // Canvas background: the window grey, or a pale copy of the backdrop.
    int cx = w.x + 5 + 290, cy = w.y + 21 + 90;
    if (w.glass) {
      const PaletteColour& c = effectPalette[backdrop[cy * 640 + cx]];
      EXPECT_EQ(shown(cx, cy), NearestColour((c.red >> 2) + 160, (c.green >> 2) + 160, (c.blue >> 2) + 160));
    } else {
      EXPECT_EQ(shown(cx, cy), kWindowBackground);
    }
  }
  // The frame on the screen holds all six windows.
  for (const Window& w : windows) EXPECT_EQ(ShownPixel(w.x + 4, w.y + 60), NearestColour(0, 0, 0));
  if (const char* path = std::getenv("KESTREL_UI_SHOWCASE")) {
    std::vector<uint8_t> shown(640 * 480);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) shown[y * 640 + x] = ShownPixel(x, y);
    EXPECT_TRUE(WritePalettePng(path, shown.data(), 640, 480, 640, gamePalette));
  }
}

}  // namespace
