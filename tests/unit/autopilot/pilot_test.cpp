// The pilot's choices on small fields: it steps out of a bullet's way, it lines up under an
// enemy when nothing threatens, and it taps a special only with four enemies about.
#include "autopilot/pilot.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

Field ShipAt(int x) {
  Field f;
  f.playerX = x;
  f.playerY = 384;
  f.ship = Box{x, 384, 64, 64};
  f.moveStep = 5;
  f.energy = 100;
  f.ships = 3;
  return f;
}

FieldThing Bullet(int x, int y) {
  FieldThing t;
  t.kind = ThingKind::Bullet;
  t.box = Box{x, y, 8, 8};
  return t;
}

FieldThing Crystal(int x, int y) {
  FieldThing t;
  t.kind = ThingKind::Crystal;
  t.enemyKind = 6;
  t.box = Box{x, y, 16, 16};
  return t;
}

int Dodge(const Field& f) {
  Move m = ChooseMove(f, {}, 4);
  return m.dx;
}

TEST(PilotTest, StepsOutOfAFallingBulletsWay) {
  // A bullet over the ship's middle, 100 pixels up: staying costs 4 energy in about 12 steps.
  Field f = ShipAt(224);
  f.things.push_back(Bullet(252, 290));
  Move m = ChooseMove(f, {}, 4);
  EXPECT_NE(m.dx, 0);
  // The same bullet with the ship still shielded for longer than its fall: no need to move.
  f.invulnerableMsLeft = 2000;
  EXPECT_EQ(ChooseMove(f, {}, 4).dx, 0);
  // Near the left wall the only way out is to the right.
  Field wall = ShipAt(0);
  wall.things.push_back(Bullet(10, 300));
  EXPECT_EQ(Dodge(wall), 1);
}

TEST(PilotTest, GoesForACrystalBesideItBeforeItSinksAway) {
  // The crystal leaves the field in 15 steps; the ship reaches it in 13 only when it sets
  // off now.
  Field f = ShipAt(224);
  f.things.push_back(Crystal(150, 420));
  EXPECT_EQ(ChooseMove(f, {}, 4).dx, -1);
  // Three steps at rest already decided: too late, so no chase.
  const std::vector<Move> resting(3, Move{});
  EXPECT_EQ(ChooseMove(f, resting, 4).dx, 0);
}

TEST(PilotTest, DecisionsReachTheGameAfterTheReactionTime) {
  // Three steps of reaction: the ship rests for three steps, then the first decision comes,
  // made knowing that those three steps were spent at rest.
  PilotState pilot;
  ResetPilot(pilot, PilotVariant{123, 4}, 41);
  EXPECT_EQ(pilot.reactionSteps, 3);
  // A bullet that can still be dodged after the three steps at rest, but not after six.
  Field f = ShipAt(224);
  f.things.push_back(Bullet(252, 270));
  const std::vector<Move> resting(3, Move{});
  const Move expected = ChooseMove(f, resting, 4);
  EXPECT_NE(expected.dx, 0);
  std::vector<Move> given;
  for (int i = 0; i < 4; ++i) given.push_back(PilotStep(pilot, f));
  EXPECT_EQ(given[0], Move{});
  EXPECT_EQ(given[1], Move{});
  EXPECT_EQ(given[2], Move{});
  EXPECT_EQ(given[3], expected);
}

TEST(PilotTest, SpecialsOnlyWithFourEnemiesOnTheField) {
  Field f = ShipAt(224);
  for (int i = 0; i < 3; ++i) {
    FieldThing e;
    e.kind = ThingKind::Enemy;
    e.box = Box{40 + 100 * i, 50, 64, 64};
    f.things.push_back(e);
  }
  const std::array<uint32_t, 6> held = {1, 1, 0, 0, 0, 0};
  EXPECT_EQ(ChooseSpecial(f, held, false, false), 0);
  FieldThing fourth = f.things.back();
  fourth.box.x = 400;
  f.things.push_back(fourth);
  EXPECT_EQ(ChooseSpecial(f, held, false, false), 1);
  EXPECT_EQ(ChooseSpecial(f, held, true, false), 2);
  EXPECT_EQ(ChooseSpecial(f, held, true, true), 0);
  // An enemy still above the field does not count.
  f.things.back().box.y = -80;
  EXPECT_EQ(ChooseSpecial(f, held, false, false), 0);
}

}  // namespace
