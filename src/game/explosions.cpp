/*
 * Creates explosions and sparks as enemy list objects that differ in last frame and behaviour; the
 * behaviour marks the object dead once its closing frame is reached.
 */
#include "game/explosions.h"

#include "game/collision.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "gfx/asset_table.h"

namespace {

GameObject* NewEffect(ObjectBehaviour behaviour, uint16_t lastFrame, int16_t x, int16_t y) {
  // Without a free object the effect is dropped, and SpawnHitSpark hands the null on to its
  // caller.
  GameObject* obj = NewObject();
  if (obj == nullptr) return nullptr;
  SetObjectType(obj, kObjectExplosion);
  AppendObject(obj, objectLists.enemyList);
  SetObjectSprite(obj, &assets.enemyImages[kExplosionImageSlot]);
  SetObjectBehaviour(obj, behaviour);
  SetObjectFrames(obj, 1, lastFrame);
  SetObjectPosition(obj, x, y);
  SetObjectCollide(obj, HandleCollision);
  return obj;
}

}  // namespace

void SpawnExplosion(int16_t x, int16_t y) { NewEffect(ExplosionExpire, 8, x, y); }

GameObject* SpawnHitSpark(int16_t x, int16_t y) { return NewEffect(SparkExpire, 2, x, y); }

void ExplosionExpire(GameObject* obj) {
  // This 8 must match the last frame SpawnExplosion passes.
  if (obj->frame == 8) obj->dead = 1;
}

void SparkExpire(GameObject* obj) {
  if (obj->frame == obj->lastFrame) obj->dead = 1;
}
