/*
 * Checks the enemies' firing rules, the movement of their shots, and the explosion and spark
 * effects. A gun object is put into the enemy list with its fireInterval and fireCounter set by
 * hand, and the shared random generator is seeded so that the amount a rule adds is known
 * beforehand. A fired shot lands at the end of the same list, where LastEnemy and EnemyCount find
 * it. Movement is tested through Update and by calling a behaviour directly on an object outside
 * the list.
 */
#include "enemies/enemy_fire.h"

#include <gtest/gtest.h>

#include "core/game_random.h"
#include "enemies/spawn.h"
#include "enemy_fixture.h"
#include "game/collision.h"
#include "game/explosions.h"
#include "game/object_list.h"

namespace enemy_test {
namespace {

class EnemyFireTest : public EnemyTest {
 protected:
  GameObject* Gun(int interval, int counter) {
    SpawnCrystal(1, 0, 0);  // any enemy-side object will do as the gun's holder
    GameObject* gun = LastEnemy();
    gun->fireInterval = interval;
    gun->fireCounter = counter;
    return gun;
  }
};

using FireRule = void (*)(GameObject*, int16_t, int16_t);

struct RuleCase {
  const char* name;
  FireRule rule;
  // Predicts what the rule adds to fireCounter for one drawn number: 13 gives 13 & 7 = 5 for the
  // bullet and 13 % 5 = 3 for the other two.
  int (*amount)(int rand);
  uint16_t shotType;
  ObjectBehaviour behaviour;
  ImageAsset* sprite;
};

const RuleCase kRules[] = {
    {"bullet", FireBullet, [](int r) { return r & 7; }, kObjectEnemyBullet, BulletFall, &assets.enemyShotImage},
    {"aimed", FireAimedShot, [](int r) { return r % 5; }, kObjectEnemyBullet, AimedShotMove, &assets.enemyShotImage},
    {"rocket", FireRocket, [](int r) { return r % 5; }, kObjectEnemyRocket, RocketFall, &assets.enemyRocketImage},
};

TEST_F(EnemyFireTest, EachRuleAddsItsRandomAmount) {
  for (const RuleCase& c : kRules) {
    for (int seed = 1; seed < 40; ++seed) {
      ClearObjectList(objectLists.enemyList);
      GameObject* gun = Gun(100, 50);
      // Seeding twice with the same number lets the test draw the value first and the rule draw it
      // again. Starting at 50, the counter reaches 57 at most, below the interval of 100, so no
      // shot joins the gun.
      SeedGameRandom(static_cast<uint32_t>(seed));
      const int expected = 50 + c.amount(GameRand());
      SeedGameRandom(static_cast<uint32_t>(seed));
      c.rule(gun, 10, 20);
      EXPECT_EQ(gun->fireCounter, expected) << c.name << " seed " << seed;
      EXPECT_EQ(EnemyCount(), 1u) << c.name;
    }
  }
}

TEST_F(EnemyFireTest, ACounterEqualToTheIntervalDoesNotFire) {
  for (const RuleCase& c : kRules) {
    ClearObjectList(objectLists.enemyList);
    GameObject* gun = Gun(100, 100);
    // ArrangeNextRand takes a plain function pointer, so its lambda can't capture c; a static
    // variable can be used without a capture.
    static FireRule rule;
    rule = c.rule;
    ArrangeNextRand([](int r) { return (rule == FireBullet ? (r & 7) : r % 5) == 0; });
    c.rule(gun, 10, 20);
    EXPECT_EQ(gun->fireCounter, 100) << c.name;
    EXPECT_EQ(EnemyCount(), 1u) << c.name;

    // An added 1 makes 101, which is above 100: the rule fires and sets the counter back to 0. The
    // 0 added before it left 100, which is not enough.
    ArrangeNextRand([](int r) { return (rule == FireBullet ? (r & 7) : r % 5) == 1; });
    c.rule(gun, 10, 20);
    EXPECT_EQ(gun->fireCounter, 0) << c.name;
    ASSERT_EQ(EnemyCount(), 2u) << c.name;
    const GameObject* shot = LastEnemy();
    EXPECT_EQ(shot->type, c.shotType) << c.name;
    EXPECT_EQ(shot->behaviour, c.behaviour) << c.name;
    EXPECT_EQ(shot->sprite, c.sprite) << c.name;
    EXPECT_EQ(shot->collide, &HandleCollision) << c.name;
    EXPECT_EQ(shot->firstFrame, 1) << c.name;
    EXPECT_EQ(shot->lastFrame, 1) << c.name;
    EXPECT_EQ(shot->x, 10) << c.name;
    EXPECT_EQ(shot->y, 20) << c.name;
  }
}

TEST_F(EnemyFireTest, PatternsOutsideOneToSixNeverFire) {
  for (const int16_t pattern : {int16_t{0}, int16_t{7}, int16_t{-1}, int16_t{100}}) {
    // A counter of 1000 is far past the interval, so a rule that ran would fire; the unchanged
    // counter and generator state show that none did.
    GameObject* gun = Gun(100, 1000);
    const uint32_t randomBefore = gameRandom.state;
    EnemyFire(gun, 0, 0, pattern);
    EXPECT_EQ(gun->fireCounter, 1000) << "pattern " << pattern;
    EXPECT_EQ(gameRandom.state, randomBefore) << "pattern " << pattern;
    ClearObjectList(objectLists.enemyList);
  }
}

TEST_F(EnemyFireTest, AimedShotIsAimedOnceAtTheShipsMiddle) {
  // The ship's middle lies 32 pixels right of and below its position, here at (100, 400), so the
  // shot flies straight down.
  player.playerX = 100 - 32;
  player.playerY = 400 - 32;
  GameObject* shot = SpawnAimedShot(100, 100);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->vx, 0);
  EXPECT_EQ(shot->vy, 6);
  player.playerX = 400;  // the ship moves; the shot keeps its course
  Update();
  EXPECT_EQ(shot->x, 100);
  EXPECT_EQ(shot->y, 112);  // twice the velocity per game step
  Update();
  EXPECT_EQ(shot->y, 124);

  player.playerX = 100 - 32 + 6;
  player.playerY = 100 - 32 + 8;
  const GameObject* near = SpawnAimedShot(100, 100);
  EXPECT_EQ(near->vx, 6);  // ten pixels away: the whole way at once
  EXPECT_EQ(near->vy, 8);
}

TEST_F(EnemyFireTest, ShotsDieWhenTheyLeaveTheField) {
  struct Case {
    const char* what;
    ObjectBehaviour behaviour;
    int16_t x, y, vx, vy;
    bool dies;
  };
  const Case cases[] = {
      {"bullet to 480", BulletFall, 0, 472, 0, 0, false},      {"bullet to 481", BulletFall, 0, 473, 0, 0, true},
      {"rocket to 480", RocketFall, 0, 466, 0, 0, false},      {"rocket to 481", RocketFall, 0, 467, 0, 0, true},
      {"aimed to y 448", AimedShotMove, 10, 442, 0, 6, false}, {"aimed to y 449", AimedShotMove, 10, 443, 0, 6, true},
      {"aimed to y 0", AimedShotMove, 10, 6, 0, -6, false},    {"aimed to y -1", AimedShotMove, 10, 5, 0, -6, true},
      {"aimed to x 512", AimedShotMove, 506, 10, 6, 0, false}, {"aimed to x 513", AimedShotMove, 507, 10, 6, 0, true},
      {"aimed to x 0", AimedShotMove, 6, 10, -6, 0, false},    {"aimed to x -1", AimedShotMove, 5, 10, -6, 0, true},
  };
  // Each pair straddles a limit by one pixel. With zero velocity the bullet still falls 8 (472 to
  // 480) and the rocket 14 (466 to 480). An aimed shot is judged after one addition of its
  // velocity, 442 + 6 = 448, although a whole step moves it twice that.
  for (const Case& c : cases) {
    GameObject shot{};
    shot.x = c.x;
    shot.y = c.y;
    shot.vx = c.vx;
    shot.vy = c.vy;
    c.behaviour(&shot);
    EXPECT_EQ(shot.dead, c.dies ? 1 : 0) << c.what;
  }
}

TEST_F(EnemyFireTest, ExplosionShowsEightFramesAndSparkTwo) {
  SpawnExplosion(30, 40);
  GameObject* explosion = LastEnemy();
  GameObject* spark = SpawnHitSpark(50, 60);
  ASSERT_EQ(spark, LastEnemy());
  for (GameObject* effect : {explosion, spark}) {
    EXPECT_EQ(effect->type, kObjectExplosion);
    EXPECT_EQ(effect->sprite, &assets.enemyImages[kExplosionImageSlot]);
    EXPECT_EQ(effect->collide, &HandleCollision);
  }
  EXPECT_EQ(explosion->x, 30);
  EXPECT_EQ(explosion->y, 40);
  EXPECT_EQ(spark->x, 50);
  EXPECT_EQ(spark->y, 60);

  std::vector<int> explosionFrames, sparkFrames;
  int explosionDiedAt = 0;
  int sparkDiedAt = 0;
  for (int update = 1; update <= 8; ++update) {
    explosionFrames.push_back(explosion->frame);
    if (update <= 2) sparkFrames.push_back(spark->frame);
    Update();
    if (explosion->dead && explosionDiedAt == 0) explosionDiedAt = update;
    // The spark dies in update 2 and a later pass takes it out of the list, so the pointer is
    // followed during the first two updates alone. The check of the update number has to come
    // before spark->dead.
    if (update <= 2 && spark->dead && sparkDiedAt == 0) sparkDiedAt = update;
  }
  EXPECT_EQ(explosionFrames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(sparkFrames, (std::vector<int>{1, 2}));
  EXPECT_EQ(explosionDiedAt, 8);
  EXPECT_EQ(sparkDiedAt, 2);
  // Update 8 marks the explosion dead but leaves it readable; the ninth pass removes it and
  // empties the list.
  Update();
  EXPECT_EQ(EnemyCount(), 0u);
}

}  // namespace
}  // namespace enemy_test
