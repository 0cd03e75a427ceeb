// The rule book of the fight: what happens when an enemy-side object meets a player-side one.
#pragma once

struct GameObject;

// self is always the enemyList object, other the playerList object.
void HandleCollision(GameObject* self, GameObject* other);
