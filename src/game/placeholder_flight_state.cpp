// State of the flight frames that the ship's controls and a new game already use. The
// flight frames replace these lines with their own.
#include "game/mission_frame.h"

uint8_t flightStarted = 0;
uint8_t flightHintShown = 1;
