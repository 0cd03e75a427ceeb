#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game_test_support.h"

namespace {

// Every call of the recording handler, as (self x, other x).
std::vector<std::pair<int, int>> calls;
void Record(GameObject* self, GameObject* other) { calls.emplace_back(self->x, other->x); }
void RecordAndDie(GameObject* self, GameObject* other) {
  Record(self, other);
  self->dead = 1;
}

class ObjectCollideTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    a = NewObjectList();
    b = NewObjectList();
    calls.clear();
  }
  void TearDown() override {
    ClearObjectList(a);
    ClearObjectList(b);
    delete a;
    delete b;
    GameCoreTest::TearDown();
  }
  static GameObject* Box(ObjectList* list, int16_t x, int16_t y, uint16_t w, uint16_t h, ObjectCollide collide) {
    GameObject* obj = NewObject();
    AppendObject(obj, list);
    obj->x = x;
    obj->y = y;
    obj->width = w;
    obj->height = h;
    obj->collide = collide;
    return obj;
  }
  ObjectList* a = nullptr;
  ObjectList* b = nullptr;
};

TEST_F(ObjectCollideTest, ClosedBoxesInSixteenBits) {
  struct Case {
    int16_t ax, ay;
    uint16_t aw, ah;
    int16_t bx, by;
    uint16_t bw, bh;
    bool hit;
  };
  const Case cases[] = {
      {0, 0, 16, 16, 16, 0, 8, 8, true},   // a's right edge on b's left edge
      {0, 0, 16, 16, 17, 0, 8, 8, false},  // one pixel apart
      {24, 0, 16, 16, 16, 0, 8, 8, true},  // b's right edge on a's left edge
      {25, 0, 16, 16, 16, 0, 8, 8, false},
      {0, 0, 16, 16, 0, 16, 8, 8, true},  // bottom on top
      {0, 0, 16, 16, 0, 17, 8, 8, false},
      {0, 25, 16, 16, 0, 16, 8, 8, false},
      {16, 16, 16, 16, 0, 0, 16, 16, true},  // corners touch
      {4, 4, 2, 2, 0, 0, 16, 16, true},      // inside
      // a.x + a.width wraps to a negative 16-bit number and misses b.
      {32760, 0, 16, 16, 32767, 0, 8, 8, false},
  };
  for (const Case& c : cases) {
    ClearObjectList(a);
    ClearObjectList(b);
    calls.clear();
    Box(a, c.ax, c.ay, c.aw, c.ah, Record);
    Box(b, c.bx, c.by, c.bw, c.bh, Record);
    CollideLists(a, b);
    EXPECT_EQ(calls.size(), c.hit ? 1u : 0u)
        << "a at (" << c.ax << "," << c.ay << ") b at (" << c.bx << "," << c.by << ")";
  }
}

TEST_F(ObjectCollideTest, OnlyTheHandlerOfTheFirstListRunsForEveryPair) {
  Box(a, 1, 0, 8, 8, Record);
  Box(a, 2, 0, 8, 8, Record);
  Box(b, 3, 0, 8, 8, Record);
  Box(b, 4, 0, 8, 8, Record);
  CollideLists(a, b);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 3}, {1, 4}, {2, 3}, {2, 4}}));
}

TEST_F(ObjectCollideTest, DeadObjectsAndTheSameObjectAreSkipped) {
  Box(a, 1, 0, 8, 8, RecordAndDie);  // dies at its first hit and meets no further object
  Box(a, 2, 0, 8, 8, Record)->dead = 1;
  Box(a, 3, 0, 8, 8, nullptr);  // no handler: nothing runs
  Box(b, 4, 0, 8, 8, Record);
  Box(b, 5, 0, 8, 8, Record)->dead = 1;
  Box(b, 6, 0, 8, 8, Record);
  CollideLists(a, b);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 4}}));

  // A list tested against itself never pairs an object with itself.
  calls.clear();
  ClearObjectList(a);
  Box(a, 7, 0, 8, 8, Record);
  Box(a, 8, 0, 8, 8, Record);
  CollideLists(a, a);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{7, 8}, {8, 7}}));
}

TEST_F(ObjectCollideTest, HandlerMayKillTheOtherObject) {
  // A player-side object killed by one handler meets no further enemy-side object.
  auto killOther = [](GameObject* self, GameObject* other) {
    Record(self, other);
    other->dead = 1;
  };
  Box(a, 1, 0, 8, 8, killOther);
  Box(a, 2, 0, 8, 8, killOther);
  Box(b, 3, 0, 8, 8, nullptr);
  CollideLists(a, b);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 3}}));
}

TEST_F(ObjectCollideTest, RunObjectsMovesFirstThenTestsTheEnemySideAgainstTheShipSide) {
  static GameObject* met;
  met = nullptr;
  // Flies onto the ship in its update; the collision pass of the same step sees it there.
  GameObject* enemy = Box(objectLists.enemyList, 0, 0, 16, 16, [](GameObject*, GameObject* other) { met = other; });
  enemy->behaviour = [](GameObject* self) {
    self->x = 230;
    self->y = 390;
  };
  // Effects never take part, even lying on the ship with a handler.
  Box(objectLists.effectList, 230, 390, 16, 16, RecordAndDie);
  player.playerX = 224;
  player.playerY = 384;
  RunObjects();
  EXPECT_EQ(met, objectLists.playerShip);
  EXPECT_EQ(objectLists.playerShip->x, 224);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
