// The star map flight screen.
#pragma once

// The flight across the star map (screen state 3).
void StarFlightFrame();
