#include "game/saved_game.h"

#include <tuple>

#include "campaign/campaign.h"
#include "core/screen_state.h"
#include "game/cockpit.h"
#include "game/flight_state.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/star_map.h"
#include "ui/message_box.h"

// The game's records hold exactly what the saved record has room for.
static_assert(std::tuple_size_v<decltype(cockpit.savedSpecials)> == kSaveShownSpecialCount);
static_assert(std::tuple_size_v<decltype(player.specials)> == kSaveSpecialCount);
static_assert(std::tuple_size_v<decltype(planetTable)> == kSaveDoneCount);
static_assert(std::tuple_size_v<PlanetStock> == kSaveStockRows && kStockPlaces == kSaveStockPlaces);
static_assert(std::tuple_size_v<decltype(player.equipment)> == kSaveEquipmentCount);

namespace {

// Little-endian fields, written and read byte by byte.
void PutU16(SavedGameRecord& r, size_t at, uint16_t v) {
  r[at] = static_cast<uint8_t>(v);
  r[at + 1] = static_cast<uint8_t>(v >> 8);
}
void PutU32(SavedGameRecord& r, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) r[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
uint16_t GetU16(const SavedGameRecord& r, size_t at) { return static_cast<uint16_t>(r[at] | (r[at + 1] << 8)); }
uint32_t GetU32(const SavedGameRecord& r, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(r[at + i]) << (8 * i);
  return v;
}
int16_t GetI16(const SavedGameRecord& r, size_t at) { return static_cast<int16_t>(GetU16(r, at)); }

}  // namespace

SavedGameRecord MakeSavedGameRecord() {
  SavedGameRecord r{};  // the reserved bytes stay 0
  PutU32(r, kSaveScore, player.score);
  PutU32(r, kSaveMoney, player.money);
  PutU32(r, kSaveSpeedPower, player.speedPower);
  PutU32(r, kSaveShieldPower, player.shieldPower);
  PutU32(r, kSaveRocketPower, player.rocketPower);
  PutU32(r, kSaveLaserPower, player.laserPower);
  PutU32(r, kSaveEnergy, static_cast<uint32_t>(player.energy));
  PutU32(r, kSaveShips, player.ships);
  for (size_t i = 0; i < cockpit.savedSpecials.size(); ++i)
    PutU32(r, kSaveShownSpecials + 4 * i, cockpit.savedSpecials[i]);
  for (size_t i = 0; i < player.specials.size(); ++i) PutU32(r, kSaveSpecials + 4 * i, player.specials[i]);
  for (size_t i = 0; i < planetTable.size(); ++i) r[kSaveDone + i] = planetTable[i].done;
  r[kSaveMissionActive] = campaign.missionActive;
  PutU16(r, kSaveGameMode, screen.gameMode);
  PutU16(r, kSavePlayerX, static_cast<uint16_t>(player.playerX));
  PutU16(r, kSavePlayerY, static_cast<uint16_t>(player.playerY));
  PutU16(r, kSaveViewX, static_cast<uint16_t>(starMap.viewX));
  PutU16(r, kSaveViewY, static_cast<uint16_t>(starMap.viewY));
  for (size_t row = 0; row < campaign.planetStock.size(); ++row)
    for (size_t place = 0; place < kStockPlaces; ++place)
      PutU16(r, kSaveStock + 2 * (row * kStockPlaces + place), campaign.planetStock[row][place]);
  for (size_t i = 0; i < player.equipment.size(); ++i) PutU16(r, kSaveEquipment + 2 * i, player.equipment[i]);
  PutU16(r, kSaveMissionIndex, campaign.missionIndex);
  PutU16(r, kSaveCurrentPlanet, campaign.currentPlanet);
  return r;
}

uint16_t SavedCurrentPlanet(const SavedGameRecord& record) { return GetU16(record, kSaveCurrentPlanet); }

bool SavedGameRecordSound(const SavedGameRecord& record) {
  return GetU16(record, kSaveMissionIndex) < kCampaignPlanets && SavedCurrentPlanet(record) < kCampaignPlanets;
}

void RestoreSavedGameRecord(const SavedGameRecord& r) {
  player.score = GetU32(r, kSaveScore);
  player.money = GetU32(r, kSaveMoney);
  player.speedPower = GetU32(r, kSaveSpeedPower);
  player.shieldPower = GetU32(r, kSaveShieldPower);
  player.rocketPower = GetU32(r, kSaveRocketPower);
  player.laserPower = GetU32(r, kSaveLaserPower);
  player.energy = static_cast<int32_t>(GetU32(r, kSaveEnergy));
  player.ships = GetU32(r, kSaveShips);
  for (size_t i = 0; i < cockpit.savedSpecials.size(); ++i)
    cockpit.savedSpecials[i] = GetU32(r, kSaveShownSpecials + 4 * i);
  for (size_t i = 0; i < player.specials.size(); ++i) player.specials[i] = GetU32(r, kSaveSpecials + 4 * i);
  for (size_t i = 0; i < planetTable.size(); ++i) planetTable[i].done = r[kSaveDone + i];
  // The eighth place is not the shop's: it keeps what it holds.
  for (size_t i = 0; i < kActiveEquipmentSlots; ++i) player.equipment[i] = GetU16(r, kSaveEquipment + 2 * i);
  for (size_t row = 0; row < campaign.planetStock.size(); ++row)
    for (size_t place = 0; place < kStockPlaces; ++place)
      campaign.planetStock[row][place] = GetU16(r, kSaveStock + 2 * (row * kStockPlaces + place));
  campaign.missionActive = r[kSaveMissionActive];
  screen.gameMode = GetU16(r, kSaveGameMode);
  player.playerX = GetI16(r, kSavePlayerX);
  player.playerY = GetI16(r, kSavePlayerY);
  starMap.viewX = GetI16(r, kSaveViewX);
  starMap.viewY = GetI16(r, kSaveViewY);
  campaign.missionIndex = GetU16(r, kSaveMissionIndex);
  campaign.currentPlanet = GetU16(r, kSaveCurrentPlanet);
}

void SaveGame(int16_t slot) {
  if (slot < 1 || slot > kSaveSlots) return;
  // The slot keeps its old record when the new one cannot be written; the player is told.
  if (!WriteSlotFile(slot, MakeSavedGameRecord())) ShowMessage(kSaveFailedText, kSaveFailedMessage);
}

bool ReadSavedGame(int16_t slot, SavedGameRecord& record) {
  // A file that is shorter than a record, or whose planet indexes lie outside the sixteen
  // planets, was not written by this game and is not loaded: it counts as a damaged slot.
  return ReadSlotFile(slot, record) == kSavedGameSize && SavedGameRecordSound(record);
}

void ReplaceGameWith(const SavedGameRecord& record) {
  ResetCampaign();
  RestoreSavedGameRecord(record);
  screen.screenState = kScreenPlanet;
  campaign.missionPlanet = &planetTable[campaign.missionIndex];
  screen.gameInProgress = 1;
  // A game saved while it held the mission of a rescued planet could never fly that
  // mission nor choose another: it holds none, and the mission dialog offers the rest.
  if (campaign.missionPlanet->done != 0) campaign.missionActive = 0;

  ClearFlightsOfTheGameBefore();
}
