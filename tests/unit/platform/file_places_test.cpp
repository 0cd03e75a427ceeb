// Where the game plays: the portable folder or, for an installed program, the player's own
// folder with the installed data set behind it.
#include "platform/file_places.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "formats/level_map_format.h"
#include "platform/whole_file.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a scratch tree with an installed layout under prefix and a bare build folder
// beside it. EnterFilePlaces changes state that belongs to the whole process, the current
// directory and platform::filePlaces, so the fixture notes the starting directory and puts both
// back. Without that, a later test would inherit the folders of this one.
class FilePlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart, and the test's name does the
    // same for tests within one process.
    dir_ = fs::temp_directory_path() / ("kestrel_file_places_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that stopped before TearDown may have left a folder of this name, and its files would
    // change which copy a read finds.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "prefix" / "bin");
    fs::create_directories(dir_ / "prefix" / "share" / "kestrel" / "Data");
    fs::create_directories(dir_ / "build" / "Data");
    started_ = fs::current_path();
  }
  void TearDown() override {
    // Step out before deleting: a test may have made a folder inside dir_ the current one.
    fs::current_path(started_);
    platform::filePlaces = {};
    fs::remove_all(dir_);
  }

  // The stream is a temporary that closes at the end of its statement, so the text is in the file
  // before the caller reads it back.
  void Write(const fs::path& path, const std::string& text) const {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  fs::path dir_;
  fs::path started_;
};

TEST_F(FilePlaces, InstalledProgramPlaysInThePlayersFolder) {
  const fs::path installed = dir_ / "prefix" / "bin" / "kestrel";
  const fs::path shared = dir_ / "prefix" / "share" / "kestrel";
  // The data set is found from the program's own path: prefix/bin/kestrel leads to
  // prefix/share/kestrel. The player's folder comes from the two environment values alone.
  struct Case {
    const char* name;
    // Null, empty and relative values all count as unset. "data" gives
    // /home/p/.local/share/kestrel, not a folder below the starting directory.
    const char* xdgDataHome;
    const char* home;
    fs::path player;  // empty: no folder can be found
  } cases[] = {
      {"XDG_DATA_HOME wins", "/xdg/data", "/home/p", "/xdg/data/kestrel"},
      {"no XDG_DATA_HOME", nullptr, "/home/p", "/home/p/.local/share/kestrel"},
      {"empty XDG_DATA_HOME", "", "/home/p", "/home/p/.local/share/kestrel"},
      {"relative XDG_DATA_HOME", "data", "/home/p", "/home/p/.local/share/kestrel"},
      {"neither", nullptr, nullptr, {}},
      {"empty HOME", nullptr, "", {}},
  };
  for (const Case& c : cases) {
    std::string error;
    platform::FilePlaces places = platform::ChooseFilePlaces("", installed, c.xdgDataHome, c.home, error);
    // Checked in the failing cases too: a missing player's folder is an error, but the data set is
    // still reported.
    EXPECT_EQ(places.sharedFolder, shared) << c.name;
    if (c.player.empty()) {
      EXPECT_NE(error, "") << c.name;
    } else {
      EXPECT_EQ(error, "") << c.name;
      EXPECT_EQ(places.playerFolder, c.player) << c.name;
    }
  }
}

TEST_F(FilePlaces, RootAndUninstalledProgramsArePortable) {
  // This must come before the table, whose last two rows read the current directory as they are
  // built. It is also the base against which the relative root "run" resolves.
  fs::current_path(dir_ / "build");
  struct Case {
    const char* name;
    std::string root;
    fs::path program;
    fs::path player;
  } cases[] = {
      {"--root beside an installed program", (dir_ / "mine").string(), dir_ / "prefix" / "bin" / "kestrel",
       dir_ / "mine"},
      {"--root relative to the start", "run", dir_ / "prefix" / "bin" / "kestrel", dir_ / "build" / "run"},
      {"a program in its build", "", dir_ / "build" / "kestrel", fs::current_path()},
      {"an unknown program", "", {}, fs::current_path()},
  };
  for (const Case& c : cases) {
    std::string error;
    // Both environment values are usable here, so the expected folders also show that they are
    // ignored for a portable game.
    platform::FilePlaces places = platform::ChooseFilePlaces(c.root, c.program, "/xdg", "/home/p", error);
    EXPECT_EQ(error, "") << c.name;
    EXPECT_EQ(places.playerFolder, c.player) << c.name;
    // An empty shared folder is what marks the places as portable.
    EXPECT_TRUE(places.sharedFolder.empty()) << c.name;
  }
}

TEST_F(FilePlaces, EnteringAnInstalledGamesFolderMakesItsFolders) {
  // Neither this folder nor its parent xdg exists yet, so entering has to create the whole chain.
  const fs::path player = dir_ / "xdg" / "kestrel";
  std::string error;
  ASSERT_TRUE(platform::EnterFilePlaces({player, dir_ / "prefix" / "share" / "kestrel"}, error)) << error;
  EXPECT_EQ(fs::current_path(), player);
  for (const char* folder : {"Data/SaveGame", "Data/Levels", "Data/Other"})
    EXPECT_TRUE(fs::is_directory(player / folder)) << folder;
  EXPECT_EQ(platform::filePlaces.playerFolder, player);
}

TEST_F(FilePlaces, EnteringAMissingPortableFolderFails) {
  std::string error;
  // With no shared folder, a missing player's folder is refused rather than created, and the
  // failed call leaves the current directory as it was.
  EXPECT_FALSE(platform::EnterFilePlaces({dir_ / "nowhere", {}}, error));
  EXPECT_NE(error.find("nowhere"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
  EXPECT_EQ(fs::current_path(), started_);
}

// The player's copy of a file is read when there is one, the installed one otherwise; what
// the game writes lands in the player's folder and is read from there afterwards.
TEST_F(FilePlaces, ReadsFallBackToTheInstalledDataSet) {
  const fs::path shared = dir_ / "prefix" / "share" / "kestrel";
  const fs::path player = dir_ / "xdg" / "kestrel";
  Write(shared / "Data" / "Levels" / "Level03.dat", "installed");
  Write(shared / "Data" / "Other" / "Titel", "title");
  std::string error;
  ASSERT_TRUE(platform::EnterFilePlaces({player, shared}, error)) << error;

  // The player's folder has no copy yet, so the answer is the full path into the installed data
  // set.
  EXPECT_EQ(platform::ReadablePath("Data/Other/Titel"), (shared / "Data/Other/Titel").string());
  EXPECT_EQ(platform::ReadablePath("Data/Levels/Level03.dat"), (shared / "Data/Levels/Level03.dat").string());
  FileBuffer bytes;
  // The count returned is the file's own length, nine for "installed" and six for "edited" below.
  // The string is built from that count.
  ASSERT_EQ(ReadWholeFile(&bytes, "Data/Levels/Level03.dat", kLevelGridBytes), 9u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes.get()), 9), "installed");

  Write(player / "Data" / "Levels" / "Level03.dat", "edited");
  // The relative name comes back unchanged, because the player's folder is now the current
  // directory. The copy was written after the first read, so the choice must be made anew at each
  // call.
  EXPECT_EQ(platform::ReadablePath("Data/Levels/Level03.dat"), "Data/Levels/Level03.dat");
  ASSERT_EQ(ReadWholeFile(&bytes, "Data/Levels/Level03.dat", kLevelGridBytes), 6u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes.get()), 6), "edited");

  // An absolute path is passed through as it is, although nothing exists there.
  const std::string absolute = (dir_ / "elsewhere").string();
  EXPECT_EQ(platform::ReadablePath(absolute.c_str()), absolute);
}

TEST_F(FilePlaces, PortableReadsStayInTheFolder) {
  std::string error;
  ASSERT_TRUE(platform::EnterFilePlaces({dir_ / "build", {}}, error)) << error;
  // The file exists nowhere in this tree. With no data set to fall back on, the name is still
  // returned unchanged, and it is left to the caller's open to fail.
  EXPECT_EQ(platform::ReadablePath("Data/Other/Titel"), "Data/Other/Titel");
}

TEST_F(FilePlaces, DescriptionNamesTheFoldersInUse) {
  // The data set is named down to its Data folder, the player's side by its root. Only the paths
  // are looked for, so the wording around them is free to change.
  const std::string installed = platform::DescribeFilePlaces({"/home/p/.local/share/kestrel", "/usr/share/kestrel"});
  EXPECT_NE(installed.find("/home/p/.local/share/kestrel"), std::string::npos) << installed;
  EXPECT_NE(installed.find("/usr/share/kestrel/Data"), std::string::npos) << installed;
  const std::string portable = platform::DescribeFilePlaces({"/src/run", {}});
  EXPECT_NE(portable.find("/src/run"), std::string::npos) << portable;
}

}  // namespace
