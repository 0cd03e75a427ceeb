#include "platform/file_places.h"

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

// The installed data set's folder seen from the program's own folder; the build sets it
// from the install's bin and share folders.
#ifndef KESTREL_SHARED_FROM_PROGRAM
#define KESTREL_SHARED_FROM_PROGRAM "../share/kestrel"
#endif

namespace fs = std::filesystem;

namespace platform {

FilePlaces filePlaces;

FilePlaces ChooseFilePlaces(const std::string& root, const fs::path& program, const char* xdgDataHome, const char* home,
                            std::string& error) {
  std::error_code ignored;
  FilePlaces places;
  if (!root.empty()) {
    places.playerFolder = fs::absolute(root, ignored);
    return places;
  }
#ifdef __EMSCRIPTEN__
  // The page packs the data set into the shared folder; built for node (the headless runner
  // on the host's own files) there is none, and the game plays where it was started.
  if (fs::is_directory(fs::path(kWebSharedFolder) / "Data", ignored)) {
    places.sharedFolder = kWebSharedFolder;
    places.playerFolder = kWebPlayerFolder;
    return places;
  }
#endif
#ifdef _WIN32
  // On Windows the game plays beside its own Data, wherever it was started from, unless the
  // installer put it there: Program Files is no place for the player's files.
  if (!program.empty() && fs::is_directory(program.parent_path() / "Data", ignored)) {
    if (!fs::is_regular_file(program.parent_path() / kInstalledMarker, ignored)) {
      places.playerFolder = program.parent_path();
      return places;
    }
    places.sharedFolder = program.parent_path();
    const wchar_t* appData = _wgetenv(L"APPDATA");
    const wchar_t* profile = _wgetenv(L"USERPROFILE");
    if (appData != nullptr && fs::path(appData).is_absolute()) places.playerFolder = fs::path(appData) / "Kestrel";
    else if (profile != nullptr && fs::path(profile).is_absolute())
      places.playerFolder = fs::path(profile) / "AppData" / "Roaming" / "Kestrel";
    else error = "neither APPDATA nor USERPROFILE is set, so there is no folder for your files (--root DIR names one)";
    return places;
  }
#endif
  fs::path shared;
  if (!program.empty()) shared = (program.parent_path() / KESTREL_SHARED_FROM_PROGRAM).lexically_normal();
  if (shared.empty() || !fs::is_directory(shared / "Data", ignored)) {
    places.playerFolder = fs::current_path(ignored);
    return places;
  }
  places.sharedFolder = shared;
  // An empty or relative XDG_DATA_HOME counts as unset.
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute())
    places.playerFolder = fs::path(xdgDataHome) / "kestrel";
  else if (home != nullptr && *home != '\0') places.playerFolder = fs::path(home) / ".local" / "share" / "kestrel";
  else error = "neither XDG_DATA_HOME nor HOME is set, so there is no folder for your files (--root DIR names one)";
  return places;
}

fs::path RunningProgramPath() {
#ifdef _WIN32
  wchar_t name[MAX_PATH * 4];
  const DWORD length = GetModuleFileNameW(nullptr, name, sizeof name / sizeof name[0]);
  if (length == 0 || length >= sizeof name / sizeof name[0]) return fs::path();
  return fs::path(name);
#endif
  std::error_code failed;
  fs::path path = fs::read_symlink("/proc/self/exe", failed);
  return failed ? fs::path() : path;
}

bool EnterFilePlaces(const FilePlaces& places, std::string& error) {
  std::error_code failed;
  if (!places.sharedFolder.empty()) {
    // The folders of the files an installed game writes: saved games and edited maps.
    for (const char* folder : {"Data/SaveGame", "Data/Levels", "Data/Other"}) {
      fs::create_directories(places.playerFolder / folder, failed);
      if (failed) {
        error = "cannot make the folder " + (places.playerFolder / folder).string() + ": " + failed.message();
        return false;
      }
    }
  }
  if (!places.playerFolder.empty()) {
    fs::current_path(places.playerFolder, failed);
    if (failed) {
      error = "cannot change into " + places.playerFolder.string();
      return false;
    }
  }
  filePlaces = places;
  return true;
}

std::string DescribeFilePlaces(const FilePlaces& places) {
  if (places.sharedFolder.empty())
    return "playing in " + places.playerFolder.string() + ": the data set and your files are all in this folder";
  return "your files (saved games, Kestrel.cfg, edited levels, screenshots) are in " + places.playerFolder.string() +
         "; the data set is read from " + (places.sharedFolder / "Data").string();
}

const char* FilePlacesHelp() {
#ifdef _WIN32
  return "files: the zip's folder is the whole game: the data set and your saved games, Kestrel.cfg,\n"
         "Controls.cfg, edited levels and screenshots are all in the folder of kestrel.exe. A game set up by\n"
         "the installer reads its data set from its own folder (Program Files\\Kestrel) and keeps your files\n"
         "in %APPDATA%\\Kestrel; with --root everything is in that one folder\n";
#else
  return "files: an installed game reads its data set from <prefix>/share/kestrel/Data and keeps your\n"
         "saved games, Kestrel.cfg, Controls.cfg, edited levels and screenshots in $XDG_DATA_HOME/kestrel\n"
         "(~/.local/share/kestrel); with --root, or run from its build, everything is in one folder\n";
#endif
}

std::string ReadablePath(const char* name) {
  if (filePlaces.sharedFolder.empty()) return name;
  fs::path path(name);
  std::error_code ignored;
  if (path.is_absolute() || fs::exists(path, ignored)) return name;
  return (filePlaces.sharedFolder / path).string();
}

}  // namespace platform
