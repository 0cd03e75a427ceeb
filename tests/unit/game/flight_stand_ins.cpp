// Stand-ins for what the fight, the flight screens and the campaign define, so that the
// game core's tests link on their own. Tests that need a collision rule set their own.
#include <cstdint>

#include "campaign/current_planet.h"
#include "game/collision.h"
#include "game/flight_frames.h"

void HandleCollision(GameObject*, GameObject*) {}
uint8_t flightStarted = 0;
uint16_t currentPlanet = 0;
