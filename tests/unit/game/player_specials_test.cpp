/*
 * Checks the player's specials: spending held ones, the effects they switch on, their time limits
 * and the row of status icons. UseSpecial takes one from player.specials and starts it, while
 * ActivateSpecial starts it without touching the held counts. The effects show in weapons, in the
 * ship's frames and in activeSpecials, and UpdateSpecials has to be called after the clock has
 * moved for a timed one to end.
 */
#include "game/player_specials.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/input.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_control.h"
#include "game/player_ship.h"
#include "game/weapons.h"
#include "game_test_support.h"

namespace {

// Icons lets a test compare the whole row at once, so a stray or doubled icon shows as well as a
// missing one.
class SpecialsTest : public GameCoreTest {
 protected:
  using Icons = std::array<uint16_t, kStatusIconSlots>;
};

TEST_F(SpecialsTest, HoldingF1SpendsEveryHeldSpecialButRapidFireRunsOnce) {
  // Three are held and three control steps follow with the key down, so the count reaches 0
  // although one start would have been enough.
  player.specials[0] = 3;
  input.KeyState[kKeyF1] = 1;
  Advance(26);
  PlayerControl();
  // Read before the clock moves again, so it is the time of the first step, from which the effect
  // must run.
  const uint32_t started = Now();
  for (int i = 0; i < 2; ++i) {
    Advance(26);
    PlayerControl();
  }
  input.KeyState[kKeyF1] = 0;
  EXPECT_EQ(player.specials[0], 0u);
  EXPECT_EQ(activeSpecials.rapidFireOn, 1);
  EXPECT_EQ(activeSpecials.rapidFireSince, started);
  EXPECT_EQ(weapons.volleyInterval, kRapidVolleyInterval);
  EXPECT_EQ(activeSpecials.statusIconCodes, (Icons{0, 0, 0, 0, 0, 0, 0, 1}));

  // 20000 ms from the first, not from the last.
  Advance(kRapidFireMs - 52 - 1);
  // The two later steps took 2 * 26 = 52 ms, so 52 + 20000 - 53 = 19999 ms have passed since the
  // start: 1 ms short of the end.
  UpdateSpecials();
  EXPECT_EQ(activeSpecials.rapidFireOn, 1);
  Advance(1);
  UpdateSpecials();
  EXPECT_EQ(activeSpecials.rapidFireOn, 0);
  EXPECT_EQ(weapons.volleyInterval, kVolleyInterval);
  EXPECT_EQ(activeSpecials.statusIconCodes, Icons{});
}

TEST_F(SpecialsTest, UseSpecialNeedsOneHeld) {
  player.specials = {0, 1, 0, 4, 4, 4};
  // Special n is counted in entry n - 1. Entry 0 is empty, so nothing starts.
  UseSpecial(1);
  EXPECT_EQ(activeSpecials.rapidFireOn, 0);
  UseSpecial(2);
  EXPECT_EQ(player.specials[1], 0u);
  EXPECT_EQ(weapons.doubleLaser, 1);
  // Keys beyond F3 spend nothing, not even the saved entries 3 to 5.
  for (int16_t n : {0, 4, -1, 6}) UseSpecial(n);
  EXPECT_EQ(player.specials, (std::array<uint32_t, 6>{0, 0, 0, 4, 4, 4}));
}

TEST_F(SpecialsTest, F3WhileTheDoubleLaserRunsIsSpentForNothing) {
  // Started directly, so that the held count of special 3 is the one that matters below.
  ActivateSpecial(2);
  player.specials[2] = 1;
  UseSpecial(3);
  EXPECT_EQ(player.specials[2], 0u);
  EXPECT_EQ(weapons.weaponLevel, 1);
  EXPECT_EQ(activeSpecials.statusIconCodes, (Icons{0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST_F(SpecialsTest, WeaponLevelShowsOneIconForItsLevel) {
  // The icon is the level plus 1 up to level 5 and stays at 6 from there. The old icon goes when
  // the new one comes, so the row never holds two for the weapon level.
  const std::vector<uint16_t> icons = {3, 4, 5, 6, 6, 6, 6};  // levels 2 to 7, then 7 again
  for (size_t i = 0; i < icons.size(); ++i) {
    ActivateSpecial(3);
    EXPECT_EQ(weapons.weaponLevel, std::min<size_t>(i + 2, 7)) << i;
    EXPECT_EQ(activeSpecials.statusIconCodes, (Icons{0, 0, 0, 0, 0, 0, 0, icons[i]}))
        << "level " << weapons.weaponLevel;
  }
}

TEST_F(SpecialsTest, TimedSpecialsEndAfterTheirTime) {
  // The pointer leads to the flag in activeSpecials itself, so it is read afresh after each
  // UpdateSpecials.
  struct Case {
    int16_t n;
    uint32_t ms;
    uint8_t* on;
    uint16_t icon;
  };
  const Case cases[] = {
      {1, kRapidFireMs, &activeSpecials.rapidFireOn, 1},
      {2, kDoubleLaserMs, &activeSpecials.doubleLaserOn, 2},
      {4, kSpecial4Ms, &activeSpecials.special4On, 8},
      {5, kSpecial5Ms, &activeSpecials.special5On, 7},
  };
  for (const Case& c : cases) {
    ActivateSpecial(c.n);
    EXPECT_EQ(*c.on, 1) << c.n;
    EXPECT_EQ(activeSpecials.statusIconCodes[7], c.icon) << c.n;
    // The limit is tested from both sides: still on at ms - 1, off at exactly ms.
    Advance(c.ms - 1);
    UpdateSpecials();
    EXPECT_EQ(*c.on, 1) << c.n;
    Advance(1);
    UpdateSpecials();
    EXPECT_EQ(*c.on, 0) << c.n;
    EXPECT_EQ(activeSpecials.statusIconCodes, Icons{}) << c.n;
  }
  // Ending the specials must also undo what they did to the weapons, not just clear their flags.
  EXPECT_EQ(weapons.volleyInterval, kVolleyInterval);
  EXPECT_EQ(weapons.doubleLaser, 0);
}

TEST_F(SpecialsTest, ARunningSpecialIsNotRestarted) {
  ActivateSpecial(2);
  const uint32_t started = Now();
  Advance(5000);
  ActivateSpecial(-2);  // the sign is ignored
  EXPECT_EQ(activeSpecials.doubleLaserSince, started);
  EXPECT_EQ(activeSpecials.statusIconCodes, (Icons{0, 0, 0, 0, 0, 0, 0, 2}));
  // That makes 10000 ms since the first start. A restarted timer would have counted only 5000 of
  // them.
  Advance(5000);
  UpdateSpecials();
  EXPECT_EQ(weapons.doubleLaser, 0);
}

TEST_F(SpecialsTest, ShieldedLookWhileSpecialFiveRuns) {
  ActivateSpecial(5);
  EXPECT_EQ(objectLists.playerShip->lastFrame, 3);
  Advance(kSpecial5Ms);
  UpdateSpecials();
  EXPECT_EQ(objectLists.playerShip->firstFrame, 1);
  EXPECT_EQ(objectLists.playerShip->lastFrame, 2);
  // After 1 sets the shielded look, 2 and -1 must leave it as it is.
  SetPlayerFrames(1);
  SetPlayerFrames(2);  // other values change nothing
  SetPlayerFrames(-1);
  EXPECT_EQ(objectLists.playerShip->lastFrame, 3);
}

TEST_F(SpecialsTest, EnergyBonusHasNoUpperLimit) {
  ActivateSpecial(6);
  // The sign is dropped here too, so this adds energy a second time. No icon appears, since the
  // bonus is immediate and has no running time.
  ActivateSpecial(-6);
  EXPECT_EQ(player.energy, 140);
  EXPECT_EQ(activeSpecials.statusIconCodes, Icons{});
  ActivateSpecial(0);
  ActivateSpecial(7);
  // The lowest int16_t has no positive counterpart in 16 bits, so dropping its sign is an edge
  // case. It must select nothing.
  ActivateSpecial(-32768);
  EXPECT_EQ(player.energy, 140);
}

TEST_F(SpecialsTest, StatusIconsFillFromTheHighestFreeSlot) {
  for (uint16_t code : {1, 2, 3}) AddStatusIcon(code);
  EXPECT_EQ(activeSpecials.statusIconCodes, (Icons{0, 0, 0, 0, 0, 3, 2, 1}));
  RemoveStatusIcon(2);
  // Removing 2 left a gap at slot 6. The new icon takes that gap, the highest free slot, and the
  // others do not shift.
  AddStatusIcon(8);
  EXPECT_EQ(activeSpecials.statusIconCodes, (Icons{0, 0, 0, 0, 0, 3, 8, 1}));
  for (uint16_t code : {5, 5, 5, 5, 6}) AddStatusIcon(code);
  EXPECT_EQ(activeSpecials.statusIconCodes, (Icons{6, 5, 5, 5, 5, 3, 8, 1}));
  AddStatusIcon(7);  // all taken: nothing stored
  EXPECT_EQ(activeSpecials.statusIconCodes, (Icons{6, 5, 5, 5, 5, 3, 8, 1}));
  // All four copies of the code go at once, and 6 stays in slot 0.
  RemoveStatusIcon(5);
  EXPECT_EQ(activeSpecials.statusIconCodes, (Icons{6, 0, 0, 0, 0, 3, 8, 1}));
}

TEST_F(SpecialsTest, ASpecialLeftRunningEndsAtTheNextMissionStart) {
  ActivateSpecial(1);
  ActivateSpecial(4);
  CreateMissionWeapons();
  EXPECT_EQ(activeSpecials.rapidFireOn, 0);
  EXPECT_EQ(activeSpecials.special4On, 0);
  EXPECT_EQ(weapons.volleyInterval, kVolleyInterval);
  // Its timer has nothing left to undo.
  Advance(kSpecial4Ms);
  // A marker value: a rapid fire that was still to be ended would write kVolleyInterval over it.
  weapons.volleyInterval = 77;
  UpdateSpecials();
  EXPECT_EQ(weapons.volleyInterval, 77);
}

}  // namespace
