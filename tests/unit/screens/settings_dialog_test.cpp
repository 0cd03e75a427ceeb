// The settings dialog: its items at their places writing straight into the settings, "Ok"
// with the music and the file, the close box that writes nothing, and see-through windows
// in force on the next frame.
#include "screens/settings_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/music.h"
#include "audio/sound.h"
#include "title_fixture.h"
#include "ui/config_file.h"
#include "ui/settings_state.h"

namespace {

using titletest::ClickItem;
using titletest::OpenTitles;
using uitest::CanvasPixel;
using Titles = std::vector<std::string>;

std::string ConfigText() {
  std::ifstream in(kConfigFileName, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SettingsDialogTest : public titletest::TitleTest {
 protected:
  static Dialog* Open() {
    OpenSettingsDialog();
    return titletest::FindDialog("Ion Tempest Settings");
  }
};

TEST_F(SettingsDialogTest, OpensOnceAtItsPlace) {
  Dialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(settingsDialog.settingsDialogOpen, 1);
  EXPECT_EQ(dialog->x, 160);
  EXPECT_EQ(dialog->y, 120);
  EXPECT_EQ(dialog->canvas->width, 300);
  EXPECT_EQ(dialog->canvas->height, 250);
  OpenSettingsDialog();
  EXPECT_EQ(OpenTitles(), Titles{"Ion Tempest Settings"});
  // The two group frames are part of the canvas.
  for (auto [x, y] : {std::pair{35, 66}, {195, 121}, {5, 155}, {290, 195}})
    EXPECT_NE(CanvasPixel(dialog->canvas, x, y), kWindowBackground) << x << ", " << y;
}

TEST_F(SettingsDialogTest, EveryItemWritesItsSettingAtOnce) {
  Dialog* dialog = Open();
  struct Case {
    const char* what;
    int x, y;
    int sound, music, pointer, colour, transparent;
  } cases[] = {
      {"Sound Effects", 40, 20, 0, 1, 0, 1, 0},
      {"MIDI Music", 40, 36, 0, 0, 0, 1, 0},
      {"Red Mouse", 40, 88, 0, 0, 1, 1, 0},
      {"Black Mouse", 40, 104, 0, 0, 2, 1, 0},
      {"Rotating Mouse", 40, 72, 0, 0, 0, 1, 0},
      {"red", 175, 160, 0, 0, 0, 0, 0},
      {"blue", 225, 160, 0, 0, 0, 2, 0},
      {"green", 115, 160, 0, 0, 0, 1, 0},
      {"Transparent Windows", 10, 180, 0, 0, 0, 1, 1},
      {"Sound Effects again", 40, 20, 1, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    ClickItem(dialog, c.x, c.y);
    EXPECT_EQ(audioFlags.soundEnabled, c.sound) << c.what;
    EXPECT_EQ(audioFlags.musicEnabled, c.music) << c.what;
    EXPECT_EQ(windowSettings.pointerStyle, c.pointer) << c.what;
    EXPECT_EQ(windowSettings.windowColour, c.colour) << c.what;
    EXPECT_EQ(windowSettings.transparentWindows, c.transparent) << c.what;
  }
  // Nothing reached the file: only "Ok" writes it.
  EXPECT_FALSE(std::filesystem::exists(kConfigFileName));
}

TEST_F(SettingsDialogTest, OkWithMusicOffStopsTheMusicClosesAndWritesTheFile) {
  Dialog* dialog = Open();
  audioFlags.musicPlaying = 1;
  ClickItem(dialog, 40, 36);              // "MIDI Music" off
  ClickItem(dialog, 40, 104);             // "Black Mouse"
  EXPECT_EQ(audioFlags.musicPlaying, 1);  // a change alone stops nothing
  ClickItem(dialog, 160, 220);            // "Ok"
  EXPECT_EQ(audioFlags.musicPlaying, 0);
  EXPECT_EQ(openDialogs, nullptr);
  EXPECT_EQ(settingsDialog.settingsDialogOpen, 0);
  EXPECT_EQ(ConfigText(), "Sound 1\nMusic 0\nRotateMouse 2\nWindowColor 1\nTranspWin 0\n");
}

TEST_F(SettingsDialogTest, OkWithMusicOnLeavesTheMusicAsItIs) {
  // The title asked for its piece while music was off; switched on, it still waits for the
  // next piece the game plays.
  audioFlags.musicEnabled = 0;
  PlayMusic(kTitleMusic);
  audioFlags.musicEnabled = 1;
  for (uint8_t playing : {0, 1}) {
    audioFlags.musicPlaying = playing;
    ClickItem(Open(), 160, 220);
    EXPECT_EQ(audioFlags.musicPlaying, playing);
    EXPECT_EQ(ConfigText(), "Sound 1\nMusic 1\nRotateMouse 0\nWindowColor 1\nTranspWin 0\n");
  }
}

TEST_F(SettingsDialogTest, TheCloseBoxKeepsTheChangesWithoutWritingOrStopping) {
  Dialog* dialog = Open();
  audioFlags.musicPlaying = 1;
  ClickItem(dialog, 40, 36);    // music off
  ClickItem(dialog, 175, 160);  // red
  uitest::ClickAt(dialog->x + 10, dialog->y + 8);
  EXPECT_EQ(openDialogs, nullptr);
  EXPECT_EQ(audioFlags.musicEnabled, 0);
  EXPECT_EQ(windowSettings.windowColour, 0);
  EXPECT_EQ(audioFlags.musicPlaying, 1);
  EXPECT_FALSE(std::filesystem::exists(kConfigFileName));
}

TEST_F(SettingsDialogTest, SeeThroughWindowsShowOnTheNextFrameBeforeOk) {
  Dialog* dialog = Open();
  // A canvas point that no item or frame covers.
  const int x = titletest::ScreenX(dialog, 250), y = dialog->y + 21 + 40;
  uitest::FillScreen(7);
  DrawDialogs();
  EXPECT_EQ(uitest::ScreenPixel(x, y), kWindowBackground);

  ClickItem(dialog, 10, 180);
  ASSERT_EQ(windowSettings.transparentWindows, 1);
  uitest::FillScreen(7);
  DrawDialogs();
  EXPECT_NE(uitest::ScreenPixel(x, y), kWindowBackground);
  EXPECT_EQ(titletest::FindDialog("Ion Tempest Settings"), dialog);
}

}  // namespace
