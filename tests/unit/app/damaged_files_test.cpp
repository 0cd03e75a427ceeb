// Every reader of a data or player file, given what a damaged folder can hold in the file's
// place: a FIFO, a link to /dev/zero, a folder, a file one byte longer than its kind can be.
// Each reader comes back within a second, takes nothing from it (or, for the two settings
// files, a saved game and a level, only the start a plain file shows), and the data check
// names the file. A reader that hangs, throws or runs out of memory fails here, in a child.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/data_set_check.h"
#include "audio/music.h"
#include "audio/wave_file.h"
#include "enemies/flight_paths.h"
#include "enemies/wave_script.h"
#include "formats/data_files.h"
#include "formats/flight_path_format.h"
#include "formats/level_map_format.h"
#include "formats/picture_files.h"
#include "formats/saved_game_format.h"
#include "formats/star_map_format.h"
#include "formats/wave_script_format.h"
#include "game/level_map.h"
#include "game/saved_game.h"
#include "game/star_map.h"
#include "game_test_support.h"
#include "gfx/image_asset.h"
#include "platform/audio.h"
#include "state_records.h"
#include "ui/config_file.h"
#include "ui/controls_file.h"
#include "ui/settings_state.h"

namespace {

namespace fs = std::filesystem;

enum class Damage { Fifo, DevZero, Folder, OneByteOver };
const char* DamageName(Damage damage) {
  switch (damage) {
    case Damage::Fifo: return "a FIFO";
    case Damage::DevZero: return "a link to /dev/zero";
    case Damage::Folder: return "a folder";
    case Damage::OneByteOver: return "one byte over";
  }
  return "";
}

// A file of `size` bytes that starts with `head`; the rest is a hole, so a file of megabytes
// costs nothing to make.
void WriteLongFile(const std::string& name, const std::vector<uint8_t>& head, uint64_t size) {
  {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
  }
  fs::resize_file(name, size);
}

void Little32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A usable 8-bit mono WAV whose samples fill a file of `size` bytes.
std::vector<uint8_t> WaveHead(uint64_t size) {
  std::vector<uint8_t> h;
  const uint32_t samples = static_cast<uint32_t>(size - 44);
  for (char c : std::string("RIFF")) h.push_back(static_cast<uint8_t>(c));
  Little32(h, samples + 36);
  for (char c : std::string("WAVEfmt ")) h.push_back(static_cast<uint8_t>(c));
  Little32(h, 16);
  for (uint8_t b : {1, 0, 1, 0}) h.push_back(b);  // PCM, one channel
  Little32(h, 11025);
  Little32(h, 11025);
  for (uint8_t b : {1, 0, 8, 0}) h.push_back(b);  // block 1, 8 bits
  for (char c : std::string("data")) h.push_back(static_cast<uint8_t>(c));
  Little32(h, samples);
  return h;
}

// A MIDI header with one track that ends at once; what follows is the hole.
std::vector<uint8_t> MidiHead() {
  return {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0};
}

// A wave script that ends at once: whole however much follows it.
std::vector<uint8_t> WaveScriptHead() {
  return {kWaveScriptTag0, kWaveScriptTag1, kWaveScriptVersion, 1, kOpControl, kEndScript};
}

// A path of one point and its end.
std::vector<uint8_t> PathHead() { return {0, 10, 0, 10, 0x1F, 0xFF, 0, 0}; }

// Settings that differ from the defaults, then blanks.
std::vector<uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

struct FileKind {
  const char* kind;
  std::string file;
  uint64_t bound;               // the largest file of the kind a reader takes
  std::vector<uint8_t> head;    // how a usable file of the kind starts
  bool startTaken;              // a longer plain file is read as its start
  bool checked;                 // the data check looks at it
  std::function<bool()> reads;  // runs the game's reader: true when it took the file's bytes
};

std::vector<FileKind> Kinds() {
  return {
      {"picture",
       kTitleBackground.name,
       kLargestPictureBytes,
       {1, 2, 3},
       false,
       true,
       [] {
         ImageAsset asset{};
         LoadImageAsset(asset, kTitleBackground.name, kScreenWidth, kScreenHeight, 1);
         const bool read = asset.byteSize > 0;
         FreeImageAsset(asset);
         return read;
       }},
      {"sound", kBingSound, kLargestSoundFileBytes, WaveHead(kLargestSoundFileBytes + 1ull), false, true,
       [] { return WaveFile().Load(kBingSound); }},
      {"piece", kTitleMusic, kLargestMusicFileBytes, MidiHead(), false, true,
       [] {
         // The headless sequencer, whatever an earlier test left open or shut down.
         platform::Options options;
         options.backend = platform::Backend::Headless;
         platform::StartAudio(options);
         platform::SendMusicCommand("close all");
         const uint32_t result =
             platform::SendMusicCommand(std::string("open ") + kTitleMusic + " type sequencer alias check");
         platform::SendMusicCommand("close all");
         return result != platform::kMusicErrorFileNotFound;
       }},
      {"level",
       LevelMapFile(3).c_str(),
       kLargestLevelFileBytes,
       {7, 7, 7},
       true,
       true,
       [] {
         levelMap.bytes.fill(0x55);
         LoadLevel(3);
         return levelMap.bytes[0] != 0x55;
       }},
      {"star map",
       kStarMapFile,
       kLargestStarMapFileBytes,
       {7, 7, 7},
       false,
       true,
       [] {
         LoadStarMap();
         return starMap.size > 0;
       }},
      {"wave script", WaveScriptFile(2).c_str(), kLargestWaveScriptBytes, WaveScriptHead(), false, true,
       [] { return WaveScriptFileWhole(2); }},
      {"flight path", FlightPathFile(5).c_str(), kLargestPathFileBytes, PathHead(), false, true,
       [] {
         LoadPaths();
         return flightPaths.pathTable[4].size > 0;
       }},
      {"saved game", SavedGameFile(1).c_str(), kSavedGameSize, std::vector<uint8_t>(kSavedGameSize, 1), true, false,
       [] {
         SavedGameRecord record{};
         return ReadSlotFile(1, record) > 0;
       }},
      {"Kestrel.cfg", kConfigFileName, kConfigReadLimit, Text("WindowColor 2\n"), true, false,
       [] {
         windowSettings = WindowSettings{};
         ReadConfig();
         return windowSettings.windowColour == 2;
       }},
      {"Controls.cfg", kControlsFileName, kConfigReadLimit, Text("MusicVolume 3\n"), true, false,
       [] {
         controls = ControlsSettings{};
         ReadControls();
         return controls.musicVolume == 3;
       }},
  };
}

void MakeFolderOf(const std::string& file) {
  if (fs::path(file).has_parent_path()) fs::create_directories(fs::path(file).parent_path());
}

void PutInPlace(Damage damage, const FileKind& kind) {
  MakeFolderOf(kind.file);
  switch (damage) {
    case Damage::Fifo: ASSERT_EQ(mkfifo(kind.file.c_str(), 0644), 0); break;
    case Damage::DevZero: fs::create_symlink("/dev/zero", kind.file); break;
    case Damage::Folder: fs::create_directory(kind.file); break;
    case Damage::OneByteOver: WriteLongFile(kind.file, kind.head, kind.bound + 1); break;
  }
}

enum class Outcome { Refused, Read, Hung, Crashed };
const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Refused: return "refused";
    case Outcome::Read: return "read";
    case Outcome::Hung: return "still reading after a second";
    case Outcome::Crashed: return "crashed";
  }
  return "";
}

// The reader in a child of its own, so that a hang or an abort is an answer, not the end of
// the test program.
Outcome RunReader(const std::function<bool()>& reads) {
  const pid_t child = fork();
  if (child == 0) {
    // A reader that throws is as bad as one that aborts: the child ends as crashed either way.
    try {
      _exit(reads() ? 1 : 0);
    } catch (...) {
      _exit(3);
    }
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return Outcome::Hung;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return Outcome::Crashed;
  return WEXITSTATUS(status) == 1 ? Outcome::Read : Outcome::Refused;
}

class DamagedFiles : public ::testing::Test {
 protected:
  void SetUp() override { ResetStateRecords(); }
  void TearDown() override { ResetStateRecords(); }
};

TEST_F(DamagedFiles, EveryReaderRefusesWhatIsNoFileOfItsKindWithinASecond) {
  for (const FileKind& kind : Kinds()) {
    for (Damage damage : {Damage::Fifo, Damage::DevZero, Damage::Folder, Damage::OneByteOver}) {
      SCOPED_TRACE(std::string(kind.kind) + ", " + DamageName(damage));
      ScopedDataFolder folder;
      PutInPlace(damage, kind);
      const bool startTaken = damage == Damage::OneByteOver && kind.startTaken;
      const Outcome outcome = RunReader(kind.reads);
      EXPECT_STREQ(OutcomeName(outcome), OutcomeName(startTaken ? Outcome::Read : Outcome::Refused));
      // Nothing is written over what stands in the file's place.
      const fs::file_status status = fs::symlink_status(kind.file);
      if (damage == Damage::Fifo) {
        EXPECT_TRUE(fs::is_fifo(status));
      }
      if (damage == Damage::DevZero) {
        EXPECT_TRUE(fs::is_symlink(status));
      }
      if (damage == Damage::Folder) {
        EXPECT_TRUE(fs::is_directory(status));
      }
      if (kind.checked) {
        bool named = false;
        for (const DataSetProblem& problem : CheckDataSet())
          if (problem.file == kind.file) {
            named = true;
            if (damage == Damage::Fifo || damage == Damage::DevZero || damage == Damage::Folder) {
              EXPECT_EQ(problem.what, "not a plain file");
            }
          }
        EXPECT_TRUE(named) << "the data check does not name " << kind.file;
      }
    }
  }
}

TEST_F(DamagedFiles, APlainFileOfEachKindAtItsBoundIsRead) {
  // The bounds keep nothing out that a reader took before: the largest file of each kind reads.
  for (const FileKind& kind : Kinds()) {
    SCOPED_TRACE(kind.kind);
    ScopedDataFolder folder;
    MakeFolderOf(kind.file);
    std::vector<uint8_t> head = kind.head;
    if (std::string(kind.kind) == "sound") head = WaveHead(kind.bound);
    WriteLongFile(kind.file, head, kind.bound);
    EXPECT_STREQ(OutcomeName(RunReader(kind.reads)), OutcomeName(Outcome::Read));
  }
}

}  // namespace
