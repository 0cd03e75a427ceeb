// The game's own message box at start-up, where the system's box fails: what it shows, and each
// answer that ends it.
#include "app/start_up_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start_up.h"
#include "core/input.h"
#include "formats/screen_box.h"
#include "platform/headless_control.h"
#include "platform/key_map.h"
#include "platform/platform.h"
#include "test_support.h"
#include "ui/dialog.h"

namespace {

enum class Answer { Return, Escape, ClickOk, Close, SpaceThenReturn };

// What the player does, one step each time the box waits for a message, and what the box showed.
struct Player {
  Answer answer = Answer::Return;
  int step = 0;
  bool ranOut = false;  // the box was still waiting when the player had nothing more to do
  std::vector<std::string> titles;
  int labels = 0;
  std::vector<std::string> labelTexts;  // top to bottom, as the player reads them
  uint8_t screenCorner = 0, boxMiddle = 0, okFace = 0;
  int okX = 0, okY = 0;
};
Player player;

void Tick() {
  platform::headless::AdvanceClock(1);
  platform::headless::PostTimerTick();
}

void LookAtTheBox() {
  const Dialog* box = nullptr;  // the last one lies on top
  for (const Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get())
    if (d->visible) {
      player.titles.push_back(d->title);
      box = d;
    }
  if (box == nullptr) return;
  for (const LabelItem* l = box->items->labels; l != nullptr; l = l->next) {
    ++player.labels;
    player.labelTexts.insert(player.labelTexts.begin(), l->text);  // the list holds them newest first
  }
  const ButtonItem* ok = box->items->buttons;
  player.okX = box->x + 5 + ok->x + ok->width / 2;
  player.okY = box->y + 21 + ok->y + ok->height / 2;
  player.screenCorner = ShownPixel(2, 2);
  player.boxMiddle = ShownPixel(box->x + box->width - 20, box->y + 30);
  player.okFace = ShownPixel(player.okX + ok->width / 2 - 5, player.okY);
}

bool Play() {
  const int step = player.step++;
  if (step == 0) LookAtTheBox();
  switch (player.answer) {
    case Answer::Return:
      if (step == 0) return platform::PostKey(kKeyReturn, true);
      break;
    case Answer::Escape:
      if (step == 0) return platform::PostKey(kKeyEscape, true);
      break;
    case Answer::SpaceThenReturn:
      if (step == 0) return platform::PostKey(kKeySpace, true);
      if (step == 1) return platform::PostKey(kKeyReturn, true);
      break;
    case Answer::Close:
      if (step == 0) {
        platform::PostMessage(platform::Message{platform::MessageType::Close, 0});
        return true;
      }
      break;
    case Answer::ClickOk:
      // Down over the button in one frame, up in the next: the button acts on the release.
      if (step == 0) {
        platform::headless::SetPointer(player.okX, player.okY);
        platform::headless::SetButton(platform::MouseButton::Left, true);
        Tick();
        return true;
      }
      if (step == 1) {
        platform::headless::SetButton(platform::MouseButton::Left, false);
        Tick();
        return true;
      }
      break;
  }
  player.ranOut = true;
  return false;
}

class StartUpBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player = Player{};
    platform::Options options;
    options.backend = platform::Backend::Headless;
    options.faultNoMessageBox = true;
    platform::Start(options);
    // After the start, which counts the buttons' presses from 0 again: a count seen in an
    // earlier test's platform would read as a press here.
    ResetInput();
    platform::headless::SetMessageSource(Play);
  }
  void TearDown() override {
    platform::headless::SetMessageSource(nullptr);
    while (openDialogs) CloseDialog(openDialogs.get());
    platform::Shutdown();
  }
};

TEST_F(StartUpBoxTest, TheSystemBoxFailingShowsTheGamesOwnBoxUntilItIsAnswered) {
  const struct Case {
    Answer answer;
    const char* what;
    int steps;           // steps the player took
    bool closeHandedOn;  // the window's close reaches the game after the box
  } cases[] = {
      {Answer::Return, "Return", 1, false},
      {Answer::Escape, "Escape", 1, false},
      {Answer::ClickOk, "a click on Ok!", 2, false},
      {Answer::Close, "the window's close", 1, true},
      {Answer::SpaceThenReturn, "Space is no answer, Return is", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    player.answer = c.answer;
    ASSERT_TRUE(InitDisplay());  // which gives the platform the game's own box
    platform::ShowMessageBox("Kestrel", "Some files are missing:\nData/Other/Mouse\nData/Tiles/Tiles\n");
    EXPECT_EQ(player.titles, std::vector<std::string>{"Kestrel"});
    EXPECT_EQ(player.labels, 3);  // a label per line: the list stays a list
    // A black screen with the box on it, its canvas in the window grey, its button drawn.
    EXPECT_EQ(player.screenCorner, 0);
    EXPECT_EQ(player.boxMiddle, kWindowBackground);
    EXPECT_NE(player.okFace, kWindowBackground);
    EXPECT_NE(player.okFace, 0);
    EXPECT_FALSE(player.ranOut);
    EXPECT_EQ(player.step, c.steps);
    EXPECT_EQ(openDialogs, nullptr);
    platform::headless::SetMessageSource(nullptr);
    platform::Message next;
    const bool handedOn = platform::GetMessage(next) && next.type == platform::MessageType::Close;
    EXPECT_EQ(handedOn, c.closeHandedOn);
    TearDown();
  }
}

TEST_F(StartUpBoxTest, ALongTextIsCutToTheScreenAndTheButtonStaysOnIt) {
  ASSERT_TRUE(InitDisplay());
  std::string text;
  for (int i = 0; i < 60; ++i) text += "Data/Maps/Level" + std::to_string(i) + ".dat\n";
  ASSERT_TRUE(ShowOwnMessageBox("Kestrel", text.c_str()));
  ASSERT_EQ(player.titles.size(), 1u);
  EXPECT_GT(player.labels, 20);
  EXPECT_LT(player.labels, 60);
  EXPECT_GE(player.okY, 0);
  EXPECT_LT(player.okY, kScreenHeight);
  EXPECT_FALSE(player.ranOut);
}

TEST_F(StartUpBoxTest, AWordLongerThanARowIsCutOverRowsAndNothingIsLost) {
  ASSERT_TRUE(InitDisplay());
  // A folder path with no blank in it, longer than the box is wide, and a sentence after it.
  std::string path = "/home/player/.local/share/kestrel";
  while (path.size() < 150) path += "/a-rather-long-folder-name";
  const std::string sentence = "Kestrel cannot write its files there: the folder is not writable.";
  const std::string text = "Cannot write in\n" + path + "\n" + sentence;
  ASSERT_TRUE(ShowOwnMessageBox("Kestrel", text.c_str()));
  const std::vector<std::string>& rows = player.labelTexts;
  ASSERT_GE(rows.size(), 5u);
  constexpr size_t kColumns = 69;  // where the box's labels wrap, in its built-in font
  std::string joined;
  for (const std::string& row : rows) {
    SCOPED_TRACE(row);
    EXPECT_LT(row.size(), kColumns);  // nothing runs past the box's right edge
    EXPECT_EQ(row.find('\n'), std::string::npos);
  }
  EXPECT_EQ(rows[0], "Cannot write in");
  for (size_t i = 1; i + 1 < rows.size(); ++i) joined += rows[i];
  EXPECT_EQ(joined, path);  // cut, not shortened
  EXPECT_EQ(rows.back(), sentence);
  EXPECT_FALSE(player.ranOut);
}

TEST_F(StartUpBoxTest, WindowsTheGameHasOpenAreHiddenUntilTheBoxIsAnswered) {
  ASSERT_TRUE(InitDisplay());
  // A window under the middle of the box, whose button there would close it.
  uint8_t otherOpen = 0;
  Dialog* other = CreateDialog(CreateCanvas(400, 300));
  SetDialogOpenFlag(other, &otherOpen);
  other->title = "Other";
  AddButton(other->items.get(), "Close", 0, 0, 400, 300, CloseButtonAction);
  ShowDialog(other, 100, 80);
  player.answer = Answer::ClickOk;
  ASSERT_TRUE(ShowOwnMessageBox("Kestrel", "A message."));
  EXPECT_EQ(player.titles, std::vector<std::string>{"Kestrel"});
  EXPECT_FALSE(player.ranOut);
  EXPECT_EQ(otherOpen, 1);
  ASSERT_EQ(openDialogs.get(), other);
  EXPECT_EQ(other->next, nullptr);
  EXPECT_EQ(other->visible, 1);
}

TEST_F(StartUpBoxTest, WithoutADisplayThereIsNoBox) {
  EXPECT_FALSE(ShowOwnMessageBox("Kestrel", "Kestrel cannot start."));
  EXPECT_EQ(openDialogs, nullptr);
  EXPECT_EQ(player.step, 0);
}

}  // namespace
