// A saved game taken out of its slot and brought into another, as the web page's export and
// import buttons do, and what an import refuses.
#include "game/saved_game_transfer.h"

#include <gtest/gtest.h>

#include <vector>

#include "campaign/campaign_fixture.h"
#include "formats/data_files.h"
#include "game/player.h"
#include "screens/load_game.h"

namespace {

using campaigntest::ReadBytes;
using campaigntest::WriteBytes;
using SavedGameTransfer = campaigntest::CampaignTest;

TEST_F(SavedGameTransfer, AnExportedGameImportedIntoAnotherSlotLoadsAsItWasSaved) {
  player.score = 123456;
  player.money = 7890;
  SaveGame(2);
  SavedGameRecord record{};
  ASSERT_TRUE(ExportSavedGame(2, record));
  // The record is the slot's file byte for byte, with nothing added or converted on the way out.
  EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.end()), ReadBytes(SavedGameFile(2).c_str()));

  ASSERT_TRUE(ImportSavedGame(5, record));
  EXPECT_EQ(ReadBytes(SavedGameFile(5).c_str()), ReadBytes(SavedGameFile(2).c_str()));
  // Cleared so that the values checked below can only have come from slot 5's file.
  player.score = 0;
  player.money = 0;
  LoadGame(5);
  EXPECT_EQ(player.score, 123456u);
  EXPECT_EQ(player.money, 7890u);
}

TEST_F(SavedGameTransfer, AnEmptyOrShortSlotHasNothingToExport) {
  SavedGameRecord record{};
  EXPECT_FALSE(ExportSavedGame(1, record));  // no file
  // One byte less than a whole record counts as nothing to export, just like a missing file.
  WriteBytes(SavedGameFile(1).c_str(), std::vector<uint8_t>(kSavedGameSize - 1, 0));
  EXPECT_FALSE(ExportSavedGame(1, record));
  // Slots run from 1 to 7, so 0 and 8 are the nearest numbers outside.
  EXPECT_FALSE(ExportSavedGame(0, record));
  EXPECT_FALSE(ExportSavedGame(8, record));
}

TEST_F(SavedGameTransfer, AnImportThatIsNoWholeSoundRecordLeavesTheSlotAsItWas) {
  SaveGame(3);
  const std::vector<uint8_t> before = ReadBytes(SavedGameFile(3).c_str());
  // Stops here on a wrong size, since the edits below index into this copy and cut its last byte.
  ASSERT_EQ(before.size(), kSavedGameSize);
  std::vector<uint8_t> badPlanet = before;
  badPlanet[kSaveCurrentPlanet] = 16;  // one planet past the last
  std::vector<uint8_t> badMission = before;
  // The index is stored low byte first; a 1 in its second byte adds 256 to the 0 of a fresh
  // campaign.
  badMission[kSaveMissionIndex + 1] = 1;  // index 256
  for (const std::vector<uint8_t>& bytes :
       {std::vector<uint8_t>(), std::vector<uint8_t>(before.begin(), before.end() - 1),
        [&] {
          std::vector<uint8_t> longer = before;
          longer.push_back(0);
          return longer;
        }(),
        badPlanet, badMission}) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(ImportSavedGame(3, bytes));
    // Checked after every refusal: an import must judge the record before it touches the file
    // already there.
    EXPECT_EQ(ReadBytes(SavedGameFile(3).c_str()), before);
  }
  // These bytes are a good record, so only the slot number can be the reason to refuse.
  EXPECT_FALSE(ImportSavedGame(0, before));
  EXPECT_FALSE(ImportSavedGame(8, before));
}

}  // namespace
