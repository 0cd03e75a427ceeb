#include <gtest/gtest.h>

#include <string>

#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/objects.h"
#include "game_test_support.h"

namespace {

class ObjectUpdateTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    list = NewObjectList();
    group = NewObjectGroup(nullptr);
    AppendList(list, group);
  }
  void TearDown() override {
    ClearObjectList(list);
    delete list;
    delete group;
    GameCoreTest::TearDown();
  }
  // One object per letter: '.' alive, 'D' dead. Each counts its updates in `step` and is
  // named by its x.
  void Fill(const std::string& pattern) {
    for (size_t i = 0; i < pattern.size(); ++i) {
      GameObject* obj = NewObject();
      AppendObject(obj, list);
      obj->x = static_cast<int16_t>(i);
      obj->dead = pattern[i] == 'D';
      obj->behaviour = [](GameObject* self) { ++self->step; };
    }
  }
  std::string Names() const {
    std::string names;
    for (GameObject* obj : ListObjects(list)) names += static_cast<char>('a' + obj->x);
    return names;
  }
  ObjectList* list = nullptr;
  ObjectGroup* group = nullptr;
};

TEST_F(ObjectUpdateTest, DeadObjectsLeaveAndTheOthersUpdateOnce) {
  struct Case {
    const char* pattern;
    const char* afterFirstPass;  // objects left, by name
    const char* afterSecondPass;
  };
  const Case cases[] = {
      {"D...", "bcd", "bcd"},  // dead at the start
      {".D..", "acd", "acd"},  // in the middle
      {"...D", "abc", "abc"},  // at the end
      {".DD.", "acd", "ad"},   // two in a row: the second waits for the next pass
      {"DD", "b", ""},         // the whole list, two in a row
      {"D", "", ""},          {"....", "abcd", "abcd"},
  };
  for (const Case& c : cases) {
    ClearObjectList(list);
    Fill(c.pattern);
    UpdateObjects(group);
    EXPECT_EQ(Names(), c.afterFirstPass) << c.pattern;
    for (GameObject* obj : ListObjects(list))
      EXPECT_EQ(obj->step, obj->dead ? 0 : 1) << c.pattern << " object " << char('a' + obj->x);
    UpdateObjects(group);
    EXPECT_EQ(Names(), c.afterSecondPass) << c.pattern;
  }
}

TEST_F(ObjectUpdateTest, BehaviourRunsBeforeVelocityAndFrameStep) {
  GameObject* obj = NewObject();
  AppendObject(obj, list);
  obj->x = 10;
  obj->y = 20;
  obj->vx = 3;
  obj->vy = -4;
  obj->firstFrame = 2;
  obj->lastFrame = 3;
  obj->frame = 2;
  // The behaviour sees the position and frame of before this update.
  obj->behaviour = [](GameObject* self) {
    self->step = self->x * 1000 + self->frame;
    self->x = static_cast<int16_t>(self->x + self->vx);  // moves itself as well: twice per update
  };
  UpdateObjects(group);
  EXPECT_EQ(obj->step, 10 * 1000 + 2);
  EXPECT_EQ(obj->x, 16);
  EXPECT_EQ(obj->y, 16);
  EXPECT_EQ(obj->frame, 3);
  UpdateObjects(group);
  EXPECT_EQ(obj->frame, 2);  // past lastFrame, back to firstFrame
}

TEST_F(ObjectUpdateTest, FrameLoopsAndWraps) {
  struct Case {
    uint16_t first, last, frame;
    std::vector<uint16_t> shown;  // after each of the updates
  };
  const Case cases[] = {
      {4, 4, 4, {4, 4, 4}},  // a single frame stays
      {1, 8, 7, {8, 1, 2}},
      {1, 2, 65535, {0, 1, 2}},  // 65535 + 1 wraps to 0, which is not above lastFrame
  };
  for (const Case& c : cases) {
    ClearObjectList(list);
    GameObject* obj = NewObject();
    AppendObject(obj, list);
    obj->firstFrame = c.first;
    obj->lastFrame = c.last;
    obj->frame = c.frame;
    std::vector<uint16_t> shown;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      UpdateObjects(group);
      shown.push_back(obj->frame);
    }
    EXPECT_EQ(shown, c.shown) << c.first << ".." << c.last << " from " << c.frame;
  }
}

TEST_F(ObjectUpdateTest, VelocityWrapsInSixteenBits) {
  GameObject* obj = NewObject();
  AppendObject(obj, list);
  obj->x = 32767;
  obj->y = -32768;
  obj->vx = 1;
  obj->vy = -1;
  UpdateObjects(group);
  EXPECT_EQ(obj->x, -32768);
  EXPECT_EQ(obj->y, 32767);
}

TEST_F(ObjectUpdateTest, ObjectMarkedDeadStillMovesAndLeavesNextPass) {
  // An explosion of frames 1 to 8 that ends itself when it shows frame 8.
  GameObject* obj = NewObject();
  AppendObject(obj, list);
  obj->firstFrame = 1;
  obj->lastFrame = 8;
  obj->frame = 1;
  obj->vy = 2;
  obj->behaviour = [](GameObject* self) {
    if (self->frame == 8) self->dead = 1;
  };
  std::vector<uint16_t> drawn = {obj->frame};
  for (int i = 0; i < 8; ++i) {
    UpdateObjects(group);
    ASSERT_EQ(list->first, obj);
    drawn.push_back(obj->frame);
  }
  EXPECT_EQ(drawn, (std::vector<uint16_t>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
  EXPECT_EQ(obj->dead, 1);
  EXPECT_EQ(obj->y, 16);  // moved in the update that ended it too
  UpdateObjects(group);
  EXPECT_EQ(list->first, nullptr);
}

TEST_F(ObjectUpdateTest, ObjectsAppendedDuringThePassAreUpdatedInIt) {
  GameObject* gun = NewObject();
  AppendObject(gun, list);
  static ObjectList* target;
  target = list;
  // Fires one shot behind itself on its first update.
  gun->behaviour = [](GameObject* self) {
    if (self->step++ != 0) return;
    GameObject* shot = NewObject();
    AppendObject(shot, target);
    shot->vy = -8;
  };
  UpdateObjects(group);
  auto objects = ListObjects(list);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[1]->y, -8);
}

TEST_F(ObjectUpdateTest, EveryListOfTheGroupIsUpdated) {
  ObjectList* second = NewObjectList();
  AppendList(second, group);
  Fill("D.");
  GameObject* other = NewObject();
  AppendObject(other, second);
  other->dead = 1;
  UpdateObjects(group);
  EXPECT_EQ(Names(), "b");
  EXPECT_EQ(second->first, nullptr);
  delete second;
}

}  // namespace
