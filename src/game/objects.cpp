/*
 * Creates, releases and fills in game objects; the setters write plain fields and leave the list
 * links alone. A creator takes an object from NewObject, sets its sprite before its frames, and
 * links it into a list that then owns it.
 */
#include "game/objects.h"

#include <new>

#include "gfx/image_asset.h"

ObjectMemory objectMemory;

GameObject* NewObject() {
  GameObject* obj = new (std::nothrow) GameObject{};
  if (obj == nullptr) {
    objectMemory.objectsOutOfMemory = 1;
    return nullptr;
  }
  obj->visible = 1;
  return obj;
}

// Unlink the object first, or its neighbours keep pointing at freed memory.
void FreeObject(GameObject* obj) { delete obj; }

void SetObjectType(GameObject* obj, uint16_t type) { obj->type = type; }

void SetObjectSprite(GameObject* obj, ImageAsset* sprite) {
  obj->sprite = sprite;
  obj->firstFrame = 1;
  obj->lastFrame = sprite->frameCount;
  obj->frame = 1;
  // The size is a copy, so a later change to the sprite does not reach the object.
  obj->width = static_cast<uint16_t>(sprite->width);
  obj->height = static_cast<uint16_t>(sprite->height);
  obj->angle = 0.0f;
}

void SetObjectBehaviour(GameObject* obj, ObjectBehaviour behaviour) { obj->behaviour = behaviour; }

void SetObjectCollide(GameObject* obj, ObjectCollide collide) { obj->collide = collide; }

void SetObjectFrames(GameObject* obj, uint16_t first, uint16_t last) {
  obj->firstFrame = first;
  obj->lastFrame = last;
  obj->frame = first;
}

void SetObjectPosition(GameObject* obj, int16_t x, int16_t y) {
  obj->x = x;
  obj->y = y;
}
