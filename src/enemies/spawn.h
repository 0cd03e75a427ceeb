// Bringing enemies, big enemies and bonus crystals into play in the enemy list.
#pragma once
#include <cstdint>

struct GameObject;

// What the spawn operations have brought into play since the last wave script started. The
// game itself never reads it; the headless runner shows it, so that play tests can tell what
// a whole mission brought.
struct SpawnTally {
  uint32_t enemies;
  uint32_t bigEnemies;
  uint32_t crystals;
};
extern SpawnTally spawnTally;

// An ordinary enemy of kind 1 to 14 that flies path `path`; any other kind creates nothing.
// It is placed on its path at its first update.
void SpawnEnemy(int16_t kind, uint16_t path);
// Big enemy 0 to 3, gliding in from the left; the map and the wave script halt while it lives.
// Any other number creates nothing.
void SpawnBigEnemy(int16_t n);
// A bonus crystal of kind 1 to 6 at (x, y), drifting down. Any other kind creates nothing and
// gives null.
GameObject* SpawnCrystal(int16_t kind, int16_t x, int16_t y);

// One game step's chance of a random enemy in the star-map flight: one step in 270 brings one.
void StarFlightEncounter();
