// A saved game taken out of its slot, as the web page's export button does, and what its
// import button refuses.
#include "game/saved_game_transfer.h"

#include <gtest/gtest.h>

#include <vector>

#include "campaign_fixture.h"
#include "formats/data_files.h"
#include "formats/saved_game_format.h"
#include "game/player.h"

namespace {

using campaigntest::ReadBytes;
using campaigntest::WriteBytes;
using SavedGameTransfer = campaigntest::CampaignTest;

TEST_F(SavedGameTransfer, AnExportedGameIsTheSlotFileAndItsBytesAreImportable) {
  player.score = 123456;
  player.money = 7890;
  SaveGame(2);
  SavedGameRecord record{};
  ASSERT_TRUE(ExportSavedGame(2, record));
  // Compares with the file itself, so the export has to hand out the slot's bytes unchanged, with
  // nothing added or re-encoded.
  EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.end()), ReadBytes(SavedGameFile(2).c_str()));
  EXPECT_TRUE(SavedGameImportable(record));
}

TEST_F(SavedGameTransfer, AnEmptyOrShortSlotHasNothingToExport) {
  SavedGameRecord record{};
  EXPECT_FALSE(ExportSavedGame(1, record));  // no file
  // One byte short of a full record: the slot file now exists, yet a partial record must not be
  // exported.
  WriteBytes(SavedGameFile(1).c_str(), std::vector<uint8_t>(kSavedGameSize - 1, 0));
  EXPECT_FALSE(ExportSavedGame(1, record));
  EXPECT_FALSE(ExportSavedGame(0, record));
  EXPECT_FALSE(ExportSavedGame(8, record));
}

TEST_F(SavedGameTransfer, OnlyOneWholeRecordWithItsPlanetsInRangeIsImportable) {
  SaveGame(3);
  const std::vector<uint8_t> saved = ReadBytes(SavedGameFile(3).c_str());
  // The variants below index into this copy and cut off its last byte, so a short read has to stop
  // the test here.
  ASSERT_EQ(saved.size(), kSavedGameSize);
  std::vector<uint8_t> badPlanet = saved;
  badPlanet[kSaveCurrentPlanet] = 16;  // one planet past the last
  std::vector<uint8_t> badMission = saved;
  // Only the higher byte of the index changes, so a check that looked at the low byte alone would
  // still accept it.
  badMission[kSaveMissionIndex + 1] = 1;  // index 256
  std::vector<uint8_t> longer = saved;
  longer.push_back(0);
  for (const std::vector<uint8_t>& bytes :
       {std::vector<uint8_t>(), std::vector<uint8_t>(saved.begin(), saved.end() - 1), longer, badPlanet, badMission}) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(SavedGameImportable(bytes));
  }
  // The untouched record passes, which ties the refusals above to the altered bytes and lengths.
  EXPECT_TRUE(SavedGameImportable(saved));
}

}  // namespace
