#include "campaign/campaign.h"

#include <cstring>

CampaignState campaign;

namespace {

// The texts fit their slots (the table checks that when it is built).
void CopyText(char* to, size_t room, const char* from) {
  std::strncpy(to, from, room - 1);
  to[room - 1] = '\0';
}

}  // namespace

void ResetCampaign() {
  // Field by field, not a record assignment: where the ship is and whether a mission is held
  // are left to the callers.
  campaign.planetStock = planetStockTemplate;
  for (Planet& planet : planetTable) planet.done = 0;
  campaign.missionPlanet = &planetTable[0];
  campaign.missionIndex = 0;
  for (int i = 0; i < kCampaignPlanets; ++i) {
    Planet& planet = planetTable[static_cast<size_t>(i)];
    const PlanetText& text = planetTexts[static_cast<size_t>(i)];
    planet.number = static_cast<uint16_t>(i + 1);
    CopyText(planet.name, sizeof planet.name, text.name);
    CopyText(planet.missionTitle, sizeof planet.missionTitle, text.missionTitle);
    CopyText(planet.missionText, sizeof planet.missionText, text.missionText);
  }
}
