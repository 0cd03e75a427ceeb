/*
 * Builds one line of space-separated key=value pairs from a mission result, without changing the
 * result. Lists are joined by commas within their value, so no value holds a space.
 */
#include "autopilot/results.h"

#include <cstdio>

namespace {

// snprintf cuts text that outgrows the buffer instead of overrunning it; 12.34 gives "12.3".
std::string OneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

}  // namespace

// Any number other than 0 and 2 reads as "medium".
const char* DifficultyName(int difficulty) { return difficulty == 0 ? "easy" : difficulty == 2 ? "hard" : "medium"; }

std::string ResultLine(const MissionResult& r) {
  std::string line = "mission=" + std::to_string(r.mission) + " difficulty=" + DifficultyName(r.difficulty) +
                     " variant=" + std::to_string(r.variant) + " won=" + (r.won ? "1" : "0") +
                     " shipsLost=" + std::to_string(r.shipsLost) + " energy=" + std::to_string(r.energy) +
                     " minEnergy=" + std::to_string(r.minEnergy) + " maxEnergy=" + std::to_string(r.maxEnergy) +
                     " score=" + std::to_string(r.score) + " time=" + OneDecimal(r.time) +
                     " fightTime=" + OneDecimal(r.fightTime) + " lostByKind=";
  // Kinds in number order, the big enemies and the unknown after them.
  std::string kinds;
  // The map sorts its keys as text, "10" before "2", so counting gives number order: {"10":3,
  // "2":1} becomes "2:1,10:3".
  for (int k = 1; k <= 14; ++k) {
    auto it = r.lostByKind.find(std::to_string(k));
    if (it == r.lostByKind.end() || it->second == 0) continue;
    kinds += (kinds.empty() ? "" : ",") + it->first + ":" + std::to_string(it->second);
  }
  // Keys outside these two and "1" to "14" are left out.
  for (const char* name : {"big", "other"}) {
    auto it = r.lostByKind.find(name);
    if (it == r.lostByKind.end() || it->second == 0) continue;
    kinds += (kinds.empty() ? "" : ",") + it->first + ":" + std::to_string(it->second);
  }
  // A dash keeps the value from being blank.
  line += kinds.empty() ? "-" : kinds;
  line += " closedAt=";
  std::string closed;
  for (double t : r.closedAt) closed += (closed.empty() ? "" : ",") + OneDecimal(t);
  line += closed.empty() ? "-" : closed;
  line += " lostAt=";
  std::string lost;
  for (double t : r.lostAt) lost += (lost.empty() ? "" : ",") + OneDecimal(t);
  line += lost.empty() ? "-" : lost;
  return line;
}
