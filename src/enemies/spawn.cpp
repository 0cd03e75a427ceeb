/*
 * Creates enemies, big enemies and crystals at the end of the enemy list and sets them up by kind.
 * A number out of range or a lack of memory ends a spawn before the tally or the map scroll is
 * touched. Each object gets a behaviour that moves it from then on, and the star flight's random
 * encounters go through the same enemy spawn.
 */
#include "enemies/spawn.h"

#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_catalogue.h"
#include "enemies/flight_paths.h"
#include "enemies/random_range.h"
#include "game/collision.h"
#include "game/flight_state.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "gfx/asset_table.h"

SpawnTally spawnTally{};

namespace {

constexpr int kCrystalKinds = 6;
constexpr int16_t kEncounterChance = 270;
constexpr int16_t kEncounterHit = 55;

// Creates an object of the given type at the end of the enemy list, or null when there is
// no memory for it.
GameObject* NewEnemySideObject(uint16_t type) {
  GameObject* obj = NewObject();
  if (obj == nullptr) return nullptr;
  SetObjectType(obj, type);
  AppendObject(obj, objectLists.enemyList);
  return obj;
}

void CopyKind(GameObject* obj, const EnemyType& kind) {
  obj->firePattern = kind.firePattern;
  obj->scoreValue = kind.scoreValue;
  obj->energy = kind.energy;
  obj->fireInterval = kind.fireInterval;
  // A random start, 0 to 199 for interval 200, keeps enemies of one kind from firing in step.
  obj->fireCounter = RandomRange(0, kind.fireInterval);
}

}  // namespace

void SpawnEnemy(int16_t kind, uint16_t path) {
  if (kind < kFirstEnemyKind || kind > kLastEnemyKind) return;
  GameObject* obj = NewEnemySideObject(kObjectEnemy);
  if (obj == nullptr) return;
  const EnemyType& type = enemyCatalogue[kind];
  SetObjectSprite(obj, type.sprite);
  SetObjectBehaviour(obj, FollowPath);
  SetObjectFrames(obj, 1, 2);
  SetObjectCollide(obj, HandleCollision);
  CopyKind(obj, type);
  obj->step = 0;
  // Not checked here: an unknown path reads as the end marker, so FollowPath marks the enemy dead
  // on its first step.
  obj->pathNumber = path;
  ++spawnTally.enemies;
}

void SpawnBigEnemy(int16_t n) {
  if (n < 0 || n >= kBigEnemyKinds) return;
  GameObject* obj = NewEnemySideObject(kObjectBigEnemy);
  if (obj == nullptr) return;
  const EnemyType& type = bigEnemyCatalogue[n];
  SetObjectSprite(obj, type.sprite);
  SetObjectBehaviour(obj, BigEnemySweep);
  SetObjectFrames(obj, 1, 1);
  SetObjectCollide(obj, HandleCollision);
  flight.mapScrolling = 0;
  // At 4 pixels a step the glide from -300 to x 0 takes 75 steps.
  SetObjectPosition(obj, -300, 4);
  CopyKind(obj, type);
  obj->step = 0;
  obj->pathNumber = 0;
  ++spawnTally.bigEnemies;
}

GameObject* SpawnCrystal(int16_t kind, int16_t x, int16_t y) {
  if (kind < 1 || kind > kCrystalKinds) return nullptr;
  // Kind 1 is kObjectCrystalFirst itself, and the other kinds follow it in order.
  GameObject* obj = NewEnemySideObject(static_cast<uint16_t>(kObjectCrystalFirst - 1 + kind));
  if (obj == nullptr) return nullptr;
  SetObjectSprite(obj, &assets.enemyImages[kCrystalImageSlot]);
  SetObjectBehaviour(obj, CrystalDrift);
  SetObjectFrames(obj, static_cast<uint16_t>(kind), static_cast<uint16_t>(kind));
  SetObjectCollide(obj, HandleCollision);
  SetObjectPosition(obj, x, y);
  ++spawnTally.crystals;
  return obj;
}

void StarFlightEncounter() {
  // One call in 270, on average, gets past this line.
  if (RandomRange(0, kEncounterChance) != kEncounterHit) return;
  // The path is drawn before the kind.
  const int16_t path = RandomRange(1, static_cast<int16_t>(flightPaths.pathCount - 1));
  const int16_t kind = RandomRange(1, kLastEnemyKind);
  SpawnEnemy(kind, static_cast<uint16_t>(path));
}
