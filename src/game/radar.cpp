/*
 * Plots the ship's view position and the planets as pixels on the radar, scaling map cells with
 * RadarX and RadarY. The colour of the ship's cross is kept in the cockpit state and advances with
 * each call, so the rate of calls sets the pace of the flicker.
 */
#include "game/radar.h"

#include "campaign/campaign.h"
#include "game/cockpit.h"
#include "game/star_map.h"
#include "gfx/blit.h"

namespace {

constexpr int16_t kFirstMarkColour = 52;
constexpr int16_t kLastMarkColour = 57;
constexpr uint8_t kMissionPlanetColour = 248;
constexpr uint8_t kPlanetColour = 32;

}  // namespace

void DrawRadar() {
  // The ship's mark is a small cross at the view's top-left cell.
  const int rx = RadarX(starMap.viewX);
  const int ry = RadarY(starMap.viewY);
  const auto mark = static_cast<uint8_t>(cockpit.radarColour);
  PlotPixel(rx - 1, ry, mark);
  PlotPixel(rx, ry, mark);
  PlotPixel(rx + 1, ry, mark);
  PlotPixel(rx, ry + 1, mark);
  PlotPixel(rx, ry - 1, mark);
  // The colour after 57 is 52 again, a cycle of six calls.
  if (++cockpit.radarColour > kLastMarkColour) cockpit.radarColour = kFirstMarkColour;

  const uint16_t missionNumber = campaign.missionPlanet != nullptr ? campaign.missionPlanet->number : 0;
  // The second test keeps a planetCount larger than the array from reading past its end.
  for (uint16_t i = 0; i < starMap.planetCount && i < starMap.planets.size(); ++i) {
    const PlanetCell& cell = starMap.planets[i];
    const int px = RadarX(cell.x);
    const int py = RadarY(cell.y);
    if (cell.planet == missionNumber) {
      // The mission planet is a 2 x 2 block whose lower right pixel is the planet's own position.
      PlotPixel(px - 1, py - 1, kMissionPlanetColour);
      PlotPixel(px, py, kMissionPlanetColour);
      PlotPixel(px - 1, py, kMissionPlanetColour);
      PlotPixel(px, py - 1, kMissionPlanetColour);
    } else {
      PlotPixel(px, py, kPlanetColour);
    }
  }
}
