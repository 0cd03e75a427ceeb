// The mission tally over a few hand-made steps: who took the energy, ships lost against ships
// won by the score, and the closed moments of the bottom row.
#include "autopilot/mission_watch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ObjectTag {};  // stands in for the game's objects: only their addresses are used

Field ShipAt(int x, uint32_t ships, int32_t energy) {
  Field f;
  f.playerX = x;
  f.playerY = 384;
  f.ship = Box{x, 384, 64, 64};
  f.ships = ships;
  f.energy = energy;
  return f;
}

FieldThing Enemy(int kind, int x, int y, int pattern, const void* tag) {
  FieldThing t;
  t.kind = ThingKind::Enemy;
  t.enemyKind = kind;
  t.box = Box{x, y, 64, 64};
  t.firePattern = pattern;
  t.object = static_cast<const GameObject*>(tag);
  return t;
}

FieldThing Bullet(int x, int y, bool dead, const void* tag) {
  FieldThing t;
  t.kind = ThingKind::Bullet;
  t.box = Box{x, y, 8, 8};
  t.dead = dead;
  t.object = static_cast<const GameObject*>(tag);
  return t;
}

TEST(MissionWatchTest, ABulletKeepsItsGunAfterTheGunIsGone) {
  ObjectTag enemyTag, bulletTag;
  MissionWatch watch;
  StartWatch(watch, 3, 1, 0, 4, 0, 100, 1000);
  // Step 1: a kind-5 enemy (straight bullets) has just fired: the bullet lies 8 below its gun.
  Field f = ShipAt(200, 4, 100);
  f.things.push_back(Enemy(5, 100, 100, 1, &enemyTag));
  f.things.push_back(Bullet(132, 172, false, &bulletTag));
  WatchStep(watch, f, false, 0, 1041);
  // The enemy leaves; the bullet falls on and dies on the ship.
  int y = 172;
  for (uint32_t ms = 1082; y < 376; ms += 41) {
    y += 8;
    Field g = ShipAt(100, 4, y >= 376 ? 96 : 100);
    g.things.push_back(Bullet(132, y, y >= 376, &bulletTag));
    WatchStep(watch, g, false, 0, ms);
  }
  EXPECT_EQ(watch.result.lostByKind["5"], 4);
  EXPECT_EQ(watch.result.lostByKind.size(), 1u);
  EXPECT_EQ(watch.result.minEnergy, 96);
}

TEST(MissionWatchTest, TheLowestEnergyStartsFromWhatTheShipBrings) {
  // Energy crystals have no upper limit: a ship that starts with 300 and falls to 260 was at
  // 260 at its lowest, not at a full shield's 100.
  MissionWatch watch;
  StartWatch(watch, 13, 2, 0, 4, 0, 300, 0);
  WatchStep(watch, ShipAt(200, 4, 260), false, 0, 41);
  WatchStep(watch, ShipAt(200, 4, 280), false, 0, 82);
  EXPECT_EQ(watch.result.minEnergy, 260);
}

TEST(MissionWatchTest, ShipsWonByScoreAreNotLossesAndShieldedHitsTakeNothing) {
  ObjectTag enemyTag;
  MissionWatch watch;
  StartWatch(watch, 1, 0, 0, 5, 24990, 100, 0);  // "Easy": two ships for every 25000 points
  // An enemy rams the ship; in the same step the score passes 25000 and a ship is lost.
  Field f = ShipAt(200, 6, 100);  // 5 + 2 won - 1 lost
  f.invulnerableMsLeft = 3000;
  f.things.push_back(Enemy(7, 210, 380, 0, &enemyTag));
  WatchStep(watch, f, false, 25010, 41);
  EXPECT_EQ(watch.result.shipsLost, 1);
  EXPECT_EQ(watch.result.lostAt, std::vector<double>{0.041});
  EXPECT_EQ(watch.result.minEnergy, 0);
  EXPECT_EQ(watch.result.lostByKind["7"], 9);
  // Still touching, but shielded since the last step: nothing more is counted.
  WatchStep(watch, f, false, 25010, 82);
  EXPECT_EQ(watch.result.lostByKind["7"], 9);
  EXPECT_EQ(watch.result.shipsLost, 1);
}

TEST(MissionWatchTest, ClosedRowsAndTheBanner) {
  ObjectTag a, b, c, d;
  MissionWatch watch;
  StartWatch(watch, 16, 1, 0, 4, 0, 100, 10000);
  auto wall = [&](int y) {
    Field f = ShipAt(224, 4, 100);
    f.things.push_back(Enemy(10, 64, y, 4, &a));
    f.things.push_back(Enemy(10, 163, y, 4, &b));
    f.things.push_back(Enemy(10, 285, y, 4, &c));
    f.things.push_back(Enemy(10, 384, y, 4, &d));
    return f;
  };
  WatchStep(watch, wall(200), false, 0, 10500);  // above the bottom rows
  WatchStep(watch, wall(330), false, 0, 20200);  // closed from 10.2 s
  WatchStep(watch, wall(340), false, 0, 21000);  // still closed
  WatchStep(watch, wall(500), false, 0, 40000);  // gone below
  WatchStep(watch, wall(330), false, 0, 50000);  // closed again from 40 s
  WatchStep(watch, ShipAt(224, 4, 100), true, 0, 60000);
  ASSERT_EQ(watch.result.closedAt.size(), 2u);
  EXPECT_DOUBLE_EQ(watch.result.closedAt[0], 10.2);
  EXPECT_DOUBLE_EQ(watch.result.closedAt[1], 40.0);
  EXPECT_DOUBLE_EQ(watch.result.fightTime, 0.0);  // no big enemy
  EXPECT_DOUBLE_EQ(watch.result.time, 50.0);
  EndWatch(watch, true, 77, 1234, 64000);
  EXPECT_TRUE(watch.result.won);
  EXPECT_EQ(watch.result.energy, 77);
  EXPECT_EQ(watch.result.score, 1234u);
  EXPECT_DOUBLE_EQ(watch.result.time, 50.0);
}

// A fight lasts as long as a big enemy is on the play field: from the first of its pixels
// gliding in to its end, and the fights of a mission add up.
TEST(MissionWatchTest, FightsAreTheWholeTimeABigEnemyIsOnTheField) {
  ObjectTag first, second, escort;
  auto big = [](int x, bool dead, const void* tag) {
    FieldThing t;
    t.kind = ThingKind::BigEnemy;
    t.box = Box{x, 4, 180, 128};
    t.dead = dead;
    t.object = static_cast<const GameObject*>(tag);
    return t;
  };
  struct Step {
    uint32_t ms;
    std::vector<FieldThing> things;
  };
  const std::vector<Step> steps = {
      {1000, {big(-300, false, &first)}},  // still wholly left of the field: not yet a fight
      {2000, {big(-180, false, &first)}},  // its right edge at column 0: not on the field
      {3000, {big(-176, false, &first)}},  // 4 pixels in: 1 s
      {33000, {big(200, false, &first), Enemy(10, 100, 200, 4, &escort)}},  // 30 s
      {34000, {big(200, true, &first)}},                                    // destroyed in this step: over
      {50000, {Enemy(10, 100, 200, 4, &escort)}},                           // the map goes on
      {51000, {big(-100, false, &second)}},                                 // the second: 1 s
      {80000, {big(296, false, &second)}},                                  // 29 s more
      {81000, {}},
  };
  MissionWatch watch;
  StartWatch(watch, 16, 1, 0, 4, 0, 100, 0);
  for (const Step& s : steps) {
    Field f = ShipAt(224, 4, 100);
    f.things = s.things;
    WatchStep(watch, f, false, 0, s.ms);
  }
  EXPECT_DOUBLE_EQ(watch.result.fightTime, 61.0);
}

}  // namespace
