// The two flight screens' frame functions, run once per tick by the dispatcher.
#pragma once
#include <cstdint>

// 0: the next frame of a flight screen runs its start-up.
extern uint8_t flightStarted;
// 0: the cockpit of the star map flight shows the flight hint once; a new game in space
// flight mode clears it.
extern uint8_t flightHintShown;

void MissionFrame();
void StarFlightFrame();
