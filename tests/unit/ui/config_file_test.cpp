// The configuration file: the numbers of its values, the reading of its key-value words
// with bad input of every kind, the file created when missing, and the five lines written.
#include "ui/config_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/music.h"
#include "audio/sound.h"
#include "game_test_support.h"
#include "ui/settings_state.h"

namespace {

// The five settings in the order of the file.
struct Settings {
  int sound, music, pointer, colour, transparent;
  bool operator==(const Settings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Settings& s) {
  return out << "{" << s.sound << " " << s.music << " " << s.pointer << " " << s.colour << " " << s.transparent << "}";
}

constexpr Settings kDefaults{1, 1, 0, 1, 0};

Settings Current() {
  return {audioFlags.soundEnabled, audioFlags.musicEnabled, windowSettings.pointerStyle, windowSettings.windowColour,
          windowSettings.transparentWindows};
}

void Set(const Settings& s) {
  audioFlags.soundEnabled = static_cast<uint8_t>(s.sound);
  audioFlags.musicEnabled = static_cast<uint8_t>(s.music);
  windowSettings.pointerStyle = static_cast<int16_t>(s.pointer);
  windowSettings.windowColour = static_cast<int16_t>(s.colour);
  windowSettings.transparentWindows = static_cast<uint8_t>(s.transparent);
}

std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

const std::string kDefaultFile = "Sound 1\nMusic 1\nRotateMouse 0\nWindowColor 1\nTranspWin 0\n";

// Every test starts from the defaults in a folder of its own.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { Set(kDefaults); }
  void TearDown() override { Set(kDefaults); }
  ScopedDataFolder folder;
};

TEST(ConfigNumber, ReadsTheLeadingSignedDigitsAndStopsAtTheEndsOfTheRange) {
  struct Case {
    const char* value;
    int32_t number;
  } cases[] = {
      {"0", 0},
      {"5", 5},
      {"-1", -1},
      {"+7", 7},
      {"0012", 12},
      {"12abc", 12},
      {"abc", 0},
      {"-", 0},
      {"+-3", 0},
      {"", 0},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"99999999999999999999999999999999", 2147483647},
      {"-99999999999999999999999999999999", -2147483647 - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ConfigNumber(Bytes(c.value)), c.number) << '"' << c.value << '"';
}

TEST_F(ConfigTest, TextsSetTheSettingsTheyNameAndLeaveTheRest) {
  const std::string longKey(kConfigKeyLimit + 1, 'K');
  const std::string longValue(kConfigValueLimit + 1, '0');
  struct Case {
    const char* what;
    std::string text;
    Settings expected;
  } cases[] = {
      {"music only", "Music 0\n", {1, 0, 0, 1, 0}},
      {"any non-zero counts as on", "Sound 5\nTranspWin -3\n", {1, 1, 0, 1, 1}},
      {"zero and no digits count as off", "Sound 0\nMusic abc\n", {0, 0, 0, 1, 0}},
      {"any order, unknown keys skipped with their value",
       "TranspWin 1\nFoo 0\nWindowColor 2\nRotateMouse 2\nBar 9\nSound 0\n",
       {0, 1, 2, 2, 1}},
      {"keys are case-sensitive", "sound 0\nMUSIC 0\nRotateMouse 1\n", {1, 1, 1, 1, 0}},
      {"any blanks separate, also carriage returns and no line feed at all",
       "Sound\t0\r\nMusic   0 RotateMouse\v1\fWindowColor 0",
       {0, 0, 1, 0, 0}},
      {"a key without a value ends the text", "Music 0\nSound", {1, 0, 0, 1, 0}},
      {"a zero byte inside a key makes it another key", std::string("Sound\0x 0\nMusic 0\n", 17), {1, 0, 0, 1, 0}},
      {"binary junk around a good pair", "\x01\xff\x7f \x80\x90\nMusic 0\n\xfe", {1, 0, 0, 1, 0}},
      {"an over-long key is skipped with its value", longKey + " 0\nMusic 0\n", {1, 0, 0, 1, 0}},
      {"an over-long value leaves its setting", "Sound " + longValue + "\nMusic 0\n", {1, 0, 0, 1, 0}},
      {"a value at the limit is read", "Sound " + longValue.substr(1) + "\n", {0, 1, 0, 1, 0}},
      {"pointer numbers beyond 16 bits stop at the ends, never wrap to 0", "RotateMouse 65536\n", {1, 1, 32767, 1, 0}},
      {"negative pointer numbers too", "RotateMouse -70000\n", {1, 1, -32768, 1, 0}},
      {"a window colour is kept as read", "WindowColor 65536\n", {1, 1, 0, 32767, 0}},
      {"the last of two lines wins", "Music 0\nMusic 1\n", kDefaults},
  };
  for (const Case& c : cases) {
    Set(kDefaults);
    ApplyConfigText(Bytes(c.text));
    EXPECT_EQ(Current(), c.expected) << c.what;
  }
}

TEST_F(ConfigTest, WithoutAFileTheCurrentValuesAreWrittenAndKept) {
  ReadConfig();
  EXPECT_EQ(Current(), kDefaults);
  EXPECT_EQ(ReadFile(kConfigFileName), kDefaultFile);

  // The file holds what the settings are at that moment.
  std::filesystem::remove(kConfigFileName);
  Set({0, 1, 2, 0, 1});
  ReadConfig();
  EXPECT_EQ(Current(), (Settings{0, 1, 2, 0, 1}));
  EXPECT_EQ(ReadFile(kConfigFileName), "Sound 0\nMusic 1\nRotateMouse 2\nWindowColor 0\nTranspWin 1\n");
}

TEST_F(ConfigTest, AFileIsReadAndLeftAsItIs) {
  const std::string text = "Music 0\n";
  WriteFile(kConfigFileName, text);
  ReadConfig();
  EXPECT_EQ(Current(), (Settings{1, 0, 0, 1, 0}));
  EXPECT_EQ(ReadFile(kConfigFileName), text);
}

TEST_F(ConfigTest, AWindowColourOutsideZeroToTwoBecomesGreen) {
  struct Case {
    const char* line;
    int colour;
  } cases[] = {{"WindowColor 7", 1}, {"WindowColor -1", 1}, {"WindowColor 65536", 1},
               {"WindowColor 0", 0}, {"WindowColor 2", 2},  {"Sound 1", 1}};
  for (const Case& c : cases) {
    Set(kDefaults);
    windowSettings.windowColour = 3;  // a stray value before the file is read is corrected too
    WriteFile(kConfigFileName, std::string(c.line) + "\n");
    ReadConfig();
    EXPECT_EQ(windowSettings.windowColour, c.colour) << c.line;
  }
}

TEST_F(ConfigTest, AHugeFileIsReadOnlyUpToTheLimitAndWithoutCutWords) {
  // The limit falls inside "-1" of the last pointer line: that word is dropped, so the
  // pointer keeps the value of the line before instead of becoming 0 from a lone "-".
  std::string text = "Music 0\nRotateMouse 1\n";
  text.resize(kConfigReadLimit - 13, ' ');
  text += "RotateMouse -1\n";
  ASSERT_EQ(text.find("-1"), kConfigReadLimit - 1);
  text += "Sound 0\n";
  text += std::string(4 * 1024 * 1024, 'z');
  WriteFile(kConfigFileName, text);
  ReadConfig();
  EXPECT_EQ(Current(), (Settings{1, 0, 1, 1, 0}));

  // A file that ends exactly at the limit is whole: its last word counts.
  std::string exact = "Music 0\n";
  exact.resize(kConfigReadLimit - 14, ' ');
  exact += "RotateMouse -1";
  ASSERT_EQ(exact.size(), kConfigReadLimit);
  WriteFile(kConfigFileName, exact);
  Set(kDefaults);
  ReadConfig();
  EXPECT_EQ(Current(), (Settings{1, 0, -1, 1, 0}));
}

TEST_F(ConfigTest, WritingGivesTheFiveLinesInTheirOrder) {
  struct Case {
    Settings settings;
    const char* file;
  } cases[] = {
      {kDefaults, "Sound 1\nMusic 1\nRotateMouse 0\nWindowColor 1\nTranspWin 0\n"},
      // Flags that hold other non-zero values are written as 1.
      {{5, 0, -7, 2, 200}, "Sound 1\nMusic 0\nRotateMouse -7\nWindowColor 2\nTranspWin 1\n"},
      {{0, 0, 32767, 0, 0}, "Sound 0\nMusic 0\nRotateMouse 32767\nWindowColor 0\nTranspWin 0\n"},
  };
  for (const Case& c : cases) {
    WriteFile(kConfigFileName, "old contents that are longer than the new ones, all of them replaced\n");
    Set(c.settings);
    EXPECT_TRUE(WriteConfig());
    EXPECT_EQ(ReadFile(kConfigFileName), c.file) << c.settings;
    EXPECT_FALSE(std::filesystem::exists("Kestrel.cfg.new"));
    // What is written reads back as the same settings.
    Set({9, 9, 9, 9, 9});
    ReadConfig();
    Settings expected = c.settings;
    expected.sound = expected.sound != 0;
    expected.transparent = expected.transparent != 0;
    EXPECT_EQ(Current(), expected);
  }
}

TEST_F(ConfigTest, AFileThatCannotBeReadOrWrittenLeavesTheSettingsInMemory) {
  // A folder in the file's place: it opens, but gives no bytes and takes none.
  std::filesystem::create_directory(kConfigFileName);
  Set({0, 0, 2, 2, 1});
  ReadConfig();
  EXPECT_EQ(Current(), (Settings{0, 0, 2, 2, 1}));
  EXPECT_FALSE(WriteConfig());
  EXPECT_EQ(Current(), (Settings{0, 0, 2, 2, 1}));
  EXPECT_TRUE(std::filesystem::is_directory(kConfigFileName));
  EXPECT_FALSE(std::filesystem::exists("Kestrel.cfg.new"));
}

TEST_F(ConfigTest, AFailedWriteKeepsTheOldFileAsItWas) {
  // A folder where the new file would go: the write fails before the old file is touched.
  WriteFile(kConfigFileName, kDefaultFile);
  std::filesystem::create_directory("Kestrel.cfg.new");
  Set({0, 0, 2, 2, 1});
  EXPECT_FALSE(WriteConfig());
  EXPECT_EQ(ReadFile(kConfigFileName), kDefaultFile);
  EXPECT_TRUE(std::filesystem::is_directory("Kestrel.cfg.new"));
}

}  // namespace
