// There are no fight rules yet: objects that meet pass through each other. The collision
// code replaces this file.
#include "game/collision.h"

void HandleCollision(GameObject*, GameObject*) {}
