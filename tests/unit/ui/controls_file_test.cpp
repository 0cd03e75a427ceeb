// Controls.cfg: the bindings and loudness its words give, the file written when missing and
// left alone otherwise, and the key routes and volumes handed to the platform.
#include "ui/controls_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/key_names.h"
#include "game_test_support.h"
#include "platform/audio.h"
#include "platform/key_map.h"
#include "platform/message_queue.h"
#include "platform/window_mode.h"

namespace {

const std::string kDefaultFile =
    "Fire D\nFire SHIFT\nDock L\nSpecial1 F1\nSpecial2 F2\nSpecial3 F3\nLeft LEFT\nRight RIGHT\nUp UP\nDown DOWN\n"
    "Leave ESCAPE\nPause P\nPause PAUSE\nScreenshot PRINTSCREEN\nScreenshot F11\nHelp H\n"
    "MusicVolume 8\nSoundVolume 10\nPadDeadZone 8000\nFullScreen 1\nWindowScale 0\n";

std::string Text() {
  char text[4096];
  size_t length = ControlsText(text, sizeof text);
  return std::string(text, length);
}

void Apply(const std::string& text) { ApplyControlsText({reinterpret_cast<const uint8_t*>(text.data()), text.size()}); }

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controls = ControlsSettings{};
    controlsReport = ControlsReport{};
  }
  void TearDown() override {
    controls = ControlsSettings{};
    controlsReport = ControlsReport{};
    platform::ResetKeyRoutes();
    platform::messageQueue.Clear();
  }
  ScopedDataFolder folder;
};

TEST_F(ControlsTest, TheDefaultsAreTheFileWrittenWhenMissing) {
  EXPECT_EQ(Text(), kDefaultFile);
  ReadControls();
  EXPECT_EQ(ReadFile(kControlsFileName), kDefaultFile);
  // Read back, the file gives the same settings.
  controls = ControlsSettings{};
  controls.bindingCount = 0;
  Apply(kDefaultFile);
  EXPECT_EQ(Text(), kDefaultFile);
}

TEST_F(ControlsTest, WordsReplaceTheKeysOfTheActionsTheyNameAndSetTheLoudness) {
  const std::string keys = kDefaultFile.substr(0, kDefaultFile.find("MusicVolume"));
  const std::string window = "FullScreen 1\nWindowScale 0\n";
  const std::string loudness = "MusicVolume 8\nSoundVolume 10\nPadDeadZone 8000\n" + window;
  const struct {
    std::string text;
    std::string expected;  // the file ControlsText writes afterwards
  } cases[] = {
      // An action named takes only the file's keys, in their order after the others' keys.
      {"Fire SPACE\r\nDock space",
       "Special1 F1\nSpecial2 F2\nSpecial3 F3\nLeft LEFT\nRight RIGHT\nUp UP\nDown DOWN\nLeave ESCAPE\n"
       "Pause P\nPause PAUSE\nScreenshot PRINTSCREEN\nScreenshot F11\nHelp H\nFire SPACE\nDock SPACE\n" +
           loudness},
      // Unknown actions and keys, actions in the wrong case: ignored.
      {"Jump X\nFire F13\nfire A\nDock 1\n",
       "Fire D\nFire SHIFT\nSpecial1 F1\nSpecial2 F2\nSpecial3 F3\nLeft LEFT\nRight RIGHT\nUp UP\nDown DOWN\n"
       "Leave ESCAPE\nPause P\nPause PAUSE\nScreenshot PRINTSCREEN\nScreenshot F11\nHelp H\nDock 1\n" +
           loudness},
      // Numbers beyond the bounds stop at them; words that are no number change nothing.
      {"MusicVolume 0 SoundVolume 11 PadDeadZone 40000",
       keys + "MusicVolume 0\nSoundVolume 10\nPadDeadZone 32000\n" + window},
      {"MusicVolume -2 SoundVolume 5x PadDeadZone +12",
       keys + "MusicVolume 0\nSoundVolume 10\nPadDeadZone 12\n" + window},
      // The window as last chosen: any number but 0 is full screen, the scale stops at 0 and 16.
      {"FullScreen 0\nWindowScale 3",
       keys + "MusicVolume 8\nSoundVolume 10\nPadDeadZone 8000\nFullScreen 0\nWindowScale 3\n"},
      {"FullScreen 7 WindowScale 99",
       keys + "MusicVolume 8\nSoundVolume 10\nPadDeadZone 8000\nFullScreen 1\nWindowScale 16\n"},
      {"FullScreen 0 WindowScale -1 FullScreen window",
       keys + "MusicVolume 8\nSoundVolume 10\nPadDeadZone 8000\nFullScreen 0\nWindowScale 0\n"},
      {"MusicVolume", keys + loudness},
  };
  for (const auto& c : cases) {
    controls = ControlsSettings{};
    Apply(c.text);
    EXPECT_EQ(Text(), c.expected) << c.text;
  }
}

TEST_F(ControlsTest, PairsNotUnderstoodAreNotedWithTheirLine) {
  const struct {
    std::string text;
    std::vector<std::string> noted;
    int count;
  } cases[] = {
      {"Fire SPACE\nMusicVolume 3\n", {}, 0},
      {"Fire SPACE\r\nJump X\n\n\nDock NOSUCHKEY\nSoundVolume 5x\n",
       {"line 2: Jump X", "line 5: Dock NOSUCHKEY", "line 6: SoundVolume 5x"},
       3},
      // a lone last word, bytes that are not text, a word too long to show whole
      {"Fire\x01 D\nPause", {"line 1: Fire? D", "line 2: Pause "}, 2},
      {"Fire " + std::string(30, 'K') + "\n", {"line 1: Fire " + std::string(20, 'K') + "..."}, 1},
      {"A 1\nB 2\nC 3\nD 4\nE 5\nF 6\nG 7\nH 8\n",
       {"line 1: A 1", "line 2: B 2", "line 3: C 3", "line 4: D 4", "line 5: E 5", "line 6: F 6"},
       8},
  };
  for (const auto& c : cases) {
    controls = ControlsSettings{};
    Apply(c.text);
    std::vector<std::string> noted;
    for (size_t i = 0; i < controlsReport.pairCount && i < kReportedPairs; ++i)
      noted.push_back(controlsReport.pairs[i].data());
    EXPECT_EQ(noted, c.noted) << c.text;
    EXPECT_EQ(controlsReport.pairCount, c.count) << c.text;
  }
}

TEST_F(ControlsTest, TheWindowModeIsReadAloneAndRememberedWithTheRest) {
  std::ofstream(kControlsFileName, std::ios::binary) << "Fire SPACE\nFullScreen 0\nWindowScale 2\nJump X\n";
  bool fullscreen = true;
  int scale = 0;
  ASSERT_TRUE(ReadControlsWindowMode(&fullscreen, &scale));
  EXPECT_FALSE(fullscreen);
  EXPECT_EQ(scale, 2);
  // Nothing else is taken from the file before the window exists.
  EXPECT_EQ(Text(), kDefaultFile);
  EXPECT_EQ(controlsReport.pairCount, 0);

  platform::StartWindowMode(platform::WindowMode{true, 3}, nullptr);
  controls.musicVolume = 4;
  RememberWindowMode();
  EXPECT_EQ(ReadFile(kControlsFileName),
            kDefaultFile.substr(0, kDefaultFile.find("MusicVolume")) +
                "MusicVolume 4\nSoundVolume 10\nPadDeadZone 8000\nFullScreen 1\nWindowScale 3\n");
  platform::StartWindowMode(platform::WindowMode{}, nullptr);
}

TEST_F(ControlsTest, AFileIsReadAndLeftAsItIs) {
  const std::string text = "Fire SPACE\nMusicVolume 3\n";
  std::ofstream(kControlsFileName, std::ios::binary) << text;
  ReadControls();
  EXPECT_EQ(ReadFile(kControlsFileName), text);
  EXPECT_EQ(controls.musicVolume, 3);
  EXPECT_EQ(platform::MusicVolume(), 3);
  EXPECT_EQ(platform::SoundVolume(), 10);
}

TEST_F(ControlsTest, BindingsBecomeKeyRoutes) {
  Apply("Fire SPACE\nDock SPACE\nFire SHIFT\nUp W\n");
  ApplyControls();
  platform::messageQueue.Clear();
  // SPACE gives the fire and the dock keys, SHIFT stays itself (a fire key of the game), W
  // gives UP; D and the up arrow, no longer bound, give nothing.
  EXPECT_TRUE(platform::PostKey(0x20, true));
  EXPECT_TRUE(platform::PostKey(0x10, true));
  EXPECT_TRUE(platform::PostKey('W', true));
  EXPECT_FALSE(platform::PostKey('D', true));
  EXPECT_FALSE(platform::PostKey(0x26, true));
  std::string codes;
  platform::Message message;
  while (platform::messageQueue.Take(message)) codes += std::to_string(message.code) + " ";
  EXPECT_EQ(codes, "68 76 16 38 ");
}

// The controls page's key is an action of its own, so binding H elsewhere does not lose it.
TEST_F(ControlsTest, TheHelpKeyStaysWithItsOwnBinding) {
  const struct {
    const char* text;
    uint32_t key;
    const char* gives;  // the game's key codes the key posts
  } cases[] = {
      {"Fire H\n", 'H', "72 68 "},         // bound twice: it fires and opens the page
      {"Left H\nHelp F5\n", 'H', "37 "},   // H steers only
      {"Left H\nHelp F5\n", 0x74, "72 "},  // F5 opens the page
      {"Help F5\n", 'H', ""},              // H, the page's own key, gives nothing unbound
  };
  for (const auto& c : cases) {
    controls = ControlsSettings{};
    Apply(c.text);
    ApplyControls();
    platform::messageQueue.Clear();
    platform::PostKey(c.key, true);
    std::string codes;
    platform::Message message;
    while (platform::messageQueue.Take(message)) codes += std::to_string(message.code) + " ";
    EXPECT_EQ(codes, c.gives) << c.text << " key " << c.key;
    platform::PostKey(c.key, false);
  }
}

TEST(KeyNames, NamesAndCodesGoBothWays) {
  for (int code : {0x25, 0x10, 0x13, 0x2C, 0x1B, int{'A'}, int{'Z'}, int{'0'}, int{'9'}, 0x70, 0x7B})
    EXPECT_EQ(KeyCodeFromName(KeyName(code)), code) << code;
  EXPECT_EQ(KeyCodeFromName("printscreen"), 0x2C);
  EXPECT_EQ(KeyCodeFromName("F13"), -1);
  EXPECT_EQ(KeyCodeFromName("F0"), -1);
  EXPECT_EQ(KeyCodeFromName(""), -1);
  EXPECT_EQ(KeyCodeFromName("AB"), -1);
}

}  // namespace
