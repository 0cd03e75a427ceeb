// The campaign as the map and script generators see it: the sixteen planets in their
// order, the terrain each level is built from, and where each planet sits on the star map.
// The generators, their checks and the tests all read these tables.
#pragma once
#include <array>

#include "formats/flight_path_format.h"
#include "formats/level_map_format.h"
#include "formats/star_map_format.h"
#include "tile_plan.h"

namespace campaignplan {

constexpr int kPlanetCount = kLevelCount;  // one level per planet

constexpr std::array<const char*, kPlanetCount> kPlanetNames = {
    "Regulus", "Pyro V",    "Tau Alpha", "Algenib",   "Omicron Sigma", "Algol",   "Mirfak",    "Aldebaran",
    "Alamak",  "Mirach II", "Polaris",   "Deneb III", "Schedir",       "Alcyone", "Bad Lands", "Death Planet"};

// A level is laid in its main terrain; some change to a second terrain for a stretch.
struct LevelTerrain {
  tileplan::Theme main;
  tileplan::Theme second;  // equal to main when the level keeps one terrain
};

constexpr std::array<LevelTerrain, kPlanetCount> kLevelTerrain = {{
    {tileplan::kColony, tileplan::kColony},        // Regulus: the colonists' fields and woods
    {tileplan::kVolcano, tileplan::kVolcano},      // Pyro V: basalt and rivers of lava
    {tileplan::kDesert, tileplan::kDesert},        // Tau Alpha: the rebels' mesas and canyons
    {tileplan::kMetalBase, tileplan::kMetalBase},  // Algenib: the androids' base
    {tileplan::kCity, tileplan::kMetalBase},       // Omicron Sigma: a city around the headquarters
    {tileplan::kOcean, tileplan::kOcean},          // Algol: a sea of islands
    {tileplan::kIce, tileplan::kIce},              // Mirfak: an outpost in the ice
    {tileplan::kCity, tileplan::kCity},            // Aldebaran: the shield city
    {tileplan::kIce, tileplan::kIce},              // Alamak: frozen plains
    {tileplan::kOcean, tileplan::kOcean},          // Mirach II: the open sea
    {tileplan::kMetalBase, tileplan::kMetalBase},  // Polaris: the terraforming works
    {tileplan::kColony, tileplan::kColony},        // Deneb III: forest with clearings
    {tileplan::kDimension, tileplan::kDimension},  // Schedir: the dark dimension
    {tileplan::kMetalBase, tileplan::kCity},       // Alcyone: the main outpost and its town
    {tileplan::kDesert, tileplan::kDesert},        // Bad Lands: canyon lands
    {tileplan::kVolcano, tileplan::kDimension},    // Death Planet: lava seas and the dark beyond
}};

// Two terrains meet only across rows of plain ground that look alike: paved streets and
// hull plates, dark basalt and the dark void.
constexpr bool GroundsAlike(tileplan::Theme a, tileplan::Theme b) {
  if (a == b) return true;
  auto pair = [&](tileplan::Theme x, tileplan::Theme y) { return (a == x && b == y) || (a == y && b == x); };
  return pair(tileplan::kCity, tileplan::kMetalBase) || pair(tileplan::kVolcano, tileplan::kDimension);
}

struct Cell {
  int x;
  int y;
};

// The ship's cell at the start of a new game.
constexpr Cell kStartCell = {kNewGameViewX + kShipCellOffset, kNewGameViewY + kShipCellOffset};
// "Regulus" is in sight at the start; the others follow the order of the missions in a
// widening loop around the start, "Death Planet" far out at the top.
constexpr std::array<Cell, kPlanetCount> kPlanetCells = {{
    {258, 181},  // Regulus
    {291, 204},  // Pyro V
    {252, 236},  // Tau Alpha
    {206, 214},  // Algenib
    {190, 160},  // Omicron Sigma
    {228, 116},  // Algol
    {290, 104},  // Mirfak
    {338, 146},  // Aldebaran
    {362, 214},  // Alamak
    {328, 282},  // Mirach II
    {258, 322},  // Polaris
    {172, 300},  // Deneb III
    {102, 232},  // Schedir
    {86, 128},   // Alcyone
    {176, 50},   // Bad Lands
    {322, 26},   // Death Planet
}};

// Planets lie between these cells on both axes, so that the view can bring each to the ship.
constexpr int kPlanetCellMin = 5;
constexpr int kPlanetCellMax = 390;
// "Regulus" lies at most this many cells from the start cell on either axis.
constexpr int kFirstPlanetReach = 8;

}  // namespace campaignplan
