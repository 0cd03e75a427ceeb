// Dialog records: creation, the item lists, group frames and closing.
#include "ui/dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runner_state.h"
#include "gfx/colour_tables.h"
#include "ui_fixture.h"

namespace {

using uitest::CanvasPixel;
using uitest::WindowSystemTest;

// Dialogs live in one global list that starts at openDialogs and is linked by owning next
// pointers; creating one appends it and closing one unlinks it. This walk from the head therefore
// gives the titles in order of creation, and an empty vector when nothing is open. The tests
// compare that order after each change, and check item lists, canvas pixels and the runner's named
// values against the same live dialogs.
std::vector<std::string> OpenTitles() {
  std::vector<std::string> titles;
  for (Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get()) titles.push_back(d->title);
  return titles;
}

// The list owns the new dialog, and the pointer returned is only borrowed until the dialog is
// closed. The title is kept as a pointer, so its text must outlive the dialog; the callers pass
// literals.
Dialog* MakeDialog(const char* title, int width = 100, int height = 60) {
  Dialog* d = CreateDialog(CreateCanvas(static_cast<int16_t>(width), static_cast<int16_t>(height)));
  d->title = title;
  return d;
}

using DialogTest = WindowSystemTest;

TEST_F(DialogTest, ANewDialogWrapsItsCanvasAndWaitsHiddenAtTheEndOfTheList) {
  Dialog* first = MakeDialog("first");
  CanvasOwner made = CreateCanvas(300, 200);
  // The address is taken before the canvas is moved away, so that the dialog can later be shown to
  // hold this very canvas and not a copy.
  const Canvas* canvas = made.get();
  EXPECT_EQ(canvas->width, 300);
  EXPECT_EQ(canvas->height, 200);
  EXPECT_EQ(canvas->pitch, 300u);
  EXPECT_EQ(canvas->byteSize, 60000u);
  for (uint32_t i = 0; i < canvas->byteSize; ++i) ASSERT_EQ(canvas->pixels[i], kWindowBackground);

  Dialog* d = CreateDialog(std::move(made));
  // The window frame adds 9 to the width and 23 to the height of the canvas: 300 + 9 = 309 and 200
  // + 23 = 223.
  EXPECT_EQ(d->width, 309);
  EXPECT_EQ(d->height, 223);
  EXPECT_STREQ(d->title, "untitled");
  EXPECT_EQ(d->visible, 0);
  EXPECT_EQ(d->x, 0);
  EXPECT_EQ(d->y, 0);
  EXPECT_EQ(d->openFlag, nullptr);
  EXPECT_EQ(d->canvas.get(), canvas);
  EXPECT_EQ(OpenTitles(), (std::vector<std::string>{"first", "untitled"}));
  EXPECT_EQ(first->next.get(), d);

  ShowDialog(d, 160, 120);
  EXPECT_EQ(d->visible, 1);
  EXPECT_EQ(d->x, 160);
  EXPECT_EQ(d->y, 120);
  ShowDialog(nullptr, 1, 1);  // ignored
}

TEST_F(DialogTest, ItemsAreHeldNewestFirst) {
  Dialog* d = MakeDialog("items");
  // Both radio buttons share this one variable, which makes them a group; each carries its own
  // value, here 0 and 1. The check boxes share a flag only because this test never clicks them.
  uint16_t choice = 0;
  uint8_t flag = 0;
  char label1[] = "one", label2[] = "two";
  AddRadioButton(d->items.get(), 0, "a", 1, 2, &choice);
  AddRadioButton(d->items.get(), 1, "b", 3, 4, &choice);
  AddCheckBox(d->items.get(), "c", 5, 6, &flag);
  AddCheckBox(d->items.get(), "d", 7, 8, &flag);
  AddButton(d->items.get(), "e", 9, 10, 50, 20, CloseButtonAction);
  AddButton(d->items.get(), "f", 11, 12, 50, 20, nullptr);
  PictureItem* p1 = AddPicture(d->items.get(), nullptr, 3, 13, 14);
  PictureItem* p2 = AddPicture(d->items.get(), nullptr, 4, 15, 16);
  AddLabel(d->items.get(), label1, 17, 18);
  AddLabel(d->items.get(), label2, 19, 20);

  // Each kind of item has its own list, so the order counts only among items of the same kind.
  EXPECT_STREQ(d->items->radioButtons->text, "b");
  EXPECT_STREQ(d->items->radioButtons->next->text, "a");
  EXPECT_EQ(d->items->radioButtons->next->next, nullptr);
  EXPECT_STREQ(d->items->checkBoxes->text, "d");
  EXPECT_STREQ(d->items->checkBoxes->next->text, "c");
  EXPECT_STREQ(d->items->buttons->text, "f");
  EXPECT_EQ(d->items->buttons->next->action, &CloseButtonAction);
  EXPECT_EQ(d->items->buttons->next->pressed, 0);
  EXPECT_EQ(d->items->pictures, p2);
  EXPECT_EQ(p2->next, p1);
  EXPECT_EQ(p1->frame, 3);
  EXPECT_EQ(p1->frameSource, nullptr);
  EXPECT_EQ(d->items->labels->text, label2);
  EXPECT_EQ(d->items->labels->next->text, label1);
  EXPECT_EQ(d->items->radioButtons->value, 1);
  EXPECT_EQ(d->items->radioButtons->x, 3);
  EXPECT_EQ(d->items->radioButtons->y, 4);
}

TEST_F(DialogTest, ClosingClearsTheOpenFlagAndKeepsTheRestInOrder) {
  uint8_t flags[4] = {0, 0, 0, 0};
  Dialog* d[4];
  const char* titles[] = {"a", "b", "c", "d"};
  for (int i = 0; i < 4; ++i) {
    d[i] = MakeDialog(titles[i]);
    // Setting the flag's address also raises the flag to 1, and closing writes 0 through that
    // address. The flag must therefore outlive the dialog.
    SetDialogOpenFlag(d[i], &flags[i]);
    EXPECT_EQ(flags[i], 1);
  }
  // The head, a middle entry and the tail are closed in turn because each is unlinked differently.
  // A closed dialog's entry in d must not be used again.
  CloseDialog(d[0]);  // the head
  EXPECT_EQ(flags[0], 0);
  EXPECT_EQ(OpenTitles(), (std::vector<std::string>{"b", "c", "d"}));
  CloseDialog(d[2]);  // in the middle
  EXPECT_EQ(OpenTitles(), (std::vector<std::string>{"b", "d"}));
  CloseDialog(d[3]);  // the tail
  EXPECT_EQ(OpenTitles(), (std::vector<std::string>{"b"}));
  EXPECT_EQ(flags[1], 1);
  Dialog* e = MakeDialog("e");  // appended after the new tail
  EXPECT_EQ(OpenTitles(), (std::vector<std::string>{"b", "e"}));
  // The button action closes the dialog it is handed and clears its flag, just as CloseDialog
  // does.
  CloseButtonAction(d[1]);
  EXPECT_EQ(flags[1], 0);
  EXPECT_EQ(openDialogs.get(), e);
  CloseDialog(nullptr);  // ignored
  EXPECT_EQ(openDialogs.get(), e);
}

TEST_F(DialogTest, AGroupFrameChangesOnlyItsOutline) {
  Dialog* d = MakeDialog("frame", 80, 60);
  // Width and height are distances between the edges, so the far edges are included: x runs from
  // 10 to 50 and y from 5 to 35. A second, lighter outline lies one pixel further in. Thus (10,5)
  // is dark, (11,6) light and (12,7) still background.
  DrawGroupFrame(d, 10, 5, 40, 30);
  uint8_t dark = NearestColour(56, 56, 56);
  uint8_t light = NearestColour(201, 201, 201);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 80; ++x) {
      bool outer = (x >= 10 && x <= 50 && (y == 5 || y == 35)) || (y >= 5 && y <= 35 && (x == 10 || x == 50));
      bool inner =
          !outer && ((x >= 11 && x <= 49 && (y == 6 || y == 34)) || (y >= 6 && y <= 34 && (x == 11 || x == 49)));
      uint8_t expected = outer ? dark : inner ? light : kWindowBackground;
      EXPECT_EQ(CanvasPixel(d->canvas, x, y), expected) << x << "," << y;
    }
}

TEST_F(DialogTest, AnEmptyCanvasMakesAWorkingDialog) {
  // A negative height counts as 0, which leaves just the frame: 0 + 9 = 9 wide and 0 + 23 = 23
  // high. Showing, drawing and closing must all cope with a canvas that has no pixels.
  Dialog* d = CreateDialog(CreateCanvas(0, -5));
  EXPECT_EQ(d->canvas->byteSize, 0u);
  EXPECT_EQ(d->width, 9);
  EXPECT_EQ(d->height, 23);
  ShowDialog(d, 10, 10);
  DrawDialogs();
  CloseDialog(d);
  EXPECT_EQ(openDialogs, nullptr);
}

}  // namespace

namespace {

TEST_F(DialogTest, TheRunnerListsTheOpenDialogsAndTheWindowSettings) {
  const RunnerStateName* dialogs = FindRunnerStateName("dialogs");
  ASSERT_NE(dialogs, nullptr);
  // The value is worked out at each call, so the same entry gives an empty text now and both
  // titles, joined by '|', once the dialogs exist.
  EXPECT_EQ(dialogs->value(), "");
  MakeDialog("Ion Tempest Settings");
  MakeDialog("Message");
  EXPECT_EQ(dialogs->value(), "Ion Tempest Settings|Message");
  const RunnerStateName* colour = FindRunnerStateName("windowColour");
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->value(), "1");
  // Values pass as text in both directions, and set writes straight into the live window settings.
  ASSERT_TRUE(colour->set("2"));
  EXPECT_EQ(windowSettings.windowColour, 2);
  for (const char* name : {"pointerStyle", "transparentWindows"}) EXPECT_NE(FindRunnerStateName(name), nullptr) << name;
}

}  // namespace
