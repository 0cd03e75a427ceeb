// One moving thing of the flight screens: the ship, shots, add-ons, enemies, crystals,
// explosions and the letters of floating texts. Each carries its own behaviour and
// collision functions.
#pragma once
#include <cstdint>

struct ImageAsset;
struct GameObject;

// Runs once per update, before the velocity is added.
using ObjectBehaviour = void (*)(GameObject* obj);
// Runs when the object, taken from the enemy side, overlaps a player-side object.
using ObjectCollide = void (*)(GameObject* self, GameObject* other);

// Object type codes (GameObject::type).
enum : uint16_t {
  kObjectText = 0,  // floating score digit, letter of a scrolling or big text
  kObjectPlayerShip = 10,
  kObjectCrystalFirst = 80,  // bonus crystals 80 to 85
  kObjectCrystalLast = 85,
  kObjectEnemyBullet = 90,
  kObjectEnemyRocket = 92,
  kObjectPlayerShot = 99,  // player shot, satellite ball, side cannon
  kObjectExplosion = 100,  // explosion, hit spark
  kObjectEnemy = 3000,
  kObjectBigEnemy = 3001,
};

// scoreValue of a player-side object that survives hitting an enemy.
inline constexpr int32_t kPiercingMark = -555;

struct GameObject {
  GameObject* next;  // next object in the same list, null at the end
  GameObject* prev;  // previous object, null at the start
  int16_t x;         // screen position of the sprite's top-left corner
  int16_t y;
  uint16_t width;  // frame size, copied from the sprite
  uint16_t height;
  uint8_t hidden;       // non-zero keeps the object from being drawn
  float angle;          // radians, 0 points up; exactly 0 means unrotated
  ImageAsset* sprite;   // shared by all objects of a kind
  uint16_t frame;       // current frame, 1-based
  uint16_t firstFrame;  // animation loop
  uint16_t lastFrame;
  int16_t vx;  // added to x and y once per update
  int16_t vy;
  ObjectBehaviour behaviour;  // may be null
  ObjectCollide collide;      // may be null
  int16_t hitFlash;           // sprite draw mode for the next draw only: 0 normal, 1 hit flash
  uint8_t visible;            // 1 at creation; 0 is not drawn
  uint8_t dead;               // 1 = finished, leaves its list at the next update pass
  uint16_t type;              // kObject... code
  // Free slots, meaning by type; 0 when unused.
  uint16_t pathNumber;   // enemies: flight path followed
  int32_t step;          // path position, digit age, satellite circle index, sweep counter
  int32_t firePattern;   // enemies
  int32_t scoreValue;    // enemies: score; player side: kPiercingMark survives hits
  int32_t energy;        // enemies: hit points left
  int32_t fireInterval;  // enemies: threshold of fireCounter
  int32_t fireCounter;   // enemies
};

struct ObjectMemory {
  // Set when NewObject could not allocate; the creator then makes nothing.
  uint8_t objectsOutOfMemory = 0;
};
extern ObjectMemory objectMemory;

// A new object with every field zero and visible = 1; null (and objectsOutOfMemory set)
// when memory runs out.
GameObject* NewObject();
// Releases an object that is in no list.
void FreeObject(GameObject* obj);

void SetObjectType(GameObject* obj, uint16_t type);
// Sets the sprite, its frame size, angle 0 and the frame range 1 to the sprite's frame
// count; SetObjectFrames must come after it.
void SetObjectSprite(GameObject* obj, ImageAsset* sprite);
void SetObjectBehaviour(GameObject* obj, ObjectBehaviour behaviour);
void SetObjectCollide(GameObject* obj, ObjectCollide collide);
// Frame range first to last; the object shows first.
void SetObjectFrames(GameObject* obj, uint16_t first, uint16_t last);
void SetObjectPosition(GameObject* obj, int16_t x, int16_t y);
