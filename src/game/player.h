// What describes the player's ship and fortune between screens, and the star map
// flight's control state.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int kSpecialSlots = 6;    // 0 to 2 belong to F1 to F3
inline constexpr int kEquipmentSlots = 8;  // the shop fills 0 to 6, only these take effect
inline constexpr int kActiveEquipmentSlots = 7;
inline constexpr int32_t kFullEnergy = 100;

struct PlayerState {
  int16_t playerX;  // top-left of the 64 x 64 ship sprite; 0 to 448
  int16_t playerY;  // 0 to 384
  uint32_t score;
  uint32_t money;
  uint32_t speedPower;   // a mission move step is 4 + speedPower / 7 pixels
  uint32_t shieldPower;  // shown in the cockpit only
  uint32_t rocketPower;  // with laserPower sets the damage of the player's shots
  uint32_t laserPower;
  int32_t energy;                                   // 100 when full
  uint32_t ships;                                   // including the one flying; 0 ends the game
  std::array<uint32_t, kSpecialSlots> specials;     // held special power-ups
  std::array<uint16_t, kEquipmentSlots> equipment;  // shop item code per slot, 0 = empty
  uint8_t invulnerable;                             // 1 for a while after a ship was lost
  uint32_t invulnerableSince;
  // 0 in the game. Play tests set it through the headless runner, together with
  // `invulnerable`, to fly whole missions with a ship that nothing can hurt.
  uint8_t endlessShield;
};

extern PlayerState player;

// The control state of the flights; ShipControl{} is the ship at rest.
struct ShipControl {
  int16_t starSpeed = 0;          // star map flight: speed along the heading, -8 to 8
  uint32_t lastStarShotTime = 0;  // star map flight: clock of the last shot
  uint32_t lastControlTime = 0;   // both flights: clock of the last control step
};
extern ShipControl shipControl;

// Shop item codes (PlayerState::equipment).
enum : uint16_t {
  kItemEmpty = 0,
  kItemShield = 1,
  kItemSideCannons = 2,
  kItemSatellites = 3,
  kItemLaser1 = 4,
  kItemLaser2 = 5,
  kItemRocket1 = 6,
  kItemRocket2 = 7,
  kItemRocket3 = 8,
  kItemNuclear = 9,
  kItemRegeneration = 10,
  kItemRocketBoost = 11,
  kItemEngine1 = 12,
  kItemEngine2 = 13,
  kItemLaserBoost = 14,
  kItemSpecialsPack = 15,
};

// Ship position limits on the play field.
inline constexpr int16_t kPlayerMaxX = 448;
inline constexpr int16_t kPlayerMaxY = 384;
// Where the ship starts a mission, and where it sits in the star map flight.
inline constexpr int16_t kMissionStartX = 224;
inline constexpr int16_t kMissionStartY = 384;
inline constexpr int16_t kStarShipX = 224;
inline constexpr int16_t kStarShipY = 192;
