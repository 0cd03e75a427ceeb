// Start-up: the window, the display, the palette, the welcome line, the data, then the
// message loop that runs the game until the window is gone.
#pragma once
#include <array>
#include <string>

#include "base/game_palette.h"
#include "formats/game_version.h"
#include "platform/platform.h"

// The display objects, each true while it exists.
struct DisplayObjects {
  bool gameWindow = false;
  bool directDraw = false;
  bool primarySurface = false;
  bool backBuffer = false;
  bool displayPalette = false;
};
extern DisplayObjects displayObjects;

inline constexpr const char* kWindowClassName = "Brightfold - Kestrel";
inline constexpr const char* kWindowTitle = "Brightfold Software - KESTREL";
inline constexpr const char* kWelcomeLine =
    "Welcome to Ion Tempest Kestrel " KESTREL_VERSION_TEXT "... Please wait, loading data...";

// 0 when the display could not start; 1 when the message loop has ended.
int WinMain();
// Creates the window and every display object. On failure it has shown why (for a failing
// display step) and destroyed the window.
bool InitDisplay();
// A failure before the game can start (no folder for the player's files), told in a window as
// well as on stderr, so a game started from a menu does not end without a word: SDL's message
// box over the game's window, else the game's own box in it, else the text on the screen.
// Starts and shuts down the platform.
void ShowStartUpFailure(const platform::Options& options, const std::string& text);
// The palette called `name`: the game's own table for "DDEX3", else the colour table of a
// BMP file of that name; entries it does not give keep the 3-3-2 default. False: no palette.
bool LoadPaletteFromBitmap(const char* name, std::array<PaletteColour, 256>& palette);
