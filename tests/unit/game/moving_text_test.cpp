// Floating score digits, big banner letters and the ticker line.
#include "game/moving_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/objects.h"
#include "gfx/asset_table.h"

namespace {

// Spawns score digits, banner letters and ticker text into the global effect list, then compares
// what stands there with expected positions, frames and velocities. Each spawned object is
// flattened into one of these plain records, so a whole text is checked with a single vector
// comparison. Movement is checked either by updating the whole object group or by calling a
// behaviour directly on a lone object.
struct Glyph {
  int x, y, frame, vx, vy;
  bool operator==(const Glyph&) const = default;
};

// Lets GoogleTest print readable values when a vector comparison fails; it is found by argument
// lookup because it shares the struct's namespace.
std::ostream& operator<<(std::ostream& out, const Glyph& g) {
  return out << "{" << g.x << "," << g.y << " frame " << g.frame << " v " << g.vx << "," << g.vy << "}";
}

// The effect list is global, so it is emptied on both sides of each test; leftovers would show up
// as extra glyphs.
class MovingTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpObjectLists();
    ASSERT_NE(objectLists.effectList, nullptr);
    ClearObjectList(objectLists.effectList);
  }
  void TearDown() override { ClearObjectList(objectLists.effectList); }

  // Copies values in list order, which is spawn order, so a snapshot stays valid after the objects
  // move or are removed.
  static std::vector<Glyph> Glyphs() {
    std::vector<Glyph> glyphs;
    for (GameObject* o = objectLists.effectList->first; o != nullptr; o = o->next)
      glyphs.push_back({o->x, o->y, o->frame, o->vx, o->vy});
    return glyphs;
  }
};

// Digits come out ones first, each 8 pixels left of the one before, starting 40 right of the given
// x. The frame is the digit plus one: 250 gives frames 1, 6, 3 at 340, 332, 324.
TEST_F(MovingTextTest, ScoreDigitsStandOnesFirstAndDriftTowardsTheMiddle) {
  SpawnScoreDigits(250, 300, 100);
  // x = 300 is right of 255, y = 100 above 224: left and down.
  EXPECT_EQ(Glyphs(), (std::vector<Glyph>{{340, 100, 1, -1, 1}, {332, 100, 6, -1, 1}, {324, 100, 3, -1, 1}}));
  for (GameObject* o = objectLists.effectList->first; o != nullptr; o = o->next) {
    EXPECT_EQ(o->type, kObjectText);
    EXPECT_EQ(o->sprite, &assets.scoreDigits);
    EXPECT_EQ(o->firstFrame, o->lastFrame);
    EXPECT_EQ(o->behaviour, &DriftAndExpire);
  }
  // Two pixels per update along each direction, the frame fixed.
  UpdateObjects(objectLists.objectGroup);
  EXPECT_EQ(Glyphs(), (std::vector<Glyph>{{338, 102, 1, -1, 1}, {330, 102, 6, -1, 1}, {322, 102, 3, -1, 1}}));
}

// Zero and negative values spawn nothing. The direction flips exactly at x = 255 and y = 224: 254
// still drifts right, 255 left.
TEST_F(MovingTextTest, ScoreDigitDirectionsAndClamps) {
  struct Case {
    int32_t value;
    int x, y;
    std::vector<Glyph> glyphs;
  } cases[] = {
      {0, 100, 100, {}},
      {-40, 100, 100, {}},
      {7, 254, 223, {{294, 223, 8, 1, 1}}},
      {7, 255, 224, {{295, 224, 8, -1, -1}}},
      // Positions left of or above the screen are taken as 0.
      {7, -30, -5, {{40, 0, 8, 1, 1}}},
      {1000, 10, 300, {{50, 300, 1, 1, -1}, {42, 300, 1, 1, -1}, {34, 300, 1, 1, -1}, {26, 300, 2, 1, -1}}},
  };
  for (const Case& c : cases) {
    ClearObjectList(objectLists.effectList);
    SpawnScoreDigits(c.value, static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
    EXPECT_EQ(Glyphs(), c.glyphs) << c.value << " at " << c.x << "," << c.y;
  }
}

TEST_F(MovingTextTest, ScoreDigitsVanishAfterTwentyFiveUpdates) {
  SpawnScoreDigits(9, 100, 100);
  GameObject* digit = objectLists.effectList->first;
  for (int update = 1; update < 25; ++update) {
    UpdateObjects(objectLists.objectGroup);
    ASSERT_EQ(digit->dead, 0) << update;
  }
  // The 25th update only marks the digit dead and leaves it in the list, so the pointer can still
  // be read; the next update unlinks it.
  UpdateObjects(objectLists.objectGroup);
  EXPECT_EQ(digit->dead, 1);
  UpdateObjects(objectLists.objectGroup);
  EXPECT_EQ(objectLists.effectList->first, nullptr);
}

TEST_F(MovingTextTest, BigLettersAdvanceByTheirOwnWidthsAndRise) {
  SpawnBigText("GAME$", 128, 250);
  EXPECT_EQ(Glyphs(), (std::vector<Glyph>{
                          {128, 250, 7, 0, -1}, {192, 250, 1, 0, -1}, {256, 250, 13, 0, -1}, {320, 250, 5, 0, -1}}));
  ClearObjectList(objectLists.effectList);
  // A blank takes 64; I is 30 wide, W 70; lower case, digits and the rest after '$' are ignored.
  SpawnBigText("WI Ix9$AB", 0, 0);
  EXPECT_EQ(Glyphs(), (std::vector<Glyph>{{0, 0, 23, 0, -1}, {70, 0, 9, 0, -1}, {164, 0, 9, 0, -1}}));
}

TEST_F(MovingTextTest, ABigTextWithoutItsDollarEndsAtTheZeroByte) {
  char text[] = "OVER";
  SpawnBigText(text, 0, 0);
  EXPECT_EQ(Glyphs().size(), 4u);
}

TEST_F(MovingTextTest, TickerGlyphsAreLaidOutLikeLargeTextAndMoveLeft) {
  SpawnTickerText("Go\t !", 600, 40);
  // The frame is the character code minus 31, so 'G' (71) shows frame 40. Tab and blank spawn no
  // glyph.
  EXPECT_EQ(Glyphs(),
            (std::vector<Glyph>{{600, 40, 'G' - 31, -1, 0}, {616, 40, 'o' - 31, -1, 0}, {648, 40, '!' - 31, -1, 0}}));
  for (GameObject* o = objectLists.effectList->first; o != nullptr; o = o->next) {
    EXPECT_EQ(o->sprite, &assets.largeFont);
    EXPECT_EQ(o->behaviour, &DriftUntilOffscreen);
  }
}

// The limits apply to the position after the move: y = -69 moves to -70 and lives, -70 moves to
// -71 and dies. On the right, x = 701 is still alive.
TEST(DriftUntilOffscreen, EndsTheObjectOnceItHasLeftTheScreen) {
  struct Case {
    int x, y, vx, vy;
    bool dead;
  } cases[] = {
      {100, 100, 0, -1, false}, {100, -69, 0, -1, false}, {100, -70, 0, -1, true}, {100, 480, 0, 1, true},
      {100, 479, 0, 1, false},  {-80, 10, -1, 0, true},   {-79, 10, -1, 0, false}, {700, 10, 1, 0, false},
  };
  for (const Case& c : cases) {
    GameObject obj{};
    obj.x = static_cast<int16_t>(c.x);
    obj.y = static_cast<int16_t>(c.y);
    obj.vx = static_cast<int16_t>(c.vx);
    obj.vy = static_cast<int16_t>(c.vy);
    DriftUntilOffscreen(&obj);
    EXPECT_EQ(obj.x, c.x + c.vx);
    EXPECT_EQ(obj.y, c.y + c.vy);
    EXPECT_EQ(obj.dead != 0, c.dead) << c.x << "," << c.y;
  }
}

}  // namespace
