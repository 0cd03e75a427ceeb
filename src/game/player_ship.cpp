#include "game/player_ship.h"

#include "game/collision.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player.h"
#include "gfx/asset_table.h"

void CreatePlayerShip() {
  if (playerShip != nullptr) return;
  playerShip = NewObject();
  if (playerShip == nullptr) return;
  SetObjectType(playerShip, kObjectPlayerShip);
  AppendObject(playerShip, playerList);
  SetObjectSprite(playerShip, &assets.playerImage);
  SetObjectBehaviour(playerShip, FollowPlayer);
  SetObjectFrames(playerShip, 1, 2);
  SetObjectCollide(playerShip, HandleCollision);
}

void FollowPlayer(GameObject* obj) { SetObjectPosition(obj, player.playerX, player.playerY); }

void SetPlayerFrames(int16_t n) {
  if (playerShip == nullptr) return;
  // The shielded look has frame 3 in its loop.
  if (n == 0) SetObjectFrames(playerShip, 1, 2);
  else if (n == 1) SetObjectFrames(playerShip, 1, 3);
}
