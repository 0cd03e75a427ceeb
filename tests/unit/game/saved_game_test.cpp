// Saved games: the bytes of a slot file field by field, the values a load brings back and
// the ones it leaves alone, slot files that are missing, cut short, too long or damaged,
// and a slot replaced whole or not at all.
#include "game/saved_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign_fixture.h"
#include "core/screen_state.h"
#include "formats/data_files.h"
#include "formats/saved_game_format.h"
#include "game/cockpit.h"
#include "game/flight_state.h"
#include "game/player.h"
#include "game/star_map.h"
#include "screens/load_game.h"
#include "ui/dialog.h"
#include "ui/message_box.h"

namespace {

using campaigntest::CampaignTest;
using campaigntest::MessageText;
using campaigntest::ReadBytes;
using campaigntest::WriteBytes;

// Puts four bytes together, lowest first: 04 03 02 01 gives 0x01020304. The top byte is widened to
// unsigned before the shift, because a byte of 0x80 or more shifted by 24 would reach the sign bit
// of an int. There is no bounds check, so callers assert the size first.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
// Also reads signed fields, as their raw bits: a stored -300 comes back as 0xFED4.
uint16_t U16At(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

// A game in the middle of a campaign, with a different number in every field, most of
// them wider than one byte so that a swapped byte order shows.
void SetDistinctGame() {
  player.score = 0x01020304;
  player.money = 0x11223344;
  player.speedPower = 0x0000A0B1;
  player.shieldPower = 0x0000B0C1;
  player.rocketPower = 0x0000C0D1;
  player.laserPower = 0x0000D0E1;
  // Negative, to show that the sign survives the trip through the file's 32 bits.
  player.energy = -5;
  player.ships = 0x00010002;
  // These three and the six below are separate fields, so their values differ to expose a mix-up.
  cockpit.savedSpecials = {0x101, 0x202, 0x303};
  player.specials = {0x1001, 0x2002, 0x3003, 0x4004, 0x5005, 0x6006};
  for (size_t i = 0; i < planetTable.size(); ++i) planetTable[i].done = i % 3 == 0 ? 1 : 0;
  campaign.missionActive = 1;
  screen.gameMode = 1;
  player.playerX = -300;
  player.playerY = 0x0123;
  starMap.viewX = 0x0155;
  starMap.viewY = 0x0166;
  // The row sits in the high byte and the place plus 1 in the low byte, so no two entries are
  // equal: row 15, place 7 holds 0x0F08.
  for (size_t row = 0; row < campaign.planetStock.size(); ++row)
    for (size_t place = 0; place < kStockPlaces; ++place)
      campaign.planetStock[row][place] = static_cast<uint16_t>(0x0100 * row + place + 1);
  player.equipment = {0x0101, 2, 3, 4, 5, 6, 0x0707, 0x0808};
  campaign.missionIndex = 14;
  // The index and the pointer describe the same mission and have to agree. The current planet
  // below differs from both, so that swapped fields would show.
  campaign.missionPlanet = &planetTable[14];
  campaign.currentPlanet = 0x0009;
}

using SavedGame = CampaignTest;

TEST_F(SavedGame, ASlotFileHoldsEveryFieldAtItsOffsetLittleEndianWithTheReservedBytesZero) {
  SetDistinctGame();
  SaveGame(3);
  const std::vector<uint8_t> b = ReadBytes(SavedGameFile(3).c_str());
  // Asserted before the reads below, which index without checking. The last field is two bytes at
  // 485, hence 487.
  ASSERT_EQ(b.size(), 487u);
  EXPECT_EQ(U32At(b, 0), 0x01020304u);
  EXPECT_EQ(U32At(b, 4), 0x11223344u);
  EXPECT_EQ(U32At(b, 8), 0x0000A0B1u);
  EXPECT_EQ(U32At(b, 12), 0x0000B0C1u);
  EXPECT_EQ(U32At(b, 16), 0x0000C0D1u);
  EXPECT_EQ(U32At(b, 20), 0x0000D0E1u);
  EXPECT_EQ(U32At(b, 24), 0xFFFFFFFBu);  // -5
  EXPECT_EQ(U32At(b, 28), 0x00010002u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(U32At(b, 32 + 4 * i), 0x101u * (i + 1)) << "shown special " << i;
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(U32At(b, 44 + 4 * i), 0x1001u * (i + 1)) << "special " << i;
  // One byte for each flag: the six specials end at 44 + 24 = 68, and the 32 flags run up to byte
  // 99.
  for (size_t i = 0; i < 32; ++i) EXPECT_EQ(b[68 + i], i % 3 == 0 ? 1 : 0) << "done flag " << i;
  // A single byte, after which the 16-bit fields start at odd offsets. The record is packed
  // without padding, so it cannot be read as a naturally aligned struct.
  EXPECT_EQ(b[100], 1);
  EXPECT_EQ(U16At(b, 101), 1);
  EXPECT_EQ(U16At(b, 103), 0xFED4);  // -300
  EXPECT_EQ(U16At(b, 105), 0x0123);
  EXPECT_EQ(U16At(b, 107), 0x0155);
  EXPECT_EQ(U16At(b, 109), 0x0166);
  // The stock is stored row by row, 16 bytes to a row. Row 4, place 1 is entry 33 and lies at 111
  // + 66 = 177. The table ends at 111 + 256 = 367, where the equipment begins.
  for (size_t row = 0; row < 16; ++row)
    for (size_t place = 0; place < 8; ++place)
      EXPECT_EQ(U16At(b, 111 + 2 * (8 * row + place)), 0x0100 * row + place + 1) << row << "/" << place;
  const uint16_t equipment[8] = {0x0101, 2, 3, 4, 5, 6, 0x0707, 0x0808};
  // All eight places are written, including the eighth, which a load does not take back.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(U16At(b, 367 + 2 * i), equipment[i]) << "equipment " << i;
  // The equipment ends at 367 + 16 = 383, which leaves 100 bytes up to the mission index at 483.
  for (size_t at = 383; at <= 482; ++at) EXPECT_EQ(b[at], 0) << "reserved byte " << at;
  EXPECT_EQ(U16At(b, 483), 14);
  EXPECT_EQ(U16At(b, 485), 9);
}

TEST_F(SavedGame, LoadingBringsBackEveryValueButTheEighthEquipmentPlace) {
  SetDistinctGame();
  SaveGame(1);

  // A different game meanwhile, as a new game would leave it.
  ResetCampaign();
  player = PlayerState{};
  // A marker in the place a load must leave alone. The file has 0x0808 there, so 77 afterwards
  // shows that the stored value was passed over.
  player.equipment[7] = 77;
  cockpit.savedSpecials = {};
  campaign.missionActive = 0;
  screen.gameMode = 0;
  campaign.currentPlanet = 0;
  starMap.viewX = 0;
  starMap.viewY = 0;
  screen.gameInProgress = 0;
  // The title screen is set, so that the planet screen expected below can only come from the load.
  screen.screenState = kScreenTitle;

  LoadGame(1);
  EXPECT_EQ(player.score, 0x01020304u);
  EXPECT_EQ(player.money, 0x11223344u);
  EXPECT_EQ(player.speedPower, 0x0000A0B1u);
  EXPECT_EQ(player.shieldPower, 0x0000B0C1u);
  EXPECT_EQ(player.rocketPower, 0x0000C0D1u);
  EXPECT_EQ(player.laserPower, 0x0000D0E1u);
  EXPECT_EQ(player.energy, -5);
  EXPECT_EQ(player.ships, 0x00010002u);
  EXPECT_EQ(cockpit.savedSpecials, (std::array<uint32_t, 3>{0x101, 0x202, 0x303}));
  EXPECT_EQ(player.specials, (std::array<uint32_t, 6>{0x1001, 0x2002, 0x3003, 0x4004, 0x5005, 0x6006}));
  for (size_t i = 0; i < planetTable.size(); ++i) EXPECT_EQ(planetTable[i].done, i % 3 == 0 ? 1 : 0) << i;
  EXPECT_EQ(campaign.missionActive, 1);
  EXPECT_EQ(screen.gameMode, 1);
  EXPECT_EQ(player.playerX, -300);
  EXPECT_EQ(player.playerY, 0x0123);
  EXPECT_EQ(starMap.viewX, 0x0155);
  EXPECT_EQ(starMap.viewY, 0x0166);
  EXPECT_EQ(campaign.planetStock[15][7], 0x0F08);
  EXPECT_EQ(campaign.planetStock[0][0], 1);
  // Seven places come from the file and the last one from the game that was running.
  EXPECT_EQ(player.equipment, (std::array<uint16_t, 8>{0x0101, 2, 3, 4, 5, 6, 0x0707, 77}));
  EXPECT_EQ(campaign.missionIndex, 14);
  // The file stores just the index, so the load has to set the pointer again from it.
  EXPECT_EQ(campaign.missionPlanet, &planetTable[14]);
  EXPECT_EQ(campaign.currentPlanet, 9);
  EXPECT_EQ(screen.screenState, kScreenPlanet);
  // Neither this flag nor the screen state has a place in the file; the load sets both itself.
  EXPECT_EQ(screen.gameInProgress, 1);
  EXPECT_FALSE(messageBox.messageOpen);
  // The planets' texts are the table's again: the reset came first.
  EXPECT_STREQ(planetTable[14].name, "Bad Lands");
}

TEST_F(SavedGame, AChangedShopStockSurvivesSaveAndLoadAndANewGameStartsFromTheTemplate) {
  campaign.planetStock[4][1] = kItemRegeneration;  // sold on Omicron Sigma
  SaveGame(2);
  ResetCampaign();
  // The reset drops the change, so the item seen after the load comes from the slot file.
  EXPECT_EQ(campaign.planetStock, planetStockTemplate);
  LoadGame(2);
  EXPECT_EQ(campaign.planetStock[4][1], kItemRegeneration);
  // A load fills the live stock and not the template, so a new game after it starts with the
  // original goods.
  ResetCampaign();
  EXPECT_EQ(campaign.planetStock, planetStockTemplate);
}

TEST_F(SavedGame, ASpaceFlightGameLoadedDuringAnArcadeGameSwitchesTheMode) {
  screen.gameMode = 1;
  SaveGame(4);
  screen.gameMode = 0;
  LoadGame(4);
  EXPECT_EQ(screen.gameMode, 1);
}

TEST_F(SavedGame, LoadingStartsTheNextFlightAfresh) {
  SaveGame(1);
  // Set after the save. The file has no field for the flight or its velocity, so the load must
  // clear them, or the old flight would carry on in the loaded game.
  flight.flightStarted = 1;
  starMap.velocityX = 6;
  LoadGame(1);
  EXPECT_EQ(flight.flightStarted, 0);
  EXPECT_EQ(starMap.velocityX, 0);
}

// Files that hold no game this program can continue: the message is shown, and the running
// game stays exactly as it was.
TEST_F(SavedGame, AMissingEmptyShortOrDamagedSlotShowsTheErrorAndRestoresNothing) {
  // Full size with both indexes 0, which is a loadable record. Each damaged case below differs
  // from it in one respect, so that respect is what gets it refused.
  std::vector<uint8_t> sound(kSavedGameSize, 0);
  sound[0] = 99;  // a score a load would bring back
  // Changes a copy and writes the low byte first. Planet 256 becomes 00 01, so a check of the low
  // byte alone would take it for planet 0; 65535 becomes FF FF, which would pass an upper limit if
  // read as signed -1.
  auto withIndexes = [&](uint16_t mission, uint16_t planet) {
    std::vector<uint8_t> b = sound;
    b[kSaveMissionIndex] = static_cast<uint8_t>(mission);
    b[kSaveMissionIndex + 1] = static_cast<uint8_t>(mission >> 8);
    b[kSaveCurrentPlanet] = static_cast<uint8_t>(planet);
    b[kSaveCurrentPlanet + 1] = static_cast<uint8_t>(planet >> 8);
    return b;
  };
  struct Case {
    const char* what;
    // Tells a missing file from an empty one, as both have no bytes.
    bool present;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"missing", false, {}},
      {"empty", true, {}},
      {"one byte", true, {7}},
      {"one byte short", true, std::vector<uint8_t>(sound.begin(), sound.end() - 1)},
      {"mission index 16", true, withIndexes(16, 0)},
      {"planet index 16", true, withIndexes(0, 16)},
      {"mission index 65535", true, withIndexes(65535, 3)},
      {"planet index 256", true, withIndexes(3, 256)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file of the case before has to go, or "missing" would not be missing. Removing a file
    // that is not there is no error.
    std::filesystem::remove(SavedGameFile(5).c_str());
    if (c.present) WriteBytes(SavedGameFile(5).c_str(), c.bytes);
    // In the middle of a campaign: planets rescued, a mission held on planet 7.
    while (messageBox.messageOpen) CloseDialog(messageBox.messageDialog);
    for (int i = 0; i < 6; ++i) planetTable[static_cast<size_t>(i)].done = 1;
    // Stock and done flags are altered so that a load which reset the campaign before checking the
    // file could be noticed. The file has to be checked before anything is overwritten.
    campaign.planetStock[0][0] = 0;
    campaign.missionIndex = 6;
    campaign.missionPlanet = &planetTable[6];
    campaign.missionActive = 1;
    campaign.currentPlanet = 6;
    player.score = 1234;
    player.money = 555;
    // A successful load goes to the planet screen, so staying in the shop shows that the load
    // stopped early.
    screen.screenState = kScreenShop;

    LoadGame(5);
    EXPECT_EQ(MessageText(), "Error Opening Saved Game!");
    EXPECT_EQ(messageBox.messageId, kLoadErrorMessage);
    for (size_t i = 0; i < planetTable.size(); ++i) EXPECT_EQ(planetTable[i].done, i < 6 ? 1 : 0) << i;
    EXPECT_EQ(campaign.missionPlanet, &planetTable[6]);
    EXPECT_EQ(campaign.missionIndex, 6);
    EXPECT_EQ(campaign.planetStock[0][0], 0);
    // The files built from the full record carry a score of 99, which must not show up here even
    // though the score comes before the damaged index.
    EXPECT_EQ(player.score, 1234u);
    EXPECT_EQ(player.money, 555u);
    EXPECT_EQ(campaign.missionActive, 1);
    EXPECT_EQ(campaign.currentPlanet, 6);
    EXPECT_EQ(screen.screenState, kScreenShop);
  }
}

TEST_F(SavedGame, ALongerFileLoadsFromItsFirstRecord) {
  player.score = 4242;
  campaign.currentPlanet = 2;
  SaveGame(6);
  std::vector<uint8_t> b = ReadBytes(SavedGameFile(6).c_str());
  // Keeps the 487 bytes of the record and adds filler up to 5000. Too long is accepted where one
  // byte too short is refused, and the filler must not reach the game.
  b.resize(5000, 0xEE);
  WriteBytes(SavedGameFile(6).c_str(), b);
  player.score = 0;
  campaign.currentPlanet = 0;
  LoadGame(6);
  EXPECT_FALSE(messageBox.messageOpen);
  EXPECT_EQ(player.score, 4242u);
  EXPECT_EQ(campaign.currentPlanet, 2);
}

TEST_F(SavedGame, SlotsOutsideOneToSevenAreNeitherWrittenNorRead) {
  // 0 and 8 lie just outside the range on either side, and -1 checks the sign.
  for (int16_t slot : {0, 8, -1}) {
    SaveGame(slot);
    EXPECT_EQ(SlotFileName(slot), nullptr);
  }
  // The folder itself must exist for this check, as is_empty fails on a path that is not there.
  EXPECT_TRUE(std::filesystem::is_empty("Data/SaveGame"));
  LoadGame(8);
  EXPECT_EQ(MessageText(), "Error Opening Saved Game!");
}

TEST_F(SavedGame, ASlotThatCannotBeWrittenKeepsItsOldRecordAndLeavesNoFileBehind) {
  player.score = 1;
  SaveGame(7);
  const std::vector<uint8_t> before = ReadBytes(SavedGameFile(7).c_str());
  // Makes sure there is a real record to compare with; two empty reads would be equal as well.
  ASSERT_EQ(before.size(), 487u);

  // The new record's file cannot be made: a folder stands where it would go.
  std::filesystem::create_directory("Data/SaveGame/Game7.sav.new");
  player.score = 2;
  SavedGameRecord record = MakeSavedGameRecord();
  // The new record goes to the .new name first, so the write fails before Game7.sav is touched and
  // the record with score 1 stays.
  EXPECT_FALSE(WriteSlotFile(7, record));
  EXPECT_EQ(ReadBytes(SavedGameFile(7).c_str()), before);
  // The save itself says so.
  SaveGame(7);
  EXPECT_EQ(MessageText(), kSaveFailedText);
  EXPECT_EQ(messageBox.messageId, kSaveFailedMessage);
  EXPECT_EQ(ReadBytes(SavedGameFile(7).c_str()), before);
  // Tidying up after the failed save must not remove something the save did not make.
  EXPECT_TRUE(std::filesystem::is_directory("Data/SaveGame/Game7.sav.new"));
  std::filesystem::remove("Data/SaveGame/Game7.sav.new");

  // Without the folder for the slots nothing is written and nothing is made, and the
  // message says so again.
  CloseDialog(messageBox.messageDialog);
  // The box of the first failure has to be closed by now, or the check for an open box below would
  // pass on the old one.
  ASSERT_EQ(messageBox.messageOpen, 0);
  std::filesystem::remove_all("Data/SaveGame");
  SaveGame(7);
  // The save must not create the missing folder on its own; it reports the failure instead.
  EXPECT_FALSE(std::filesystem::exists("Data/SaveGame"));
  EXPECT_EQ(messageBox.messageOpen, 1);
  EXPECT_EQ(messageBox.messageId, kSaveFailedMessage);
  EXPECT_EQ(MessageText(), kSaveFailedText);
}

TEST_F(SavedGame, SavingAgainReplacesTheSlotWholeAndLeavesNoOtherFile) {
  player.score = 1;
  SaveGame(1);
  player.score = 2;
  SaveGame(1);
  const std::vector<uint8_t> b = ReadBytes(SavedGameFile(1).c_str());
  ASSERT_EQ(b.size(), 487u);
  // The score is the first field, so 2 here means that the second save replaced the first.
  EXPECT_EQ(U32At(b, 0), 2u);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("Data/SaveGame"))
    names.push_back(entry.path().filename().string());
  // A .new file left over from either save would appear as a second name.
  EXPECT_EQ(names, std::vector<std::string>{"Game1.sav"});
}

}  // namespace
