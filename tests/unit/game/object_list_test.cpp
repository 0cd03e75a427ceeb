/*
 * Exercises the linked object lists: making and freeing objects, linking and unlinking them,
 * walking, counting and clearing. Some tests build a list of their own and take it apart in order:
 * an unlinked object is freed by itself, the rest go with ClearObjectList, and the list is deleted
 * last. Others work on the shared objectLists and rely on the fixture having put the player ship
 * and the three lists in place. Object order is read back through ListObjects and compared as a
 * whole.
 */
#include "game/object_list.h"

#include <gtest/gtest.h>

#include "game/objects.h"
#include "game/player_ship.h"
#include "game_test_support.h"

namespace {

class ObjectListTest : public GameCoreTest {};

// The x value is a label: tests read it back to see which objects are left and in what order.
GameObject* Add(ObjectList* list, int16_t x) {
  GameObject* obj = NewObject();
  AppendObject(obj, list);
  obj->x = x;
  return obj;
}

TEST_F(ObjectListTest, NewObjectIsZeroButVisible) {
  GameObject* obj = NewObject();
  // An ASSERT rather than an EXPECT, because the checks below go through the pointer.
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->next, nullptr);
  EXPECT_EQ(obj->prev, nullptr);
  EXPECT_EQ(obj->behaviour, nullptr);
  EXPECT_EQ(obj->collide, nullptr);
  EXPECT_EQ(obj->visible, 1);
  EXPECT_EQ(obj->hidden, 0);
  EXPECT_EQ(obj->dead, 0);
  EXPECT_EQ(obj->vx, 0);
  EXPECT_EQ(obj->scoreValue, 0);
  EXPECT_EQ(obj->fireCounter, 0);
  FreeObject(obj);
}

TEST_F(ObjectListTest, SpriteSetsGeometryAndResetsFramesWhichSetFramesOverrides) {
  TestPicture picture(32, 16, 5, 0, 10);
  GameObject* obj = NewObject();
  // A non-zero angle is planted so that the 0.0f expected below shows that setting the sprite
  // resets it.
  obj->angle = 1.5f;
  SetObjectSprite(obj, &picture.asset);
  EXPECT_EQ(obj->sprite, &picture.asset);
  EXPECT_EQ(obj->width, 32);
  EXPECT_EQ(obj->height, 16);
  EXPECT_EQ(obj->firstFrame, 1);
  EXPECT_EQ(obj->lastFrame, 5);
  EXPECT_EQ(obj->frame, 1);
  EXPECT_EQ(obj->angle, 0.0f);
  // The order matters: setting the sprite puts the range back to the whole picture, 1 to 5, so a
  // narrower range has to be set after it.
  SetObjectFrames(obj, 3, 4);
  EXPECT_EQ(obj->firstFrame, 3);
  EXPECT_EQ(obj->lastFrame, 4);
  EXPECT_EQ(obj->frame, 3);
  FreeObject(obj);
}

TEST_F(ObjectListTest, UnlinkFixesNeighboursAndEnds) {
  // Which of four objects is taken out, and the order left behind.
  struct Case {
    int removed;
    std::vector<int16_t> left;
  };
  // Index 0 tests the first end, 1 the middle and 3 the last end. Taking 1 out of 0, 1, 2, 3 must
  // leave 0, 2, 3, with 0 and 2 joined.
  for (const Case& c : {Case{0, {1, 2, 3}}, Case{1, {0, 2, 3}}, Case{3, {0, 1, 2}}}) {
    ObjectList* list = NewObjectList();
    GameObject* objs[4];
    for (int16_t i = 0; i < 4; ++i) objs[i] = Add(list, i);
    UnlinkObject(objs[c.removed], list);
    EXPECT_EQ(objs[c.removed]->next, nullptr);
    EXPECT_EQ(objs[c.removed]->prev, nullptr);
    std::vector<int16_t> left;
    for (GameObject* obj : ListObjects(list)) left.push_back(obj->x);
    EXPECT_EQ(left, c.left) << "removing " << c.removed;
    // Unlinking does not free the object, and the clear below can no longer reach it through the
    // list, so it is released here.
    FreeObject(objs[c.removed]);
    ClearObjectList(list);
    EXPECT_EQ(list->first, nullptr);
    EXPECT_EQ(list->last, nullptr);
    delete list;
  }
}

TEST_F(ObjectListTest, UnlinkingTheOnlyObjectEmptiesTheList) {
  ObjectList* list = NewObjectList();
  GameObject* obj = Add(list, 7);
  // A single object is both first and last, so one unlink has to set both ends to null.
  UnlinkObject(obj, list);
  EXPECT_EQ(list->first, nullptr);
  EXPECT_EQ(list->last, nullptr);
  FreeObject(obj);
  delete list;
}

TEST_F(ObjectListTest, NextObjectAndNextListStartFromNull) {
  ObjectList* list = NewObjectList();
  // Null means "before the first" as an argument and "no more" as a result. A walk must therefore
  // stop at null, since passing it on would start again at the first object.
  EXPECT_EQ(NextObject(list, nullptr), nullptr);
  GameObject* a = Add(list, 1);
  GameObject* b = Add(list, 2);
  EXPECT_EQ(NextObject(list, nullptr), a);
  EXPECT_EQ(NextObject(list, a), b);
  EXPECT_EQ(NextObject(list, b), nullptr);
  ClearObjectList(list);
  delete list;

  // The game's group holds its three lists in drawing order.
  EXPECT_EQ(NextList(objectLists.objectGroup, nullptr), objectLists.playerList);
  EXPECT_EQ(NextList(objectLists.objectGroup, objectLists.playerList), objectLists.enemyList);
  EXPECT_EQ(NextList(objectLists.objectGroup, objectLists.enemyList), objectLists.effectList);
  EXPECT_EQ(NextList(objectLists.objectGroup, objectLists.effectList), nullptr);
  EXPECT_EQ(objectLists.objectGroup->last, objectLists.effectList);
  // The group draws to the shared screen target unless a test points it elsewhere.
  EXPECT_EQ(objectLists.objectGroup->target, &screenTarget);
}

TEST_F(ObjectListTest, ShipIsCreatedOnceAsTheGameDescribesIt) {
  ASSERT_NE(objectLists.playerShip, nullptr);
  EXPECT_EQ(objectLists.playerShip->type, kObjectPlayerShip);
  EXPECT_EQ(objectLists.playerShip->behaviour, FollowPlayer);
  EXPECT_EQ(objectLists.playerShip->firstFrame, 1);
  EXPECT_EQ(objectLists.playerShip->lastFrame, 2);
  EXPECT_EQ(objectLists.playerShip->width, 64);
  // The pointer is kept to show that a second CreatePlayerShip neither replaces the ship nor links
  // it into the player list again.
  GameObject* ship = objectLists.playerShip;
  CreatePlayerShip();
  EXPECT_EQ(objectLists.playerShip, ship);
  EXPECT_EQ(ListObjects(objectLists.playerList), std::vector<GameObject*>{ship});
}

TEST_F(ObjectListTest, ClearPlayerShotsLeavesOnlyTheShip) {
  // The ship alone, the ship first with shots, and shots before the ship.
  for (int shotsBefore : {0, 2}) {
    // The two loops give four layouts: the ship alone, three shots after it, two before it, and
    // two before with three after.
    for (int shotsAfter : {0, 3}) {
      // The ship outlives this clear, which is what lets it be appended again between the two
      // groups of shots.
      ClearObjectList(objectLists.playerList);
      for (int i = 0; i < shotsBefore; ++i) Add(objectLists.playerList, 1);
      AppendObject(objectLists.playerShip, objectLists.playerList);
      for (int i = 0; i < shotsAfter; ++i) Add(objectLists.playerList, 2);
      ClearPlayerShots();
      EXPECT_EQ(ListObjects(objectLists.playerList), std::vector<GameObject*>{objectLists.playerShip})
          << shotsBefore << " before, " << shotsAfter << " after";
    }
  }
}

TEST_F(ObjectListTest, ClearingAListNeverReleasesTheShip) {
  Add(objectLists.playerList, 1);
  ClearObjectList(objectLists.playerList);
  // The list is empty although the ship still exists, so being alive and being linked are separate
  // states for the ship.
  EXPECT_EQ(objectLists.playerList->first, nullptr);
  // Still a live object: the ship can go back into its list.
  AppendObject(objectLists.playerShip, objectLists.playerList);
  EXPECT_EQ(ListObjects(objectLists.playerList), std::vector<GameObject*>{objectLists.playerShip});
}

TEST_F(ObjectListTest, CountObjects) {
  // A null list counts as an empty one.
  EXPECT_EQ(CountObjects(nullptr), 0u);
  EXPECT_EQ(CountObjects(objectLists.enemyList), 0u);
  for (int i = 0; i < 5; ++i) Add(objectLists.enemyList, 0);
  EXPECT_EQ(CountObjects(objectLists.enemyList), 5u);
  // The one object is the ship, which is in the player list from the start.
  EXPECT_EQ(CountObjects(objectLists.playerList), 1u);
}

}  // namespace
