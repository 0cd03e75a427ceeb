// A write that finds its temporary file already there (a killed write's leftover, or a link
// someone put in its place) removes it and makes its own: the file a link points to is never
// written, the player's file is the new one and no link. One case per kind of file the game
// replaces whole; the screenshot's and the recording's are scenarios (tests/scenario/files).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "editor/editor_fixture.h"
#include "editor/level_editor.h"
#include "formats/data_files.h"
#include "game/saved_game.h"
#include "platform/whole_file_replace.h"
#include "ui/config_file.h"
#include "ui/config_words.h"
#include "ui/controls_file.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct WriteKind {
  const char* kind;
  std::string file;
  std::string temporary;
  std::function<bool()> write;
};

using LinkTemporaries = editortest::EditorTest;

TEST_F(LinkTemporaries, AWriteRemovesALinkInItsTemporarysPlaceAndNeverWritesThroughIt) {
  fs::create_directories(kSaveGameFolder);
  const std::string level = LevelMapFile(5).c_str();
  const WriteKind kinds[] = {
      {"saved game", SavedGameFile(2).c_str(), std::string(SavedGameFile(2).c_str()) + kReplaceSuffix,
       [] { return WriteSlotFile(2, SavedGameRecord{}); }},
      {"Kestrel.cfg", kConfigFileName, std::string(kConfigFileName) + kReplaceSuffix, [] { return WriteConfig(); }},
      {"Controls.cfg", kControlsFileName, std::string(kControlsFileName) + kReplaceSuffix,
       [] {
         char text[4096];
         return WriteConfigText(kControlsFileName, text, ControlsText(text, sizeof text));
       }},
      {"level", level, level + kEditorTemporarySuffix,
       [] {
         editor.editedLevel = 5;
         return LoadEditorLevel(5) && SaveEditorLevel();
       }},
  };
  const std::string outside = fs::absolute("outside.txt").string();
  for (const WriteKind& kind : kinds) {
    SCOPED_TRACE(kind.kind);
    for (bool dangling : {false, true}) {
      SCOPED_TRACE(dangling ? "a link to nothing" : "a link to a file");
      fs::remove(outside);
      if (!dangling) std::ofstream(outside) << "not the game's";
      fs::remove(kind.temporary);
      fs::create_symlink(outside, kind.temporary);

      ASSERT_TRUE(kind.write());
      if (dangling) EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
      else EXPECT_EQ(Contents(outside), "not the game's");
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(kind.file)));
      EXPECT_FALSE(fs::exists(fs::symlink_status(kind.temporary)));
    }
  }
}

TEST_F(LinkTemporaries, AFolderInTheTemporarysPlaceFailsTheWriteAndLeavesTheFile) {
  fs::create_directories(kSaveGameFolder);
  SavedGameRecord record{};
  record[0] = 9;
  ASSERT_TRUE(WriteSlotFile(3, record));
  const std::string before = Contents(SavedGameFile(3).c_str());
  fs::create_directory(std::string(SavedGameFile(3).c_str()) + kReplaceSuffix);
  EXPECT_FALSE(WriteSlotFile(3, SavedGameRecord{}));
  EXPECT_EQ(Contents(SavedGameFile(3).c_str()), before);
  EXPECT_TRUE(fs::is_directory(std::string(SavedGameFile(3).c_str()) + kReplaceSuffix));
}

}  // namespace
