// The enemy code hands every object the fight's collision handler. The enemy tests never run
// the collision pass, so a handler that does nothing stands in for it in this test program
// until the real one is part of the game library.
#include "game/collision.h"

void HandleCollision(GameObject*, GameObject*) {}
