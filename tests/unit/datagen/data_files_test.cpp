// The data set's file names: every file the game opens is one the generator wrote, and the
// numbered names come out as the printf patterns the files have always been named by.
#include "formats/data_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/music.h"
#include "audio/sound.h"
#include "editor/level_editor.h"
#include "formats/flight_path_format.h"
#include "formats/level_map_format.h"
#include "formats/saved_game_format.h"
#include "game/saved_game.h"

namespace fs = std::filesystem;

namespace {

TEST(DataFiles, NumberedNamesReadAsPrintfWritesThem) {
  struct Case {
    const char* pattern;
    int number;
    NumberedFileName name;
  };
  const Case cases[] = {
      {"Data/ABD/%02d.abd", 1, WaveScriptFile(1)},         {"Data/ABD/%02d.abd", 16, WaveScriptFile(16)},
      {"Data/ABD/%02d.abd", 0, WaveScriptFile(0)},         {"Data/ABD/%02d.abd", -1, WaveScriptFile(-1)},
      {"Data/ABD/%02d.abd", -12, WaveScriptFile(-12)},     {"Data/ABD/%02d.abd", 123, WaveScriptFile(123)},
      {"Data/NEMO/%02d.nem", 38, FlightPathFile(38)},      {"Data/NEMO/%02d.nem", 9, FlightPathFile(9)},
      {"Data/Levels/Level%02d.dat", 7, LevelMapFile(7)},   {"Data/Levels/Level%02d.dat", 10, LevelMapFile(10)},
      {"Data/SaveGame/Game%d.sav", 1, SavedGameFile(1)},   {"Data/SaveGame/Game%d.sav", 7, SavedGameFile(7)},
      {"Data/SaveGame/Game%d.sav", 12, SavedGameFile(12)},
  };
  for (const Case& c : cases) {
    char expected[64];
    std::snprintf(expected, sizeof expected, c.pattern, c.number);
    EXPECT_STREQ(c.name.c_str(), expected) << c.pattern << " " << c.number;
    EXPECT_STREQ(c.name.InData(), expected + kDataFolder.size());
  }
  static_assert(std::string_view(WaveScriptFile(3).c_str()) == "Data/ABD/03.abd");
}

// What the game opens, by the game's own lookups, must be in the generated data set.
TEST(DataFiles, TheGeneratorWritesEveryFileTheGameOpens) {
  std::vector<std::string> names(soundFiles.begin(), soundFiles.end());
  names.push_back(kTitleMusic);
  for (int level = 0; level < kLevelCount; ++level) names.push_back(LevelMusicFile(level));
  for (int level = 1; level <= kLevelCount; ++level) names.push_back(WaveScriptFile(level).c_str());
  for (int path = 1; path <= kPathFileCount; ++path) names.push_back(FlightPathFile(path).c_str());
  for (uint16_t map = 0; map <= kEditLastLevel; ++map) names.push_back(EditorMapFile(map));
  for (int level = 1; level <= kLevelCount; ++level)
    EXPECT_STREQ(EditorMapFile(uint16_t(level)), LevelMapFile(level).c_str());
  EXPECT_STREQ(EditorMapFile(kEditStarMap), kStarMapFile);
  for (const std::string& name : names) {
    ASSERT_EQ(name.rfind(kDataFolder, 0), 0u) << name;
    EXPECT_TRUE(fs::is_regular_file(fs::path(KESTREL_DATA_DIR) / InDataFolder(name.c_str()))) << name;
  }
  // The saved games go into a folder the generator makes empty.
  for (int slot = 1; slot <= kSaveSlots; ++slot)
    EXPECT_EQ(fs::path(SlotFileName(slot)).parent_path(), fs::path(kSaveGameFolder)) << slot;
  EXPECT_TRUE(fs::is_directory(fs::path(KESTREL_DATA_DIR) / InDataFolder(kSaveGameFolder)));
}

}  // namespace
