// State of the flight frames and of the campaign that the ship's controls already use.
// The flight frames and the campaign code replace these lines with their own.
#include "campaign/current_planet.h"
#include "game/mission_frame.h"

uint8_t flightStarted = 0;
uint16_t currentPlanet = 0;
