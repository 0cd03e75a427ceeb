#include "enemies/enemy_behaviours.h"

#include <gtest/gtest.h>

#include "core/game_random.h"
#include "enemies/enemy_fire.h"
#include "enemies/spawn.h"
#include "enemy_fixture.h"
#include "formats/data_files.h"
#include "game/object_list.h"

namespace enemy_test {
namespace {

class EnemyBehavioursTest : public EnemyTest {
 protected:
  // The enemy-side objects of the given type, other than `except`.
  std::vector<GameObject*> OfType(uint16_t type, const GameObject* except = nullptr) const {
    std::vector<GameObject*> found;
    for (GameObject* obj : Enemies()) {
      if (obj->type == type && obj != except) found.push_back(obj);
    }
    return found;
  }
};

TEST_F(EnemyBehavioursTest, ThreePointPathKeepsItsEnemyForThreeUpdates) {
  WriteDataFile(FlightPathFile(1).c_str(), Words({10, -64, 20, 0, 30, 100, kPathEnd, 0}));
  LoadPaths();
  SpawnEnemy(1, 1);
  GameObject* enemy = LastEnemy();
  enemy->firePattern = 0;  // keep the list to this one enemy

  const int16_t expected[3][2] = {{10, -64}, {20, 0}, {30, 100}};
  for (int update = 0; update < 3; ++update) {
    Update();
    ASSERT_EQ(EnemyCount(), 1u);
    EXPECT_FALSE(enemy->dead) << "update " << update + 1;
    EXPECT_EQ(enemy->x, expected[update][0]) << "update " << update + 1;
    EXPECT_EQ(enemy->y, expected[update][1]) << "update " << update + 1;
    EXPECT_EQ(enemy->step, 4 * (update + 1));
  }
  Update();  // reads the end marker
  ASSERT_EQ(EnemyCount(), 1u);
  EXPECT_TRUE(enemy->dead);
  Update();
  EXPECT_EQ(EnemyCount(), 0u);
}

TEST_F(EnemyBehavioursTest, EnemyOnAPathThatDoesNotExistDiesAtOnceButTakesItsShot) {
  LoadPaths();  // no path files at all
  for (const uint16_t path : {uint16_t{0}, uint16_t{1}, uint16_t{39}, uint16_t{0xFFFF}}) {
    ClearObjectList(objectLists.enemyList);
    SpawnEnemy(4, path);  // aimed shots
    GameObject* enemy = LastEnemy();
    enemy->fireCounter = enemy->fireInterval + 1;  // any amount fires now
    Update();
    EXPECT_TRUE(enemy->dead) << "path " << path;
    EXPECT_EQ(enemy->x, kPathEnd) << "path " << path;
    EXPECT_EQ(OfType(kObjectEnemyBullet).size(), 1u) << "path " << path;
  }
}

TEST_F(EnemyBehavioursTest, FiresFromTheBottomMiddleWithItsOwnPatternInAMission) {
  WriteDataFile(FlightPathFile(2).c_str(), Words({100, 50, kPathEnd, 0}));
  LoadPaths();
  struct Case {
    int16_t kind;
    uint16_t shotType;
    int16_t shotX, shotY;
    ObjectBehaviour behaviour;
  };
  const Case cases[] = {
      {1, kObjectEnemyBullet, 132, 114, BulletFall},     // pattern 4
      {5, kObjectEnemyRocket, 132, 98, RocketFall},      // pattern 2: 16 up
      {4, kObjectEnemyBullet, 132, 114, AimedShotMove},  // pattern 3
      {8, kObjectEnemyBullet, 116, 82, AimedShotMove},   // pattern 5: 16 left, 32 up
      {13, kObjectEnemyBullet, 132, 114, BulletFall},    // pattern 6
  };
  for (const Case& c : cases) {
    ClearObjectList(objectLists.enemyList);
    SpawnEnemy(c.kind, 2);
    GameObject* enemy = LastEnemy();
    enemy->fireCounter = enemy->fireInterval + 1;
    Update();
    const auto shots = OfType(c.shotType);
    ASSERT_EQ(shots.size(), 1u) << "kind " << c.kind;
    EXPECT_EQ(enemy->fireCounter, 0) << "kind " << c.kind;
    EXPECT_EQ(shots[0]->behaviour, c.behaviour) << "kind " << c.kind;
    // The shot was made during the same pass and has been moved once already; undo that.
    GameObject fresh = *shots[0];
    if (c.behaviour == BulletFall) fresh.y = static_cast<int16_t>(fresh.y - 8);
    if (c.behaviour == RocketFall) fresh.y = static_cast<int16_t>(fresh.y - 14);
    if (c.behaviour == AimedShotMove) {
      fresh.x = static_cast<int16_t>(fresh.x - 2 * fresh.vx);
      fresh.y = static_cast<int16_t>(fresh.y - 2 * fresh.vy);
    }
    EXPECT_EQ(fresh.x, c.shotX) << "kind " << c.kind;
    EXPECT_EQ(fresh.y, c.shotY) << "kind " << c.kind;
    EXPECT_EQ(enemy->angle, 0.0f) << "kind " << c.kind;
  }
}

TEST_F(EnemyBehavioursTest, StarFlightEnemiesTurnToTheShipAndFireAimedShots) {
  screen.screenState = kScreenStarFlight;
  player.playerX = 224;
  player.playerY = 192;
  struct Case {
    int16_t x, y;
    float angle;
  };
  // dx = 224 - x, dy = y - 192: beyond 70 pixels aside the enemy leans by dy / dx.
  const Case cases[] = {
      {100, 100, -92.0f / 124.0f - 4.7124f},   // dx 124
      {400, 100, -92.0f / -176.0f + 4.7124f},  // dx -176
      {224 - 70, 100, 0.0f},                   // dx 70: unrotated while above the ship
      {224 + 70, 192, 0.0f},                   // dx -70, level with the ship
      {224, 300, 3.1415f},                     // below the ship: turned right round
      {224 + 70, 193, 3.1415f},
  };
  for (const Case& c : cases) {
    ClearObjectList(objectLists.enemyList);
    WriteDataFile(FlightPathFile(3).c_str(), Words({c.x, c.y, kPathEnd, 0}));
    LoadPaths();
    SpawnEnemy(5, 3);  // a rocket kind in a mission
    GameObject* enemy = LastEnemy();
    enemy->fireCounter = enemy->fireInterval + 1;
    Update();
    EXPECT_FLOAT_EQ(enemy->angle, c.angle) << c.x << "," << c.y;
    EXPECT_EQ(OfType(kObjectEnemyRocket).size(), 0u) << c.x << "," << c.y;
    const auto shots = OfType(kObjectEnemyBullet);
    ASSERT_EQ(shots.size(), 1u) << c.x << "," << c.y;
    EXPECT_EQ(shots[0]->behaviour, &AimedShotMove) << c.x << "," << c.y;
  }
}

TEST_F(EnemyBehavioursTest, BigEnemyGlidesInThenSweepsBetween0And296) {
  SpawnBigEnemy(0);
  GameObject* big = LastEnemy();
  std::vector<int16_t> xs;
  for (int i = 0; i < 75 + 74 + 74 + 1 + 1 + 3; ++i) {
    big->fireCounter = 0;  // no shots: the list stays the big enemy alone
    BigEnemySweep(big);
    ASSERT_EQ(big->y, 4);
    xs.push_back(big->x);
  }
  EXPECT_EQ(xs[0], -296);
  EXPECT_EQ(xs[73], -4);
  EXPECT_EQ(xs[74], 0);  // 75 steps to arrive
  EXPECT_EQ(xs[75], 4);
  EXPECT_EQ(xs[74 + 74], 296);  // 74 steps to the right end
  EXPECT_EQ(xs[74 + 75], 292);
  EXPECT_EQ(xs[74 + 148], 0);   // and 74 back
  EXPECT_EQ(xs[74 + 149], -4);  // one step past the left edge
  EXPECT_EQ(xs[74 + 150], 0);   // and back in
  EXPECT_EQ(xs[74 + 151], 4);   // to start again
  EXPECT_EQ(xs[74 + 152], 8);
  for (size_t i = 75; i < xs.size(); ++i) {
    EXPECT_GE(xs[i], -4) << i;
    EXPECT_LE(xs[i], 296) << i;
  }
}

TEST_F(EnemyBehavioursTest, BigEnemysSixGunsShareOneCounter) {
  SpawnBigEnemy(1);
  GameObject* big = LastEnemy();
  big->x = 100;
  big->step = 10;
  // The first gun's turn carries the counter over 100; after it, five turns add at most 26.
  big->fireCounter = 101;
  BigEnemySweep(big);
  ASSERT_EQ(EnemyCount(), 2u);
  const GameObject* rocket = LastEnemy();
  EXPECT_EQ(rocket->type, kObjectEnemyRocket);
  EXPECT_EQ(rocket->x, 104 + 13);
  EXPECT_EQ(rocket->y, 4 + 74 - 16);
  EXPECT_GE(big->fireCounter, 0);
  EXPECT_LE(big->fireCounter, 26);

  // Whichever gun is on when the counter passes the interval fires, one shot per pass.
  SeedGameRandom(7);
  int shots = 0;
  int steps = 0;
  while (shots < 30) {
    const uint32_t before = EnemyCount();
    BigEnemySweep(big);
    ++steps;
    shots += static_cast<int>(EnemyCount() - before);
  }
  // Six turns a step add about 15 points: a shot every 6 to 7 steps. One counter per gun
  // would fire six times as often, one turn per step six times less.
  EXPECT_GT(steps, 30 * 5);
  EXPECT_LT(steps, 30 * 9);
}

TEST_F(EnemyBehavioursTest, CrystalSinksAndDiesInItsFifthStepFrom440) {
  GameObject* crystal = SpawnCrystal(2, 200, 440);
  for (int step = 1; step <= 5; ++step) {
    const int16_t x = crystal->x;
    EXPECT_FALSE(crystal->dead) << "step " << step;
    CrystalDrift(crystal);
    EXPECT_EQ(crystal->y, 440 + 2 * step);
    const int drift = crystal->x - x;
    EXPECT_TRUE(drift == 2 || drift == 0 || drift == -2 || drift == -4 || drift == 4) << drift;
  }
  EXPECT_EQ(crystal->y, 450);
  EXPECT_TRUE(crystal->dead);
}

TEST_F(EnemyBehavioursTest, CrystalDriftFollowsTheDraw) {
  GameObject* crystal = SpawnCrystal(1, 200, 0);
  const int16_t moves[] = {2, 0, -2, -4, 4};
  for (int r = 0; r < 5; ++r) {
    static int wanted;
    wanted = r;
    ArrangeNextRand([](int value) { return value % 5 == wanted; });
    const int16_t x = crystal->x;
    CrystalDrift(crystal);
    EXPECT_EQ(crystal->x - x, moves[r]) << "draw " << r;
  }
}

}  // namespace
}  // namespace enemy_test
