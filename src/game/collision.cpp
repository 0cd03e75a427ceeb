#include "game/collision.h"

#include "audio/sound.h"
#include "core/screen_state.h"
#include "game/damage.h"
#include "game/explosions.h"
#include "game/flight_state.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_specials.h"

bool Overlap(const GameObject* a, const GameObject* b) {
  // Closed boxes in 16-bit arithmetic: touching edges count.
  const auto ax2 = static_cast<int16_t>(a->x + a->width);
  const auto bx2 = static_cast<int16_t>(b->x + b->width);
  const auto ay2 = static_cast<int16_t>(a->y + a->height);
  const auto by2 = static_cast<int16_t>(b->y + b->height);
  return ax2 >= b->x && a->x <= bx2 && ay2 >= b->y && a->y <= by2;
}

namespace {

void Destroy(GameObject* self) {
  self->dead = 1;
  PlaySound(kSoundExplosion);
}

// The ship picks up a crystal, runs into an enemy shot or rams an enemy.
void HitShip(GameObject* self) {
  switch (self->type) {
    case kObjectCrystalFirst:  // rapid fire, kept for F1
      PlaySound(kSoundCrystal);
      ++player.specials[0];
      self->dead = 1;
      break;
    case kObjectCrystalFirst + 1:  // double laser: kept for F2 while one runs, else at once
      PlaySound(kSoundCrystal);
      if (activeSpecials.doubleLaserOn) ++player.specials[1];
      else ActivateSpecial(2);
      self->dead = 1;
      break;
    case kObjectCrystalFirst + 2:  // weapon level, kept for F3
      PlaySound(kSoundCrystal);
      ++player.specials[2];
      self->dead = 1;
      break;
    case kObjectCrystalFirst + 3:
      PlaySound(kSoundCrystal);
      ActivateSpecial(4);
      self->dead = 1;
      break;
    case kObjectCrystalFirst + 4:  // shield
      PlaySound(kSoundCrystal);
      ActivateSpecial(5);
      self->dead = 1;
      break;
    case kObjectCrystalLast:  // 20 energy
      PlaySound(kSoundCrystal);
      ActivateSpecial(6);
      self->dead = 1;
      break;
    case kObjectEnemyBullet:
      self->dead = 1;
      DamagePlayer(kBulletDamage);
      break;
    case kObjectEnemyRocket:
      self->dead = 1;
      DamagePlayer(kRocketDamage);
      break;
    case kObjectEnemy:
      // Ramming hurts both, on every step of contact.
      DamagePlayer(kRammingDamage);
      self->energy -= kRammingWear;
      if (self->energy <= 0) {
        Destroy(self);
        SpawnExplosion(self->x, self->y);
        KillReward(self);
      }
      break;
    case kObjectBigEnemy:
      DamagePlayer(kRammingDamage);  // a big enemy shrugs it off
      break;
    default: break;
  }
}

// A shot, satellite ball or side cannon meets an enemy-side object.
void HitByShot(GameObject* self, GameObject* shot) {
  switch (self->type) {
    case kObjectEnemyBullet:
    case kObjectEnemyRocket:
      self->dead = 1;
      PlaySound(kSoundShotDown);
      break;
    case kObjectEnemy: {
      if (shot->scoreValue != kPiercingMark) shot->dead = 1;
      self->hitFlash = 1;
      self->energy -= screen.screenState == kScreenStarFlight ? ShotDamage(kStarFlightFactor) : ShotDamage();
      if (self->energy <= 0) {
        self->dead = 1;
        SpawnExplosion(self->x, self->y);
        PlaySound(kSoundExplosion);
        KillReward(self);
      } else {
        SpawnHitSpark(static_cast<int16_t>(self->x + self->width / 4 - 16),
                      static_cast<int16_t>(self->y + self->height / 4 - 16));
      }
      break;
    }
    case kObjectBigEnemy: {
      if (shot->scoreValue != kPiercingMark) shot->dead = 1;
      self->hitFlash = 1;
      self->energy -= ShotDamage(kBigEnemyFactor);
      if (self->energy <= 0) {
        Destroy(self);
        const int16_t x = self->x;
        const int16_t y = self->y;
        SpawnExplosion(x, y);
        SpawnExplosion(static_cast<int16_t>(x + 116), y);
        SpawnExplosion(x, static_cast<int16_t>(y + 68));
        SpawnExplosion(static_cast<int16_t>(x + 116), static_cast<int16_t>(y + 68));
        SpawnExplosion(static_cast<int16_t>(x + 62), static_cast<int16_t>(y + 30));
        flight.mapScrolling = 1;  // the map and the wave script move on
        KillReward(self);
      }
      break;
    }
    default: break;  // explosions, sparks and crystals let shots pass
  }
}

}  // namespace

void HandleCollision(GameObject* self, GameObject* other) {
  if (other->type == kObjectPlayerShip) HitShip(self);
  else if (other->type == kObjectPlayerShot) HitByShot(self, other);
}
