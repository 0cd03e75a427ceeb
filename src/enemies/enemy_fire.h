// Enemy guns and the shots they fire.
#pragma once
#include <cstdint>

struct GameObject;

// Runs the fire rule of `pattern` (1 to 6; any other never fires) for the fire point (x, y).
void EnemyFire(GameObject* enemy, int16_t x, int16_t y, int16_t pattern);

// The fire rules: each adds a random amount to the enemy's fire counter and, when the counter
// is then above the enemy's fire interval, resets it and fires one shot from (x, y).
void FireBullet(GameObject* enemy, int16_t x, int16_t y);
void FireAimedShot(GameObject* enemy, int16_t x, int16_t y);
void FireRocket(GameObject* enemy, int16_t x, int16_t y);

// A shot at (x, y) aimed once, now, at the middle of the player's ship.
GameObject* SpawnAimedShot(int16_t x, int16_t y);

// Shot behaviours.
void BulletFall(GameObject* obj);
void RocketFall(GameObject* obj);
void AimedShotMove(GameObject* obj);
