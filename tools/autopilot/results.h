// The results of one mission flown: what the autopilot saw step by step, and the line it
// prints for it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct MissionResult {
  int mission = 0;
  int difficulty = 1;
  int variant = 0;
  bool won = false;
  int shipsLost = 0;
  int32_t energy = 0;
  int32_t minEnergy = 100;
  int32_t maxEnergy = 100;
  uint32_t score = 0;
  double time = 0;                        // game seconds from the start to the banner
  double fightTime = 0;                   // seconds with a big enemy on the play field, all fights
  std::map<std::string, int> lostByKind;  // "1" to "14", "big" for big enemies, "other" when not known
  std::vector<double> closedAt;           // game seconds at the start of each closed stretch
  std::vector<double> lostAt;             // game seconds at which each ship was lost
};

// mission=.. difficulty=.. variant=.. won=.. shipsLost=.. energy=.. minEnergy=.. maxEnergy=..
// score=.. time=.. fightTime=.. lostByKind=.. closedAt=.. lostAt=..
std::string ResultLine(const MissionResult& result);
const char* DifficultyName(int difficulty);
