// Saved games: seven slots, Data/SaveGame/Game1.sav to Game7.sav, each one fixed record of
// 487 bytes, little-endian, packed:
//
//   0 score   4 money   8 speedPower   12 shieldPower   16 rocketPower   20 laserPower
//  24 energy (signed)   28 ships   32 the three specials the cockpit last showed
//  44 the six specials  68 the 32 planets' done flags   100 missionActive (1 byte)
// 101 gameMode   103 playerX   105 playerY   107 viewX   109 viewY (2 bytes each, signed
//     but gameMode)   111 the shop stock, 16 rows of 8   367 the eight equipment places
// 383 to 482 reserved, written as 0   483 missionIndex   485 currentPlanet
// The game writes and reads it; the fuzz target and the tests build records from it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int kSaveSlots = 7;
inline constexpr uint32_t kSavedGameSize = 487;
using SavedGameRecord = std::array<uint8_t, kSavedGameSize>;

// How many values the repeated fields hold.
inline constexpr size_t kSaveShownSpecialCount = 3;                 // u32 each
inline constexpr size_t kSaveSpecialCount = 6;                      // u32 each
inline constexpr size_t kSaveDoneCount = 32;                        // u8 each
inline constexpr size_t kSaveStockRows = 16, kSaveStockPlaces = 8;  // u16 each
inline constexpr size_t kSaveEquipmentCount = 8;                    // u16 each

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

// The fields follow one another without a gap and fill the record.
static_assert(kSaveShownSpecials + 4 * kSaveShownSpecialCount == kSaveSpecials);
static_assert(kSaveSpecials + 4 * kSaveSpecialCount == kSaveDone);
static_assert(kSaveDone + kSaveDoneCount == kSaveMissionActive);
static_assert(kSaveStock + 2 * kSaveStockRows * kSaveStockPlaces == kSaveEquipment);
static_assert(kSaveEquipment + 2 * kSaveEquipmentCount == kSaveReserved);
static_assert(kSaveCurrentPlanet + 2 == kSavedGameSize);
