/*
 * Defines the shared player state, zeroed, and starts the difficulty at easy.
 */
#include "game/player.h"

PlayerState player{};
uint16_t difficulty = kEasy;

ShipControl shipControl;
