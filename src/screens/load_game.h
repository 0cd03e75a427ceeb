// Loading a saved game into the running one, from the load dialog of the title menu or of
// the planet screen.
#pragma once
#include <cstdint>

// The number of the load's error message: no other message has it, so no other box can
// keep it from showing.
inline constexpr uint16_t kLoadErrorMessage = 15;

// Reads the slot first: a whole record replaces the running game, which then goes on on
// the planet screen; the shop and the mission dialog of the old game let go before. A
// missing, empty, short or damaged slot shows "Error Opening Saved Game!" and leaves the
// running game exactly as it was.
void LoadGame(int16_t slot);
