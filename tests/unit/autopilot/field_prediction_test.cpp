// The autopilot's foresight against the game itself: every predicted box must be where the
// game's own update puts the thing, step by step.
#include <gtest/gtest.h>

#include <vector>

#include "autopilot/field.h"
#include "enemies/enemy_fire.h"
#include "enemies/enemy_fixture.h"
#include "formats/data_files.h"
#include "game/objects.h"
#include "game/player.h"

namespace enemy_test {
namespace {

class FieldPredictionTest : public EnemyTest {
 protected:
  // Predicts `steps` ahead for the thing made from `obj`, then runs the game's updates and
  // compares; a prediction that the thing is gone must meet a dead or vanished object.
  void ExpectForesight(GameObject* obj, int steps) {
    Field field;
    ReadField(field);
    const FieldThing* thing = nullptr;
    for (const FieldThing& t : field.things)
      if (t.object == obj) thing = &t;
    ASSERT_NE(thing, nullptr);
    std::vector<Box> predicted(static_cast<size_t>(steps) + 1);
    std::vector<bool> there(static_cast<size_t>(steps) + 1);
    for (int a = 1; a <= steps; ++a) there[a] = PredictBox(*thing, a, predicted[a]);
    for (int a = 1; a <= steps; ++a) {
      Update();
      if (!there[a]) {
        EXPECT_TRUE(obj->dead) << "step " << a;
        return;
      }
      ASSERT_FALSE(obj->dead) << "step " << a;
      EXPECT_EQ(obj->x, predicted[a].x) << "step " << a;
      EXPECT_EQ(obj->y, predicted[a].y) << "step " << a;
    }
  }
};

TEST_F(FieldPredictionTest, EnemyOnItsPathToTheEnd) {
  WriteDataFile(FlightPathFile(1).c_str(), Words({10, -64, 20, 0, 30, 100, 45, 130, 60, 170, kPathEnd, 0}));
  LoadPaths();
  SpawnEnemy(1, 1);
  GameObject* enemy = LastEnemy();
  enemy->firePattern = 0;
  Update();  // on the path's first point
  ExpectForesight(enemy, 8);
  EXPECT_TRUE(enemy->dead);
}

TEST_F(FieldPredictionTest, BigEnemyGlidingInAndSweepingBothWays) {
  SpawnBigEnemy(0);
  GameObject* big = LastEnemy();
  big->fireInterval = 1 << 30;  // no shots: the list keeps to the big enemy
  for (int i = 0; i < 5; ++i) Update();
  ExpectForesight(big, 320);  // in from the left, right, left, and right again
}

TEST_F(FieldPredictionTest, FallingBulletRocketAndAimedShot) {
  player.playerX = 300;
  player.playerY = 384;
  GameObject* shooter = NewObject();  // a stand-in with a counter that fires at once
  shooter->fireInterval = -1;
  for (int pattern : {1, 2, 3}) {
    ClearObjectList(objectLists.enemyList);
    EnemyFire(shooter, 100, 50, static_cast<int16_t>(pattern));
    GameObject* shot = LastEnemy();
    ASSERT_NE(shot, nullptr) << "pattern " << pattern;
    Update();
    ExpectForesight(shot, 60);
  }
  FreeObject(shooter);
}

}  // namespace
}  // namespace enemy_test
