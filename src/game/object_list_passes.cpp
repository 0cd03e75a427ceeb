#include "game/object_list_passes.h"

#include "game/collision.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player_ship.h"
#include "gfx/blit.h"

namespace {

// Takes a dead object out of its list and releases it; the ship stays allocated, as the
// game keeps pointing at it.
void RemoveDead(GameObject* obj, ObjectList* list) {
  UnlinkObject(obj, list);
  if (obj != objectLists.playerShip) FreeObject(obj);
}

void UpdateList(ObjectList* list) {
  GameObject* obj = list->first;
  while (obj != nullptr) {
    if (obj->dead) {
      // The successor takes the dead one's place in this step. If it is dead as well it
      // waits for the next pass.
      GameObject* successor = obj->next;
      RemoveDead(obj, list);
      obj = successor;
      if (obj == nullptr) break;
    }
    if (!obj->dead) {
      if (obj->behaviour != nullptr) obj->behaviour(obj);
      obj->x = static_cast<int16_t>(obj->x + obj->vx);
      obj->y = static_cast<int16_t>(obj->y + obj->vy);
      obj->frame = static_cast<uint16_t>(obj->frame + 1);
      if (obj->frame > obj->lastFrame) obj->frame = obj->firstFrame;
    }
    // Read after the behaviour ran: it may have appended shots behind this object.
    obj = obj->next;
  }
}

bool Drawn(const GameObject* obj) { return obj->visible != 0 && obj->hidden == 0 && obj->sprite != nullptr; }

}  // namespace

void UpdateObjects(ObjectGroup* group) {
  for (ObjectList* list = NextList(group, nullptr); list != nullptr; list = NextList(group, list)) UpdateList(list);
}

void CollideLists(ObjectList* a, ObjectList* b) {
  GameObject* self = a->first;
  while (self != nullptr) {
    GameObject* selfNext = self->next;
    GameObject* other = b->first;
    while (other != nullptr) {
      GameObject* otherNext = other->next;
      if (self != other && !self->dead && !other->dead && Overlap(self, other) && self->collide != nullptr)
        self->collide(self, other);
      other = otherNext;
    }
    self = selfNext;
  }
}

void DrawObjectShadows(ObjectGroup* group) {
  for (ObjectList* list = NextList(group, nullptr); list != nullptr; list = NextList(group, list)) {
    for (GameObject* obj = list->first; obj != nullptr; obj = obj->next) {
      if (!Drawn(obj)) continue;
      obj->sprite->frame = obj->frame;
      // Rotated objects cast no shadow.
      if (obj->angle == 0.0f)
        DrawShadow(obj->sprite, group->target, static_cast<int16_t>(obj->x + 5), static_cast<int16_t>(obj->y + 5));
    }
  }
}

void DrawObjects(ObjectGroup* group) {
  for (ObjectList* list = NextList(group, nullptr); list != nullptr; list = NextList(group, list)) {
    for (GameObject* obj = list->first; obj != nullptr; obj = obj->next) {
      if (!Drawn(obj)) continue;
      ImageAsset* sprite = obj->sprite;
      sprite->frame = obj->frame;
      if (obj->hitFlash != 0) {
        sprite->drawMode = static_cast<uint32_t>(obj->hitFlash);
        obj->hitFlash = 0;
      }
      if (obj->angle == 0.0f) DrawSprite(sprite, group->target, obj->x, obj->y);
      else DrawRotatedSprite(sprite, group->target, obj->x, obj->y, obj->angle);
      // The mode lives in the shared sprite: only this object is drawn with it.
      sprite->drawMode = 0;
    }
  }
}

void RunObjects() {
  if (objectLists.objectGroup == nullptr) return;
  UpdateObjects(objectLists.objectGroup);
  CollideLists(objectLists.enemyList, objectLists.playerList);
  DrawObjectShadows(objectLists.objectGroup);
  DrawObjects(objectLists.objectGroup);
}
