// Settings written while the program is killed at any moment: Kestrel.cfg afterwards holds
// the old five lines or the new ones, whole, never an empty or cut-off file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "audio/audio_flags.h"
#include "game_test_support.h"
#include "ui/config_file.h"
#include "ui/settings_state.h"

namespace {

// The defaults, or a set with every one of the five settings changed.
void SetSettings(bool changed) {
  audioFlags = AudioFlags{};
  windowSettings = WindowSettings{};
  if (!changed) return;
  audioFlags.soundEnabled = 0;
  audioFlags.musicEnabled = 0;
  windowSettings.pointerStyle = 2;
  windowSettings.windowColour = 2;
  windowSettings.transparentWindows = 1;
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ConfigKill, AProgramKilledWhileWritingTheSettingsLeavesTheOldFileOrTheNewOneWhole) {
  ScopedDataFolder folder;
  const std::string oldFile = "Sound 1\nMusic 1\nRotateMouse 0\nWindowColor 1\nTranspWin 0\n";
  const std::string newFile = "Sound 0\nMusic 0\nRotateMouse 2\nWindowColor 2\nTranspWin 1\n";
  std::mt19937 random(4321);
  std::uniform_int_distribution<int> delay(0, 15000);  // microseconds

  int sawOld = 0, sawNew = 0;
  for (int round = 0; round < 150; ++round) {
    SetSettings(false);
    ASSERT_TRUE(WriteConfig());
    ASSERT_EQ(ReadFile(kConfigFileName), oldFile);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Writes the two sets of settings in turn, as fast as it can, until it is killed.
      for (uint32_t n = 0;; ++n) {
        SetSettings(n % 2 == 0);
        WriteConfig();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    const std::string after = ReadFile(kConfigFileName);
    if (after == oldFile) {
      ++sawOld;
    } else {
      ASSERT_EQ(after, newFile) << "round " << round << ": the file holds " << after.size() << " bytes of neither";
      ++sawNew;
    }
  }
  RecordProperty("old", sawOld);
  RecordProperty("new", sawNew);
  SetSettings(false);
}

}  // namespace
