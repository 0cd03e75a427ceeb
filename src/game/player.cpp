#include "game/player.h"

PlayerState player{};
uint16_t difficulty = kEasy;

int16_t starSpeed = 0;
uint32_t lastStarShotTime = 0;
uint32_t lastControlTime = 0;
