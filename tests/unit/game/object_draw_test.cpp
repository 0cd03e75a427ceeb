#include <gtest/gtest.h>

#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/objects.h"
#include "game_test_support.h"

namespace {

constexpr uint8_t kBackground = 31;  // white: its shadow is a dark grey, different from it
constexpr uint8_t kKey = 0;
constexpr uint8_t kBody = 100;

class ObjectDrawTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    list = NewObjectList();
    group = NewObjectGroup(&surface.target);
    AppendList(list, group);
  }
  void TearDown() override {
    ClearObjectList(list);
    delete list;
    delete group;
    GameCoreTest::TearDown();
  }
  GameObject* Place(int16_t x, int16_t y) {
    GameObject* obj = NewObject();
    AppendObject(obj, list);
    SetObjectSprite(obj, &picture.asset);
    SetObjectPosition(obj, x, y);
    return obj;
  }
  TestSurface surface{64, 64, kBackground};
  TestPicture picture{8, 8, 2, kKey, kBody};  // frame 1 body 100, frame 2 body 101
  ObjectList* list = nullptr;
  ObjectGroup* group = nullptr;
};

TEST_F(ObjectDrawTest, HitFlashDarkensOnlyTheHitObjectAndOnlyOnce) {
  GameObject* hit = Place(0, 0);
  GameObject* other = Place(32, 0);  // the same sprite
  GameObject* last = Place(0, 32);
  hit->hitFlash = 1;
  DrawObjects(group);
  EXPECT_EQ(surface.At(4, 4), kBody - 2);
  EXPECT_EQ(surface.At(36, 4), kBody);
  EXPECT_EQ(surface.At(4, 36), kBody);
  EXPECT_EQ(hit->hitFlash, 0);
  EXPECT_EQ(other->hitFlash, 0);
  EXPECT_EQ(last->hitFlash, 0);
  EXPECT_EQ(picture.asset.drawMode, 0u);
  DrawObjects(group);
  EXPECT_EQ(surface.At(4, 4), kBody);
}

TEST_F(ObjectDrawTest, EachObjectShowsItsOwnFrameOfTheSharedSprite) {
  GameObject* first = Place(0, 0);
  GameObject* second = Place(16, 0);
  second->frame = 2;
  first->frame = 1;
  DrawObjects(group);
  EXPECT_EQ(surface.At(4, 4), kBody);
  EXPECT_EQ(surface.At(20, 4), kBody + 1);
}

TEST_F(ObjectDrawTest, HiddenAndInvisibleObjectsAreNotDrawn) {
  Place(0, 0)->hidden = 1;
  Place(16, 0)->visible = 0;
  GameObject* dead = Place(32, 0);
  dead->dead = 1;  // still drawn in the step it died
  DrawObjectShadows(group);
  DrawObjects(group);
  EXPECT_EQ(surface.At(4, 4), kBackground);
  EXPECT_EQ(surface.At(10, 10), kBackground);
  EXPECT_EQ(surface.At(20, 4), kBackground);
  EXPECT_EQ(surface.At(36, 4), kBody);
}

TEST_F(ObjectDrawTest, ShadowFallsFiveBelowRightAndOnlyForUnrotatedObjects) {
  Place(0, 0);
  DrawObjectShadows(group);
  const uint8_t shadow = surface.At(11, 11);
  EXPECT_NE(shadow, kBackground);
  EXPECT_EQ(surface.At(4, 4), kBackground);  // the shadow starts at (5, 5)
  EXPECT_EQ(surface.At(5, 5), kBackground);  // under the key pixel of the sprite: no shadow
  EXPECT_EQ(surface.At(6, 5), shadow);

  // A tiny rotation takes the rotated blit, which never writes the target's column 0 and
  // row 0, and casts no shadow.
  TestSurface fresh(64, 64, kBackground);
  group->target = &fresh.target;
  ClearObjectList(list);
  GameObject* turned = Place(0, 0);
  turned->angle = 1e-6f;
  DrawObjectShadows(group);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(fresh.At(x, y), kBackground) << x << "," << y;
  DrawObjects(group);
  EXPECT_EQ(fresh.At(0, 3), kBackground);
  EXPECT_EQ(fresh.At(3, 0), kBackground);
  EXPECT_EQ(fresh.At(3, 3), kBody);

  // Unrotated at the same place the sprite's column 0 is drawn.
  TestSurface plain(64, 64, kBackground);
  group->target = &plain.target;
  turned->angle = 0.0f;
  DrawObjects(group);
  EXPECT_EQ(plain.At(0, 3), kBody);
}

TEST_F(ObjectDrawTest, LaterListsCoverEarlierOnes) {
  ObjectList* second = NewObjectList();
  AppendList(second, group);
  TestPicture cover(8, 8, 1, kKey, 150);
  Place(0, 0);
  GameObject* top = NewObject();
  AppendObject(top, second);
  SetObjectSprite(top, &cover.asset);
  SetObjectPosition(top, -4, -4);
  DrawObjectShadows(group);
  DrawObjects(group);
  EXPECT_EQ(surface.At(2, 2), 150);
  // The cover's shadow, at 1 to 8, lies under the first list's sprite, not over it.
  EXPECT_EQ(surface.At(5, 5), kBody);
  EXPECT_NE(surface.At(8, 8), kBackground);
  ClearObjectList(second);
  delete second;
}

}  // namespace
