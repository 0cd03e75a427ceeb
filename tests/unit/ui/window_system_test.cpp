// Drawing the dialogs and the mouse on them.
#include "ui/window_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/asset_table.h"
#include "gfx/colour_tables.h"
#include "ui/dialog.h"
#include "ui/window_font.h"
#include "ui_fixture.h"

namespace {

using uitest::CanvasPixel;
using uitest::ClickAt;
using uitest::DialogFrame;
using uitest::FillScreen;
using uitest::MouseAt;
using uitest::MouseButton;
using uitest::ScreenPixel;
using uitest::SetScreenPixel;

// Checks what the dialogs look like by drawing them and reading pixels back, both from the screen
// and from a dialog's own canvas. Tests open a dialog, add items or change windowSettings, and
// then call DrawDialogs, which paints the items into the canvas and puts frame and canvas on the
// screen. Nothing changes on the screen until that call, so every change of a variable or setting
// is followed by another one. Expected colours go through NearestColour, because the pixels hold
// palette indices.
constexpr uint8_t kScreen = 7;  // what the fixture fills the screen with

// The list of open dialogs holds on to what Open returns, so a test must not use the pointer after
// CloseDialog.
class DialogDrawingTest : public uitest::WindowSystemTest {
 protected:
  // A 200 x 100 canvas: the dialog is 209 x 123 at (100, 50); the canvas lies at (105, 71).
  Dialog* Open(const char* title = "Test", int x = 100, int y = 50, int width = 200, int height = 100) {
    Dialog* d = CreateDialog(CreateCanvas(static_cast<int16_t>(width), static_cast<int16_t>(height)));
    d->title = title;
    ShowDialog(d, static_cast<int16_t>(x), static_cast<int16_t>(y));
    return d;
  }
};

// Only 0 (red) and 2 (blue) have a case of their own; every other number gives green, which is why
// the frame test can also try 7.
uint8_t Shade(int colour, uint8_t value) {
  if (colour == 0) return NearestColour(value, 0, 0);
  if (colour == 2) return NearestColour(0, 0, value);
  return NearestColour(0, value, 0);
}

TEST_F(DialogDrawingTest, TheFrameTakesTheShadesOfTheWindowColour) {
  Open("", 100, 50);
  // Both far edges belong to the frame: 100 + 209 = 309 and 50 + 123 = 173 are its last column and
  // row, and the pixels one further on must still show the screen.
  const int x = 100, y = 50, right = 309, bottom = 173;
  // At row y + 60 the samples run inwards as 153 at x + 1, 200 at x + 3 and black at x + 4, with
  // the canvas starting at x + 5. The right side mirrors them.
  struct Point {
    int x, y;
    int value;  // channel value of the shade, -1 for black
  } points[] = {
      {x, y, 186},
      {right, y, 186},
      {x + 1, y + 1, 200},
      {x + 100, y + 10, 66},
      {right - 3, y + 17, 66},
      {x + 3, y + 18, 128},
      {x + 50, y + 19, 200},
      {x + 4, y + 20, -1},
      {x, y + 1, 54},
      {right, bottom, 54},
      {x + 1, y + 60, 153},
      {x + 2, bottom, 153},
      {right - 1, y + 60, 153},
      {x + 3, y + 60, 200},
      {right - 3, y + 60, 200},
      {x + 4, y + 60, -1},
      {right - 4, y + 60, -1},
      {x + 50, bottom - 2, -1},
      {x + 50, bottom - 1, 200},
      {x + 50, bottom, 128},
  };
  for (int colour : {0, 1, 2, 7}) {
    windowSettings.windowColour = static_cast<int16_t>(colour);
    // The black points are the same for all colours, so without a fresh fill the black left by the
    // previous round could pass for newly drawn.
    FillScreen(kScreen);
    DrawDialogs();
    for (const Point& p : points) {
      // The sign is tested before the cast, which would turn -1 into 255.
      uint8_t expected = p.value < 0 ? NearestColour(0, 0, 0) : Shade(colour, static_cast<uint8_t>(p.value));
      EXPECT_EQ(ScreenPixel(p.x, p.y), expected) << "colour " << colour << " at " << p.x << "," << p.y;
    }
    // The canvas covers (x + 5, y + 21) to (right - 5, bottom - 3); nothing lies outside the frame.
    EXPECT_EQ(ScreenPixel(x + 5, y + 21), kWindowBackground);
    EXPECT_EQ(ScreenPixel(right - 5, bottom - 3), kWindowBackground);
    EXPECT_EQ(ScreenPixel(x - 1, y), kScreen);
    EXPECT_EQ(ScreenPixel(right + 1, bottom), kScreen);
    EXPECT_EQ(ScreenPixel(x, bottom + 1), kScreen);
  }
}

TEST_F(DialogDrawingTest, TheCloseBoxAndTheTitleSitInTheTitleBar) {
  Open("Ok!", 100, 50);
  DrawDialogs();
  windowIcons.frame = kIconCloseBox;
  // The close box is the fifth icon, so 48 steps over four icons of 12 columns in a strip 72 wide.
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 12; ++column)
      EXPECT_EQ(ScreenPixel(106 + column, 54 + row), windowIcons.data[row * 72 + 48 + column]);
  // The title: the window font's ink at (x + 20, y + 6) in a light grey.
  uint8_t grey = NearestColour(200, 200, 200);
  // The window colour is not set here, so this relies on the fixture starting with a green one.
  uint8_t face = Shade(1, 66);
  // Ten columns are enough for 'O', whose advance is 10; beyond them the cell of 'k' begins.
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 10; ++column)
      EXPECT_EQ(ScreenPixel(120 + column, 56 + row), windowFontGlyphs['O' - 32][row][column] == '#' ? grey : face);
}

TEST_F(DialogDrawingTest, ATitleThatDoesNotFitIsNotDrawnAtAll) {
  // A 40-wide canvas makes a 49-wide dialog: a title must be narrower than 25 pixels.
  struct Case {
    const char* title;
    int width;
    bool drawn;
  } cases[] = {{"Ok!", 22, true}, {"Okk", 24, true}, {"OO!", 25, false}, {"A much longer title", 130, false}};
  uint8_t grey = NearestColour(200, 200, 200);
  for (const Case& c : cases) {
    // Pins the widths, so that a changed font table fails here and not as a puzzling result at the
    // limit of 25.
    ASSERT_EQ(WindowTextWidth(c.title), c.width);
    Dialog* d = Open(c.title, 100, 50, 40, 30);
    FillScreen(kScreen);
    DrawDialogs();
    int titlePixels = 0;
    // The frame around the title has only shades of green and black, so any grey in this area is
    // title ink.
    for (int y = 52; y <= 67; ++y)
      for (int x = 120; x <= 146; ++x) titlePixels += ScreenPixel(x, y) == grey;
    EXPECT_EQ(titlePixels > 0, c.drawn) << c.title;
    if (!c.drawn) {
      EXPECT_EQ(titlePixels, 0);
    }
    CloseDialog(d);
  }
}

TEST_F(DialogDrawingTest, ItemsAreDrawnIntoTheCanvasAndTheCanvasOntoTheScreen) {
  Dialog* d = Open();
  // The items are given the addresses of these variables, which therefore have to live as long as
  // the dialog is drawn.
  uint16_t choice = 1;
  uint8_t ticked = 1, clear = 0;
  AddRadioButton(d->items.get(), 0, "zero", 10, 10, &choice);
  AddRadioButton(d->items.get(), 1, "one", 10, 26, &choice);
  AddCheckBox(d->items.get(), "on", 100, 10, &ticked);
  AddCheckBox(d->items.get(), "off", 100, 26, &clear);
  DrawDialogs();
  // Compares a 12 x 12 patch of the canvas with each icon in turn and returns the number of the
  // first that matches in every pixel, or 0 if none does.
  auto iconAt = [&](int x, int y) {
    for (uint16_t icon = 1; icon <= 6; ++icon) {
      bool same = true;
      for (int row = 0; row < 12 && same; ++row)
        for (int column = 0; column < 12 && same; ++column)
          same = CanvasPixel(d->canvas, x + column, y + row) == windowIcons.data[row * 72 + (icon - 1) * 12 + column];
      // The cast is needed because a lambda with a deduced type must return the same type
      // everywhere, and the last return gives an int.
      if (same) return static_cast<int>(icon);
    }
    return 0;
  };
  // Only the button whose value the variable holds shows as selected.
  EXPECT_EQ(iconAt(10, 10), kIconRadioOff);
  EXPECT_EQ(iconAt(10, 26), kIconRadioOn);
  EXPECT_EQ(iconAt(100, 10), kIconCheckBoxTicked);
  EXPECT_EQ(iconAt(100, 26), kIconCheckBox);
  // The texts start 17 pixels right of the icons, in black.
  uint8_t black = NearestColour(0, 0, 0);
  int ink = 0;
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 12; ++column)
      if (windowFontGlyphs['o' - 32][row][column] == '#') {
        EXPECT_EQ(CanvasPixel(d->canvas, 27 + column, 26 + row), black);
        ++ink;
      }
  EXPECT_GT(ink, 0);
  // The canvas reaches the screen at (x + 5, y + 21) as it is.
  for (int y = 0; y < 100; y += 3)
    for (int x = 0; x < 200; x += 3) ASSERT_EQ(ScreenPixel(105 + x, 71 + y), CanvasPixel(d->canvas, x, y));
  // A change of the variable shows on the next frame.
  choice = 0;
  DrawDialogs();
  // The old dot has to vanish as well, so the icons must be painted afresh over the previous
  // frame.
  EXPECT_EQ(iconAt(10, 10), kIconRadioOn);
  EXPECT_EQ(iconAt(10, 26), kIconRadioOff);
}

TEST_F(DialogDrawingTest, AButtonHasItsBevelAndCentredTextAndTurnsGreenWhilePressed) {
  Dialog* d = Open();
  AddButton(d->items.get(), "Ok", 20, 30, 50, 20, nullptr);
  DrawDialogs();
  // Like the dialog frame, a button includes its far edges: at (20, 30) with size 50 x 20 its last
  // corner is (70, 50). From the upper left the samples go black, 221, 255 and then the face at
  // 221; on the right side they go from 120 at column 69 to 170 at column 68.
  struct Point {
    int x, y;
    uint8_t grey;
  } points[] = {{20, 30, 0},   {70, 50, 0},   {21, 31, 221}, {21, 48, 221}, {22, 32, 255}, {22, 47, 255},
                {22, 48, 170}, {68, 33, 170}, {21, 49, 120}, {69, 32, 120}, {23, 33, 221}, {67, 47, 221}};
  for (const Point& p : points)
    EXPECT_EQ(CanvasPixel(d->canvas, p.x, p.y), NearestColour(p.grey, p.grey, p.grey)) << p.x << "," << p.y;
  // "Ok" is 17 wide: tx = (50 - 17) / 2 = 16, ty = (20 - 10) / 2 = 5.
  uint8_t black = NearestColour(0, 0, 0);
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 10; ++column)
      if (windowFontGlyphs['O' - 32][row][column] == '#') {
        // The text origin is the button corner plus the centring: 20 + 16 = 36 and 30 + 5 = 35.
        EXPECT_EQ(CanvasPixel(d->canvas, 36 + column, 35 + row), black);
      }
  // Sets by hand what holding the mouse on the button would set. Only the face turns green; the
  // bevel pixel at (22, 32) stays white.
  d->items->buttons->pressed = 1;
  DrawDialogs();
  EXPECT_EQ(CanvasPixel(d->canvas, 23, 33), NearestColour(0, 128, 0));
  EXPECT_EQ(CanvasPixel(d->canvas, 67, 47), NearestColour(0, 128, 0));
  EXPECT_EQ(CanvasPixel(d->canvas, 22, 32), NearestColour(255, 255, 255));
}

TEST_F(DialogDrawingTest, ButtonTextThatDoesNotFitIsLeftOut) {
  Dialog* d = Open();
  AddButton(d->items.get(), "A much too long text", 10, 10, 40, 20, nullptr);  // wider than the button
  AddButton(d->items.get(), "Ok", 10, 50, 40, 8, nullptr);                     // lower than ten pixels
  DrawDialogs();
  uint8_t black = NearestColour(0, 0, 0);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      // The outlines are the only black expected, with far edges at 10 + 40 = 50, 10 + 20 = 30 and
      // 50 + 8 = 58. Black anywhere else would be text.
      bool outline = ((x == 10 || x == 50) && ((y >= 10 && y <= 30) || (y >= 50 && y <= 58))) ||
                     (x >= 10 && x <= 50 && (y == 10 || y == 30 || y == 50 || y == 58));
      if (!outline) {
        ASSERT_NE(CanvasPixel(d->canvas, x, y), black) << x << "," << y;
      }
    }
}

TEST_F(DialogDrawingTest, APictureShowsTheFrameItsSourceHolds) {
  // Frame n is solid in 99 + n, counted from 1, so a single pixel tells which frame was drawn.
  uitest::MemoryPicture picture(4, 4, 3, [](int column, int) { return static_cast<uint8_t>(100 + column / 4); });
  Dialog* d = Open();
  PictureItem* item = AddPicture(d->items.get(), &picture.asset, 2, 30, 40);
  DrawDialogs();
  EXPECT_EQ(CanvasPixel(d->canvas, 30, 40), 101);
  uint16_t source = 3;
  // The item reads the variable through its address, so the later change to 1 needs no second
  // call.
  SetPictureFrameSource(&source, item);
  DrawDialogs();
  EXPECT_EQ(CanvasPixel(d->canvas, 33, 43), 102);
  source = 1;
  DrawDialogs();
  EXPECT_EQ(CanvasPixel(d->canvas, 31, 41), 100);
}

TEST_F(DialogDrawingTest, LabelsWrapToTheClientWidthAndNarrowOnesAreNotDrawn) {
  // Dialog width 209: at x = 141 there are 209 - 5 - 141 = 63 pixels, 7 characters: not drawn;
  // at x = 140, 64 pixels and 8 characters: drawn, wrapped at 8.
  Dialog* d = Open();
  // Arrays, because drawing a label writes the line breaks into its text. The narrow one must come
  // out unchanged, which shows that it was not even wrapped.
  char narrow[] = "Hidden text";
  char wide[] = "Shown text here";
  AddLabel(d->items.get(), narrow, 141, 10);
  AddLabel(d->items.get(), wide, 140, 40);
  DrawDialogs();
  uint8_t black = NearestColour(0, 0, 0);
  int inkNarrow = 0, inkWide = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (CanvasPixel(d->canvas, x, y) == black) (y < 40 ? inkNarrow : inkWide)++;
  EXPECT_EQ(inkNarrow, 0);
  EXPECT_GT(inkWide, 0);
  EXPECT_STREQ(narrow, "Hidden text");
  // "Shown text" has 10 characters and "text here" 9, both more than 8, so each word gets a line
  // of its own.
  EXPECT_STREQ(wide, "Shown\ntext\nhere");
  // Lines 14 pixels apart: the 't' of the second line stands at row 54.
  int inkSecondLine = 0;
  for (int row = 0; row < 12; ++row)
    for (int column = 0; column < 12; ++column)
      inkSecondLine +=
          windowFontGlyphs['t' - 32][row][column] == '#' && CanvasPixel(d->canvas, 140 + column, 54 + row) == black;
  EXPECT_GT(inkSecondLine, 0);
}

TEST_F(DialogDrawingTest, SeeThroughWindowsLightenOnlyTheBackgroundPixelsOfTheCanvas) {
  Dialog* d = Open();
  uint8_t flag = 1;
  AddCheckBox(d->items.get(), "See through", 10, 10, &flag);
  AddButton(d->items.get(), "Ok", 20, 40, 50, 20, nullptr);
  // A screen with a pattern under the dialog, so that the glass has something to show.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) SetScreenPixel(x, y, static_cast<uint8_t>((x / 8 + y / 8) % 2 ? 44 : 9));
  // The glass colour depends on what lay under the window, and drawing overwrites that, so the
  // pattern is kept here.
  std::vector<uint8_t> before(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) before[y * 640 + x] = ScreenPixel(x, y);

  windowSettings.transparentWindows = 0;
  DrawDialogs();
  std::vector<uint8_t> opaque(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) opaque[y * 640 + x] = ScreenPixel(x, y);

  // Puts the pattern back; otherwise the glass would be mixed with the opaque window drawn just
  // before.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) SetScreenPixel(x, y, before[y * 640 + x]);
  windowSettings.transparentWindows = 1;
  DrawDialogs();
  int glass = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      bool inCanvas = x >= 105 && x < 305 && y >= 71 && y < 171;
      uint8_t shown = ScreenPixel(x, y);
      if (inCanvas && CanvasPixel(d->canvas, x - 105, y - 71) == kWindowBackground) {
        const PaletteColour& c = effectPalette[before[y * 640 + x]];
        // A quarter of each channel plus 160 keeps the result between 160 (from 0) and 223 (from
        // 255), so the pattern shows faintly through a light pane.
        ASSERT_EQ(shown, NearestColour((c.red >> 2) + 160, (c.green >> 2) + 160, (c.blue >> 2) + 160)) << x << "," << y;
        ++glass;
      } else {
        // Frame, icons, texts and buttons look exactly as in an opaque window.
        ASSERT_EQ(shown, opaque[y * 640 + x]) << x << "," << y;
      }
    }
  // The canvas has 200 x 100 = 20000 pixels, so more than three quarters must have taken the glass
  // branch for the test to mean anything.
  EXPECT_GT(glass, 15000);
}

}  // namespace
