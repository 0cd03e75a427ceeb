// The two flight screens' frame functions, run once per tick by the dispatcher.
#pragma once
#include <cstdint>

// 0: the next frame of a flight screen runs its start-up.
extern uint8_t flightStarted;

void MissionFrame();
void StarFlightFrame();
