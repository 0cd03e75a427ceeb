// The settings that shape the window system: the colour of the window frames, see-through
// windows and the look of the mouse pointer. They start with these values and are read from
// and written to the configuration file by the settings code.
#pragma once
#include <cstdint>

struct WindowSettings {
  // 0 rotating pointer, 1 red pointer, any other value black pointer ("RotateMouse").
  int16_t pointerStyle = 0;
  // 0 red, 1 green, 2 blue window frames ("WindowColor").
  int16_t windowColour = 1;
  // 1: the window background shows a pale copy of what lies under the window ("TranspWin").
  uint8_t transparentWindows = 0;
};
extern WindowSettings windowSettings;
