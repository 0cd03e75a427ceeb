/*
 * Checks what the ship's guns put into the player object list, when they may fire, and how shots
 * and add-ons move afterwards. Tests set the shared player, weapons and activeSpecials state, fire
 * a volley or create the mission's weapons, then read the resulting objects back from the list in
 * order. Time passes only through Advance(), so the waiting times can be tested to the
 * millisecond. Movement is tested through UpdateObjects(), which runs the objects' behaviours, or
 * by calling ShotMove() directly on a single object.
 */
#include "game/weapons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/player_specials.h"
#include "game/weapons_shots.h"
#include "game_test_support.h"
#include "gfx/asset_table.h"

namespace {

// What a player-side object is: picture, frame, place and velocity.
struct Shot {
  const ImageAsset* sprite;
  uint16_t frame;
  int16_t x, y, vx, vy;
  bool operator==(const Shot&) const = default;
};

// Lets a failed comparison print readable shots; the test framework picks this operator up by
// itself.
std::ostream& operator<<(std::ostream& out, const Shot& s) {
  const char* name = s.sprite == &assets.playerShotImage    ? "straight"
                     : s.sprite == &assets.laserImage       ? "laser"
                     : s.sprite == &assets.rocketImage      ? "rocket"
                     : s.sprite == &assets.nuclearShotImage ? "nuclear"
                                                            : "other";
  return out << name << " " << s.frame << " at (" << s.x << "," << s.y << ") v (" << s.vx << "," << s.vy << ")";
}

class WeaponsTest : public GameCoreTest {
 protected:
  // Collects the list in its own order, so comparing the result with an expected volley also
  // checks the order of firing. The ship shares the list and is skipped; everything else must be a
  // player shot, so this helper does not suit tests with satellites or side cannons.
  static std::vector<Shot> Shots() {
    std::vector<Shot> shots;
    for (GameObject* obj : ListObjects(objectLists.playerList)) {
      if (obj == objectLists.playerShip) continue;
      EXPECT_EQ(obj->type, kObjectPlayerShot);
      EXPECT_EQ(obj->firstFrame, obj->lastFrame);
      EXPECT_EQ(obj->behaviour, ShotMove);
      shots.push_back({obj->sprite, obj->frame, obj->x, obj->y, obj->vx, obj->vy});
    }
    return shots;
  }
};

TEST_F(WeaponsTest, VolleyOfTheMainGunAndTheInstalledGuns) {
  // Places are for a ship at (100,200): the main gun fires from 28 to the right of playerX, the
  // twin lasers from 15 and 45 to the right and 24 higher up.
  const Shot straight{&assets.playerShotImage, 1, 128, 200, 0, -8};
  const Shot twinLeft{&assets.laserImage, 3, 115, 176, 0, -16};
  const Shot twinRight{&assets.laserImage, 3, 145, 176, 0, -16};
  struct Case {
    const char* name;
    uint16_t doubleLaserRuns;
    std::array<uint16_t, 8> equipment;
    std::vector<Shot> volley;
  };
  // The double laser replaces the straight shot rather than adding to it. Installed guns follow in
  // slot order, each from (+29,-16), and the nuclear gun adds two more shots at (+14,-32) and
  // (+44,-32). The shield in slot 2 adds none.
  const Case cases[] = {
      {"bare", 0, {}, {straight}},
      {"double laser", 1, {}, {twinLeft, twinRight}},
      {"double laser and extra guns",
       1,
       {kItemLaser1, kItemRocket2, kItemShield, kItemNuclear, kItemLaser2, kItemRocket1, kItemRocket3, kItemLaser1},
       {twinLeft,
        twinRight,
        {&assets.laserImage, 1, 129, 184, 0, -16},
        {&assets.rocketImage, 2, 129, 184, 0, -8},
        {&assets.nuclearShotImage, 1, 129, 184, 0, -12},
        {&assets.nuclearShotImage, 1, 114, 168, 0, -12},
        {&assets.nuclearShotImage, 1, 144, 168, 0, -12},
        {&assets.laserImage, 2, 129, 184, 0, -16},
        {&assets.rocketImage, 1, 129, 184, 0, -8},
        {&assets.rocketImage, 3, 129, 184, 0, -8}}},  // slot 7 takes no effect
      {"add-ons fire nothing", 0, {kItemSatellites, kItemSideCannons, kItemRegeneration}, {straight}},
  };
  for (const Case& c : cases) {
    ClearPlayerShots();
    player.playerX = 100;
    player.playerY = 200;
    player.equipment = c.equipment;
    weapons.doubleLaser = c.doubleLaserRuns;
    // The clock stands still between the cases, so without this the volley interval would hold
    // back each one after the first.
    weapons.lastVolleyTime = Now() - 1000;
    FirePlayerWeapons();
    EXPECT_EQ(Shots(), c.volley) << c.name;
    EXPECT_EQ(weapons.lastVolleyTime, Now());
  }
}

TEST_F(WeaponsTest, SpecialsPackPaysOutAtTheFirstVolleyOnly) {
  player.equipment = {kItemSpecialsPack, kItemLaser1, kItemSpecialsPack};
  // Two packs are installed and each adds one to the first three specials, so 1, 0, 5 become 3, 2,
  // 7 while the last three stay at 2.
  player.specials = {1, 0, 5, 2, 2, 2};
  FirePlayerWeapons();
  EXPECT_EQ(player.specials, (std::array<uint32_t, 6>{3, 2, 7, 2, 2, 2}));
  EXPECT_EQ(player.equipment[0], kItemEmpty);
  EXPECT_EQ(player.equipment[1], kItemLaser1);
  EXPECT_EQ(player.equipment[2], kItemEmpty);
  EXPECT_EQ(Shots().size(), 2u);  // the gun and the laser; the packs fire nothing
  Advance(200);
  FirePlayerWeapons();
  EXPECT_EQ(player.specials[0], 3u);
  EXPECT_EQ(Shots().size(), 4u);
}

TEST_F(WeaponsTest, VolleysWaitForTheInterval) {
  FirePlayerWeapons();
  // The refused call at 199 ms must not restart the wait: one millisecond later the volley has to
  // come, counted from the last one fired.
  Advance(199);
  FirePlayerWeapons();
  EXPECT_EQ(Shots().size(), 1u);
  Advance(1);
  FirePlayerWeapons();
  EXPECT_EQ(Shots().size(), 2u);
  weapons.volleyInterval = kRapidVolleyInterval;
  Advance(124);
  FirePlayerWeapons();
  EXPECT_EQ(Shots().size(), 2u);
  Advance(1);
  FirePlayerWeapons();
  EXPECT_EQ(Shots().size(), 3u);
}

TEST_F(WeaponsTest, ShotsFlyTwiceTheirVelocityAndEndOffTheField) {
  LaserShot(1, 100, 100);
  GameObject* laser = objectLists.playerList->last;
  UpdateObjects(objectLists.objectGroup);
  EXPECT_EQ(laser->y, 100 - 32);

  struct Case {
    int16_t x, y, vx, vy;
    bool dead;
  };
  // ShotMove() adds the velocity once and then tests the new place; the rest of the update pass
  // supplies the second half of the 32 above. The limits themselves still count as on the field: x
  // from -24 to 512, y from -24 to 448. So 505 + 8 = 513 is dead, as is 441 + 8 = 449.
  const Case cases[] = {
      {0, -8, 0, -16, false},  // -24 is still on
      {0, -9, 0, -16, true},  {-24, 0, 0, 0, false}, {-25, 0, 0, 0, true}, {512, 0, 0, 0, false},
      {505, 0, 8, 0, true},   {0, 448, 0, 0, false}, {0, 441, 0, 8, true},
  };
  for (const Case& c : cases) {
    GameObject obj{};
    obj.x = c.x;
    obj.y = c.y;
    obj.vx = c.vx;
    obj.vy = c.vy;
    ShotMove(&obj);
    EXPECT_EQ(obj.dead, c.dead) << c.x << "," << c.y << " moving " << c.vx << "," << c.vy;
  }
}

TEST_F(WeaponsTest, SatelliteCircleHasRadiusEightyInTenDegreeSteps) {
  for (size_t k = 0; k < satelliteCircle.size(); ++k) {
    const double a = static_cast<double>(k) * 10 * std::numbers::pi / 180;
    EXPECT_EQ(satelliteCircle[k].dx, std::lround(80 * std::cos(a))) << k;
    EXPECT_EQ(satelliteCircle[k].dy, std::lround(80 * std::sin(a))) << k;
  }
  // Fixed numbers beside the formula: entry 3 is 30 degrees, where 80 * cos is 69.28 and 80 * sin
  // is 40.
  EXPECT_EQ(satelliteCircle[3].dx, 69);
  EXPECT_EQ(satelliteCircle[3].dy, 40);
}

TEST_F(WeaponsTest, MissionWeaponsResetTheGunsAndMakeTheAddOns) {
  // Everything is first set to values a mission must not start with, so that the reset can be
  // seen.
  weapons.volleyInterval = kRapidVolleyInterval;
  weapons.weaponLevel = 5;
  weapons.doubleLaser = 1;
  activeSpecials.doubleLaserOn = 1;
  activeSpecials.rapidFireOn = activeSpecials.special4On = activeSpecials.special5On = 1;
  activeSpecials.statusIconCodes = {1, 2, 3, 4, 5, 6, 7, 8};
  player.playerX = 200;
  player.playerY = 300;
  player.equipment = {kItemLaser1, kItemSatellites, kItemSideCannons};
  CreateMissionWeapons();
  EXPECT_EQ(weapons.volleyInterval, kVolleyInterval);
  EXPECT_EQ(weapons.weaponLevel, 1);
  EXPECT_EQ(weapons.doubleLaser, 0);
  EXPECT_EQ(
      activeSpecials.rapidFireOn + activeSpecials.doubleLaserOn + activeSpecials.special4On + activeSpecials.special5On,
      0);
  EXPECT_EQ(activeSpecials.statusIconCodes, (std::array<uint16_t, 8>{}));

  auto objects = ListObjects(objectLists.playerList);
  // The ship comes first, then three balls, then the right and left cannon; the indexes below rely
  // on this order.
  ASSERT_EQ(objects.size(), 6u);
  for (int i = 1; i <= 3; ++i) {
    GameObject* ball = objects[static_cast<size_t>(i)];
    EXPECT_EQ(ball->sprite, &assets.ballImage);
    EXPECT_EQ(ball->behaviour, Orbit);
    EXPECT_EQ(ball->step, (i - 1) * 24);
    // Still left of the field: a ball gets its place on the circle only at the first update.
    EXPECT_EQ(ball->x, -60);
    EXPECT_EQ(ball->scoreValue, kPiercingMark);
  }
  GameObject* right = objects[4];
  GameObject* left = objects[5];
  EXPECT_EQ(right->frame, 1);
  EXPECT_EQ(left->frame, 2);
  // The cannons sit at +64 and -20 from playerX and 8 below playerY, here 264, 180 and 308.
  EXPECT_EQ(std::tie(right->x, right->y), std::make_tuple(int16_t{264}, int16_t{308}));
  EXPECT_EQ(std::tie(left->x, left->y), std::make_tuple(int16_t{180}, int16_t{308}));
  EXPECT_EQ(left->scoreValue, kPiercingMark);

  // The add-ons follow the ship; the balls start 120 degrees apart and turn 10 a step.
  player.playerX = 100;
  player.playerY = 100;
  UpdateObjects(objectLists.objectGroup);
  EXPECT_EQ(std::tie(objects[1]->x, objects[1]->y), std::make_tuple(int16_t{212}, int16_t{132}));
  // The circle's centre is 32 right of and below the ship's place, so (132,132). Step 24 is 240
  // degrees, an offset of (-40,-69). The place is taken from the old step, which then goes up to
  // 25.
  EXPECT_EQ(std::tie(objects[2]->x, objects[2]->y), std::make_tuple(int16_t{132 - 40}, int16_t{132 - 69}));
  EXPECT_EQ(objects[2]->step, 25);
  EXPECT_EQ(std::tie(right->x, right->y), std::make_tuple(int16_t{164}, int16_t{108}));
  EXPECT_EQ(std::tie(left->x, left->y), std::make_tuple(int16_t{80}, int16_t{108}));
}

TEST_F(WeaponsTest, OrbitRunsTheCircleRoundAndRound) {
  // 71 is the last step: the count runs through 72 steps of 10 degrees, two full turns, which lets
  // the three balls start at 0, 24 and 48. Step 71 equals -10 degrees, giving the offset (79,-14),
  // and then returns to 0.
  Satellite(1, 71);
  GameObject* ball = objectLists.playerList->last;
  player.playerX = 0;
  player.playerY = 0;
  UpdateObjects(objectLists.objectGroup);
  EXPECT_EQ(std::tie(ball->x, ball->y), std::make_tuple(int16_t{32 + 79}, int16_t{32 - 14}));
  EXPECT_EQ(ball->step, 0);
  UpdateObjects(objectLists.objectGroup);
  EXPECT_EQ(ball->x, 32 + 80);
  EXPECT_EQ(ball->step, 1);
  // A phase off the circle starts it again from the top.
  ball->step = 500;
  UpdateObjects(objectLists.objectGroup);
  EXPECT_EQ(ball->x, 32 + 80);
  EXPECT_EQ(ball->step, 1);
}

}  // namespace
