#include "enemies/enemy_behaviours.h"

#include "core/screen_state.h"
#include "enemies/enemy_fire.h"
#include "enemies/flight_paths.h"
#include "enemies/random_range.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player.h"

namespace {

// Beyond this many pixels to the side an enemy of the star-map flight leans towards the ship.
constexpr float kTurnReach = 70.0f;
constexpr float kThreeQuarterTurn = 4.7124f;
constexpr float kHalfTurn = 3.1415f;
constexpr int16_t kAimedPattern = 3;

void TurnTowardsShip(GameObject* obj) {
  const float dx = static_cast<float>(player.playerX - obj->x);
  const float dy = static_cast<float>(obj->y - player.playerY);
  if (dx > kTurnReach) {
    obj->angle = dy / dx - kThreeQuarterTurn;
  } else if (dx < -kTurnReach) {
    obj->angle = dy / dx + kThreeQuarterTurn;
  } else {
    obj->angle = 0.0f;
    if (dy > 0.0f) obj->angle = kHalfTurn;
  }
}

struct BigGun {
  int16_t dx, dy;
  int16_t pattern;
};

// Two rockets at the wings, two aimed guns, two bullets from the belly.
constexpr BigGun kBigGuns[] = {
    {13, 74, 2}, {170, 74, 2}, {46, 65, 3}, {138, 65, 3}, {108, 109, 6}, {76, 109, 6},
};

constexpr int kSweepTurn = 75;  // steps to the right before turning back
constexpr int kSweepCycle = 149;
constexpr int16_t kBigEnemyTop = 4;
constexpr int16_t kBigEnemySpeed = 4;

constexpr int16_t kCrystalDrift[] = {2, 0, -2, -4, 4};
constexpr int16_t kPlayFieldBottom = 448;

}  // namespace

void FollowPath(GameObject* obj) {
  // Paths are read four bytes, one point, at a time.
  const PixelPoint point = PathPoint(static_cast<int16_t>(obj->pathNumber), static_cast<uint32_t>(obj->step));
  obj->step += 4;
  if (point.x == kPathEnd) obj->dead = 1;
  obj->x = point.x;
  obj->y = point.y;

  int16_t pattern = static_cast<int16_t>(obj->firePattern);
  if (screen.screenState == kScreenStarFlight) {
    TurnTowardsShip(obj);
    pattern = kAimedPattern;
  }
  EnemyFire(obj, static_cast<int16_t>(obj->x + 32), static_cast<int16_t>(obj->y + 64), pattern);
}

void BigEnemySweep(GameObject* obj) {
  obj->y = kBigEnemyTop;
  obj->step += 1;
  if (obj->x < 0) {
    obj->x = static_cast<int16_t>(obj->x + kBigEnemySpeed);
    obj->step = 0;
  } else if (obj->step < kSweepTurn) {
    obj->x = static_cast<int16_t>(obj->x + kBigEnemySpeed);
  } else {
    obj->x = static_cast<int16_t>(obj->x - kBigEnemySpeed);
  }
  if (obj->step >= kSweepCycle) obj->step = 0;

  // All six guns share the one fire counter.
  for (const BigGun& gun : kBigGuns) {
    EnemyFire(obj, static_cast<int16_t>(obj->x + gun.dx), static_cast<int16_t>(obj->y + gun.dy), gun.pattern);
  }
}

void CrystalDrift(GameObject* obj) {
  const int16_t r = RandomRange(0, 5);
  obj->x = static_cast<int16_t>(obj->x + kCrystalDrift[r]);
  obj->y = static_cast<int16_t>(obj->y + 2);
  if (obj->y > kPlayFieldBottom) obj->dead = 1;
}
