/*
 * Compares the whole text ResultLine gives for a filled-in result and a nearly default one, so any
 * change of field order, spacing or rounding fails.
 */
#include <gtest/gtest.h>

#include "autopilot/results.h"

namespace {

TEST(ResultLineTest, FieldsInTheirOrderWithKindsSortedAndDashesForNone) {
  MissionResult r;
  r.mission = 16;
  r.difficulty = 1;
  r.variant = 0;
  r.won = true;
  r.shipsLost = 2;
  r.energy = 57;
  r.minEnergy = 12;
  r.score = 48210;
  r.time = 183.44;
  // 41.25 is an exact tie in binary and prints as 41.2; 88.96 below rounds up to 89.0.
  r.fightTime = 41.25;
  // The kind with a loss of 0 is left out of the line.
  r.lostByKind = {{"11", 40}, {"10", 130}, {"big", 8}, {"other", 4}, {"2", 0}};
  r.closedAt = {10.24, 88.96};
  r.lostAt = {33.5, 120.04};
  EXPECT_EQ(ResultLine(r),
            "mission=16 difficulty=medium variant=0 won=1 shipsLost=2 energy=57 minEnergy=12 maxEnergy=100 "
            "score=48210 time=183.4 fightTime=41.2 lostByKind=10:130,11:40,big:8,other:4 closedAt=10.2,89.0 "
            "lostAt=33.5,120.0");

  MissionResult none;
  none.mission = 1;
  none.difficulty = 2;
  none.variant = 2;
  EXPECT_EQ(ResultLine(none),
            "mission=1 difficulty=hard variant=2 won=0 shipsLost=0 energy=0 minEnergy=100 maxEnergy=100 score=0 "
            "time=0.0 fightTime=0.0 lostByKind=- closedAt=- lostAt=-");
}

}  // namespace
