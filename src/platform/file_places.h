// Where the game's files live. A portable game (--root DIR, the checkout's run/, or a build
// started in a folder of its own) keeps everything in one folder: the data set and the
// player's files. An installed game reads its data set from the shared, read-only install
// and keeps the player's files (saved games, Kestrel.cfg, edited levels, screenshots) in a
// folder of their own, $XDG_DATA_HOME/kestrel (on Windows %APPDATA%\Kestrel); a file that
// folder lacks is read from the install. Either way the game's working directory is the folder
// it writes into.
//
// On Windows the zip and the installer give the same folder, kestrel.exe with Data beside it;
// the installer also writes kInstalledMarker there, which makes it an installed game.
#pragma once
#include <filesystem>
#include <string>

namespace platform {

// In the browser the data set is packed into the page below the shared folder, read only, and
// the player's files live in the browser's own storage (IndexedDB), which the page mounts
// at the player's folder before the game starts (web_files.js names the same two folders).
// The browser's places are chosen when the shared folder holds a data set.
inline constexpr const char* kWebSharedFolder = "/kestrel/share";
inline constexpr const char* kWebPlayerFolder = "/kestrel/player";

inline constexpr const char* kInstalledMarker = "kestrel-installed.txt";

struct FilePlaces {
  std::filesystem::path playerFolder;  // the working directory; every file the game writes goes here
  std::filesystem::path sharedFolder;  // the installed data set's parent folder; empty when portable
};
extern FilePlaces filePlaces;

// The folders to play in. `root` is --root's value (empty without it), `program` the path of
// the running program (empty when unknown), the last two the environment's XDG_DATA_HOME and
// HOME (null when unset). An installed program is one with the data set at
// <program's folder>/../share/kestrel/Data. On Windows it is one with Data and the installer's
// marker beside it, and its player's folder comes from APPDATA (or USERPROFILE), read as wide
// text so that any user's name works: the two values passed are not used there. On failure
// says why in `error`.
FilePlaces ChooseFilePlaces(const std::string& root, const std::filesystem::path& program, const char* xdgDataHome,
                            const char* home, std::string& error);
// The running program's own path, or empty when the system does not tell.
std::filesystem::path RunningProgramPath();
// Creates the player's folder (with the folders an installed game's saves and edited maps go
// into) and changes into it; sets `filePlaces`. False with the reason in `error`.
bool EnterFilePlaces(const FilePlaces& places, std::string& error);
// One line saying which folders are in use, for --help and the start-up note.
std::string DescribeFilePlaces(const FilePlaces& places);
// The paragraph of --help on where an installed game and a portable one keep their files.
const char* FilePlacesHelp();

// The file to read for the data file `name` (relative to the game's folder): the player's own
// copy when there is one, else the installed one. Writes always go to `name` itself.
std::string ReadablePath(const char* name);

}  // namespace platform
