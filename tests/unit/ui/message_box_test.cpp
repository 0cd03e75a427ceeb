// The message box: its window, the rule of message numbers, and the text it keeps.
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

using uitest::OpenTitles;
using Titles = std::vector<std::string>;

class MessageBoxTest : public uitest::WindowSystemTest {};

// The box is the sole open dialog here, so the head of openDialogs and messageBox.messageDialog
// must be the same object.
TEST_F(MessageBoxTest, AMessageOpensItsBoxWithTheTextAndAnOkButton) {
  ShowMessage("You already rescued this planet!", 3);
  ASSERT_EQ(OpenTitles(), Titles{"Message"});
  Dialog* box = openDialogs.get();
  EXPECT_EQ(box, messageBox.messageDialog);
  EXPECT_EQ(messageBox.messageOpen, 1);
  EXPECT_EQ(messageBox.messageId, 3);
  EXPECT_EQ(box->x, 160);
  EXPECT_EQ(box->y, 100);
  EXPECT_EQ(box->canvas->width, 300);
  EXPECT_EQ(box->canvas->height, 130);
  EXPECT_EQ(box->visible, 1);

  // The null next pointers, here and on the button below, prove that the box holds exactly one
  // label and one button.
  const LabelItem* label = box->items->labels;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->next, nullptr);
  EXPECT_EQ(label->x, 5);
  EXPECT_EQ(label->y, 5);
  EXPECT_STREQ(label->text, "You already rescued this planet!");

  const ButtonItem* ok = box->items->buttons;
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->next, nullptr);
  EXPECT_STREQ(ok->text, "Ok!");
  // Centred across the canvas: 125 + 50 + 125 = 300.
  EXPECT_EQ(ok->x, 125);
  EXPECT_EQ(ok->y, 92);
  EXPECT_EQ(ok->width, 50);
  EXPECT_EQ(ok->height, 20);

  // Clicks at the button's own corner. The click closes the dialog, so box must not be used after
  // this line.
  uitest::ClickItem(box, 125, 92);
  EXPECT_EQ(openDialogs, nullptr);
  EXPECT_EQ(messageBox.messageOpen, 0);
}

TEST_F(MessageBoxTest, TheOpenNumberChangesNothingEvenWithAnotherText) {
  ShowMessage("You already rescued this planet!", 3);
  Dialog* box = messageBox.messageDialog;
  // Any value other than the opening 160 would do: a box that was rebuilt or moved back would no
  // longer be at 20.
  box->x = 20;  // dragged aside
  ShowMessage("You don't have the order to rescue this planet..", 3);
  EXPECT_EQ(OpenTitles(), Titles{"Message"});
  EXPECT_EQ(messageBox.messageDialog, box);
  EXPECT_EQ(box->x, 20);
  EXPECT_STREQ(box->items->labels->text, "You already rescued this planet!");
}

TEST_F(MessageBoxTest, AnotherNumberReplacesTheBoxAtItsPlace) {
  // An unrelated dialog, there to show that replacing the message box closes that box alone.
  Dialog* other = CreateDialog(CreateCanvas(50, 50));
  other->title = "Other";
  ShowMessage("You already rescued this planet!", 3);
  // Both coordinates differ from the opening place, so 160 and 100 below show that the new box
  // does not inherit them.
  messageBox.messageDialog->x = 20;
  messageBox.messageDialog->y = 300;
  ShowMessage("Game Over! Your last ship just exploded!", 4124);
  EXPECT_EQ(OpenTitles(), (Titles{"Other", "Message"}));
  EXPECT_EQ(messageBox.messageId, 4124);
  EXPECT_EQ(messageBox.messageDialog->x, 160);
  EXPECT_EQ(messageBox.messageDialog->y, 100);
  EXPECT_STREQ(messageBox.messageDialog->items->labels->text, "Game Over! Your last ship just exploded!");
}

TEST_F(MessageBoxTest, AfterTheBoxIsClosedTheSameNumberShowsAgain) {
  ShowMessage("To buy or sell items, just drag and drop the item.", 43);
  // Closes without the Ok button. The number 43 is still the last one shown, so it may block a
  // repeat only while its box is open.
  CloseDialog(messageBox.messageDialog);  // also the close box ends up here
  ShowMessage("To buy or sell items, just drag and drop the item.", 43);
  EXPECT_EQ(OpenTitles(), Titles{"Message"});
  EXPECT_EQ(messageBox.messageOpen, 1);
}

TEST_F(MessageBoxTest, TheBoxWrapsItsOwnCopyOfTheText) {
  char text[] =
      "You get a message from the central command: You already have a mission! Please solve the current mission "
      "first. And then we decide if we give you another mission!";
  const std::string original = text;
  ShowMessage(text, 2);
  // The last byte is spared to keep the terminating zero. This comes before drawing, so a label
  // still pointing at the caller's array would show x's.
  std::memset(text, 'x', sizeof text - 1);  // the caller's text may change or go away
  DrawDialogs();

  std::string shown = messageBox.messageDialog->items->labels->text;
  // Wrapping turns spaces into line feeds and adds no characters, so turning them back must give
  // the original exactly.
  for (char& c : shown)
    if (c == '\n') c = ' ';
  EXPECT_EQ(shown, original);
  // Lines of at most 36 characters.
  size_t start = 0;
  const std::string wrapped = messageBox.messageDialog->items->labels->text;
  // The last line has no line feed: end becomes the size, start goes one past it and the loop
  // stops. With 40 characters and a line feed at 36, the lengths checked are 36 and 3.
  while (start <= wrapped.size()) {
    size_t end = wrapped.find('\n', start);
    if (end == std::string::npos) end = wrapped.size();
    EXPECT_LE(end - start, 36u) << wrapped.substr(start, end - start);
    start = end + 1;
  }
}

TEST_F(MessageBoxTest, AnOverLongTextIsCutOffAtTheLimit) {
  // One unbroken word, so there is no space to wrap at. The length is checked before drawing,
  // which then has to cope with the cut text.
  const std::string longText(5000, 'a');
  ShowMessage(longText.c_str(), 7);
  EXPECT_EQ(std::strlen(messageBox.messageDialog->items->labels->text), static_cast<size_t>(kMessageTextLimit));
  DrawDialogs();
}

}  // namespace
