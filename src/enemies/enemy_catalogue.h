// The enemy kinds: their pictures, strength, worth and guns.
#pragma once
#include <array>
#include <cstdint>

struct ImageAsset;

struct EnemyType {
  ImageAsset* sprite;    // strip of the kind's animation frames
  int16_t energy;        // hit points it starts with
  int16_t scoreValue;    // points for destroying it
  int16_t fireInterval;  // fire counter threshold
  int16_t firePattern;   // which kind of shot it fires, 1 to 6
};

inline constexpr int16_t kFirstEnemyKind = 1;
inline constexpr int16_t kLastEnemyKind = 14;
inline constexpr int16_t kBigEnemyKinds = 4;

// Indexed by enemy kind 1 to 14; row 0 is no kind and has no sprite.
extern const std::array<EnemyType, kLastEnemyKind + 1> enemyCatalogue;
// The big enemies, 0 to 3.
extern const std::array<EnemyType, kBigEnemyKinds> bigEnemyCatalogue;
