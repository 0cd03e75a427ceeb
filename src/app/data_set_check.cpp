#include "app/data_set_check.h"

#include <cstdio>
#include <set>

#include "audio/music.h"
#include "audio/sound.h"
#include "editor/level_editor.h"
#include "enemies/flight_paths.h"
#include "enemies/wave_script.h"
#include "formats/data_files.h"
#include "formats/flight_path_format.h"
#include "formats/wave_script_format.h"
#include "formats/window_icon_format.h"
#include "game/level_map.h"
#include "game/star_map.h"
#include "gfx/asset_table.h"
#include "gfx/image_asset.h"
#include "platform/file_places.h"
#include "platform/platform.h"
#include "platform/whole_file.h"

namespace {

constexpr size_t kFilesNamedInTheBox = 5;

// The length of the plain file the game reads for a data file, or -1 when there is none
// (missing, or a folder, a FIFO or a device in its place, which the loaders refuse); *what says
// which.
long long FileSize(const std::string& name, std::string* what) {
  uint64_t size = 0;
  const platform::ReadRefusal refusal = platform::LookAtFile(platform::ReadablePath(name.c_str()), &size);
  *what = platform::ReadRefusalText(refusal);
  return refusal == platform::ReadRefusal::None ? static_cast<long long>(size) : -1;
}

void CheckSize(const std::string& name, long long wanted, std::vector<DataSetProblem>& problems) {
  std::string what;
  const long long size = FileSize(name, &what);
  if (size < 0) problems.push_back({name, what});
  else if (size != wanted) problems.push_back({name, std::to_string(size) + " bytes, not " + std::to_string(wanted)});
}

// A sound or a piece: present, not empty and not beyond the largest of its kind.
void CheckPresent(const std::string& name, long long largest, std::vector<DataSetProblem>& problems) {
  std::string what;
  const long long size = FileSize(name, &what);
  if (size < 0) problems.push_back({name, what});
  else if (size == 0) problems.push_back({name, "empty"});
  else if (size > largest) problems.push_back({name, std::to_string(size) + " bytes, too large"});
}

template <typename Whole>
void CheckWhole(const std::string& name, uint32_t largest, Whole whole, std::vector<DataSetProblem>& problems) {
  std::string what;
  if (FileSize(name, &what) < 0) {
    problems.push_back({name, what});
    return;
  }
  DataBlob file{};
  LoadDataBlob(file, name.c_str(), largest);
  if (file.data == nullptr || !whole(std::span<const uint8_t>(file.data.get(), file.size)))
    problems.push_back({name, "cut off or damaged"});
  FreeDataBlob(file);
}

long long PictureBytes(int16_t width, int16_t height, uint16_t frames) {
  // The cast widens the whole product: 640 x 480 x 7000 is 2150400000, too large for a 32-bit int.
  return static_cast<long long>(width) * height * frames;
}

}  // namespace

std::vector<DataSetProblem> CheckDataSet() {
  std::vector<DataSetProblem> problems;
  for (const PictureFile& picture : AssetPictureFiles())
    CheckSize(picture.name, PictureBytes(picture.width, picture.height, picture.frames), problems);
  for (const PictureGeometry& background :
       {kTitleBackground, kPlanetScreenBackground, kEditorBackground, kShopBackground})
    CheckSize(background.name, PictureBytes(background.width, background.height, background.frames), problems);

  CheckSize(kWindowIconFile, kWindowIconBytes, problems);
  CheckSize(EditorMapFile(kEditStarMap), kStarMapBytes, problems);
  for (uint16_t level = 1; level <= kEditLastLevel; ++level) CheckSize(EditorMapFile(level), kLevelGridBytes, problems);
  for (int16_t level = 1; level <= 16; ++level)
    CheckWhole(WaveScriptFileName(level), kLargestWaveScriptBytes, WaveScriptWhole, problems);
  for (uint16_t path = 1; path <= kPathFileCount; ++path)
    CheckWhole(PathFileName(path), kLargestPathFileBytes, PathWhole, problems);

  for (const char* sound : soundFiles) CheckPresent(sound, kLargestSoundFileBytes, problems);
  // Several levels share a piece; each file is looked at once.
  std::set<std::string> pieces;
  for (int level = 0; level < 16; ++level)
    if (pieces.insert(LevelMusicFile(level)).second)
      CheckPresent(LevelMusicFile(level), kLargestMusicFileBytes, problems);
  CheckPresent(kTitleMusic, kLargestMusicFileBytes, problems);
  return problems;
}

std::string DataSetProblemText(const std::vector<DataSetProblem>& problems) {
  std::string text = "Some of the game's data files are missing or damaged:\n";
  // Seven problems give five names and "and 2 more."; exactly five give no such line.
  for (size_t i = 0; i < problems.size() && i < kFilesNamedInTheBox; ++i) text += problems[i].file + "\n";
  if (problems.size() > kFilesNamedInTheBox)
    text += "and " + std::to_string(problems.size() - kFilesNamedInTheBox) + " more.\n";
  // A portable game's folder is filled by the play command; an installed one's data set
  // comes with the package, and the player's own copies of the maps sit in front of it.
  if (platform::filePlaces.sharedFolder.empty())
    text +=
        "To get them back, run the play command (scripts/play.sh) again: it copies the files that are missing. "
        "Delete a damaged file first. The game goes on without them.\n";
  else
    text +=
        "To get them back, install the game again. Delete a damaged file of your own folder first. The game goes "
        "on without them.\n";
  return text;
}

void ReportDataSetProblems() {
  const std::vector<DataSetProblem> problems = CheckDataSet();
  if (problems.empty()) return;
  for (const DataSetProblem& problem : problems)
    std::fprintf(stderr, "kestrel: data file %s: %s\n", problem.file.c_str(), problem.what.c_str());
  platform::ShowMessageBox("Kestrel", DataSetProblemText(problems).c_str());
}
