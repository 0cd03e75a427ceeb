#include "ui/settings_state.h"

int16_t pointerStyle = 0;
int16_t windowColour = 1;
uint8_t transparentWindows = 0;
