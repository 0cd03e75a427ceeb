// Reading the field: what is on the play field now, taken from the game's object lists and
// the player's state, and where each thing will be in the next game steps (the enemies'
// flight paths, the big enemies' sweep, the shots' straight lines).
#pragma once
#include <cstdint>
#include <vector>

struct GameObject;

// A screen box, top-left corner and size, as the collision test sees a sprite.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

enum class ThingKind : uint8_t { Enemy, BigEnemy, Bullet, AimedShot, Rocket, Crystal };

struct FieldThing {
  ThingKind kind = ThingKind::Enemy;
  int enemyKind = 0;  // enemies 1 to 14, big enemies 0 to 3, crystals 1 to 6; 0 when not known
  Box box;
  int vx = 0, vy = 0;  // aimed shots
  uint16_t path = 0;   // enemies: flight path and position on it
  int32_t step = 0;
  int32_t firePattern = 0, fireInterval = 0, fireCounter = 0, energy = 0;
  bool dead = false;
  const GameObject* object = nullptr;
};

struct Field {
  std::vector<FieldThing> things;
  Box ship;                      // the ship object as the collisions see it in this step
  int playerX = 0, playerY = 0;  // where it stands in the next step (the controls have run)
  int moveStep = 4;              // pixels per control step
  int32_t energy = 0;
  uint32_t ships = 0;
  uint32_t invulnerableMsLeft = 0;  // 0 when hits count
  int shotDamage = 1;
};

// Fills `field` from the game's state.
void ReadField(Field& field);
// Where the thing will be `ahead` game steps from now (1 = the next step); false once it
// has left the field by its own rule.
bool PredictBox(const FieldThing& thing, int ahead, Box& box);
// Shots per game step of the kinds that fall straight down.
inline constexpr int kBulletFall = 8, kRocketFall = 14;
