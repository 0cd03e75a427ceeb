// For the audio tests: a fresh working folder holding a copy of the data set's
// sounds and music, and the headless backend started with its trace written there.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"

class AudioSandbox : public ::testing::Test {
 public:
  // Moves the virtual clock on.
  static void Advance(uint32_t ms);
  // The messages waiting in the game's queue, taken out of it.
  static std::vector<platform::Message> TakeMessages();

 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts (or starts again) the headless backend, with the given faults.
  void StartBackend(bool noSound = false, bool noMusic = false);
  // The trace's events from the first on, without their clock values.
  std::vector<std::string> Events() const;
  // The events after the first `from`.
  std::vector<std::string> EventsSince(size_t from) const;
  std::filesystem::path folder;
  std::filesystem::path tracePath;

 private:
  std::filesystem::path previousFolder;
};
