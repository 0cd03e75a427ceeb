// On Windows the zip's game is a portable folder: a program with its Data beside it plays in
// its own folder, wherever it was started from; one without plays where it was started. The
// installer's marker beside it makes it an installed game, whose player's files are kept in
// %APPDATA%\Kestrel.
#include <gtest/gtest.h>
#include <process.h>

#include <cstdlib>
#include <fstream>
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

// Sets an environment variable for the test's time, and puts it back.
class ScopedVariable {
 public:
  ScopedVariable(const wchar_t* name, const wchar_t* value) : name_(name) {
    const wchar_t* old = _wgetenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    _wputenv_s(name, value ? value : L"");
  }
  ~ScopedVariable() { _wputenv_s(name_, had_ ? old_.c_str() : L""); }

 private:
  const wchar_t* name_;
  bool had_ = false;
  std::wstring old_;
};

TEST(FilePlacesOnWindows, TheInstalledGameKeepsThePlayersFilesInAppData) {
  const fs::path dir = fs::temp_directory_path() / ("kestrel_installed_" + std::to_string(::_getpid()));
  fs::remove_all(dir);
  const fs::path program = dir / L"Program Files \u00e9" / "Kestrel" / "kestrel.exe";
  fs::create_directories(program.parent_path() / "Data");
  std::ofstream(program.parent_path() / platform::kInstalledMarker) << "installed\n";
  const fs::path appData = dir / L"Roaming \u00fc";
  const fs::path profile = dir / "Profile";
  struct Case {
    const char* what;
    const wchar_t* appData;
    const wchar_t* profile;
    fs::path player;  // empty: no folder for the player's files
  } cases[] = {
      {"APPDATA", appData.c_str(), profile.c_str(), appData / "Kestrel"},
      {"no APPDATA", nullptr, profile.c_str(), profile / "AppData" / "Roaming" / "Kestrel"},
      {"a relative APPDATA", L"Roaming", profile.c_str(), profile / "AppData" / "Roaming" / "Kestrel"},
      {"neither", nullptr, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedVariable appDataVariable(L"APPDATA", c.appData);
    ScopedVariable profileVariable(L"USERPROFILE", c.profile);
    std::string error;
    platform::FilePlaces places = platform::ChooseFilePlaces("", program, nullptr, nullptr, error);
    EXPECT_EQ(places.sharedFolder, program.parent_path());
    if (c.player.empty()) {
      EXPECT_NE(error, "");
    } else {
      EXPECT_EQ(error, "");
      EXPECT_EQ(places.playerFolder, c.player);
    }
  }
  // --help names the folders of this system.
  const std::string help = platform::FilePlacesHelp();
  EXPECT_NE(help.find("%APPDATA%\\Kestrel"), std::string::npos) << help;
  EXPECT_EQ(help.find("XDG_DATA_HOME"), std::string::npos) << help;
  // The marker is the installer's file: a folder of that name is no marker.
  fs::remove(program.parent_path() / platform::kInstalledMarker);
  fs::create_directories(program.parent_path() / platform::kInstalledMarker);
  std::string error;
  EXPECT_EQ(platform::ChooseFilePlaces("", program, nullptr, nullptr, error).playerFolder, program.parent_path());
  fs::remove_all(dir);
}

}  // namespace
