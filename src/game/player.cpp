#include "game/player.h"

PlayerState player{};

int16_t starSpeed = 0;
uint32_t lastStarShotTime = 0;
uint32_t lastControlTime = 0;
