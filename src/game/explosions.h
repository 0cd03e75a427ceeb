// Explosions and hit sparks: short-lived pictures in the enemy list.
#pragma once
#include <cstdint>

struct GameObject;

// Eight frames of fire, one per step.
void SpawnExplosion(int16_t x, int16_t y);
// Two frames of the explosion picture, marking a hit that did not destroy.
GameObject* SpawnHitSpark(int16_t x, int16_t y);

void ExplosionExpire(GameObject* obj);
void SparkExpire(GameObject* obj);
