// What hits cost: the ship's energy and ships, the damage of the player's shots, and the
// score and extra ships a destroyed enemy pays.
#pragma once
#include <cstdint>

struct GameObject;

inline constexpr int32_t kBulletDamage = 4;   // an enemy bullet hitting the ship
inline constexpr int32_t kRocketDamage = 8;   // an enemy rocket hitting the ship
inline constexpr int32_t kRammingDamage = 9;  // per game step an enemy touches the ship
inline constexpr int32_t kRammingWear = 5;    // what an ordinary enemy loses by ramming
inline constexpr uint32_t kDamageDivisor = 15;
inline constexpr int16_t kStarFlightFactor = 12;  // shots against ordinary enemies in the star map
inline constexpr int16_t kBigEnemyFactor = 6;     // shots against big enemies
inline constexpr uint32_t kExtraShipScore = 25000;
inline constexpr uint32_t kInvulnerableMs = 3000;
inline constexpr int16_t kRespawnX = 224;
inline constexpr int16_t kRespawnY = 384;

// Damage of one hit by any player-side object: (rocketPower + laserPower) / 15, at least 1.
// It is a 16-bit value, and so are its products with the factors above.
int16_t ShotDamage();
// The shot damage times a factor, kept to what 16 bits hold so that a hit never heals.
int16_t ShotDamage(int16_t factor);
// Takes energy from the ship unless it is invulnerable. A ship whose energy runs out is
// lost; the next one starts at once at the respawn place, shielded for 3000 ms. With no
// ship left nothing more happens here: the flight frame ends the game. The hit sound plays
// in every case.
void DamagePlayer(int32_t amount);
// The common end of a destroyed enemy: its score floats up from it and is added; passing a
// multiple of 25000 brings an extra ship, two on "Easy".
void KillReward(GameObject* enemy);
// Ends the shield after a lost ship once its 3000 ms are over, unless the player's
// endlessShield is set.
void EndInvulnerability();
