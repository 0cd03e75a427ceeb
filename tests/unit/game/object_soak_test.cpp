// A long run of the object passes with objects made and ending all the time. Run under
// the sanitizers it proves that every ended object is released exactly once.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/weapons_shots.h"
#include "game_test_support.h"

namespace {

TestPicture* sparkPicture;
std::mt19937* random;

// An explosion of eight frames that ends after showing them.
void Explosion(GameObject* obj) {
  if (obj->frame == 8) obj->dead = 1;
}

void SpawnSpark(int16_t x, int16_t y) {
  GameObject* obj = NewObject();
  SetObjectType(obj, kObjectExplosion);
  AppendObject(obj, objectLists.enemyList);
  SetObjectSprite(obj, &sparkPicture->asset);
  SetObjectBehaviour(obj, Explosion);
  SetObjectPosition(obj, x, y);
}

// Enemies and their bullets die on contact; a hit enemy leaves a spark, made while the
// collision pass walks the list it lands in.
void Collide(GameObject* self, GameObject* other) {
  if (self->type == kObjectExplosion) return;
  self->dead = 1;
  if (other->scoreValue != kPiercingMark && other != objectLists.playerShip) other->dead = 1;
  SpawnSpark(self->x, self->y);
}

// Drifts down and ends at the bottom, or at random.
void Drift(GameObject* obj) {
  if (obj->y > 448 || (*random)() % 97 == 0) obj->dead = 1;
}

// Lives a few steps.
void Fade(GameObject* obj) {
  if (++obj->step > 12) obj->dead = 1;
}

class ObjectSoakTest : public GameCoreTest {};

TEST_F(ObjectSoakTest, ThousandsOfStepsKeepTheListsIntact) {
  std::mt19937 rng(1234);
  random = &rng;
  TestPicture enemy(16, 16, 2, 0, 120);
  TestPicture spark(16, 16, 8, 0, 60);
  sparkPicture = &spark;
  TestSurface surface(512, 448, 10);
  DrawTarget* screen = objectLists.objectGroup->target;
  objectLists.objectGroup->target = &surface.target;
  // The ship's shots and add-ons fly with their real behaviours.
  player.playerX = 224;
  player.playerY = 300;
  Satellite(1, 0);
  SideCannonLeft();

  uint32_t made = 0;
  size_t most = 0;
  for (int step = 0; step < 6000; ++step) {
    if (rng() % 3 == 0) {
      GameObject* obj = NewObject();
      SetObjectType(obj, rng() % 4 == 0 ? kObjectEnemyBullet : kObjectEnemy);
      AppendObject(obj, objectLists.enemyList);
      SetObjectSprite(obj, &enemy.asset);
      SetObjectBehaviour(obj, Drift);
      SetObjectFrames(obj, 1, 2);
      SetObjectCollide(obj, Collide);
      SetObjectPosition(obj, static_cast<int16_t>(rng() % 500), -16);
      obj->vy = static_cast<int16_t>(1 + rng() % 6);
      ++made;
    }
    if (rng() % 4 == 0) {
      StraightShot(player.playerX, player.playerY);
      ++made;
    }
    if (rng() % 5 == 0) {
      GameObject* text = NewObject();
      AppendObject(text, objectLists.effectList);
      SetObjectSprite(text, &enemy.asset);
      SetObjectBehaviour(text, Fade);
      SetObjectPosition(text, static_cast<int16_t>(rng() % 500), static_cast<int16_t>(rng() % 440));
      text->vy = -1;
      ++made;
    }
    player.playerX = static_cast<int16_t>(100 + rng() % 300);
    // Now and then a flight ends and the lists are emptied.
    if (step % 1500 == 1499) {
      ClearObjectList(objectLists.enemyList);
      ClearObjectList(objectLists.effectList);
      ClearPlayerShots();
    }

    UpdateObjects(objectLists.objectGroup);
    CollideLists(objectLists.enemyList, objectLists.playerList);
    DrawObjectShadows(objectLists.objectGroup);
    DrawObjects(objectLists.objectGroup);

    if (step % 50 == 0) {
      std::set<GameObject*> seen;
      size_t total = 0;
      for (ObjectList* list : {objectLists.playerList, objectLists.enemyList, objectLists.effectList}) {
        for (GameObject* obj : ListObjects(list)) {
          ASSERT_TRUE(seen.insert(obj).second) << "an object in two places at step " << step;
          ++total;
        }
      }
      ASSERT_EQ(seen.count(objectLists.playerShip), 1u);
      most = std::max(most, total);
    }
  }
  // Objects do end: the population stays far below what was made.
  EXPECT_GT(made, 4000u);
  EXPECT_LT(most, 400u);
  objectLists.objectGroup->target = screen;
}

}  // namespace
