/*
 * Makes the one ship object, ties its position to the player state at each update and switches its
 * frame loop.
 */
#include "game/player_ship.h"

#include "game/collision.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player.h"
#include "gfx/asset_table.h"

// playerList must exist by now, as AppendObject dereferences it. After a failed allocation a later
// call tries again.
void CreatePlayerShip() {
  if (objectLists.playerShip != nullptr) return;
  objectLists.playerShip = NewObject();
  if (objectLists.playerShip == nullptr) return;
  SetObjectType(objectLists.playerShip, kObjectPlayerShip);
  AppendObject(objectLists.playerShip, objectLists.playerList);
  SetObjectSprite(objectLists.playerShip, &assets.playerImage);
  SetObjectBehaviour(objectLists.playerShip, FollowPlayer);
  // Narrows the range that SetObjectSprite has just opened to every frame of the picture.
  SetObjectFrames(objectLists.playerShip, 1, 2);
  SetObjectCollide(objectLists.playerShip, HandleCollision);
}

void FollowPlayer(GameObject* obj) { SetObjectPosition(obj, player.playerX, player.playerY); }

// A call with 0 or 1 also restarts the loop at frame 1.
void SetPlayerFrames(int16_t n) {
  if (objectLists.playerShip == nullptr) return;
  // The shielded look has frame 3 in its loop.
  if (n == 0) SetObjectFrames(objectLists.playerShip, 1, 2);
  else if (n == 1) SetObjectFrames(objectLists.playerShip, 1, 3);
}
