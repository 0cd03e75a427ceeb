// The rule book of the fight: the ship against crystals, enemy shots and enemies, and the
// player's shots against enemy shots and enemies.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "core/screen_state.h"
#include "enemies/spawn.h"
#include "fight_test_support.h"
#include "game/collision.h"
#include "game/damage.h"
#include "game/flight_state.h"
#include "game/object_list.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/player_specials.h"
#include "screens/new_game.h"

namespace {

using FightCollisionTest = FightTest;

// The ship sits at (224, 384), 64 x 64; things placed at (230, 390) touch it.
constexpr int16_t kNearShipX = 230;
constexpr int16_t kNearShipY = 390;

// Each row puts one crystal on a ship with 100 energy and no specials held. Type 80 adds to the
// first count and 82 to the third, 83 and 84 switch on special 4 and special 5, and 85 adds 20
// energy. Type 81 depends on the state: it starts the double laser if that is off, and goes to the
// second count if it is already running.
TEST_F(FightCollisionTest, CrystalsGiveTheirSpecialAndVanish) {
  struct Case {
    uint16_t type;
    bool doubleLaserRunning;
    std::array<uint32_t, 3> specials;  // held afterwards
    bool rapidFire, doubleLaser, special4, shield;
    int32_t energy;
  };
  const Case cases[] = {
      {80, false, {1, 0, 0}, false, false, false, false, 100},
      {81, false, {0, 0, 0}, false, true, false, false, 100},  // started at once
      {81, true, {0, 1, 0}, false, true, false, false, 100},   // kept for later
      {82, false, {0, 0, 1}, false, false, false, false, 100},
      {83, false, {0, 0, 0}, false, false, true, false, 100},
      {84, false, {0, 0, 0}, false, false, false, true, 100},
      {85, false, {0, 0, 0}, false, false, false, false, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("crystal " + std::to_string(c.type) + (c.doubleLaserRunning ? " with the double laser on" : ""));
    ResetSpecials();
    player.specials.fill(0);
    player.energy = 100;
    if (c.doubleLaserRunning) ActivateSpecial(2);
    // Empties the trace, so a sound from ActivateSpecial cannot be taken for the crystal's.
    Sounds();
    GameObject* crystal = Enemy(c.type, kNearShipX, kNearShipY, 16, 16);
    Collide();
    EXPECT_EQ(crystal->dead, 1);
    EXPECT_EQ(Sounds(), std::vector<int>{kSoundCrystal});
    EXPECT_EQ(player.specials[0], c.specials[0]);
    EXPECT_EQ(player.specials[1], c.specials[1]);
    EXPECT_EQ(player.specials[2], c.specials[2]);
    EXPECT_EQ(activeSpecials.doubleLaserOn, c.doubleLaser ? 1 : 0);
    EXPECT_EQ(activeSpecials.special4On, c.special4 ? 1 : 0);
    EXPECT_EQ(activeSpecials.special5On, c.shield ? 1 : 0);
    EXPECT_EQ(player.energy, c.energy);
    ClearObjectList(objectLists.enemyList);
  }
}

TEST_F(FightCollisionTest, BulletsAndRocketsDrainTheShipAndVanish) {
  GameObject* bullet = Enemy(kObjectEnemyBullet, kNearShipX, kNearShipY, 8, 8);
  // At x 250 the rocket is clear of the bullet but still within the ship's 224 to 287, so both hit
  // in one pass.
  GameObject* rocket = Enemy(kObjectEnemyRocket, kNearShipX + 20, kNearShipY, 16, 32);
  Collide();
  EXPECT_EQ(bullet->dead, 1);
  EXPECT_EQ(rocket->dead, 1);
  EXPECT_EQ(player.energy, 100 - 4 - 8);
  EXPECT_EQ(Sounds(), (std::vector<int>{kSoundShieldHit, kSoundShieldHit}));
  // Dead objects meet nothing more.
  Collide();
  EXPECT_EQ(player.energy, 88);
}

// One step of contact costs the ship 9 and the enemy 5. The ship goes 100, 91, 82, 73; the enemy
// goes 12, 7, 2 and then below zero, which kills it. No pause follows a hit, so the damage grows
// with the number of steps in contact.
TEST_F(FightCollisionTest, RammingDrainsBothOnEveryStepOfContact) {
  GameObject* enemy = Enemy(kObjectEnemy, kNearShipX, kNearShipY, 64, 64, 12, 150);
  Collide();
  EXPECT_EQ(player.energy, 91);
  EXPECT_EQ(enemy->energy, 7);
  Collide();
  EXPECT_EQ(player.energy, 82);
  EXPECT_EQ(enemy->energy, 2);
  EXPECT_EQ(enemy->dead, 0);
  // Drops the hit sounds of the first two steps, so the check below sees the last step alone.
  Sounds();
  Collide();  // worn out: it dies and pays
  EXPECT_EQ(player.energy, 73);
  EXPECT_EQ(enemy->dead, 1);
  EXPECT_EQ(player.score, 150u);
  EXPECT_EQ(Sounds(), (std::vector<int>{kSoundShieldHit, kSoundExplosion}));
  ASSERT_EQ(OfType(objectLists.enemyList, kObjectExplosion).size(), 1u);
  EXPECT_EQ(OfType(objectLists.enemyList, kObjectExplosion)[0]->x, kNearShipX);
  EXPECT_EQ(OfType(objectLists.enemyList, kObjectExplosion)[0]->y, kNearShipY);
  EXPECT_EQ(CountObjects(objectLists.effectList), 3u);  // the digits 1, 5, 0
}

TEST_F(FightCollisionTest, AWeakEnemyRammingTheShieldedShipDiesAtOnceAndTheShipLosesNothing) {
  player.invulnerable = 1;
  player.invulnerableSince = Now();
  // Energy 4 is less than the 5 a ram takes, so one step kills it. The shield spares the ship
  // only: the enemy is still drained and its score is still paid.
  GameObject* enemy = Enemy(kObjectEnemy, kNearShipX, kNearShipY, 64, 64, 4, 20);
  Collide();
  EXPECT_EQ(player.energy, 100);
  EXPECT_EQ(enemy->dead, 1);
  EXPECT_EQ(player.score, 20u);
  // The hit sound plays even while the shield holds.
  EXPECT_EQ(Sounds(), (std::vector<int>{kSoundShieldHit, kSoundExplosion}));
}

// At (200, 350) the big enemy covers the whole ship. The ship loses its usual 9 a step, 100 to 82
// in two steps, but this type takes no ram damage in return.
TEST_F(FightCollisionTest, ABigEnemyRamsWithoutLosingAnything) {
  GameObject* big = Enemy(kObjectBigEnemy, 200, 350, 180, 128, 1000);
  Collide();
  Collide();
  EXPECT_EQ(player.energy, 82);
  EXPECT_EQ(big->energy, 1000);
  EXPECT_EQ(big->dead, 0);
}

// Both player objects outlive this pass, the piercing one and the ordinary one: an ordinary shot
// is used up on an enemy, not on an enemy shot.
TEST_F(FightCollisionTest, ShotsDestroyEnemyShotsAndOnlyPiercingOnesSurvive) {
  GameObject* bullet = Enemy(kObjectEnemyBullet, 100, 100, 8, 8);
  GameObject* rocket = Enemy(kObjectEnemyRocket, 300, 100, 16, 32);
  GameObject* ball = Shot(102, 102, true, 16, 17);
  GameObject* shot = Shot(302, 102);
  Collide();
  EXPECT_EQ(bullet->dead, 1);
  EXPECT_EQ(rocket->dead, 1);
  EXPECT_EQ(ball->dead, 0);  // a satellite ball passes through and stays
  EXPECT_EQ(shot->dead, 0);  // an enemy shot does not take the player's shot with it
  EXPECT_EQ(Sounds(), (std::vector<int>{kSoundShotDown, kSoundShotDown}));
  EXPECT_EQ(player.energy, 100);
}

TEST_F(FightCollisionTest, ShotsPassThroughExplosionsSparksAndCrystals) {
  GameObject* blast = Enemy(kObjectExplosion, 100, 100, 64, 64);
  // The shot overlaps the crystal, but only the ship collects: the crystal stays and the first
  // special count remains 0.
  GameObject* crystal = Enemy(kObjectCrystalFirst, 100, 100, 16, 16);
  GameObject* shot = Shot(110, 110);
  Collide();
  EXPECT_EQ(blast->dead, 0);
  EXPECT_EQ(crystal->dead, 0);
  EXPECT_EQ(shot->dead, 0);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(player.specials[0], 0u);
}

TEST_F(FightCollisionTest, ShotDamageIsTheSumOfThePowersOverFifteenAndAtLeastOne) {
  struct Case {
    uint32_t rocket, laser;
    int16_t damage;
  };
  // The division drops the remainder: 29 + 15 = 44 gives 2, while 45 + 15 = 60 gives 4. 3 + 4 = 7
  // gives 0, which is raised to 1. 491505 / 15 = 32767 is the largest result that fits 16 bits.
  const Case cases[] = {
      {5, 10, 1},                       // a "Hard" start
      {3, 4, 1},                        // below 15 still hits
      {0, 0, 1},          {20, 15, 2},  // an "Easy" start
      {29, 15, 2},        {45, 15, 4},
      {600000, 0, 1},  // 40000 does not fit 16 bits: it wraps below 1 and is raised to 1
      {491505, 0, 32767},
  };
  for (const Case& c : cases) {
    player.rocketPower = c.rocket;
    player.laserPower = c.laser;
    EXPECT_EQ(ShotDamage(), c.damage) << c.rocket << " + " << c.laser;
  }
}

// Powers 5 and 10 make a damage of 1, so the energy goes 3, 2, 1, 0 and the enemy dies on reaching
// exactly 0.
TEST_F(FightCollisionTest, AnEnemyWithThreeEnergyDiesAtTheThirdWeakHitWithSparksBefore) {
  player.rocketPower = 5;
  player.laserPower = 10;
  GameObject* enemy = Enemy(kObjectEnemy, 100, 100, 64, 64, 3, 250);
  for (int hit = 1; hit <= 3; ++hit) {
    SCOPED_TRACE("hit " + std::to_string(hit));
    GameObject* shot = Shot(120, 120);
    Collide();
    EXPECT_EQ(shot->dead, 1);
    EXPECT_EQ(enemy->hitFlash, 1);
    // Cleared by hand, so the next round proves that its own hit set the flash again.
    enemy->hitFlash = 0;
    EXPECT_EQ(enemy->energy, 3 - hit);
  }
  EXPECT_EQ(enemy->dead, 1);
  // A spark at a quarter of the enemy's size, less half a spark, for each hit that did not kill.
  const auto sparks = OfType(objectLists.enemyList, kObjectExplosion);
  // Sparks and explosions share one type and are told apart by their last frame, 2 or 8. The place
  // cannot tell them apart here, as 100 + 16 - 16 is 100 as well.
  ASSERT_EQ(sparks.size(), 3u);  // two sparks, then the explosion
  EXPECT_EQ(sparks[0]->lastFrame, 2);
  EXPECT_EQ(sparks[0]->x, 100 + 64 / 4 - 16);
  EXPECT_EQ(sparks[0]->y, 100 + 64 / 4 - 16);
  EXPECT_EQ(sparks[1]->lastFrame, 2);
  EXPECT_EQ(sparks[2]->lastFrame, 8);
  EXPECT_EQ(sparks[2]->x, 100);
  EXPECT_EQ(sparks[2]->y, 100);
  EXPECT_EQ(player.score, 250u);
  // One sound for three hits: those that do not kill are silent.
  EXPECT_EQ(Sounds(), std::vector<int>{kSoundExplosion});
  // The floating digits 2, 5, 0 from the enemy's place towards the middle of the field.
  const auto digits = ListObjects(objectLists.effectList);
  ASSERT_EQ(digits.size(), 3u);
  EXPECT_EQ(digits[0]->x, 140);
  EXPECT_EQ(digits[1]->x, 132);
  EXPECT_EQ(digits[2]->x, 124);
  EXPECT_EQ(digits[0]->y, 100);
}

TEST_F(FightCollisionTest, InTheStarMapFlightShotsHitOrdinaryEnemiesTwelveTimesHarder) {
  screen.screenState = kScreenStarFlight;
  player.rocketPower = 5;
  player.laserPower = 10;
  // Damage 1 x 12 just kills an enemy of 12 energy; the one of 13 below is left with 1. Together
  // they pin the factor.
  GameObject* enemy = Enemy(kObjectEnemy, 100, 100, 64, 64, 12, 10);
  Shot(120, 120);
  Collide();
  EXPECT_EQ(enemy->dead, 1);
  GameObject* tough = Enemy(kObjectEnemy, 300, 100, 64, 64, 13, 10);
  Shot(320, 120);
  Collide();
  EXPECT_EQ(tough->dead, 0);
  EXPECT_EQ(tough->energy, 1);
}

TEST_F(FightCollisionTest, AVeryStrongShotNeverHealsAnEnemy) {
  // 6000 x 12 and 6000 x 6 do not fit 16 bits; the hit stays as hard as 16 bits allow.
  screen.screenState = kScreenStarFlight;
  // 90000 / 15 = 6000, so the hits would be 72000 and 36000. Cut to 16 bits these would be 6464
  // and -29536, and subtracting the negative one would add energy. Held at 32767, either hit
  // leaves 7233 of 40000.
  player.rocketPower = 90000;
  GameObject* enemy = Enemy(kObjectEnemy, 100, 100, 64, 64, 40000);
  Shot(120, 120);
  Collide();
  EXPECT_EQ(enemy->energy, 40000 - 32767);
  GameObject* big = Enemy(kObjectBigEnemy, 300, 100, 180, 128, 40000);
  Shot(320, 120);
  Collide();
  EXPECT_EQ(big->energy, 40000 - 32767);
}

// The same object hits again on the second step, so 5 energy falls to 3 without a new shot.
TEST_F(FightCollisionTest, PiercingObjectsHitOnEveryStepOfContactAndStay) {
  GameObject* enemy = Enemy(kObjectEnemy, 100, 100, 64, 64, 5);
  GameObject* cannon = Shot(110, 110, true, 16, 48);
  Collide();
  Collide();
  EXPECT_EQ(enemy->energy, 3);
  EXPECT_EQ(cannon->dead, 0);
}

TEST_F(FightCollisionTest, ABigEnemyTakesSixfoldHitsAndItsDeathStartsFiveExplosionsAndTheMap) {
  player.rocketPower = 20;
  player.laserPower = 10;  // d = 2, 12 per hit
  // SetUp leaves the map scrolling; it is stopped here so that only the big enemy's death can
  // account for the 1 checked at the end.
  flight.mapScrolling = 0;
  GameObject* big = Enemy(kObjectBigEnemy, 40, 30, 180, 128, 1000, 5000);
  int hits = 0;
  // The limit of 1000 ends the loop if the enemy never dies. At 12 a hit, 83 hits take 996 of its
  // 1000 energy and the 84th kills it.
  while (!big->dead && hits < 1000) {
    Shot(100, 100);
    Collide();
    ++hits;
    if (!big->dead) {
      EXPECT_EQ(flight.mapScrolling, 0);
    }
  }
  EXPECT_EQ(hits, 84);
  EXPECT_EQ(flight.mapScrolling, 1);
  EXPECT_EQ(player.score, 5000u);
  const auto blasts = OfType(objectLists.enemyList, kObjectExplosion);
  ASSERT_EQ(blasts.size(), 5u);  // no sparks on a big enemy
  // Four explosions of 64 x 64 fill the corners: 40 + 180 - 64 = 156 and 30 + 128 - 64 = 98. The
  // fifth lies near the middle, offset by (62, 30). The list order is part of the check.
  const int16_t at[5][2] = {{40, 30}, {156, 30}, {40, 98}, {156, 98}, {102, 60}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(blasts[i]->x, at[i][0]) << "explosion " << i;
    EXPECT_EQ(blasts[i]->y, at[i][1]) << "explosion " << i;
  }
  EXPECT_EQ(Sounds(), std::vector<int>{kSoundExplosion});
}

// Both shots overlap the enemy, but the first one kills it. The second must find it dead, or it
// would be used up too and the 10 points could be paid twice.
TEST_F(FightCollisionTest, AKilledEnemyMeetsNothingMoreInTheSamePass) {
  GameObject* enemy = Enemy(kObjectEnemy, 100, 100, 64, 64, 1, 10);
  Shot(110, 110);
  GameObject* second = Shot(120, 120);
  Collide();
  EXPECT_EQ(enemy->dead, 1);
  EXPECT_EQ(second->dead, 0);
  EXPECT_EQ(player.score, 10u);
}

TEST_F(FightCollisionTest, PassingAMultipleOf25000BringsShipsTwoOnEasy) {
  struct Case {
    uint16_t difficulty;
    uint32_t score;
    int32_t worth;
    uint32_t shipsGained;
  };
  // What counts is crossing a multiple: 24990 + 20 = 25010 crosses 25000 and 74990 + 20 = 75010
  // crosses 75000, while 24990 + 5 = 24995 falls short. A score already at 25000 gains nothing on
  // the way to 25020.
  const Case cases[] = {
      {kMedium, 24990, 20, 1}, {kEasy, 24990, 20, 2}, {kHard, 74990, 20, 1},
      {kMedium, 24990, 5, 0},  {kEasy, 24990, 5, 0},  {kMedium, 25000, 20, 0},  // already past it
  };
  for (const Case& c : cases) {
    campaign.difficulty = c.difficulty;
    player.score = c.score;
    player.ships = 3;
    GameObject* enemy = Enemy(kObjectEnemy, 0, 0, 64, 64, 1, c.worth);
    // Called directly, so the reward is tested without a collision; the enemy serves only to carry
    // the score value.
    KillReward(enemy);
    EXPECT_EQ(player.score, c.score + static_cast<uint32_t>(c.worth));
    EXPECT_EQ(player.ships, 3 + c.shipsGained)
        << "difficulty " << c.difficulty << ", score " << c.score << " + " << c.worth;
  }
}

// The bullet costs 4 and only 3 energy is left, so the ship is lost: one of three ships goes, the
// energy returns to 100 and the player's position goes back to the start.
TEST_F(FightCollisionTest, ALostShipRespawnsShieldedAndBulletsThenCostNothingFor3000Ms) {
  player.energy = 3;
  player.playerX = 10;
  player.playerY = 20;
  SetObjectPosition(objectLists.playerShip, 10, 20);
  Enemy(kObjectEnemyBullet, 15, 25, 8, 8);
  Collide();
  EXPECT_EQ(player.energy, 100);
  EXPECT_EQ(player.ships, 2u);
  EXPECT_EQ(player.playerX, 224);
  EXPECT_EQ(player.playerY, 384);
  EXPECT_EQ(player.invulnerable, 1);
  EXPECT_EQ(player.invulnerableSince, Now());
  EXPECT_EQ(objectLists.playerShip->lastFrame, 3);  // the shielded look
  EXPECT_EQ(Sounds(), std::vector<int>{kSoundShieldHit});

  // The ship object follows at the next update; until then it is still where it was hit.
  SetObjectPosition(objectLists.playerShip, 224, 384);
  // One millisecond short of the limit the shield must still hold. The Advance(2) further down
  // makes it 3001, past the 3000 that has to be exceeded.
  Advance(2999);
  GameObject* bullet = Enemy(kObjectEnemyBullet, kNearShipX, kNearShipY, 8, 8);
  Collide();
  EXPECT_EQ(bullet->dead, 1);
  EXPECT_EQ(player.energy, 100);
  EXPECT_EQ(Sounds(), std::vector<int>{kSoundShieldHit});
  // The time limit is applied by this call. It is made by hand because this test draws no cockpit,
  // which otherwise ends the shield.
  EndInvulnerability();
  EXPECT_EQ(player.invulnerable, 1);
  Advance(2);
  EndInvulnerability();
  EXPECT_EQ(player.invulnerable, 0);
  EXPECT_EQ(objectLists.playerShip->lastFrame, 2);
  // The earlier bullets are spent, so this one alone accounts for the drop from 100 to 96.
  Enemy(kObjectEnemyBullet, kNearShipX, kNearShipY, 8, 8);
  Collide();
  EXPECT_EQ(player.energy, 96);
}

TEST_F(FightCollisionTest, AnEndlessShieldOutlastsItsTimeAndEveryKindOfHit) {
  player.invulnerable = 1;
  player.invulnerableSince = Now();
  player.endlessShield = 1;
  Advance(600000);
  EndInvulnerability();
  EXPECT_EQ(player.invulnerable, 1);
  GameObject* big = Enemy(kObjectBigEnemy, 200, 350, 180, 128, 1000);
  Enemy(kObjectEnemyBullet, kNearShipX, kNearShipY, 8, 8);
  Enemy(kObjectEnemyRocket, kNearShipX + 10, kNearShipY, 16, 32);
  Enemy(kObjectEnemy, kNearShipX, kNearShipY, 64, 64, 100, 20);
  // Without the shield the big enemy alone would cost 20 x 9 = 180 energy, more than one ship has.
  for (int step = 0; step < 20; ++step) Collide();
  EXPECT_EQ(player.energy, 100);
  EXPECT_EQ(player.ships, 3u);
  EXPECT_EQ(big->dead, 0);

  // Once it is cleared the shield ends as after a lost ship.
  player.endlessShield = 0;
  // The 3000 ms ran out long ago, so the first call after the flag is cleared ends the shield.
  EndInvulnerability();
  EXPECT_EQ(player.invulnerable, 0);
}

// A bullet costs 4, so the energy lands on exactly 0, and that already loses the ship. With no
// ship left there is no respawn, and the remaining bullet and rocket must take neither the energy
// nor the ship count below 0.
TEST_F(FightCollisionTest, TheLastShipLostLeavesNoneAndLaterHitsOnlySound) {
  player.ships = 1;
  player.energy = 4;
  // Differs from the start position of 224, so a respawn would show. The ship object itself is not
  // moved and still meets the shots.
  player.playerX = 200;
  Enemy(kObjectEnemyBullet, kNearShipX, kNearShipY, 8, 8);
  Enemy(kObjectEnemyBullet, kNearShipX + 10, kNearShipY, 8, 8);
  Enemy(kObjectEnemyRocket, kNearShipX + 20, kNearShipY, 16, 32);
  Collide();
  EXPECT_EQ(player.ships, 0u);
  EXPECT_EQ(player.energy, 0);
  // No shield was given, so it is not a shield that keeps the later hits from draining energy.
  EXPECT_EQ(player.invulnerable, 0);
  EXPECT_EQ(player.playerX, 200);  // not moved: nothing more happens here
  EXPECT_EQ(Sounds(), (std::vector<int>{kSoundShieldHit, kSoundShieldHit, kSoundShieldHit}));
}

}  // namespace
