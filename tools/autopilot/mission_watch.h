// Keeping the tally of a mission while it is flown: energy, ships, who took how much energy,
// the big-enemy fights and the moments when the bottom row was closed.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "autopilot/field.h"
#include "autopilot/results.h"

struct MissionWatch {
  MissionResult result;
  uint32_t startMs = 0;
  bool bannerSeen = false;
  uint32_t ships = 0;
  uint32_t score = 0;
  bool shielded = false;  // hits in the last step took nothing
  bool closed = false;
  uint32_t lastStepMs = 0;
  uint32_t fightMs = 0;  // steps with a big enemy on the play field, summed
  // The enemy shots on the field, with where each was last seen and who fired it.
  struct Shot {
    Box box;
    std::string owner;
  };
  std::unordered_map<const void*, Shot> shots;
};

// `energy` is what the ship brings into the mission: energy crystals have no upper limit, so a
// ship can start above a full shield, and the lowest energy seen starts from there.
void StartWatch(MissionWatch& watch, int mission, int difficulty, int variant, uint32_t ships, uint32_t score,
                int32_t energy, uint32_t nowMs);
// After each game step: the field as the step left it and whether the banner is up.
void WatchStep(MissionWatch& watch, const Field& field, bool banner, uint32_t score, uint32_t nowMs);
// The mission is over; `won` when the planet screen came back rather than the title menu.
void EndWatch(MissionWatch& watch, bool won, int32_t energy, uint32_t score, uint32_t nowMs);

// The kind name of whoever fired a shot just born at `born` (its place when it was made):
// the enemy kind number, "big", or "other" when no gun of the field fits.
std::string ShotOwner(const Field& field, ThingKind shot, Box born);
