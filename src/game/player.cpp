/*
 * Defines the player state, all zero at first, and the resting ship controls.
 */
#include "game/player.h"

PlayerState player{};

ShipControl shipControl;
