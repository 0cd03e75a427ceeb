// The player's ship object. It is made once at start-up and never released.
#pragma once
#include <cstdint>

#include "game/object_list.h"

struct GameObject;

// Type 10 in playerList, the ship picture, frames 1 to 2, follows the player's position.
void CreatePlayerShip();
// Behaviour of the ship: sits at (player.playerX, player.playerY).
void FollowPlayer(GameObject* obj);
// 0: normal look (frames 1 to 2); 1: shielded look (frames 1 to 3); other values do nothing.
void SetPlayerFrames(int16_t n);
