// The campaign's state: where the ship is, the accepted mission and the shops' stock.
#pragma once
#include <cstdint>

#include "campaign/planet_table.h"

enum : uint16_t { kEasy = 0, kMedium = 1, kHard = 2 };

struct CampaignState {
  // Index 0 to 15 of the planet where the ship is.
  uint16_t currentPlanet = 0;
  // The planet of the accepted mission, a slot of planetTable; missionIndex is its index,
  // and the two always change together.
  Planet* missionPlanet = &planetTable[0];
  uint16_t missionIndex = 0;
  // 1 while the player holds an accepted mission that is not yet accomplished.
  uint8_t missionActive = 0;
  // The stock of the shop on each planet (row = planet index).
  PlanetStock planetStock{};
  // The running game's difficulty (kEasy, kMedium or kHard), set by the new-game dialog's
  // "Ok!"; the game mode is gameMode of the screen state.
  uint16_t difficulty = kEasy;
};
extern CampaignState campaign;

// The mission dialog lists the planets with indexes 0 to this.
inline constexpr uint16_t lastMissionIndex = 15;

// Back to the start of a campaign: the stock from its template, no planet rescued, the
// mission on the first planet, and the sixteen planets' texts in their slots. Where the ship
// is, whether a mission is held and the difficulty stay as they were.
void ResetCampaign();
