// Saved games: seven slots, Data/SaveGame/Game1.sav to Game7.sav, each one fixed record of
// 487 bytes, little-endian, packed:
//
//   0 score   4 money   8 speedPower   12 shieldPower   16 rocketPower   20 laserPower
//  24 energy (signed)   28 ships   32 the three specials the cockpit last showed
//  44 the six specials  68 the 32 planets' done flags   100 missionActive (1 byte)
// 101 gameMode   103 playerX   105 playerY   107 viewX   109 viewY (2 bytes each, signed
//     but gameMode)   111 the shop stock, 16 rows of 8   367 the eight equipment places
// 383 to 482 reserved, written as 0   483 missionIndex   485 currentPlanet
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int kSaveSlots = 7;
inline constexpr uint32_t kSavedGameSize = 487;
using SavedGameRecord = std::array<uint8_t, kSavedGameSize>;

// Where the fields sit in the record.
enum : size_t {
  kSaveScore = 0,
  kSaveMoney = 4,
  kSaveSpeedPower = 8,
  kSaveShieldPower = 12,
  kSaveRocketPower = 16,
  kSaveLaserPower = 20,
  kSaveEnergy = 24,
  kSaveShips = 28,
  kSaveShownSpecials = 32,  // 3 x u32
  kSaveSpecials = 44,       // 6 x u32
  kSaveDone = 68,           // 32 x u8
  kSaveMissionActive = 100,
  kSaveGameMode = 101,
  kSavePlayerX = 103,
  kSavePlayerY = 105,
  kSaveViewX = 107,
  kSaveViewY = 109,
  kSaveStock = 111,      // 128 x u16, planet index 0 first
  kSaveEquipment = 367,  // 8 x u16
  kSaveReserved = 383,   // 100 bytes of 0
  kSaveReservedEnd = 483,
  kSaveMissionIndex = 483,
  kSaveCurrentPlanet = 485,
};

// The record of the game as it stands.
SavedGameRecord MakeSavedGameRecord();
// True when the record can be restored: both planet indexes 0 to 15.
bool SavedGameRecordSound(const SavedGameRecord& record);
// The planet index the ship stood on when the record was made.
uint16_t SavedCurrentPlanet(const SavedGameRecord& record);
// Puts the record's values into the game (the record must be sound). The eighth equipment
// place keeps what it holds.
void RestoreSavedGameRecord(const SavedGameRecord& record);

// "Data/SaveGame/Game<slot>.sav"; slot 1 to 7.
const char* SlotFileName(int slot);
// Reads at most one record's worth of the slot's file into the record; returns the bytes
// read, 0 for a missing or empty file or a slot outside 1 to 7.
uint32_t ReadSlotFile(int slot, SavedGameRecord& record);
// Writes the record to a new file beside the slot and renames it over the slot, so that the
// slot holds the old record or the new one, whole, whatever happens meanwhile. False when
// the slot could not be written; the old file then stays as it was.
bool WriteSlotFile(int slot, const SavedGameRecord& record);

// The notice shown when a save fails.
inline constexpr const char* kSaveFailedText = "The game could not be saved. The slot keeps the game it held before.";
inline constexpr uint16_t kSaveFailedMessage = 16;

// Writes the game into the slot (1 to 7). A slot that cannot be written (a full disk, a
// folder the game may not write) keeps its old record, and the save-failed notice shows.
void SaveGame(int16_t slot);
// Reads the slot's record; true only for a whole record that can be restored. A missing,
// empty, short or damaged file gives false.
bool ReadSavedGame(int16_t slot, SavedGameRecord& record);
// The record's game replaces the running one: the campaign afresh, then every saved value;
// the next flight starts anew, and the game goes on on the planet screen.
void ReplaceGameWith(const SavedGameRecord& record);
