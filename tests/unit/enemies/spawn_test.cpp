/*
 * Tests the functions that put enemies, big enemies and crystals into the enemy list, and the
 * random encounters of StarFlightEncounter. A spawn appends one object, so the tests look at
 * LastEnemy, compare its fields with expected values and mostly clear the list before the next
 * round. Numbers outside the known kinds must add nothing. The encounter tests depend on the order
 * in which numbers are drawn from the shared generator, so they seed or replay it.
 */
#include "enemies/spawn.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game_random.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_catalogue.h"
#include "enemy_fixture.h"
#include "game/collision.h"
#include "game/flight_state.h"
#include "game/object_list.h"

namespace enemy_test {
namespace {

class SpawnTest : public EnemyTest {};

// Expected values for one kind, written out here rather than read from enemyCatalogue, so that a
// changed catalogue entry makes the test fail.
struct KindRow {
  int kind;
  int fileNumber;  // Data/Sprites/EnemyN
  uint16_t size;
  int energy, scoreValue, fireInterval, firePattern;
};

// The catalogue as the game designer wrote it down.
constexpr KindRow kKinds[] = {
    {1, 1, 64, 10, 150, 200, 4},    {2, 13, 64, 20, 250, 180, 3},   {3, 3, 64, 20, 230, 180, 3},
    {4, 2, 64, 10, 185, 100, 3},    {5, 6, 64, 10, 150, 100, 2},    {6, 7, 64, 10, 150, 180, 4},
    {7, 8, 64, 25, 250, 180, 2},    {8, 9, 32, 5, 50, 180, 5},      {9, 10, 32, 5, 75, 180, 5},
    {10, 4, 64, 100, 260, 100, 4},  {11, 5, 64, 100, 275, 90, 3},   {12, 16, 64, 100, 245, 90, 3},
    {13, 11, 64, 100, 5500, 90, 6}, {14, 15, 64, 100, 5555, 90, 6},
};

TEST_F(SpawnTest, EveryKindStartsWithItsCatalogueValues) {
  for (const KindRow& row : kKinds) {
    SpawnEnemy(static_cast<int16_t>(row.kind), 17);
    ASSERT_EQ(EnemyCount(), 1u) << "kind " << row.kind;
    const GameObject* e = LastEnemy();
    EXPECT_EQ(e->type, kObjectEnemy) << "kind " << row.kind;
    // Image slots count from 0 and file numbers from 1: kind 2 has file 13 and so slot 12.
    EXPECT_EQ(e->sprite, &assets.enemyImages[row.fileNumber - 1]) << "kind " << row.kind;
    EXPECT_EQ(e->width, row.size) << "kind " << row.kind;
    EXPECT_EQ(e->height, row.size) << "kind " << row.kind;
    EXPECT_EQ(e->energy, row.energy) << "kind " << row.kind;
    EXPECT_EQ(e->scoreValue, row.scoreValue) << "kind " << row.kind;
    EXPECT_EQ(e->fireInterval, row.fireInterval) << "kind " << row.kind;
    EXPECT_EQ(e->firePattern, row.firePattern) << "kind " << row.kind;
    EXPECT_GE(e->fireCounter, 0) << "kind " << row.kind;
    EXPECT_LT(e->fireCounter, row.fireInterval) << "kind " << row.kind;
    EXPECT_EQ(e->pathNumber, 17) << "kind " << row.kind;
    EXPECT_EQ(e->step, 0) << "kind " << row.kind;
    EXPECT_EQ(e->firstFrame, 1) << "kind " << row.kind;
    EXPECT_EQ(e->lastFrame, 2) << "kind " << row.kind;
    EXPECT_EQ(e->behaviour, &FollowPath) << "kind " << row.kind;
    EXPECT_EQ(e->collide, &HandleCollision) << "kind " << row.kind;
    EXPECT_EQ(e->angle, 0.0f) << "kind " << row.kind;
    EXPECT_EQ(e->vx, 0) << "kind " << row.kind;
    EXPECT_EQ(e->vy, 0) << "kind " << row.kind;
    ClearObjectList(objectLists.enemyList);
  }
}

TEST_F(SpawnTest, KindsOutsideTheCatalogueMakeNothing) {
  // 0 and 15 are the neighbours of the valid kinds 1 to 14; the two extremes would index far
  // outside the catalogue if used unchecked.
  for (const int16_t kind : {int16_t{0}, int16_t{15}, int16_t{-1}, int16_t{-32768}, int16_t{32767}}) {
    SpawnEnemy(kind, 1);
    EXPECT_EQ(EnemyCount(), 0u) << "kind " << kind;
  }
}

TEST_F(SpawnTest, FireCounterStartsAnywhereBelowTheInterval) {
  // Both start outside the possible range 0 to 179, so the first spawn replaces them. 3000 spawns
  // against 180 values make it very likely that both ends turn up, and the seed from SetUp makes
  // the result repeatable.
  int lowest = 1000;
  int highest = -1;
  for (int i = 0; i < 3000; ++i) {
    SpawnEnemy(8, 1);
    lowest = std::min(lowest, int{LastEnemy()->fireCounter});
    highest = std::max(highest, int{LastEnemy()->fireCounter});
    ClearObjectList(objectLists.enemyList);
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, 179);
}

TEST_F(SpawnTest, BigEnemiesWaitLeftOfTheScreenAndHoldTheMap) {
  for (int16_t n = 0; n < 4; ++n) {
    // The spawn before this one stopped the map, so the flag is set again each time.
    flight.mapScrolling = 1;
    SpawnBigEnemy(n);
    ASSERT_EQ(EnemyCount(), 1u) << "big " << n;
    const GameObject* big = LastEnemy();
    EXPECT_EQ(flight.mapScrolling, 0) << "big " << n;
    EXPECT_EQ(big->type, kObjectBigEnemy) << "big " << n;
    EXPECT_EQ(big->sprite, &assets.enemyImages[21 + n]) << "big " << n;
    EXPECT_EQ(big->x, -300) << "big " << n;
    EXPECT_EQ(big->y, 4) << "big " << n;
    EXPECT_EQ(big->firstFrame, 1) << "big " << n;
    EXPECT_EQ(big->lastFrame, 1) << "big " << n;
    EXPECT_EQ(big->behaviour, &BigEnemySweep) << "big " << n;
    EXPECT_EQ(big->collide, &HandleCollision) << "big " << n;
    EXPECT_EQ(big->energy, 1000) << "big " << n;
    EXPECT_EQ(big->scoreValue, 15000) << "big " << n;
    EXPECT_EQ(big->fireInterval, 100) << "big " << n;
    EXPECT_EQ(big->firePattern, 1) << "big " << n;
    EXPECT_GE(big->fireCounter, 0) << "big " << n;
    EXPECT_LT(big->fireCounter, 100) << "big " << n;
    EXPECT_EQ(big->step, 0) << "big " << n;
    EXPECT_EQ(big->pathNumber, 0) << "big " << n;
    ClearObjectList(objectLists.enemyList);
  }
  EXPECT_EQ(LastEnemy(), nullptr);
  EXPECT_EQ(assets.enemyImages[22].width, 176);  // BIG2 is the odd one out
  // Outside 0 to 3 nothing is made and the map has to keep scrolling; a map stopped with no big
  // enemy in the list would show up here.
  flight.mapScrolling = 1;
  SpawnBigEnemy(4);
  SpawnBigEnemy(-1);
  EXPECT_EQ(EnemyCount(), 0u);
  EXPECT_EQ(flight.mapScrolling, 1);
}

TEST_F(SpawnTest, CrystalShowsItsKindsFrameForGood) {
  GameObject* crystal = SpawnCrystal(3, 100, 50);
  ASSERT_NE(crystal, nullptr);
  EXPECT_EQ(crystal, LastEnemy());
  EXPECT_EQ(crystal->type, 82);
  EXPECT_EQ(crystal->sprite, &assets.enemyImages[kCrystalImageSlot]);
  EXPECT_EQ(crystal->x, 100);
  EXPECT_EQ(crystal->y, 50);
  EXPECT_EQ(crystal->behaviour, &CrystalDrift);
  EXPECT_EQ(crystal->collide, &HandleCollision);
  // firstFrame and lastFrame both equal the kind, so the animation has nowhere to go and frame
  // stays 3.
  for (int step = 0; step < 10; ++step) {
    EXPECT_EQ(crystal->frame, 3) << "step " << step;
    Update();
  }
  for (int16_t kind = 1; kind <= 6; ++kind) {
    const GameObject* c = SpawnCrystal(kind, 0, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->type, 79 + kind);
    EXPECT_EQ(c->firstFrame, kind);
    EXPECT_EQ(c->lastFrame, kind);
  }
  const uint32_t before = EnemyCount();
  EXPECT_EQ(SpawnCrystal(0, 0, 0), nullptr);
  EXPECT_EQ(SpawnCrystal(7, 0, 0), nullptr);
  EXPECT_EQ(EnemyCount(), before);
}

TEST_F(SpawnTest, EncounterDrawsThePathBeforeTheKind) {
  flightPaths.pathCount = 38;
  // A number with remainder 55 after division by 270 is a hit. ArrangeNextRand finds the same seed
  // both times, so the numbers drawn here by hand are the ones StarFlightEncounter draws later:
  // hit, path, kind.
  ArrangeNextRand([](int r) { return r % 270 == 55; });
  GameRand();
  const int pathDraw = GameRand();
  const int kindDraw = GameRand();
  ArrangeNextRand([](int r) { return r % 270 == 55; });
  StarFlightEncounter();
  ASSERT_EQ(EnemyCount(), 1u);
  EXPECT_EQ(LastEnemy()->pathNumber, 1 + pathDraw % 36);
  EXPECT_EQ(LastEnemy()->scoreValue, enemyCatalogue[1 + kindDraw % 13].scoreValue);
  // Several kinds share a score value (1, 5 and 6 all give 150), so the sprite is compared too.
  EXPECT_EQ(LastEnemy()->sprite, enemyCatalogue[1 + kindDraw % 13].sprite);

  ArrangeNextRand([](int r) { return r % 270 != 55; });
  const uint32_t start = gameRandom.state;
  GameRand();
  const uint32_t afterOneDraw = gameRandom.state;
  // Goes back to the state before the trial draw, so that the encounter starts from the same
  // number.
  gameRandom.state = start;
  StarFlightEncounter();
  EXPECT_EQ(EnemyCount(), 1u);
  EXPECT_EQ(gameRandom.state, afterOneDraw);  // a miss draws one number only
}

TEST_F(SpawnTest, EncountersComeOnceIn270StepsOneEnemyEach) {
  flightPaths.pathCount = 38;
  SeedGameRandom(99);
  int encounters = 0;
  std::set<int> kinds, paths;
  // 540000 steps at one chance in 270 give about 2000 encounters; the limits below allow 200
  // either way.
  for (int step = 0; step < 270 * 2000; ++step) {
    StarFlightEncounter();
    const uint32_t made = EnemyCount();
    ASSERT_LE(made, 1u);
    if (made == 0) continue;
    ++encounters;
    const GameObject* e = LastEnemy();
    paths.insert(e->pathNumber);
    // The search goes on to 14 although encounters use kinds 1 to 13, so a 14 would be noticed in
    // the set. Paths likewise stop at 36, short of the pathCount of 38.
    for (int k = 1; k <= 14; ++k) {
      if (enemyCatalogue[k].sprite == e->sprite) kinds.insert(k);
    }
    ClearObjectList(objectLists.enemyList);
  }
  EXPECT_GT(encounters, 1800);
  EXPECT_LT(encounters, 2200);
  EXPECT_EQ(kinds.size(), 13u);
  EXPECT_EQ(*kinds.begin(), 1);
  EXPECT_EQ(*kinds.rbegin(), 13);
  EXPECT_EQ(paths.size(), 36u);
  EXPECT_EQ(*paths.begin(), 1);
  EXPECT_EQ(*paths.rbegin(), 36);
}

}  // namespace
}  // namespace enemy_test
