// The campaign's state: where the ship is, the accepted mission and the shops' stock.
#pragma once
#include <cstdint>

#include "campaign/current_planet.h"
#include "campaign/planet_table.h"

// The planet of the accepted mission, a slot of planetTable; missionIndex is its index,
// and the two always change together.
extern Planet* missionPlanet;
extern uint16_t missionIndex;
// 1 while the player holds an accepted mission that is not yet accomplished.
extern uint8_t missionActive;
// The mission dialog lists the planets with indexes 0 to this.
inline constexpr uint16_t lastMissionIndex = 15;

// The stock of the shop on each planet (row = planet index).
extern PlanetStock planetStock;

// Back to the start of a campaign: the stock from its template, no planet rescued, the
// mission on the first planet, and the sixteen planets' texts in their slots.
void ResetCampaign();
