// Shared set-up of the campaign tests: a started headless display with the window system,
// a working folder of its own with Data/SaveGame, no dialog open, the campaign freshly
// reset and the player's values at known numbers.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_test_support.h"

struct Dialog;

namespace campaigntest {

class CampaignTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  ScopedDataFolder folder;
};

// The open dialog with that title, or null.
Dialog* FindDialog(const char* title);
// The text the message box shows, or "" while none is open.
std::string MessageText();
// Every byte of a file below the working folder; empty when it is missing.
std::vector<uint8_t> ReadBytes(const std::string& name);
void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes);

}  // namespace campaigntest
