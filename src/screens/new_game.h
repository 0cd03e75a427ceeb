// The new-game dialog of the title menu and the start of a new game.
#pragma once
#include <cstdint>

#include "campaign/campaign.h"
#include "game/player.h"

struct Dialog;

enum : uint16_t { kArcadeMode = 0, kSpaceFlightMode = 1 };

struct NewGameDialogState {
  uint8_t newGameDialogOpen = 0;  // 1 while the new-game dialog is open
};
extern NewGameDialogState newGameDialog;

// What the dialog's radio buttons choose. They work on this, not on the game's own
// difficulty and gameMode, so that "Cancel" leaves the running game as it was.
struct NewGameChoice {
  uint16_t difficulty = kEasy;
  uint16_t gameMode = kArcadeMode;
};
extern NewGameChoice newGameChoice;

// Opens the dialog unless it is open already, with the running game's difficulty and mode
// chosen, or "Easy" and "Arcade Mode" when no game is in progress.
void OpenNewGameDialog();
// "Ok!": the choice becomes the game's difficulty and mode; sets up a new game with them and
// closes the dialog.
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
