/*
 * Copies the game's enemy list and the player's state into a Field, then works out from that copy
 * where a thing will be some steps ahead. ReadField rebuilds `things` on every call. PredictBox
 * needs just one FieldThing and the flight path table, so the pilot can ask about many steps
 * without moving the game's objects. Its formulas mirror the game's own movement, so the two must
 * change together.
 */
#include "autopilot/field.h"

#include "core/game_clock.h"
#include "enemies/enemy_catalogue.h"
#include "enemies/flight_paths.h"
#include "game/damage.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_ship.h"

namespace {

// The first catalogue entry with the same sprite wins; 0 means none fits, which ShotOwner reports
// as "other".
int EnemyKindOf(const GameObject* obj) {
  for (int k = kFirstEnemyKind; k <= kLastEnemyKind; ++k)
    if (enemyCatalogue[static_cast<size_t>(k)].sprite == obj->sprite) return k;
  return 0;
}

int BigKindOf(const GameObject* obj) {
  for (int n = 0; n < kBigEnemyKinds; ++n)
    if (bigEnemyCatalogue[static_cast<size_t>(n)].sprite == obj->sprite) return n;
  return 0;
}

}  // namespace

void ReadField(Field& field) {
  field.things.clear();
  for (GameObject* obj = objectLists.enemyList != nullptr ? objectLists.enemyList->first : nullptr; obj != nullptr;
       obj = obj->next) {
    FieldThing t;
    t.box = Box{obj->x, obj->y, obj->width, obj->height};
    // Dead things stay in the list: WatchStep charges the shots that died on the ship, while
    // MakePlan skips them.
    t.dead = obj->dead != 0;
    t.object = obj;
    switch (obj->type) {
      case kObjectEnemy:
        t.kind = ThingKind::Enemy;
        t.enemyKind = EnemyKindOf(obj);
        break;
      case kObjectBigEnemy:
        t.kind = ThingKind::BigEnemy;
        t.enemyKind = BigKindOf(obj);
        break;
      case kObjectEnemyBullet:
        // Aimed shots carry their velocity; straight bullets fall by their behaviour alone.
        t.kind = obj->vx != 0 || obj->vy != 0 ? ThingKind::AimedShot : ThingKind::Bullet;
        break;
      case kObjectEnemyRocket: t.kind = ThingKind::Rocket; break;
      default:
        if (obj->type >= kObjectCrystalFirst && obj->type <= kObjectCrystalLast) {
          t.kind = ThingKind::Crystal;
          t.enemyKind = obj->type - kObjectCrystalFirst + 1;
          break;
        }
        continue;  // explosions, sparks
    }
    t.vx = obj->vx;
    t.vy = obj->vy;
    t.path = obj->pathNumber;
    t.step = obj->step;
    t.firePattern = obj->firePattern;
    t.fireInterval = obj->fireInterval;
    t.fireCounter = obj->fireCounter;
    t.energy = obj->energy;
    field.things.push_back(t);
  }
  // Without a ship object, `ship` keeps whatever the caller's Field held before.
  if (objectLists.playerShip != nullptr)
    field.ship = Box{objectLists.playerShip->x, objectLists.playerShip->y, objectLists.playerShip->width,
                     objectLists.playerShip->height};
  field.playerX = player.playerX;
  field.playerY = player.playerY;
  // Speed power 21 gives 4 + 3 = 7 pixels.
  field.moveStep = 4 + static_cast<int>(player.speedPower / 7);
  field.energy = player.energy;
  field.ships = player.ships;
  field.invulnerableMsLeft = 0;
  if (player.invulnerable != 0) {
    uint32_t since = GameMilliseconds() - player.invulnerableSince;
    // Comparing first keeps the unsigned subtraction from wrapping to a huge time left.
    field.invulnerableMsLeft = since < kInvulnerableMs ? kInvulnerableMs - since : 0;
  }
  // A combined power of 45 gives 3; below 15 the division gives 0, raised to 1.
  int damage = static_cast<int16_t>((player.rocketPower + player.laserPower) / 15);
  field.shotDamage = damage < 1 ? 1 : damage;
}

bool PredictBox(const FieldThing& t, int ahead, Box& box) {
  box = t.box;
  switch (t.kind) {
    case ThingKind::Enemy: {
      // The next update reads the point at `step`, one point per step after that.
      PixelPoint p = PathPoint(static_cast<int16_t>(t.path), static_cast<uint32_t>(t.step + 4 * (ahead - 1)));
      // Points lie 4 apart in `step`: from step 20, 1 ahead reads at 20 and 3 ahead at 28. Past
      // the end the box keeps its present place.
      if (p.x == kPathEnd || p.x == -1) return false;
      box.x = p.x;
      box.y = p.y;
      return true;
    }
    case ThingKind::BigEnemy: {
      // The sweep: in from the left at 4 a step, then 74 steps right and 74 left.
      int x = t.box.x, step = t.step;
      // From x 0 and step 0, steps 1 to 74 reach x 296 and steps 75 to 149 come back to -4; the
      // next pass takes the entry branch to 0.
      for (int i = 0; i < ahead; ++i) {
        ++step;
        if (x < 0) {
          x += 4;
          step = 0;
        } else if (step < 75) {
          x += 4;
        } else {
          x -= 4;
        }
        if (step >= 149) step = 0;
      }
      box.x = x;
      box.y = 4;
      return true;
    }
    case ThingKind::Bullet: box.y += kBulletFall * ahead; return box.y <= 480;
    case ThingKind::Rocket: box.y += kRocketFall * ahead; return box.y <= 480;
    case ThingKind::AimedShot: {
      // Its behaviour moves it and tests the field's edges half way; the update moves it again.
      const int halfX = box.x + 2 * t.vx * (ahead - 1) + t.vx, halfY = box.y + 2 * t.vy * (ahead - 1) + t.vy;
      box.x = halfX + t.vx;
      box.y = halfY + t.vy;
      // The half-way point decides, so the box itself may already lie outside: y 440 with vy 6
      // tests 446 and returns 452.
      return halfY <= 448 && halfY >= 0 && halfX <= 512 && halfX >= 0;
    }
    case ThingKind::Crystal: box.y += 2 * ahead; return box.y <= 448;
  }
  return false;
}
