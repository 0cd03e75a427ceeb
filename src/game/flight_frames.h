// The mission and star map flight screens.
#pragma once
#include <cstdint>

// 0: the next frame of a flight screen runs its start-up.
extern uint8_t flightStarted;
