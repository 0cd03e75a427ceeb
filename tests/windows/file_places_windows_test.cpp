// On Windows the game is a portable folder: a program with its Data beside it plays in its
// own folder, wherever it was started from; one without plays where it was started.
#include <gtest/gtest.h>
#include <process.h>

#include <string>

#include "platform/file_places.h"

namespace {

namespace fs = std::filesystem;

TEST(FilePlacesOnWindows, TheProgramPlaysBesideItsOwnData) {
  const fs::path dir = fs::temp_directory_path() / ("kestrel_places_" + std::to_string(::_getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "game" / "Data" / "SaveGame");
  fs::create_directories(dir / "elsewhere");
  std::string error;
  struct Case {
    const char* what;
    fs::path program;
    fs::path player;
  };
  for (const Case& c : {Case{"beside its Data", dir / "game" / "kestrel.exe", dir / "game"},
                        Case{"no Data beside it", dir / "elsewhere" / "kestrel.exe", fs::current_path()}}) {
    SCOPED_TRACE(c.what);
    platform::FilePlaces places = platform::ChooseFilePlaces("", c.program, nullptr, nullptr, error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(places.playerFolder, c.player);
    EXPECT_TRUE(places.sharedFolder.empty());
  }
  // --root still wins.
  EXPECT_EQ(
      platform::ChooseFilePlaces((dir / "elsewhere").string(), dir / "game" / "kestrel.exe", nullptr, nullptr, error)
          .playerFolder,
      dir / "elsewhere");
  // The running program's path is its own .exe.
  EXPECT_EQ(platform::RunningProgramPath().filename(), "kestrel_tests.exe");
  fs::remove_all(dir);
}

}  // namespace
