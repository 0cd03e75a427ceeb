// A campaign reset: the planet slots refilled and every done flag cleared, the mission back
// on the first planet, the shops' stock from its template, where the ship is and the held
// mission left alone; and the texts that go with it.
#include <gtest/gtest.h>

#include <cstring>

#include "campaign/campaign.h"

namespace {

TEST(CampaignReset, RefillsThePlanetsClearsAllThirtyTwoFlagsAndRestocksTheShopsButKeepsTheShipAndItsMission) {
  for (Planet& planet : planetTable) {
    planet.done = 1;
    std::strcpy(planet.name, "x");
    planet.missionText[0] = '\0';
  }
  campaign.missionIndex = 9;
  campaign.missionPlanet = &planetTable[9];
  campaign.planetStock[3][3] = 0;
  campaign.planetStock[15][7] = 12;
  campaign.currentPlanet = 6;
  campaign.missionActive = 1;

  ResetCampaign();
  for (size_t i = 0; i < planetTable.size(); ++i) EXPECT_EQ(planetTable[i].done, 0) << i;
  for (size_t i = 0; i < kCampaignPlanets; ++i) {
    EXPECT_EQ(planetTable[i].number, i + 1);
    EXPECT_STREQ(planetTable[i].name, planetTexts[i].name);
    EXPECT_STREQ(planetTable[i].missionTitle, planetTexts[i].missionTitle);
    EXPECT_STREQ(planetTable[i].missionText, planetTexts[i].missionText);
  }
  EXPECT_STREQ(planetTable[0].name, "Regulus");
  EXPECT_STREQ(planetTable[15].name, "Death Planet");
  EXPECT_EQ(planetTable[16].number, 0);
  EXPECT_EQ(campaign.missionIndex, 0);
  EXPECT_EQ(campaign.missionPlanet, &planetTable[0]);
  EXPECT_EQ(campaign.planetStock, planetStockTemplate);
  EXPECT_EQ(campaign.planetStock[15][3], 3);
  EXPECT_EQ(campaign.currentPlanet, 6);
  EXPECT_EQ(campaign.missionActive, 1);
  campaign = CampaignState{};
}

TEST(CampaignReset, TheFirstAndLastMissionsOpenWithTheirLines) {
  EXPECT_STREQ(missionStartLines[0], "Use key D to Fire and Arrow Keys for Navigaton!");
  EXPECT_STREQ(missionStartLines[15], "Destroy Keldors Home World");
}

}  // namespace
