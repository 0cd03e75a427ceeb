/*
 * Decodes the big-endian binary data files and collects whatever breaks their format or would show
 * wrongly in play as text messages, rather than stopping at the first fault where the rest can
 * still be read. Length checks come first because the readers index the bytes without bounds
 * checks of their own. Path and script decoding yields plain structures, from which the script
 * summary and the bottom-row test work out when enemies fly and which ship places they block.
 * Level checks turn each byte into a terrain and a corner mask through one shared table, then
 * compare neighbours; the star map's nebula uses the same corner bits.
 */
#include "maps/check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "formats/flight_path_format.h"
#include "formats/level_map_format.h"
#include "formats/star_map_format.h"
#include "formats/wave_script_format.h"

namespace mapcheck {
namespace {

// The buffer holds 199 characters and the terminator; snprintf cuts a longer message short instead
// of overrunning. The arguments go through C varargs, so each must match its conversion exactly,
// which is why callers cast size_t values to int for %d.
template <typename... Args>
std::string Format(const char* fmt, Args... args) {
  char text[200];
  std::snprintf(text, sizeof text, fmt, args...);
  return text;
}

// Reads a signed big-endian word: bytes FF C0 give 0xFFC0, which the cast to int16_t turns into
// -64. Without that cast, places left of or above the play field would read as large positive
// numbers. The caller must make sure that at + 1 lies inside the file.
int Word(std::span<const uint8_t> file, size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(file[at] << 8 | file[at + 1]));
}

}  // namespace

// ---- flight paths ----

std::vector<PathPoint> DecodePath(std::span<const uint8_t> file) {
  std::vector<PathPoint> points;
  // The bound demands a whole point, so leftover bytes at the end are ignored and an empty file
  // gives no points.
  for (size_t at = 0; at + kPathPointBytes <= file.size(); at += kPathPointBytes) {
    int x = Word(file, at), y = Word(file, at + 2);
    // The marker is recognised by its x word alone; its y word is not looked at.
    if (x == kPathEnd) break;
    points.push_back({x, y});
  }
  return points;
}

// The sprite's position is its top left corner. At x = -64 it covers columns -64 to -1 and is just
// out of sight, while at x = -63 one column shows; 512 and 448 are the first column and row beyond
// the field.
bool OutsidePlayField(int x, int y) { return x <= -64 || x >= 512 || y <= -64 || y >= 448; }

// Checks the file's shape first and returns early where the points could not be judged sensibly,
// then walks the decoded points for range, speed and visibility. A path must start and end out of
// sight but show itself somewhere between.
Problems CheckPath(std::span<const uint8_t> file) {
  Problems problems;
  if (file.size() % kPathPointBytes != 0)
    problems.push_back(Format("length %d is not a whole number of points", int(file.size())));
  size_t count = file.size() / kPathPointBytes;
  // Three entries are the least possible: two points and the marker. This also keeps count - 1
  // below from wrapping round when the count is zero.
  if (count < 3) {
    problems.push_back("fewer than two points and the end marker");
    return problems;
  }
  // Looks at all entries but the last. An early marker ends the check, since DecodePath would stop
  // there and the later tests would judge only part of the path.
  for (size_t k = 0; k + 1 < count; ++k)
    if (Word(file, kPathPointBytes * k) == kPathEnd) {
      problems.push_back(Format("end marker at point %d before the last point", int(k)));
      return problems;
    }
  // A missing marker does not end the check: DecodePath then returns all whole points, and these
  // can still be tested.
  if (Word(file, kPathPointBytes * (count - 1)) != kPathEnd) problems.push_back("does not end with the end marker");

  std::vector<PathPoint> points = DecodePath(file);
  if (int(points.size()) > kPathMaxPoints)
    problems.push_back(Format("%d points, more than %d", int(points.size()), kPathMaxPoints));
  bool visible = false;
  for (size_t k = 0; k < points.size(); ++k) {
    const PathPoint& p = points[k];
    if (p.x < kPathMinX || p.x > kPathMaxX || p.y < kPathMinY || p.y > kPathMaxY)
      problems.push_back(Format("point %d at (%d, %d) is far outside the play field", int(k), p.x, p.y));
    if (k > 0) {
      // The step is the larger of the two axis movements, not the straight-line distance: a move
      // of (12, 12) counts as 12 and passes, a move of (13, 0) does not.
      int step = std::max(std::abs(p.x - points[k - 1].x), std::abs(p.y - points[k - 1].y));
      if (step > kPathMaxStep) problems.push_back(Format("point %d jumps %d pixels", int(k), step));
    }
    if (!OutsidePlayField(p.x, p.y)) visible = true;
  }
  if (!visible) problems.push_back("never enters the play field");
  if (!points.empty()) {
    if (!OutsidePlayField(points.front().x, points.front().y))
      problems.push_back(Format("starts at (%d, %d), inside the play field", points.front().x, points.front().y));
    if (!OutsidePlayField(points.back().x, points.back().y))
      problems.push_back(Format("ends at (%d, %d), inside the play field", points.back().x, points.back().y));
  }
  return problems;
}

// ---- wave scripts ----

DecodedScript DecodeScript(std::span<const uint8_t> file) {
  // Problems found on the way are stored beside the decoded steps, so a caller can still use a
  // script with bad operands. Spawns with an enemy kind or path out of range are kept too; code
  // that uses them as an index must test them first.
  DecodedScript script;
  if (file.size() < kWaveScriptHeaderBytes) {
    script.problems.push_back(Format("shorter than its %d-byte header", kWaveScriptHeaderBytes));
    return script;
  }
  std::copy_n(file.begin(), kWaveScriptHeaderBytes, script.header.begin());
  if (file.size() % 2 != 0) script.problems.push_back("odd length: the last instruction is cut off");
  if (file.size() == kWaveScriptHeaderBytes) {
    script.problems.push_back("no instructions");
    return script;
  }
  // The cursor moves over whole instructions: a two-byte opcode and operand, then as many words as
  // WaveWordsAfter gives for that pair.
  size_t size = file.size(), cursor = kWaveScriptHeaderBytes;
  ScriptStep step;
  std::map<int, int> pathsThisStep;
  bool done = false;
  // Resetting the path counts here limits the duplicate test to one step, so two enemies may use
  // the same path in different steps. The step is assigned afresh because it has just been moved
  // from.
  auto endStep = [&] {
    script.steps.push_back(std::move(step));
    step = {};
    pathsThisStep.clear();
  };
  while (!done) {
    if (cursor + 2 > size) {
      // The game stops at the end of the data; a well-formed script never gets here.
      break;
    }
    uint8_t opcode = file[cursor], operand = file[cursor + 1];
    size_t at = cursor;
    cursor += 2;
    int words = WaveWordsAfter(opcode, operand);
    // This test must come before any operand is read, because Word does no bounds check. It
    // protects the reads below only as long as WaveWordsAfter counts at least three words for a
    // placed object and two for an enemy.
    if (cursor + 2 * words > size) {
      script.problems.push_back(Format("instruction at byte %d is cut off by the end of the file", int(at)));
      break;
    }
    auto word = [&](int i) { return Word(file, cursor + 2 * i); };
    // Worked out before the cursor passes the operands. An instruction that uses up the last byte
    // closes its step even when it is not an end instruction.
    bool reachedEnd = cursor + 2 * words >= size;
    if (opcode == kOpControl && operand == kPlaceObject) {
      int what = word(0), x = word(1), y = word(2);
      if (IsBigEnemyObject(what)) {
        // A big enemy's position words are read but not kept; its spawn records only which one it
        // is.
        step.spawns.push_back({SpawnKind::kBigEnemy, BigEnemyOfObject(what), 0, 0, 0});
      } else if (IsCrystalObject(what)) {
        step.spawns.push_back({SpawnKind::kCrystal, CrystalKindOfObject(what), 0, x, y});
        // A crystal must lie wholly inside the field as a 16-pixel square, so the largest allowed
        // position is (496, 432).
        if (x < 0 || x > 512 - 16 || y < 0 || y > 448 - 16)
          script.problems.push_back(
              Format("crystal at byte %d placed at (%d, %d), outside the play field", int(at), x, y));
      } else {
        script.problems.push_back(Format("object %d at byte %d is neither a big enemy (%d-%d) nor a crystal (%d-%d)",
                                         what, int(at), BigEnemyObject(0), BigEnemyObject(kBigEnemyObjects - 1),
                                         CrystalObject(1), CrystalObject(kCrystalObjects)));
      }
    } else if (opcode == kOpControl && operand == kSpawnEnemy) {
      int kind = word(0), path = word(1);
      if (kind < kFirstScriptEnemyKind || kind > kLastScriptEnemyKind)
        script.problems.push_back(Format("enemy kind %d at byte %d is not %d to %d", kind, int(at),
                                         kFirstScriptEnemyKind, kLastScriptEnemyKind));
      if (path < 1 || path > kPathFileCount)
        script.problems.push_back(Format("path %d at byte %d is not 1 to %d", path, int(at), kPathFileCount));
      // Comparing with exactly 2 reports a crowded path once per step, however many more enemies
      // share it. The step being read is not in the list yet, hence size + 1 for its one-based
      // number.
      if (++pathsThisStep[path] == 2)
        script.problems.push_back(Format("two enemies start on path %d in step %d: they fly on top of each other", path,
                                         int(script.steps.size()) + 1));
      step.spawns.push_back({SpawnKind::kEnemy, kind, path, 0, 0});
    }
    cursor += 2 * words;
    bool endOfScript = EndsWaveScript(opcode, operand);
    bool endOfStep = EndsWaveStep(opcode, operand);
    if (endOfScript) {
      script.endsWithEndOfScript = true;
      if (!reachedEnd)
        script.problems.push_back(
            Format("end of the script at byte %d, but %d bytes follow it", int(at), int(size - cursor)));
      done = true;
    } else if (reachedEnd) {
      done = true;
    }
    // One call covers all three reasons, so an instruction that ends both the step and the script
    // adds a single step.
    if (endOfScript || endOfStep || done) endStep();
  }
  if (!script.endsWithEndOfScript) script.problems.push_back("does not end with the end-of-script instruction");
  return script;
}

Problems CheckScript(std::span<const uint8_t> file) { return DecodeScript(file).problems; }

// Turns the steps into totals and a flight interval for each enemy, then sweeps over the interval
// ends to find the peak. Times here leave out any halt for a big enemy, unlike ClosedRowSteps.
ScriptSummary SummariseScript(const DecodedScript& script, std::span<const int> pathLengths) {
  ScriptSummary summary;
  summary.steps = int(script.steps.size());
  std::vector<std::pair<int, int>> flights;  // game step of the start, game step of the end
  for (size_t s = 0; s < script.steps.size(); ++s) {
    // The first script step falls at game step 32, not 0.
    int gameStep = kGameStepsPerScriptStep * int(s + 1);
    for (const Spawn& spawn : script.steps[s].spawns) {
      switch (spawn.what) {
        case SpawnKind::kEnemy: {
          ++summary.enemies;
          if (spawn.kind >= kFirstScriptEnemyKind && spawn.kind <= kLastScriptEnemyKind)
            ++summary.enemiesOfKind[spawn.kind];
          // Path numbers count from 1. A path without a known length gives a flight of length 0,
          // which adds to the enemy count but not to the peak.
          int length = spawn.path >= 1 && spawn.path <= int(pathLengths.size()) ? pathLengths[spawn.path - 1] : 0;
          flights.push_back({gameStep, gameStep + length});
          // Rounds up to a whole script step: an enemy starting at game step 32 on a path of 40
          // points is done at 72, and (72 + 31) / 32 gives step 3.
          int gone = (gameStep + length + kGameStepsPerScriptStep - 1) / kGameStepsPerScriptStep;
          summary.lastEnemyGone = std::max(summary.lastEnemyGone, gone);
          break;
        }
        case SpawnKind::kBigEnemy:
          summary.bigEnemies.push_back(spawn.kind);
          summary.bigEnemySteps.push_back(int(s + 1));
          break;
        case SpawnKind::kCrystal:
          ++summary.crystals;
          if (spawn.kind >= 1 && spawn.kind <= kCrystalObjects) ++summary.crystalsOfKind[spawn.kind];
          break;
      }
    }
  }
  std::vector<std::pair<int, int>> events;
  for (auto [from, to] : flights) {
    events.push_back({from, 1});
    events.push_back({to, -1});
  }
  // Pairs sort by time and then by change, so -1 comes before +1 at the same game step. Flights
  // from 32 to 72 and from 72 to 100 therefore peak at 1, not 2.
  std::sort(events.begin(), events.end());
  int alive = 0;
  for (auto [when, change] : events) {
    alive += change;
    summary.peakAlive = std::max(summary.peakAlive, alive);
  }
  return summary;
}

// ---- the bottom row ----

int EnemyKindSize(int kind) { return kind == 8 || kind == 9 ? 32 : 64; }

// Gives an inclusive range of ship x positions, not of pixels. An enemy of kind 8 at (100, 352)
// ends at y = 384, which touches the row, and blocks places 36 to 132; one pixel higher it blocks
// nothing. The range may reach beyond 0 to 448.
std::optional<std::pair<int, int>> BlockedPlaces(int kind, PathPoint at) {
  int size = EnemyKindSize(kind);
  if (at.y > kShipRowY + kShipSize || at.y + size < kShipRowY) return std::nullopt;
  return std::pair{at.x - kShipSize, at.x + size};
}

// Sweeps the sorted ranges from left to right. Ranges -64 to 64, 65 to 193, 194 to 322 and 323 to
// 451 move the first open place to 65, 194, 323 and 452, past 448, so the row is closed. If the
// second began at 66, place 65 would stay free. No ranges at all means an open row. The list is
// taken by value because it is sorted here.
bool RowClosed(std::vector<std::pair<int, int>> blocked) {
  std::sort(blocked.begin(), blocked.end());
  int open = 0;  // the first place not yet known to be blocked
  for (auto [from, to] : blocked) {
    if (from > open) return false;
    open = std::max(open, to + 1);
    if (open > kShipMaxX) return true;
  }
  return false;
}

// Plots each enemy's blocked range under the game step at which it gets there, so enemies from
// different script steps are judged together. The ordered map makes the result ascending, with no
// step listed twice.
std::vector<int> ClosedRowSteps(const DecodedScript& script, std::span<const std::vector<PathPoint>> paths,
                                int bigEnemyHalt) {
  std::map<int, std::vector<std::pair<int, int>>> rows;  // game step -> blocked places
  int halted = 0;
  for (size_t s = 0; s < script.steps.size(); ++s) {
    // Taken before this step's spawns are looked at, so a big enemy delays later steps but not
    // others in its own. With a halt of 100 in the second step, that step stays at 64 and the
    // third moves from 96 to 196.
    int gameStep = kGameStepsPerScriptStep * int(s + 1) + halted;
    for (const Spawn& spawn : script.steps[s].spawns) {
      if (spawn.what == SpawnKind::kBigEnemy) halted += bigEnemyHalt;
      if (spawn.what != SpawnKind::kEnemy || spawn.path < 1 || spawn.path > int(paths.size())) continue;
      const std::vector<PathPoint>& path = paths[size_t(spawn.path - 1)];
      // An enemy moves one path point per game step, with its first point at the step in which it
      // starts.
      for (size_t k = 0; k < path.size(); ++k)
        if (auto places = BlockedPlaces(spawn.kind, path[k])) rows[gameStep + int(k)].push_back(*places);
    }
  }
  std::vector<int> closed;
  for (auto& [when, blocked] : rows)
    if (RowClosed(blocked)) closed.push_back(when);
  return closed;
}

// ---- level maps ----

namespace {

// Maps every possible byte to its tile, so a lookup needs no range check. Bytes that no line here
// sets keep known = false, and the join checks pass over them.
struct LevelTileTable {
  std::array<LevelTile, 256> byByte{};
  LevelTileTable() {
    using namespace tileplan;
    auto set = [&](int frame, LevelTile tile) { byByte[LevelByte(frame)] = tile; };
    for (int t = 0; t < kThemeCount; ++t) {
      Theme theme = Theme(t);
      for (int mask = 0; mask < 16; ++mask) {
        LevelTile tile{true, false, theme, mask};
        set(StillCornerFrame(theme, mask), tile);
        set(CornerFrame(theme, mask), tile);
      }
      set(GroundVariantFrame(theme), LevelTile{true, false, theme, 0});
    }
    // The seam plate is the base's hull plates on all four sides.
    set(kSpareFrame, LevelTile{true, false, kMetalBase, 0});
    // The frames an animated tile runs through show the same fill as its first frame.
    set(kLightsFrame, LevelTile{true, true, kCity, 0});
    // Must come after all the other entries, because it copies the finished description of each
    // run's first frame to the rest of the run.
    for (const TileAnimationRun& run : kLevelTileAnimations)
      for (int i = 1; i < run.count; ++i) set(run.frames[i], byByte[LevelByte(run.frames[0])]);
  }
};

// The table is built on first use and shared by all later lookups.
const LevelTileTable& LevelTiles() {
  static const LevelTileTable table;
  return table;
}

bool RunwayTheme(tileplan::Theme theme) { return theme == tileplan::kCity || theme == tileplan::kMetalBase; }

// Whether two neighbouring tiles join. `across` is true for a left-right pair (a left of b),
// false for a top-bottom pair (a above b). A landing strip is plain ground of the city or
// the base, whichever it lies in.
bool TilesJoin(LevelTile a, LevelTile b, bool across) {
  // The order of the tests matters: two strips join outright, and a strip beside another tile
  // takes on that tile's theme as plain ground, so that the corner tests below also apply to it.
  // Only the by-value copies are changed.
  if (a.runway && b.runway) return true;
  if (a.runway || b.runway) {
    LevelTile& strip = a.runway ? a : b;
    const LevelTile& other = a.runway ? b : a;
    if (!RunwayTheme(other.theme)) return false;
    strip = LevelTile{true, false, other.theme, 0};
  }
  // Tiles of different terrains can meet only where neither has a raised corner.
  if (a.theme != b.theme) return a.plainGround() && b.plainGround() && campaignplan::GroundsAlike(a.theme, b.theme);
  // Bits 0 to 3 of a mask stand for the top left, top right, bottom left and bottom right corners.
  // The left tile's right corners must equal the right tile's left ones: mask 10 joins mask 5, but
  // not mask 1, whose bottom left corner is low.
  if (across) return ((a.mask >> 1) & 1) == (b.mask & 1) && ((a.mask >> 3) & 1) == ((b.mask >> 2) & 1);
  return ((a.mask >> 2) & 1) == (b.mask & 1) && ((a.mask >> 3) & 1) == ((b.mask >> 1) & 1);
}

}  // namespace

LevelTile DescribeLevelByte(uint8_t byte) { return LevelTiles().byByte[byte]; }

// Three passes, over single bytes, the repeated rows and the neighbours, each with its own
// allowance of messages. A wrong length ends the check at once, since the passes index the whole
// grid.
Problems CheckLevel(std::span<const uint8_t> file, const campaignplan::LevelTerrain& terrain) {
  Problems problems;
  if (file.size() != size_t(kLevelGridBytes)) {
    problems.push_back(Format("%d bytes, not %d", int(file.size()), kLevelGridBytes));
    return problems;
  }
  auto at = [&](int row, int column) { return file[size_t(LevelByteIndex(row, column))]; };
  // At most a dozen problems of each sort, so that one fault does not hide another.
  constexpr int kMaxReported = 12;
  int reported = 0;
  auto report = [&](std::string text) {
    if (reported++ < kMaxReported) problems.push_back(std::move(text));
  };
  for (int row = 0; row < kLevelRows; ++row)
    for (int column = 0; column < kLevelColumns; ++column) {
      uint8_t byte = at(row, column);
      constexpr int kLowest = TileByteOfFrame(1), kHighest = TileByteOfFrame(tileplan::kLevelFrames);
      if (byte < kLowest || byte > kHighest) {
        report(Format("byte %d at row %d, column %d is outside %d to %d", byte, row, column, kLowest, kHighest));
        continue;
      }
      LevelTile tile = DescribeLevelByte(byte);
      if (!tile.known) {
        report(Format("tile byte %d at row %d, column %d has no terrain to join", byte, row, column));
        continue;
      }
      // Landing strips carry no terrain of their own, so they are accepted wherever either of the
      // level's terrains is the city or the base.
      bool ownTerrain = tile.runway ? RunwayTheme(terrain.main) || RunwayTheme(terrain.second)
                                    : tile.theme == terrain.main || tile.theme == terrain.second;
      if (!ownTerrain)
        report(Format("tile byte %d at row %d, column %d is not of this level's terrain", byte, row, column));
    }
  reported = 0;
  // Each row from kLevelLoopRows on must be a byte-for-byte copy of the row that many rows before
  // it, or the picture would change at the moment the view jumps back.
  for (int row = kLevelLoopRows; row < kLevelRows; ++row)
    for (int column = 0; column < kLevelColumns; ++column)
      if (at(row, column) != at(row - kLevelLoopRows, column))
        report(Format("row %d, column %d differs from row %d: the loop back to row %d shows a seam", row, column,
                      row - kLevelLoopRows, int(kLevelStartRow)));
  reported = 0;
  for (int row = 0; row < kLevelRows; ++row)
    for (int column = 0; column < kLevelColumns; ++column) {
      LevelTile here = DescribeLevelByte(at(row, column));
      // Unknown tiles have no corners to compare, and the first pass has already dealt with them.
      if (!here.known) continue;
      // Looking only right and down visits each neighbouring pair once.
      if (column + 1 < kLevelColumns) {
        LevelTile right = DescribeLevelByte(at(row, column + 1));
        if (right.known && !TilesJoin(here, right, true))
          report(Format("row %d: columns %d and %d do not join", row, column, column + 1));
      }
      if (row + 1 < kLevelRows) {
        LevelTile below = DescribeLevelByte(at(row + 1, column));
        if (below.known && !TilesJoin(here, below, false))
          report(Format("column %d: rows %d and %d do not join", column, row, row + 1));
      }
    }
  return problems;
}

// Tests every three by three window by comparing bytes, so two different tiles of plain ground
// break up a grid. Windows overlap: a uniform patch of four by four cells gives four messages.
Problems CheckGroundRepeats(std::span<const uint8_t> file) {
  Problems problems;
  if (file.size() != size_t(kLevelGridBytes)) return problems;  // CheckLevel reports the length
  constexpr int kBlock = 3;
  constexpr int kMaxReported = 12;
  int reported = 0;
  // File rows in order cover every view, the jump from row 0 back to row 255 too, since
  // rows 256 on repeat rows 0 on.
  for (int row = 0; row + kBlock <= kLevelRows; ++row)
    for (int column = 0; column + kBlock <= kLevelColumns; ++column) {
      const uint8_t first = file[size_t(LevelByteIndex(row, column))];
      bool single = DescribeLevelByte(first).plainGround();
      for (int r = row; r < row + kBlock && single; ++r)
        for (int c = column; c < column + kBlock && single; ++c) single = file[size_t(LevelByteIndex(r, c))] == first;
      if (single && reported++ < kMaxReported)
        problems.push_back(Format("rows %d to %d, columns %d to %d show one tile of plain ground in a grid", row,
                                  row + kBlock - 1, column, column + kBlock - 1));
    }
  return problems;
}

// ---- star map ----

Problems CheckStarMap(std::span<const uint8_t> file) {
  using namespace tileplan;
  constexpr int kSize = kStarMapSize;
  Problems problems;
  if (file.size() != size_t(kStarMapBytes)) {
    problems.push_back(Format("%d bytes, not %d", int(file.size()), int(kStarMapBytes)));
    return problems;
  }
  constexpr int kMaxReported = 12;
  int reported = 0;
  auto report = [&](std::string text) {
    if (reported++ < kMaxReported) problems.push_back(std::move(text));
  };
  auto tileAt = [&](int x, int y) { return int(TileNumberOfByte(file[StarMapIndex(x, y)])); };
  const int lastPlanetTile = kPlanetFirst + campaignplan::kPlanetCount - 1;
  std::array<int, campaignplan::kPlanetCount> found{};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int byte = file[StarMapIndex(x, y)];
      // Besides reporting strange bytes, this keeps the planet index below within the sixteen
      // entries of the tables.
      if (byte < StarByte(0) || byte > StarByte(lastPlanetTile)) {
        report(Format("byte %d at (%d, %d) is outside %d to %d", byte, x, y, StarByte(0), StarByte(lastPlanetTile)));
        continue;
      }
      int tile = TileNumberOfByte(uint8_t(byte));
      if (tile >= kPlanetFirst) {
        int n = tile - kPlanetFirst;  // planet index
        ++found[size_t(n)];
        campaignplan::Cell meant = campaignplan::kPlanetCells[size_t(n)];
        if (x != meant.x || y != meant.y)
          report(Format("planet %d at (%d, %d), meant for (%d, %d)", n + 1, x, y, meant.x, meant.y));
      }
    }
  // Counting catches planets that are missing or placed twice. The tests of distance and edge look
  // at the planned cells in the campaign table, not at the file, so a bad edit of that table shows
  // up here as well.
  for (int n = 0; n < campaignplan::kPlanetCount; ++n) {
    if (found[size_t(n)] != 1) report(Format("planet %d appears %d times", n + 1, found[size_t(n)]));
    campaignplan::Cell cell = campaignplan::kPlanetCells[size_t(n)];
    if (cell.x < campaignplan::kPlanetCellMin || cell.x > campaignplan::kPlanetCellMax ||
        cell.y < campaignplan::kPlanetCellMin || cell.y > campaignplan::kPlanetCellMax)
      report(Format("planet %d at (%d, %d) is too near the edge of the map", n + 1, cell.x, cell.y));
    for (int m = 0; m < n; ++m) {
      campaignplan::Cell other = campaignplan::kPlanetCells[size_t(m)];
      // The distance is the larger of the two axis differences, so two planets need at least two
      // cells between them along one axis; (258, 181) and (260, 183) would be reported.
      if (std::max(std::abs(cell.x - other.x), std::abs(cell.y - other.y)) < 3)
        report(Format("planets %d and %d are neighbours: docking could take the wrong one", m + 1, n + 1));
    }
  }
  campaignplan::Cell first = campaignplan::kPlanetCells[0], start = campaignplan::kStartCell;
  if (std::abs(first.x - start.x) > campaignplan::kFirstPlanetReach ||
      std::abs(first.y - start.y) > campaignplan::kFirstPlanetReach)
    report("the first planet is not a short flight from the start");

  // Nebula tiles join their neighbours corner by corner; any other tile has no nebula corner.
  reported = 0;
  // Anything that is not nebula counts as mask 0, so a cloud must fade out before it meets stars
  // or a planet. At the map's border there is no neighbour to compare, and a cloud may be cut off.
  auto nebulaMask = [&](int x, int y) {
    int tile = tileAt(x, y);
    return tile >= kNebulaFirst && tile < kNebulaFirst + 16 ? tile - kNebulaFirst : 0;
  };
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int here = nebulaMask(x, y);
      if (x + 1 < kSize) {
        int right = nebulaMask(x + 1, y);
        // Same corner bits as for level tiles: mask 8, with only the bottom right corner filled,
        // needs bit 2 set in the cell to its right and bit 1 in the cell below.
        if (((here >> 1) & 1) != (right & 1) || ((here >> 3) & 1) != ((right >> 2) & 1))
          report(Format("nebula at (%d, %d) does not join its right neighbour", x, y));
      }
      if (y + 1 < kSize) {
        int below = nebulaMask(x, y + 1);
        if (((here >> 2) & 1) != (below & 1) || ((here >> 3) & 1) != ((below >> 1) & 1))
          report(Format("nebula at (%d, %d) does not join the cell below", x, y));
      }
    }
  return problems;
}

}  // namespace mapcheck
