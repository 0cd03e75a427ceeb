// The rule book of the fight: when two objects meet, and what happens when an enemy-side
// object meets a player-side one.
#pragma once

struct GameObject;

// True when the two objects' boxes overlap; touching edges count.
bool Overlap(const GameObject* a, const GameObject* b);

// self is always the enemyList object, other the playerList object.
void HandleCollision(GameObject* self, GameObject* other);
