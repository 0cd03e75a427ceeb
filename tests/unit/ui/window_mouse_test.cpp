// The mouse on the dialogs: close box, dragging, push buttons, check boxes, radio buttons,
// overlapping dialogs, and the pointer.
#include <gtest/gtest.h>

#include "core/input.h"
#include "core/screen_state.h"
#include "gfx/asset_table.h"
#include "gfx/colour_tables.h"
#include "test_support.h"
#include "ui/dialog.h"
#include "ui/settings_state.h"
#include "ui/window_font.h"
#include "ui/window_system.h"
#include "ui_fixture.h"

namespace {

using uitest::ClickAt;
using uitest::DialogFrame;
using uitest::MouseAt;
using uitest::MouseButton;
using uitest::ScreenPixel;

int actionRuns = 0;
Dialog* actionDialog = nullptr;
void CountAction(Dialog* d) {
  ++actionRuns;
  actionDialog = d;
}

uint8_t closedFlag = 0;

class DialogMouseTest : public uitest::WindowSystemTest {
 protected:
  Dialog* Open(const char* title, int x, int y, int width = 200, int height = 100) {
    Dialog* d = CreateDialog(CreateCanvas(static_cast<int16_t>(width), static_cast<int16_t>(height)));
    d->title = title;
    ShowDialog(d, static_cast<int16_t>(x), static_cast<int16_t>(y));
    return d;
  }
  void SetUp() override {
    WindowSystemTest::SetUp();
    actionRuns = 0;
    actionDialog = nullptr;
  }
  // Screen position of canvas point (cx, cy) of the dialog, as the mouse tests count it.
  static int ScreenX(const Dialog* d, int cx) { return d->x + 5 + cx; }
  static int ScreenY(const Dialog* d, int cy) { return d->y + 20 + cy; }
};

TEST_F(DialogMouseTest, TheCloseBoxClosesOnlyWhenReleasedOverIt) {
  Dialog* d = Open("Close me", 100, 50);
  SetDialogOpenFlag(d, &closedFlag);
  AddButton(d->items.get(), "Ok", 10, 10, 50, 20, CountAction);

  // Pressed, moved off and released: the dialog stays.
  MouseAt(110, 58);
  MouseButton(true);
  DialogFrame();
  EXPECT_EQ(press.pressState, kPressCloseBox);
  EXPECT_EQ(press.activeDialog, d);
  MouseAt(150, 58);
  DialogFrame();
  MouseButton(false);
  DialogFrame();
  EXPECT_EQ(press.pressState, kPressNone);
  EXPECT_EQ(openDialogs.get(), d);
  EXPECT_EQ(closedFlag, 1);

  // Released over it: closed, its flag cleared, no button action.
  ClickAt(118, 66);  // the far corner of the box: rx 18, ry 16
  EXPECT_EQ(openDialogs, nullptr);
  EXPECT_EQ(closedFlag, 0);
  EXPECT_EQ(actionRuns, 0);
  EXPECT_EQ(press.activeDialog, nullptr);
}

TEST_F(DialogMouseTest, TheHeldCloseBoxIsDrawnOnlyWhileThePointerIsOverIt) {
  Open("Hold", 100, 50);
  auto showsIcon = [](uint16_t icon) {
    for (int row = 0; row < 12; ++row)
      for (int column = 0; column < 12; ++column)
        if (ScreenPixel(106 + column, 54 + row) != windowIcons.data[row * 72 + (icon - 1) * 12 + column]) return false;
    return true;
  };
  MouseAt(112, 60);
  MouseButton(true);
  DialogFrame();  // the press
  EXPECT_TRUE(showsIcon(kIconCloseBox));
  DialogFrame();  // held over the box
  EXPECT_TRUE(showsIcon(kIconCloseBoxHeld));
  MouseAt(125, 60);
  DialogFrame();  // held beside it
  EXPECT_TRUE(showsIcon(kIconCloseBox));
}

TEST_F(DialogMouseTest, TheTitleBarDragsTheDialogEvenOffTheScreen) {
  Dialog* d = Open("Drag", 100, 50);
  MouseAt(150, 60);
  MouseButton(true);
  DialogFrame();
  EXPECT_EQ(press.pressState, kPressDrag);
  EXPECT_EQ(press.dragOffsetX, 50);
  EXPECT_EQ(press.dragOffsetY, 10);
  MouseAt(300, 200);
  DialogFrame();
  EXPECT_EQ(d->x, 250);
  EXPECT_EQ(d->y, 190);
  MouseAt(10, 5);
  DialogFrame();
  EXPECT_EQ(d->x, -40);
  EXPECT_EQ(d->y, -5);
  DrawDialogs();  // clipped, not a crash
  MouseButton(false);
  DialogFrame();
  EXPECT_EQ(press.pressState, kPressNone);
  EXPECT_EQ(d->x, -40);
}

TEST_F(DialogMouseTest, AButtonActsOnReleaseOverItAndAPressThatSlidesOffDoesNothing) {
  Dialog* d = Open("Buttons", 100, 50);
  AddButton(d->items.get(), "Go", 20, 30, 50, 20, CountAction);
  ButtonItem* button = d->items->buttons;
  const int bx = ScreenX(d, 30), by = ScreenY(d, 40);

  MouseAt(bx, by);
  MouseButton(true);
  DialogFrame();
  EXPECT_EQ(press.pressState, kPressButton);
  EXPECT_EQ(press.activeButton, button);
  DialogFrame();
  EXPECT_EQ(button->pressed, 1);
  MouseAt(ScreenX(d, 71), by);  // one pixel right of the button
  DialogFrame();
  EXPECT_EQ(button->pressed, 0);
  MouseAt(bx, by);  // back on it
  DialogFrame();
  EXPECT_EQ(button->pressed, 1);
  MouseAt(ScreenX(d, 120), by);
  DialogFrame();
  MouseButton(false);
  DialogFrame();  // released elsewhere
  EXPECT_EQ(actionRuns, 0);
  EXPECT_EQ(button->pressed, 0);
  EXPECT_EQ(press.pressState, kPressNone);

  // Released on the button's far edge: the action runs once, with its dialog.
  MouseAt(bx, by);
  MouseButton(true);
  DialogFrame();
  MouseAt(ScreenX(d, 70), ScreenY(d, 50));
  DialogFrame();
  MouseButton(false);
  DialogFrame();
  EXPECT_EQ(actionRuns, 1);
  EXPECT_EQ(actionDialog, d);
  DialogFrame();
  EXPECT_EQ(actionRuns, 1);
}

TEST_F(DialogMouseTest, AButtonThatClosesItsOwnDialogLeavesNothingBehind) {
  Dialog* d = Open("Closing", 100, 50);
  SetDialogOpenFlag(d, &closedFlag);
  AddButton(d->items.get(), "Close", 20, 30, 50, 20, CloseButtonAction);
  ClickAt(ScreenX(d, 30), ScreenY(d, 40));
  EXPECT_EQ(openDialogs, nullptr);
  EXPECT_EQ(closedFlag, 0);
  EXPECT_EQ(press.pressState, kPressNone);
  EXPECT_EQ(press.activeButton, nullptr);
  DialogFrame();
}

TEST_F(DialogMouseTest, CheckBoxesAndRadioButtonsAnswerOnTheirTextAndOncePerPress) {
  Dialog* d = Open("Toggles", 100, 50);
  uint8_t sound = 0;
  uint16_t colour = 1;
  AddCheckBox(d->items.get(), "Sound Effects", 40, 20, &sound);
  AddRadioButton(d->items.get(), 2, "blue", 40, 60, &colour);
  const int textWidth = WindowTextWidth("Sound Effects");
  const int blueWidth = WindowTextWidth("blue");
  // Canvas points relative to each item's corner, and whether they hit it.
  struct Case {
    int dx, dy;
    bool hit;
  } cases[] = {{0, 0, true},
               {5, 5, true},
               {17 + textWidth, 12, true},
               {18 + textWidth, 5, false},
               {5, 13, false},
               {-1, 5, false},
               {5, -1, false},
               {17, 6, true}};
  for (const Case& c : cases) {
    sound = 0;
    ClickAt(ScreenX(d, 40 + c.dx), ScreenY(d, 20 + c.dy));
    EXPECT_EQ(sound, c.hit ? 1 : 0) << c.dx << "," << c.dy;
  }
  for (const Case& c : cases) {
    int dx = c.dx == 17 + textWidth ? 17 + blueWidth : c.dx == 18 + textWidth ? 18 + blueWidth : c.dx;
    colour = 1;
    ClickAt(ScreenX(d, 40 + dx), ScreenY(d, 60 + c.dy));
    EXPECT_EQ(colour, c.hit ? 2 : 1) << dx << "," << c.dy;
  }

  // Held down over many frames, a check box toggles once; anything non-zero counts as ticked.
  sound = 5;
  MouseAt(ScreenX(d, 45), ScreenY(d, 25));
  MouseButton(true);
  for (int frame = 0; frame < 10; ++frame) DialogFrame();
  EXPECT_EQ(sound, 0);
  MouseButton(false);
  DialogFrame();
  ClickAt(ScreenX(d, 45), ScreenY(d, 25));
  EXPECT_EQ(sound, 1);
  EXPECT_EQ(press.pressState, kPressNone);
}

TEST_F(DialogMouseTest, ThePressGoesToTheDialogOnTop) {
  uint8_t lower = 0, upper = 0;
  Dialog* a = Open("Lower", 100, 100);
  AddCheckBox(a->items.get(), "x", 0, 0, &lower);
  AddCheckBox(a->items.get(), "x", 50, 50, &lower);
  Dialog* b = Open("Upper", 150, 150);
  AddCheckBox(b->items.get(), "x", 0, 0, &upper);
  // (155, 170) is canvas point (0, 0) of b and (50, 50) of a.
  ASSERT_EQ(ScreenX(b, 0), ScreenX(a, 50));
  ASSERT_EQ(ScreenY(b, 0), ScreenY(a, 50));
  ClickAt(ScreenX(b, 0) + 2, ScreenY(b, 0) + 2);
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 0);
  // The title bar of the lower dialog where the upper one does not cover it.
  MouseAt(200, 105);
  MouseButton(true);
  DialogFrame();
  EXPECT_EQ(press.activeDialog, a);
  MouseButton(false);
  DialogFrame();
  // Clicking does not change the order.
  EXPECT_EQ(openDialogs.get(), a);
  EXPECT_EQ(a->next.get(), b);
}

TEST_F(DialogMouseTest, APressBesideEveryDialogBelongsToTheScreen) {
  uint8_t flag = 0;
  Dialog* d = Open("Beside", 100, 50);
  AddCheckBox(d->items.get(), "x", 0, 0, &flag);
  EXPECT_TRUE(IsPointOverDialog(100, 50));
  EXPECT_TRUE(IsPointOverDialog(309, 173));
  EXPECT_FALSE(IsPointOverDialog(310, 100));
  EXPECT_FALSE(IsPointOverDialog(99, 100));
  EXPECT_FALSE(IsPointOverDialog(200, 174));
  MouseAt(400, 300);
  MouseButton(true);
  DialogFrame();
  EXPECT_EQ(press.pressState, kPressNone);
  EXPECT_EQ(press.mouseHeld, 1);
  // Sliding onto the dialog with the button held does not start a press there.
  MouseAt(ScreenX(d, 3), ScreenY(d, 3));
  DialogFrame();
  EXPECT_EQ(flag, 0);
  MouseButton(false);
  DialogFrame();
  EXPECT_EQ(press.mouseHeld, 0);
  // A dialog not shown yet takes no press.
  Dialog* hidden = CreateDialog(CreateCanvas(50, 50));
  EXPECT_FALSE(IsPointOverDialog(5, 5));
  CloseDialog(hidden);
}

TEST_F(DialogMouseTest, ADialogClosedByTheProgramDuringAPressIsForgotten) {
  Dialog* d = Open("Dragged", 100, 50);
  MouseAt(150, 60);
  MouseButton(true);
  DialogFrame();
  ASSERT_EQ(press.activeDialog, d);
  CloseDialog(d);  // say, the screen closes its dialog
  EXPECT_EQ(press.pressState, kPressNone);
  EXPECT_EQ(press.activeDialog, nullptr);
  Dialog* other = Open("Other", 100, 50);
  MouseAt(200, 100);
  DialogFrame();  // the old press goes on, touching nothing
  EXPECT_EQ(other->x, 100);
  MouseButton(false);
  DialogFrame();
  EXPECT_EQ(press.mouseHeld, 0);
}

class MousePointerTest : public uitest::WindowSystemTest {
 protected:
  // Six 32 x 32 frames, each solid in 200 + its frame number but for the key colour at its corner.
  uitest::MemoryPicture pointer{32, 32, 6, [](int column, int row) {
                                  return static_cast<uint8_t>(column % 32 == 0 && row == 0 ? 0 : 200 + column / 32 + 1);
                                }};
  ImageAsset saved;
  void SetUp() override {
    WindowSystemTest::SetUp();
    saved = std::exchange(assets.mouseImage, PictureView(pointer.asset));
    mousePointer.pointerFrame = 0;
  }
  void TearDown() override {
    assets.mouseImage = std::move(saved);
    WindowSystemTest::TearDown();
  }
  static int FrameAt(int x, int y) { return ScreenPixel(x, y) - 200; }
};

TEST_F(MousePointerTest, TheRotatingPointerTurnsOneFrameEachCallAndTheOthersStandStill) {
  MouseAt(300, 200);
  std::vector<int> frames;
  for (int call = 0; call < 6; ++call) {
    DrawMousePointer();
    frames.push_back(FrameAt(300, 200));
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 1, 2}));
  struct Case {
    int16_t style;
    int frame;
  } cases[] = {{1, 5}, {2, 6}, {-1, 6}, {99, 6}};
  for (const Case& c : cases) {
    windowSettings.pointerStyle = c.style;
    DrawMousePointer();
    DrawMousePointer();
    EXPECT_EQ(FrameAt(300, 200), c.frame) << c.style;
  }
}

TEST_F(MousePointerTest, TheHotSpotIsPixelFifteenFifteen) {
  windowSettings.pointerStyle = 1;
  MouseAt(300, 200);
  DrawMousePointer();
  EXPECT_EQ(ScreenPixel(285, 185), 7);  // the key corner leaves the screen as it was
  EXPECT_EQ(FrameAt(286, 185), 5);
  EXPECT_EQ(FrameAt(316, 216), 5);
  EXPECT_EQ(ScreenPixel(317, 216), 7);
  EXPECT_EQ(ScreenPixel(285, 217), 7);
}

}  // namespace

namespace {

class ScreenClickTest : public uitest::WindowSystemTest {};

TEST_F(ScreenClickTest, AClickOnADialogNeverReachesTheScreenBehindIt) {
  MouseAt(200, 100);
  MouseButton(true);
  EXPECT_TRUE(ScreenClicked());  // no dialog open
  MouseButton(false);
  EXPECT_FALSE(ScreenClicked());

  Dialog* d = CreateDialog(CreateCanvas(200, 100));
  MouseButton(true);
  EXPECT_TRUE(ScreenClicked()) << "a dialog not shown yet hides nothing";
  ShowDialog(d, 100, 50);
  struct Case {
    int x, y;
    bool reachesScreen;
  } cases[] = {{200, 100, false}, {100, 50, false}, {309, 173, false},
               {310, 100, true},  {200, 174, true}, {5, 5, true}};
  for (const Case& c : cases) {
    MouseAt(c.x, c.y);
    EXPECT_EQ(ScreenClicked(), c.reachesScreen) << c.x << "," << c.y;
  }
  // The right and the middle button count like the left one.
  MouseButton(false);
  MouseAt(400, 300);
  for (platform::MouseButton b : {platform::MouseButton::Right, platform::MouseButton::Middle}) {
    SetTestButton(b, true);
    EXPECT_TRUE(ScreenClicked());
    SetTestButton(b, false);
  }
}

TEST_F(ScreenClickTest, NoClickReachesTheScreenWhileADialogIsDragged) {
  Dialog* d = CreateDialog(CreateCanvas(200, 100));
  ShowDialog(d, 100, 50);
  MouseAt(150, 60);
  MouseButton(true);
  DialogFrame();
  ASSERT_EQ(press.pressState, kPressDrag);
  // The pointer leaves the dialog faster than the dialog follows it.
  MouseAt(600, 400);
  EXPECT_FALSE(ScreenClicked());
  DialogFrame();
  MouseAt(20, 450);
  EXPECT_FALSE(ScreenClicked());
  MouseButton(false);
  DialogFrame();
  MouseButton(true);
  MouseAt(630, 5);
  EXPECT_TRUE(ScreenClicked());
}

TEST_F(ScreenClickTest, PresentFrameRunsTheWindowSystemOnlyOnScreensThatUseIt) {
  uint8_t ticked = 0;
  Dialog* d = CreateDialog(CreateCanvas(200, 100));
  AddCheckBox(d->items.get(), "Tick", 10, 10, &ticked);
  ShowDialog(d, 100, 50);
  const int boxX = 100 + 5 + 12, boxY = 50 + 20 + 12;

  // A game screen: no window system; the dialog is neither drawn nor touched.
  screen.windowSystemActive = 0;
  MouseAt(boxX, boxY);
  MouseButton(true);
  PresentFrame();
  EXPECT_EQ(ticked, 0);
  EXPECT_EQ(press.mouseHeld, 0);
  const uint8_t border = NearestColour(0, 153, 0);
  EXPECT_NE(ShownPixel(101, 110), border);

  // A screen with the window system: drawn, and the press ticks the box once.
  screen.windowSystemActive = 1;
  PresentFrame();
  EXPECT_EQ(ticked, 1);
  EXPECT_EQ(ShownPixel(101, 110), border) << "the side border of the frame";
  PresentFrame();
  EXPECT_EQ(ticked, 1);
  MouseButton(false);
  PresentFrame();
  EXPECT_EQ(press.mouseHeld, 0);
}

}  // namespace
