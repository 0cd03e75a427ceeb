// Where the ship is in the campaign.
#pragma once
#include <cstdint>

// Index 0 to 15 of the planet where the ship is.
extern uint16_t currentPlanet;
