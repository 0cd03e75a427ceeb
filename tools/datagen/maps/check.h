// Reading back and checking the map and script files: flight paths, wave scripts, level
// maps and the star map. The generators run these on every file they write, and the tests
// run them on the finished data set. Each check returns a list of problems, empty when the
// file is sound.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "maps/campaign.h"
#include "tile_plan.h"

namespace mapcheck {

using Problems = std::vector<std::string>;

// ---- flight paths ----
// How far outside the play field a path may wander, and how far it may move in one step.
constexpr int kPathMinX = -160, kPathMaxX = 672;
constexpr int kPathMinY = -160, kPathMaxY = 608;
constexpr int kPathMaxStep = 12;
constexpr int kPathMaxPoints = 1000;  // 40 seconds

struct PathPoint {
  int x;
  int y;
};
// The points before the end marker (all points when the marker is missing).
std::vector<PathPoint> DecodePath(std::span<const uint8_t> file);
Problems CheckPath(std::span<const uint8_t> file);
// True when a 64 x 64 sprite at (x, y) shows no pixel in the 512 x 448 play field.
bool OutsidePlayField(int x, int y);

// ---- wave scripts ----
constexpr int kGameStepsPerScriptStep = 32;
constexpr double kGameStepSeconds = 0.040;

enum class SpawnKind { kEnemy, kBigEnemy, kCrystal };
struct Spawn {
  SpawnKind what;
  int kind;  // enemy kind 1-14, big enemy 0-3, crystal kind 1-6
  int path;  // enemies only
  int x;     // crystals only
  int y;
};
struct ScriptStep {
  std::vector<Spawn> spawns;
};
struct DecodedScript {
  std::array<uint8_t, 4> header{};
  std::vector<ScriptStep> steps;  // one entry per script step, the last ends the script
  bool endsWithEndOfScript = false;
  Problems problems;
};
// Decodes a script the way the game steps through it: instruction by instruction, a step
// ending at an end-of-step or end-of-script instruction or at the end of the data.
DecodedScript DecodeScript(std::span<const uint8_t> file);
Problems CheckScript(std::span<const uint8_t> file);

struct ScriptSummary {
  int steps = 0;  // script steps up to and including the end of the script
  int enemies = 0;
  std::array<int, 15> enemiesOfKind{};  // index = kind 1 to 14
  std::vector<int> bigEnemies;          // big enemy numbers 0-3, in order
  std::vector<int> bigEnemySteps;       // the script step (1-based) of each
  std::array<int, 7> crystalsOfKind{};  // index = crystal kind 1 to 6
  int crystals = 0;
  int peakAlive = 0;      // most enemies on their paths at once, none shot down
  int lastEnemyGone = 0;  // script step by which the last enemy has flown its path
  double seconds() const { return steps * kGameStepsPerScriptStep * kGameStepSeconds; }
};
// pathLengths[p - 1] = points of path p, used for how long each enemy flies.
ScriptSummary SummariseScript(const DecodedScript& script, std::span<const int> pathLengths);

// ---- the bottom row ----
// The ship's row: it is 64 pixels wide, flies at x = 0 to 448 and sits at y = 384 at the
// bottom; kinds 8 and 9 are 32 pixels square, the others 64.
constexpr int kShipSize = 64, kShipMaxX = 448, kShipRowY = 384;
int EnemyKindSize(int kind);
// The ship places x - 64 to x + size that an enemy at (x, y) blocks on the bottom row
// (boxes touching at an edge count, as in the game's collision test); none when it is above
// or below the row.
std::optional<std::pair<int, int>> BlockedPlaces(int kind, PathPoint at);
// Whether the blocked places leave no place of the ship free.
bool RowClosed(std::vector<std::pair<int, int>> blocked);
// The game steps (counted from the start, as if no big enemy held the script, plus
// `bigEnemyHalt` steps at each one) at which the enemies of the script, none shot down,
// close the bottom row.
std::vector<int> ClosedRowSteps(const DecodedScript& script, std::span<const std::vector<PathPoint>> paths,
                                int bigEnemyHalt);

// ---- level maps ----
struct LevelTile {
  bool known = false;   // a terrain tile with join rules
  bool runway = false;  // landing lights: plain ground of the city or the base
  tileplan::Theme theme = tileplan::kColony;
  int mask = 0;  // corners of raised terrain
  bool plainGround() const { return known && mask == 0; }
};
LevelTile DescribeLevelByte(uint8_t byte);
// Checks the byte range, the copy of the first rows that closes the loop, that every tile
// is of the level's terrain and that every pair of neighbouring tiles joins.
Problems CheckLevel(std::span<const uint8_t> file, const campaignplan::LevelTerrain& terrain);
// Plain ground that shows one tile over three by three cells shows that tile's texture as a
// grid; the generated levels scatter other ground tiles through it so that none is left.
Problems CheckGroundRepeats(std::span<const uint8_t> file);

// ---- star map ----
Problems CheckStarMap(std::span<const uint8_t> file);

}  // namespace mapcheck
