// The planet screen's picture (Data/Other/MisScr): its buttons, tested in the order of the
// ids, and where the screen draws the planet's view, its name and the briefing.
#pragma once
#include <array>
#include <cstdint>

#include "formats/screen_box.h"

enum PlanetScreenRegionId {
  kRegionMission,
  kRegionLaunch,
  kRegionShop,
  kRegionTitle,
  kRegionLoad,
  kRegionSave,
  kRegionQuit,
  kRegionSpace,
  kPlanetScreenRegionCount
};

inline constexpr std::array<ScreenBox, kPlanetScreenRegionCount> kPlanetScreenRegionBoxes = {{
    {132, 288, 306, 474},  // select mission
    {313, 288, 468, 474},  // start mission
    {476, 288, 624, 474},  // shop
    {551, 7, 625, 26},     // title menu
    {23, 302, 107, 347},   // load
    {23, 357, 107, 402},   // save
    {23, 412, 107, 457},   // quit
    {25, 167, 242, 266},   // space flight
}};

// The planet's view (a frame of the level pictures) and its name in the 16 x 16 font.
inline constexpr int16_t kPlanetViewX = 30, kPlanetViewY = 35;
inline constexpr int16_t kPlanetViewWidth = 208, kPlanetViewHeight = 110;
inline constexpr int16_t kPlanetNameX = 63, kPlanetNameY = 8;
inline constexpr int kPlanetNameChars = 13;
// The briefing in the small font, wrapped, from this column on.
inline constexpr int16_t kBriefingX = 270;
inline constexpr int16_t kMissionTitleY = 40, kMissionTextY = 80;
// A rescued planet's lines, and where the next mission is.
inline constexpr int16_t kNoMoreMissionsY = 60, kNextMissionY = 120, kNextPlanetY = 136, kNextMissionTitleY = 156;
