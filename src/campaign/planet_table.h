// The sixteen planets of the campaign, each with one mission, and the shop stock every
// planet starts with.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int kPlanetSlots = 32;  // slots 16 to 31 stay empty
inline constexpr int kCampaignPlanets = 16;
inline constexpr int kStockPlaces = 8;

// Room for the texts; they are writable, as the planet screen wraps them in place.
inline constexpr int kPlanetNameSize = 16;
inline constexpr int kMissionTitleSize = 40;
inline constexpr int kMissionTextSize = 160;

struct Planet {
  uint16_t number;  // 1 to 16, the slot index + 1; 0 in an empty slot
  char name[kPlanetNameSize];
  char missionTitle[kMissionTitleSize];  // one line
  char missionText[kMissionTextSize];    // a few sentences
  uint8_t done;                          // 1 once the planet's mission is accomplished
};

extern std::array<Planet, kPlanetSlots> planetTable;

// What ResetCampaign writes into slots 0 to 15.
struct PlanetText {
  const char* name;
  const char* missionTitle;
  const char* missionText;
};
extern const std::array<PlanetText, kCampaignPlanets> planetTexts;

// The line that runs across the screen when the mission of a planet begins, by planet index.
extern const std::array<const char*, kCampaignPlanets> missionStartLines;

// The shop's stock on each planet at the start of a game, row = planet index; 0 is an
// empty place, other values are shop item codes.
using PlanetStock = std::array<std::array<uint16_t, kStockPlaces>, kCampaignPlanets>;
extern const PlanetStock planetStockTemplate;
