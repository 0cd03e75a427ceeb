/*
 * Turns a pattern number into a fire rule and the rule into a shot on the enemy list. A rule first
 * adds a random amount to the enemy's counter, and a shot is made when that passes the interval.
 * The shot then carries its own behaviour, which moves it and marks it dead beyond an edge.
 */
#include "enemies/enemy_fire.h"

#include "core/game_random.h"
#include "enemies/aim.h"
#include "formats/cockpit_layout.h"
#include "game/collision.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player.h"
#include "gfx/asset_table.h"

namespace {

constexpr int16_t kAimedShotSpeed = 6;
constexpr int16_t kBulletSpeed = 8;
constexpr int16_t kRocketSpeed = 14;
constexpr int16_t kScreenBottom = kScreenHeight;
constexpr int16_t kPlayFieldWidth = kSideBarX;
constexpr int16_t kPlayFieldHeight = kBottomBarY;

GameObject* NewShot(uint16_t type, ImageAsset* sprite, ObjectBehaviour behaviour, int16_t x, int16_t y) {
  GameObject* shot = NewObject();
  // Without an object the shot is lost, though the rule that asked for it has already reset its
  // counter.
  if (shot == nullptr) return nullptr;
  SetObjectType(shot, type);
  AppendObject(shot, objectLists.enemyList);
  SetObjectSprite(shot, sprite);
  SetObjectBehaviour(shot, behaviour);
  SetObjectFrames(shot, 1, 1);
  SetObjectCollide(shot, HandleCollision);
  SetObjectPosition(shot, x, y);
  return shot;
}

// Adds `amount` to the fire counter; true when the gun fires now.
bool GunReady(GameObject* enemy, int amount) {
  enemy->fireCounter += amount;
  // Strictly above: with interval 100, a counter of 98 holds fire on 2 and fires on 3, and the
  // excess is dropped.
  if (enemy->fireCounter <= enemy->fireInterval) return false;
  enemy->fireCounter = 0;
  return true;
}

}  // namespace

void EnemyFire(GameObject* enemy, int16_t x, int16_t y, int16_t pattern) {
  switch (pattern) {
    case 1:
    case 4:
    case 6: FireBullet(enemy, x, y); break;
    case 2: FireRocket(enemy, x, static_cast<int16_t>(y - 16)); break;
    case 3: FireAimedShot(enemy, x, y); break;
    // Moves the fire point FollowPath passes, (32, 64) from the enemy's corner, to (16, 32), the
    // bottom middle of a 32 x 32 enemy.
    case 5: FireAimedShot(enemy, static_cast<int16_t>(x - 16), static_cast<int16_t>(y - 32)); break;
    default: break;
  }
}

void FireBullet(GameObject* enemy, int16_t x, int16_t y) {
  // Adds 0 to 7, on average 3.5, against 2 for the other rules, so bullets come faster at the same
  // interval.
  if (GunReady(enemy, GameRand() & 7)) {
    NewShot(kObjectEnemyBullet, &assets.enemyShotImage, BulletFall, x, y);
  }
}

void FireAimedShot(GameObject* enemy, int16_t x, int16_t y) {
  if (GunReady(enemy, GameRand() % 5)) SpawnAimedShot(x, y);
}

void FireRocket(GameObject* enemy, int16_t x, int16_t y) {
  if (GunReady(enemy, GameRand() % 5)) {
    NewShot(kObjectEnemyRocket, &assets.enemyRocketImage, RocketFall, x, y);
  }
}

GameObject* SpawnAimedShot(int16_t x, int16_t y) {
  GameObject* shot = NewShot(kObjectEnemyBullet, &assets.enemyShotImage, AimedShotMove, x, y);
  if (shot == nullptr) return nullptr;
  const PixelPoint shipMiddle{static_cast<int16_t>(player.playerX + 32), static_cast<int16_t>(player.playerY + 32)};
  PixelPoint velocity{};
  AimVelocity(kAimedShotSpeed, &velocity, PixelPoint{x, y}, shipMiddle);
  shot->vx = velocity.x;
  shot->vy = velocity.y;
  return shot;
}

void BulletFall(GameObject* obj) {
  obj->y = static_cast<int16_t>(obj->y + kBulletSpeed);
  // Bullets fall straight down, so only the bottom needs a test.
  if (obj->y > kScreenBottom) obj->dead = 1;
}

void RocketFall(GameObject* obj) {
  obj->y = static_cast<int16_t>(obj->y + kRocketSpeed);
  if (obj->y > kScreenBottom) obj->dead = 1;
}

void AimedShotMove(GameObject* obj) {
  // The update adds the velocity once more: the shot covers twice its velocity per step.
  obj->x = static_cast<int16_t>(obj->x + obj->vx);
  obj->y = static_cast<int16_t>(obj->y + obj->vy);
  if (obj->y > kPlayFieldHeight || obj->y < 0 || obj->x > kPlayFieldWidth || obj->x < 0) {
    obj->dead = 1;
  }
}
