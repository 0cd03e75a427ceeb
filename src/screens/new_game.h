// The new-game dialog of the title menu and the start of a new game.
#pragma once
#include <cstdint>

struct Dialog;

enum : uint16_t { kArcadeMode = 0, kSpaceFlightMode = 1 };

extern uint8_t newGameDialogOpen;  // 1 while the new-game dialog is open

// Opens the dialog with "Easy" and "Arcade Mode" chosen, unless it is open already.
void OpenNewGameDialog();
// "Ok!": sets up a new game with the chosen difficulty and mode and closes the dialog.
void StartNewGame(Dialog* dialog);

// What a new game gives the player at each difficulty.
struct StartingValues {
  uint32_t money;
  int32_t energy;
  uint32_t ships;
  uint32_t speedPower;
  uint32_t specials[3];  // the first three; the others start at 0
  uint32_t shieldPower;
  uint32_t rocketPower;
  uint32_t laserPower;
};
extern const StartingValues startingValues[3];
