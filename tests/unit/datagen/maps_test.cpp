// The map and script checks, first on small hand-made files that each hold one fault,
// then on the data set the build generated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "formats/level_map_format.h"
#include "formats/star_map_format.h"
#include "formats/wave_script_format.h"
#include "maps/campaign.h"
#include "maps/check.h"
#include "tile_plan.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Words are stored high byte first. Negative coordinates keep their two's complement form: -70
// becomes the bytes FF BA. Only the low 16 bits of the value survive.
void PutWord(Bytes& bytes, int value) {
  bytes.push_back(uint8_t((value >> 8) & 0xFF));
  bytes.push_back(uint8_t(value & 0xFF));
}

// Looks for a substring in each message, so a test pins only the words that identify its fault. A
// file may raise further problems and still pass, but an empty problem list never matches.
bool Mentions(const mapcheck::Problems& problems, const std::string& text) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

// Puts all the problems on one line for failure output. Where it is streamed into an EXPECT or
// ASSERT, googletest evaluates it only when the check fails.
std::string Joined(const mapcheck::Problems& problems) {
  std::string all;
  for (const auto& p : problems) all += p + "; ";
  return all;
}

// ---- flight paths ----

Bytes PathFile(const std::vector<mapcheck::PathPoint>& points, bool marker = true) {
  // Four bytes for a point, x before y, with no header and no count. A reader must find the end
  // from the marker and the file length.
  Bytes bytes;
  for (auto p : points) {
    PutWord(bytes, p.x);
    PutWord(bytes, p.y);
  }
  // The marker fills a whole point, with kPathEnd in place of x and 0 in place of y, so the file
  // length stays a multiple of four. Leaving it out gives the "no end marker" case.
  if (marker) {
    PutWord(bytes, kPathEnd);
    PutWord(bytes, 0);
  }
  return bytes;
}

// One point for each y from `from` up to and including `to`, if the speed lands on it. From -70 to
// 460 at speed 4 gives 133 points, the last at y = 458. The speed must be above zero or the loop
// never ends.
std::vector<mapcheck::PathPoint> StraightDown(int x, int from, int to, int speed) {
  std::vector<mapcheck::PathPoint> points;
  for (int y = from; y <= to; y += speed) points.push_back({x, y});
  return points;
}

TEST(PathCheck, AcceptsAPathThatCrossesTheField) {
  Bytes file = PathFile(StraightDown(100, -70, 460, 4));
  EXPECT_TRUE(mapcheck::CheckPath(file).empty()) << Joined(mapcheck::CheckPath(file));
  // The decoded path has the same 133 points that were written, so the end marker must not be
  // counted as a point.
  EXPECT_EQ(mapcheck::DecodePath(file).size(), StraightDown(100, -70, 460, 4).size());
}

// Each file departs from the good path in one way. Some faults bring others with them: the point
// put at y = -400 also makes a jump of 330 pixels to the next one. The test therefore asks only
// that the expected message is among those reported.
TEST(PathCheck, FindsEachFault) {
  auto good = StraightDown(100, -70, 460, 4);
  auto withJump = good;
  // Point 40 lies at y = 90. Moving it from x = 100 to 120 makes a step of 20 pixels across on the
  // way in and another on the way out.
  withJump[40].x += 20;
  auto startsInside = StraightDown(100, 200, 460, 4);
  // The last point is at y = 298, because 300 is not a whole number of steps of 4 from -70.
  auto endsInside = StraightDown(100, -70, 300, 4);
  auto outside = StraightDown(-100, -70, 460, 4);  // flies down beside the field
  auto farOut = good;
  farOut.insert(farOut.begin(), {100, -400});
  // The first half brings its own marker after 43 points, the last at y = 98, and the second half
  // goes on from y = 104. The joined file still ends with a marker, so the marker in the middle is
  // what sets it apart.
  Bytes markerInMiddle = PathFile(StraightDown(100, -70, 100, 4));
  Bytes rest = PathFile(StraightDown(100, 104, 460, 4));
  markerInMiddle.insert(markerInMiddle.end(), rest.begin(), rest.end());
  Bytes oddLength = PathFile(good);
  // The sound file has 133 points and a marker, 536 bytes in all. One more byte makes 537, which
  // cannot be split into points of four.
  oddLength.push_back(0);
  struct Case {
    const char* name;
    Bytes file;
    const char* expected;
  };
  const Case cases[] = {
      {"no end marker", PathFile(good, false), "does not end with the end marker"},
      {"marker before the end", markerInMiddle, "before the last point"},
      {"a jump", PathFile(withJump), "jumps 20 pixels"},
      {"starts inside", PathFile(startsInside), "starts at (100, 200)"},
      {"ends inside", PathFile(endsInside), "inside the play field"},
      {"never visible", PathFile(outside), "never enters the play field"},
      {"far outside", PathFile(farOut), "far outside"},
      {"odd length", oddLength, "not a whole number of points"},
      {"empty", Bytes{}, "fewer than two points"},
  };
  // The texts in the table are parts of the messages from CheckPath. Rewording a message there
  // breaks its case here even when the fault is still found.
  for (const Case& c : cases)
    EXPECT_TRUE(Mentions(mapcheck::CheckPath(c.file), c.expected))
        << c.name << ": " << Joined(mapcheck::CheckPath(c.file));
}

// ---- wave scripts ----

struct ScriptWriter {
  // A script starts with a 4-byte header before its first instruction. The decoder hands these
  // bytes back as they are, which the decode test checks at its end.
  Bytes bytes{'T', 'E', 'S', 'T'};
  // A spawn takes three words, six bytes: the instruction, then the kind, then the path. Neither
  // number is checked here, so the fault tests can write kind 0 or path 39. The writer returns
  // itself so that calls can be chained.
  ScriptWriter& Enemy(int kind, int path) {
    PutWord(bytes, WaveInstruction(kOpControl, kSpawnEnemy));
    PutWord(bytes, kind);
    PutWord(bytes, path);
    return *this;
  }
  // A placement takes four words, one more than an enemy, because it gives a position in place of
  // a path. `what` is an object number, made with CrystalObject or BigEnemyObject, and not a bare
  // kind.
  ScriptWriter& Place(int what, int x, int y) {
    PutWord(bytes, WaveInstruction(kOpControl, kPlaceObject));
    PutWord(bytes, what);
    PutWord(bytes, x);
    PutWord(bytes, y);
    return *this;
  }
  // An instruction without argument words. The opcode goes first, where a word written by PutWord
  // has its high byte, so both ways of writing instructions can be mixed in one script.
  ScriptWriter& Op(int opcode, int operand) {
    bytes.push_back(uint8_t(opcode));
    bytes.push_back(uint8_t(operand));
    return *this;
  }
  // Uses kEndStepToo, while the decode test also writes a plain kEndStep through Op. Both must end
  // a step for that test to get its four steps.
  ScriptWriter& EndStep() { return Op(kOpControl, kEndStepToo); }
  ScriptWriter& End() { return Op(kOpControl, kEndScript); }
};

TEST(ScriptDecode, SplitsTheScriptIntoStepsAsTheGameRunsIt) {
  ScriptWriter w;
  w.Enemy(1, 3).Enemy(1, 4).EndStep();  // step 1: two enemies at once
  w.EndStep();                          // step 2: nothing
  w.Op(kOpControl, kSkipSeven);         // seven words that are skipped
  // Every skipped word reads as a spawn instruction. A decoder that skipped too few would take the
  // words after it as kind and path, and step 3 would no longer hold just its crystal and its big
  // enemy.
  for (int i = 0; i < 7; ++i) PutWord(w.bytes, WaveInstruction(kOpControl, kSpawnEnemy));
  w.Op(kOpAddToA, 5).Op(kOpCompare, kCompareGreater);  // arithmetic without effect
  // step 3: a crystal of kind 4 and big enemy 2
  w.Place(CrystalObject(4), 100, 20).Place(BigEnemyObject(2), 0, 0).Op(kOpControl, kEndStep);
  // The last step has no end-of-step instruction of its own. The end of the script must close it,
  // or this enemy would be lost and only three steps would be left.
  w.Enemy(14, 38).End();  // step 4: the last
  mapcheck::DecodedScript script = mapcheck::DecodeScript(w.bytes);
  ASSERT_TRUE(script.problems.empty()) << Joined(script.problems);
  EXPECT_TRUE(script.endsWithEndOfScript);
  // The size checks are ASSERTs because the lines after them index into the steps and spawns.
  // Going on with a shorter list would read past its end.
  ASSERT_EQ(script.steps.size(), 4u);
  ASSERT_EQ(script.steps[0].spawns.size(), 2u);
  EXPECT_EQ(script.steps[0].spawns[1].path, 4);
  EXPECT_TRUE(script.steps[1].spawns.empty());
  ASSERT_EQ(script.steps[2].spawns.size(), 2u);
  EXPECT_EQ(script.steps[2].spawns[0].what, mapcheck::SpawnKind::kCrystal);
  EXPECT_EQ(script.steps[2].spawns[0].kind, 4);
  EXPECT_EQ(script.steps[2].spawns[0].x, 100);
  EXPECT_EQ(script.steps[2].spawns[1].what, mapcheck::SpawnKind::kBigEnemy);
  EXPECT_EQ(script.steps[2].spawns[1].kind, 2);
  ASSERT_EQ(script.steps[3].spawns.size(), 1u);
  EXPECT_EQ(script.steps[3].spawns[0].kind, 14);
  EXPECT_EQ(std::string(script.header.begin(), script.header.end()), "TEST");
}

// Each script is sound but for the fault in its row. The kinds and paths tried lie just outside
// the limits, 0 and 15 for kinds and 0 and 39 for paths, while the decode test accepts kind 14 on
// path 38.
TEST(ScriptCheck, FindsEachFault) {
  struct Case {
    const char* name;
    Bytes file;
    std::string expected;
  };
  // The objects just past the crystals and just past the big enemies.
  constexpr int kPastCrystals = CrystalObject(kCrystalObjects) + 1;
  // Big enemies are counted from 0, so the last is kBigEnemyObjects - 1. Crystals are counted from
  // 1, so the last of them is kCrystalObjects itself.
  constexpr int kPastBigEnemies = BigEnemyObject(kBigEnemyObjects - 1) + 1;
  Bytes cutOff = ScriptWriter{}.Enemy(1, 1).bytes;
  // Takes off the last word, the path number, so the spawn instruction and its kind stand there
  // without the rest of their arguments.
  cutOff.resize(cutOff.size() - 2);
  Bytes odd = ScriptWriter{}.Enemy(1, 1).End().bytes;
  odd.push_back(0);
  const Case cases[] = {
      {"words cut off", cutOff, "cut off by the end of the file"},
      {"odd length", odd, "odd length"},
      {"kind 0", ScriptWriter{}.Enemy(0, 1).End().bytes, "kind 0"},
      {"kind 15", ScriptWriter{}.Enemy(15, 1).End().bytes, "kind 15"},
      {"path 0", ScriptWriter{}.Enemy(1, 0).End().bytes, "path 0"},
      {"path 39", ScriptWriter{}.Enemy(1, 39).End().bytes, "path 39"},
      {"past the crystals", ScriptWriter{}.Place(kPastCrystals, 10, 10).End().bytes,
       "object " + std::to_string(kPastCrystals)},
      {"past the big enemies", ScriptWriter{}.Place(kPastBigEnemies, 0, 0).End().bytes,
       "object " + std::to_string(kPastBigEnemies)},
      {"crystal off the field", ScriptWriter{}.Place(CrystalObject(1), 600, 10).End().bytes, "outside the play field"},
      {"no end of script", ScriptWriter{}.Enemy(1, 1).EndStep().bytes, "does not end with the end-of-script"},
      {"instructions after the end", ScriptWriter{}.End().Enemy(1, 1).bytes, "bytes follow it"},
      {"same path twice in a step", ScriptWriter{}.Enemy(1, 5).Enemy(2, 5).End().bytes, "on top of each other"},
      {"header only", ScriptWriter{}.bytes, "no instructions"},
      {"shorter than the header", Bytes{1, 2}, "shorter than its 4-byte header"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(Mentions(mapcheck::CheckScript(c.file), c.expected))
        << c.name << ": " << Joined(mapcheck::CheckScript(c.file));
  // The same path in two different steps is a train, not a fault.
  EXPECT_TRUE(mapcheck::CheckScript(ScriptWriter{}.Enemy(1, 5).EndStep().Enemy(2, 5).End().bytes).empty());
}

// A script step lasts 32 game steps, and step n starts at game step 32 * n. An enemy flies for one
// game step per point of its path, so the summary needs the path lengths as well as the script.
TEST(ScriptSummary, CountsWhatAMissionBringsAndHowLongItsEnemiesFly) {
  ScriptWriter w;
  w.Enemy(1, 1).Enemy(1, 2).EndStep();                     // step 1, game steps 32 to 32 + 40
  w.Enemy(7, 1).Place(CrystalObject(1), 10, 0).EndStep();  // step 2, game step 64: the first two are still flying
  w.EndStep().EndStep();
  w.Enemy(7, 3).Place(BigEnemyObject(1), 0, 0).Place(CrystalObject(6), 10, 0).End();  // step 5, alone on the screen
  mapcheck::DecodedScript script = mapcheck::DecodeScript(w.bytes);
  ASSERT_TRUE(script.problems.empty()) << Joined(script.problems);
  std::vector<int> lengths(kPathFileCount, 40);
  // Paths are numbered from 1 and the vector from 0, so index 2 is path 3. It is the only path
  // longer than 40 points.
  lengths[2] = 100;  // path 3
  mapcheck::ScriptSummary s = mapcheck::SummariseScript(script, lengths);
  EXPECT_EQ(s.steps, 5);
  // At 1.28 seconds for a step of 32 game steps, one game step is 0.04 seconds, and the five steps
  // last 6.4 seconds. The time stops with the script, though the last enemy flies on.
  EXPECT_DOUBLE_EQ(s.seconds(), 5 * 1.28);
  EXPECT_EQ(s.enemies, 4);
  EXPECT_EQ(s.enemiesOfKind[1], 2);
  EXPECT_EQ(s.enemiesOfKind[7], 2);
  // The peak falls at game step 64, when the two enemies that came at 32 are still flying and the
  // third arrives. The crystal placed in the same step does not count, or the peak would be 4.
  EXPECT_EQ(s.peakAlive, 3);
  EXPECT_EQ(s.bigEnemies, std::vector<int>{1});
  // Steps are reported counting from 1, so the big enemy in the last of the five steps gives 5 and
  // not 4.
  EXPECT_EQ(s.bigEnemySteps, std::vector<int>{5});
  EXPECT_EQ(s.crystals, 2);
  EXPECT_EQ(s.crystalsOfKind[1], 1);
  EXPECT_EQ(s.crystalsOfKind[6], 1);
  // The last enemy starts at game step 5 * 32 = 160 and flies 100 more, to 260. Adding 31 before
  // dividing rounds up to whole script steps: 291 / 32 is 9.
  EXPECT_EQ(s.lastEnemyGone, (5 * 32 + 100 + 31) / 32);
}

// ---- the bottom row ----

TEST(BottomRow, ClosedOnlyWhenNoPlaceOfTheShipIsLeft) {
  auto at = [](std::vector<int> xs, int kind = 1, int y = mapcheck::kShipRowY) {
    std::vector<std::pair<int, int>> blocked;
    // BlockedPlaces gives back nothing for an enemy that does not reach the ship's row. Such an
    // enemy adds no range, so the list may be shorter than `xs` or empty.
    for (int x : xs)
      if (auto places = mapcheck::BlockedPlaces(kind, {x, y})) blocked.push_back(*places);
    return blocked;
  };
  // A blocked range is a pair of ship positions, and both ends count as blocked. That is why 100
  // followed by 101 closes the row, while 100 followed by 102 leaves place 101 free.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> blocked;
    bool closed;
  };
  // The widest gap between the four lanes is 122 pixels, from 163 to 285, and kind 1 closes it.
  // Without the lane at 285 the gap from 163 to 384 is 221 pixels and the ship fits in. For
  // height, an enemy 64 pixels above the row still blocks it and one 65 pixels above does not.
  const Case cases[] = {
      {"four abreast down the straight lanes", at({64, 163, 285, 384}), true},
      {"the same with an inner lane left out", at({64, 163, 384}), false},
      {"the small kind leaves room beside it", at({64, 163, 285, 384}, 8), false},
      {"enemies wholly above the row", at({64, 163, 285, 384}, 1, mapcheck::kShipRowY - 65), false},
      {"enemies whose edge touches the row", at({64, 163, 285, 384}, 1, mapcheck::kShipRowY - 64), true},
      {"enemies below the row", at({64, 163, 285, 384}, 1, mapcheck::kShipRowY + 65), false},
      {"one free place between two blocks", {{-64, 100}, {102, 512}}, false},
      {"blocks that meet", {{-64, 100}, {101, 512}}, true},
      {"the right edge free", {{-64, 447}}, false},
      {"nothing", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(mapcheck::RowClosed(c.blocked), c.closed) << c.name;
}

TEST(BottomRow, FoundAsTheScriptFliesAndAfterEachFight) {
  // Four paths that stand still on the bottom row for a hundred game steps, one per lane.
  std::vector<std::vector<mapcheck::PathPoint>> paths;
  // Each path stays for 100 game steps, one per point. The pair from step 1 is therefore there
  // from game step 32 to 131, and a fight does not prolong its stay. The fight holds back only the
  // script, so the second pair enters at 64 plus the length of the fight.
  for (int x : {64, 163, 285, 384}) paths.push_back(std::vector<mapcheck::PathPoint>(100, {x, mapcheck::kShipRowY}));
  ScriptWriter w;
  w.Enemy(1, 1).Enemy(1, 2).Place(BigEnemyObject(0), 0, 0).EndStep();  // step 1, game step 32
  w.Enemy(1, 3).Enemy(1, 4).End();                                     // step 2, game step 64 after the fight
  mapcheck::DecodedScript script = mapcheck::DecodeScript(w.bytes);
  ASSERT_TRUE(script.problems.empty()) << Joined(script.problems);
  // With no fight the four stand together from game step 64 to 131.
  std::vector<int> closed = mapcheck::ClosedRowSteps(script, paths, 0);
  // Both ends count: 131 - 64 + 1 = 68 game steps.
  ASSERT_EQ(closed.size(), 68u);
  EXPECT_EQ(closed.front(), 64);
  EXPECT_EQ(closed.back(), 131);
  // A fight of 50 steps leaves them together from 114 to 131; one of 68 steps or more, never.
  closed = mapcheck::ClosedRowSteps(script, paths, 50);
  // Must be an ASSERT, since front() on an empty vector is undefined.
  ASSERT_FALSE(closed.empty());
  EXPECT_EQ(closed.front(), 114);
  // The second pair now enters at 64 + 68 = 132, one game step after the first pair has left.
  EXPECT_TRUE(mapcheck::ClosedRowSteps(script, paths, 68).empty());
}

// ---- level maps ----

int Byte(tileplan::Theme theme, int mask) { return tileplan::LevelByte(tileplan::CornerFrame(theme, mask)); }

// A level that starts out sound: every cell shows the theme's plain ground, so the ground joins
// everywhere and the repeated rows match. Tests then change single cells. The grid is 8 columns
// wide, and the map loops after 256 rows.
struct LevelFile {
  Bytes bytes;
  explicit LevelFile(tileplan::Theme theme) : bytes(size_t(kLevelGridBytes), uint8_t(Byte(theme, 0))) {}
  // Sets a cell in the looping part and in its copy among the first-screen rows.
  void Set(int row, int column, int byte) {
    // A change to row 2 is written to row 258 as well. Without the copy, each edit near the top
    // would also be reported as a seam in the loop. A test that wants the seam writes to `bytes`
    // directly.
    bytes[size_t(row * kLevelColumns + column)] = uint8_t(byte);
    if (row < kLevelRows - kLevelLoopRows)
      bytes[size_t((row + kLevelLoopRows) * kLevelColumns + column)] = uint8_t(byte);
  }
  // A raised corner between four cells, as the corner tiles draw it.
  void RaiseCorner(tileplan::Theme theme, int row, int column) {
    // The mask bits are 1 for the top left corner of a cell, 2 top right, 4 bottom left and 8
    // bottom right. The raised point is the top left corner of cell (row, column), so each of the
    // four cells around it sets a different bit. Row and column must be at least 1, or a cell
    // falls outside the grid.
    Set(row - 1, column - 1, Byte(theme, 8));
    Set(row - 1, column, Byte(theme, 4));
    Set(row, column - 1, Byte(theme, 2));
    Set(row, column, Byte(theme, 1));
  }
};

TEST(LevelCheck, AcceptsGroundJoinedTerrainAndAStripOfLights) {
  using namespace tileplan;
  LevelFile level(kCity);
  level.RaiseCorner(kCity, 40, 3);
  level.RaiseCorner(kCity, 3, 5);  // within the rows that the first screen repeats
  for (int row = 100; row < 110; ++row) level.Set(row, 2, LevelByte(kLightsFrame));
  // Whole rows change from city to metal base and back. The two grounds may meet because both are
  // the level's terrains and both are plain where they touch.
  for (int row = 120; row < 130; ++row)
    for (int column = 0; column < kLevelColumns; ++column) level.Set(row, column, Byte(kMetalBase, 0));
  level.Set(125, 4, LevelByte(GroundVariantFrame(kMetalBase)));
  level.Set(127, 4, LevelByte(kSpareFrame));  // the seam plate is hull plates all round
  campaignplan::LevelTerrain terrain{kCity, kMetalBase};
  EXPECT_TRUE(mapcheck::CheckLevel(level.bytes, terrain).empty()) << Joined(mapcheck::CheckLevel(level.bytes, terrain));
}

// `spoil` gets a fresh level of the main terrain and makes one change to it. A fault is looked for
// against the terrains named in the same row, so a tile that is fine in one level can be wrong in
// another.
TEST(LevelCheck, FindsEachFault) {
  using namespace tileplan;
  const campaignplan::LevelTerrain colony{kColony, kColony}, cityAndBase{kCity, kMetalBase},
      lavaAndVoid{kVolcano, kDimension};
  struct Case {
    const char* name;
    std::function<void(LevelFile&)> spoil;
    campaignplan::LevelTerrain terrain;
    const char* expected;
  };
  const Case cases[] = {
      {"byte below 20", [](LevelFile& l) { l.Set(10, 1, 19); }, colony, "outside 20 to 169"},
      {"byte above 169", [](LevelFile& l) { l.Set(10, 1, 170); }, colony, "outside 20 to 169"},
      {"a tile without joins", [](LevelFile& l) { l.Set(10, 1, LevelByte(kBlackFrame)); }, colony,
       "no terrain to join"},
      {"a lone raised corner", [](LevelFile& l) { l.Set(10, 1, Byte(kColony, 1)); }, colony, "do not join"},
      {"half a raised corner",
       [](LevelFile& l) {
         // The two cells agree along the edge they share, as both have its lower end raised. The
         // fault is below them, where the plain row 11 does not continue the raised corner.
         l.Set(10, 1, Byte(kColony, 8));
         l.Set(10, 2, Byte(kColony, 4));
       },
       colony, "rows 10 and 11 do not join"},
      {"the loop shows a seam",
       [](LevelFile& l) { l.bytes[size_t(LevelByteIndex(258, 3))] = uint8_t(LevelByte(GroundVariantFrame(kColony))); },
       colony, "row 258, column 3 differs from row 2"},
      {"another planet's terrain", [](LevelFile& l) { l.Set(50, 0, Byte(kDesert, 0)); }, colony,
       "not of this level's terrain"},
      {"lights on grass", [](LevelFile& l) { l.Set(50, 0, LevelByte(kLightsFrame)); }, colony,
       "not of this level's terrain"},
      {"terrain change on raised ground",
       [](LevelFile& l) {
         // Row 60 is raised throughout (mask 15), and row 59 has only its bottom corners raised (4
         // + 8 = 12), so it leads from the plain row 58 up to row 60. That leaves the step from
         // raised city to plain metal base, between rows 60 and 61, as the fault.
         for (int c = 0; c < 8; ++c) l.Set(60, c, Byte(kCity, 15));
         for (int c = 0; c < 8; ++c) l.Set(59, c, Byte(kCity, 12));
         for (int c = 0; c < 8; ++c) l.Set(61, c, Byte(kMetalBase, 0));
       },
       cityAndBase, "rows 60 and 61 do not join"},
      {"grounds that do not look alike",
       [](LevelFile& l) {
         // Both sides are plain ground, so their corners agree and only the look of the two
         // terrains can be at fault. Volcano and dimension, tested after the loop, are a pair that
         // may meet.
         for (int row = 70; row < kLevelRows; ++row)
           for (int c = 0; c < kLevelColumns; ++c)
             l.bytes[size_t(LevelByteIndex(row, c))] = uint8_t(Byte(kDimension, 0));
       },
       campaignplan::LevelTerrain{kColony, kDimension}, "rows 69 and 70 do not join"},
      {"lights beside raised terrain",
       [](LevelFile& l) {
         // The raised corner joins on all sides until cell (79, 3), which carried its bottom left
         // part, is replaced by lights. Its neighbours still show the corner raised.
         l.RaiseCorner(kCity, 80, 3);
         l.Set(79, 3, LevelByte(kLightsFrame));
       },
       cityAndBase, "do not join"},
      {"wrong length", [](LevelFile& l) { l.bytes.pop_back(); }, colony, "2103 bytes, not 2104"},
  };
  for (const Case& c : cases) {
    LevelFile level(c.terrain.main);
    c.spoil(level);
    mapcheck::Problems problems = mapcheck::CheckLevel(level.bytes, c.terrain);
    EXPECT_TRUE(Mentions(problems, c.expected)) << c.name << ": " << Joined(problems);
  }
  // Dark basalt and the dark void may meet across plain ground.
  LevelFile mixed(kVolcano);
  for (int row = 70; row < 120; ++row)
    for (int c = 0; c < 8; ++c) mixed.Set(row, c, Byte(kDimension, 0));
  EXPECT_TRUE(mapcheck::CheckLevel(mixed.bytes, lavaAndVoid).empty())
      << Joined(mapcheck::CheckLevel(mixed.bytes, lavaAndVoid));
}

TEST(GroundCheck, FindsOneTileOfPlainGroundOverThreeByThreeCells) {
  using namespace tileplan;
  // Plain ground broken every third cell both ways leaves no block of one tile ...
  LevelFile scattered(kDesert);
  // The variant tile starts at column 0, 2 or 1 in turn and repeats every third column: 0, 3, 6,
  // then 2, 5, then 1, 4, 7. Any three neighbouring cells in a row thus hold one variant, so no 3
  // by 3 block can be a single tile, not even across the loop.
  for (int row = 0; row < kLevelLoopRows; ++row)
    for (int column = (row % 3) * 2 % 3; column < kLevelColumns; column += 3)
      scattered.Set(row, column, LevelByte(GroundVariantFrame(kDesert)));
  EXPECT_TRUE(mapcheck::CheckGroundRepeats(scattered.bytes).empty())
      << Joined(mapcheck::CheckGroundRepeats(scattered.bytes));
  // ... nor does raised terrain, which has no other tile to scatter.
  LevelFile raised(kDesert);
  for (int row = 0; row < kLevelLoopRows; ++row)
    for (int column = 0; column < kLevelColumns; ++column) raised.Set(row, column, Byte(kDesert, 15));
  EXPECT_TRUE(mapcheck::CheckGroundRepeats(raised.bytes).empty());
  // A block left whole is found, also where the loop jumps from row 0 back to row 255.
  struct Case {
    const char* name;
    int row, column;  // the block's top left
    const char* expected;
  };
  const Case cases[] = {
      {"in the middle", 100, 4, "rows 100 to 102, columns 4 to 6"},
      {"at the left edge", 40, 0, "rows 40 to 42, columns 0 to 2"},
      {"across the loop", 254, 2, "rows 254 to 256, columns 2 to 4"},
  };
  for (const Case& c : cases) {
    // A copy for each case, so that the block filled in for one does not remain for the next.
    LevelFile level = scattered;
    // The block at row 254 covers rows 254, 255 and 256. The modulo turns 256 into row 0, and Set
    // repeats that row at 256. The message still counts straight on, as "254 to 256".
    for (int row = c.row; row < c.row + 3; ++row)
      for (int column = c.column; column < c.column + 3; ++column)
        level.Set(row % kLevelLoopRows, column, Byte(kDesert, 0));
    mapcheck::Problems problems = mapcheck::CheckGroundRepeats(level.bytes);
    EXPECT_TRUE(Mentions(problems, c.expected)) << c.name << ": " << Joined(problems);
  }
  // An untouched level is one plain tile throughout, the simplest case of a repeat.
  EXPECT_FALSE(mapcheck::CheckGroundRepeats(LevelFile(kOcean).bytes).empty());
}

// The map byte names one frame, but the game shows the others in its place as the animation runs.
// If two frames of a run had different corners or themes, the join checks would hold for one
// picture and not for the next.
TEST(LevelTiles, EveryFrameOfAnAnimationShowsTheSameFill) {
  using namespace tileplan;
  // First frame and number of frames. The lights have a single frame, so for them only `known` is
  // checked and the inner loop does not run.
  const std::pair<int, int> cycles[] = {
      {kLavaFrame, 3}, {kWaterFrame, 2}, {kBlinkFrame, 2}, {kPulseFrame, 2}, {kLightsFrame, 1}};
  for (auto [first, count] : cycles) {
    mapcheck::LevelTile base = mapcheck::DescribeLevelByte(uint8_t(LevelByte(first)));
    ASSERT_TRUE(base.known) << first;
    for (int i = 1; i < count; ++i) {
      mapcheck::LevelTile next = mapcheck::DescribeLevelByte(uint8_t(LevelByte(first + i)));
      EXPECT_EQ(next.theme, base.theme) << first + i;
      EXPECT_EQ(next.mask, base.mask) << first + i;
    }
  }
  EXPECT_TRUE(mapcheck::DescribeLevelByte(uint8_t(LevelByte(99))).runway);
  EXPECT_TRUE(mapcheck::DescribeLevelByte(uint8_t(LevelByte(100))).runway);
  // Lava counts as fully raised terrain and water as plain ground, so the animated fills join like
  // the still tiles with masks 15 and 0.
  EXPECT_EQ(mapcheck::DescribeLevelByte(uint8_t(LevelByte(kLavaFrame))).mask, 15);
  EXPECT_EQ(mapcheck::DescribeLevelByte(uint8_t(LevelByte(kWaterFrame))).mask, 0);
  EXPECT_EQ(mapcheck::DescribeLevelByte(uint8_t(LevelByte(StillCornerFrame(kOcean, 0)))).theme, kOcean);
}

// ---- star map ----

struct StarMapFile {
  Bytes bytes;
  // A sound map to start from: one star field tile in every cell, then each planet in its planned
  // cell. The planets must come second or the stars would cover them.
  StarMapFile() : bytes(size_t(kStarMapBytes), uint8_t(tileplan::StarByte(3))) {
    for (int n = 0; n < campaignplan::kPlanetCount; ++n) {
      campaignplan::Cell c = campaignplan::kPlanetCells[size_t(n)];
      Set(c.x, c.y, tileplan::kPlanetFirst + n);
    }
  }
  void Set(int x, int y, int tile) { bytes[StarMapIndex(x, y)] = uint8_t(tileplan::StarByte(tile)); }
};

TEST(StarMapCheck, AcceptsPlanetsInPlaceAndANebulaThatJoins) {
  StarMapFile map;
  // A nebula around one raised corner at (101, 101), and a solid patch with its edges.
  map.Set(100, 100, tileplan::kNebulaFirst + 8);
  map.Set(101, 100, tileplan::kNebulaFirst + 4);
  map.Set(100, 101, tileplan::kNebulaFirst + 2);
  map.Set(101, 101, tileplan::kNebulaFirst + 1);
  // Asteroids and the station stand side by side with stars around them, so these tiles must join
  // with open space and with each other.
  map.Set(30, 30, tileplan::kAsteroidFirst);
  map.Set(31, 30, tileplan::kStationTile);
  EXPECT_TRUE(mapcheck::CheckStarMap(map.bytes).empty()) << Joined(mapcheck::CheckStarMap(map.bytes));
}

// The messages count planets from 1, while tiles and cells count from 0: tile kPlanetFirst + 4 is
// planet 5, and kPlanetCells[15] is planet 16.
TEST(StarMapCheck, FindsEachFault) {
  campaignplan::Cell first = campaignplan::kPlanetCells[0];
  struct Case {
    const char* name;
    std::function<void(StarMapFile&)> spoil;
    const char* expected;
  };
  const Case cases[] = {
      {"a planet moved",
       [&](StarMapFile& m) {
         // Clears the old cell before setting the new one. Otherwise planet 1 would appear twice,
         // which is a different fault.
         m.Set(first.x, first.y, 0);
         m.Set(first.x + 1, first.y, tileplan::kPlanetFirst);
       },
       "planet 1 at (259, 181), meant for (258, 181)"},
      {"a planet twice", [](StarMapFile& m) { m.Set(20, 20, tileplan::kPlanetFirst + 4); }, "planet 5 appears 2 times"},
      {"a planet missing",
       [](StarMapFile& m) {
         campaignplan::Cell c = campaignplan::kPlanetCells[15];
         m.Set(c.x, c.y, 0);
       },
       "planet 16 appears 0 times"},
      {"a further planet", [](StarMapFile& m) { m.Set(20, 20, tileplan::kFurtherPlanetFirst); }, "outside 20 to 65"},
      {"a byte below 20", [](StarMapFile& m) { m.bytes[7] = 3; }, "outside 20 to 65"},
      {"a lone nebula tile", [](StarMapFile& m) { m.Set(50, 50, tileplan::kNebulaFirst + 15); },
       "nebula at (49, 50) does not join"},
      {"wrong length", [](StarMapFile& m) { m.bytes.resize(kStarMapSize * (kStarMapSize - 1)); }, "bytes, not 160000"},
  };
  for (const Case& c : cases) {
    StarMapFile map;
    c.spoil(map);
    mapcheck::Problems problems = mapcheck::CheckStarMap(map.bytes);
    EXPECT_TRUE(Mentions(problems, c.expected)) << c.name << ": " << Joined(problems);
  }
}

// ---- the generated data set ----

Bytes ReadData(const std::string& relative) {
  // A file that cannot be opened reads as empty and raises no error here. For a path, CheckPath
  // then reports fewer than two points.
  std::ifstream in(std::string(KESTREL_DATA_DIR) + "/" + relative, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `format` must take exactly one int: "NEMO/%02d.nem" with 1 gives "NEMO/01.nem". A name longer
// than 63 characters would be cut short.
std::string Numbered(const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

std::vector<Bytes> GeneratedPaths() {
  std::vector<Bytes> paths;
  for (int n = 1; n <= kPathFileCount; ++n) paths.push_back(ReadData(Numbered("NEMO/%02d.nem", n)));
  return paths;
}

// Paths come in pairs, 1 with 2, 3 with 4 and so on. The second is the first mirrored across the
// field, point for point at the same height: x becomes 448 - x, so a lane at 64 has its partner at
// 384.
TEST(GeneratedSet, EveryPathIsSoundAndComesWithItsMirror) {
  auto paths = GeneratedPaths();
  for (int n = 1; n <= kPathFileCount; ++n) {
    const Bytes& file = paths[size_t(n - 1)];
    mapcheck::Problems problems = mapcheck::CheckPath(file);
    EXPECT_TRUE(problems.empty()) << "path " << n << ": " << Joined(problems);
  }
  for (int n = 1; n < kPathFileCount; n += 2) {
    auto left = mapcheck::DecodePath(paths[size_t(n - 1)]), right = mapcheck::DecodePath(paths[size_t(n)]);
    // Equal lengths must be certain before the loop, which indexes both paths with the same k.
    ASSERT_EQ(left.size(), right.size()) << "paths " << n << " and " << n + 1;
    for (size_t k = 0; k < left.size(); ++k) {
      ASSERT_EQ(right[k].x, 448 - left[k].x) << "paths " << n << " and " << n + 1 << ", point " << k;
      ASSERT_EQ(right[k].y, left[k].y) << "paths " << n << " and " << n + 1 << ", point " << k;
    }
  }
}

// Does not look at the decoder's problems. Those are checked in GeneratedMissions, which reads the
// same files.
std::vector<mapcheck::DecodedScript> GeneratedScripts() {
  std::vector<mapcheck::DecodedScript> scripts;
  for (int n = 1; n <= campaignplan::kPlanetCount; ++n)
    scripts.push_back(mapcheck::DecodeScript(ReadData(Numbered("ABD/%02d.abd", n))));
  return scripts;
}

// How long a fight lasts depends on the player, and it shifts later enemies against those still
// flying. Each mission is therefore run with 51 fight lengths, from 0 to 2500 game steps, which is
// up to 100 seconds.
TEST(GeneratedSet, NoFormationClosesTheBottomRowHoweverLongAFightLasts) {
  std::vector<std::vector<mapcheck::PathPoint>> paths;
  for (const Bytes& path : GeneratedPaths()) paths.push_back(mapcheck::DecodePath(path));
  auto scripts = GeneratedScripts();
  for (int n = 1; n <= campaignplan::kPlanetCount; ++n)
    for (int halt = 0; halt <= 2500; halt += 50) {
      std::vector<int> closed = mapcheck::ClosedRowSteps(scripts[size_t(n - 1)], paths, halt);
      ASSERT_TRUE(closed.empty()) << "mission " << n << ", fights of " << halt << " game steps: closed at game step "
                                  << closed.front();
    }
}

// The number of points in a path is its flight time in game steps, which SummariseScript needs.
// The check on problems is an EXPECT because googletest's ASSERT can only be used in functions
// that return void.
std::vector<mapcheck::ScriptSummary> GeneratedMissions() {
  std::vector<int> lengths;
  for (const Bytes& path : GeneratedPaths()) lengths.push_back(int(mapcheck::DecodePath(path).size()));
  std::vector<mapcheck::ScriptSummary> missions;
  for (int n = 1; n <= campaignplan::kPlanetCount; ++n) {
    mapcheck::DecodedScript script = mapcheck::DecodeScript(ReadData(Numbered("ABD/%02d.abd", n)));
    EXPECT_TRUE(script.problems.empty()) << "script " << n << ": " << Joined(script.problems);
    missions.push_back(mapcheck::SummariseScript(script, lengths));
  }
  return missions;
}

TEST(GeneratedSet, EveryScriptIsSoundAndTheCampaignGrowsHarder) {
  auto missions = GeneratedMissions();
  // Crystal kinds run from 1 to 6, so there are seven places and place 0 stays unused.
  std::array<int, 7> crystals{};
  for (int n = 1; n <= campaignplan::kPlanetCount; ++n) {
    const mapcheck::ScriptSummary& m = missions[size_t(n - 1)];
    // Two to four minutes of scrolling, with room left for the fights with big enemies
    // within five minutes.
    EXPECT_GE(m.seconds(), 120.0) << "mission " << n;
    // At 1.28 seconds a step, the two limits allow scripts of 94 to 187 steps.
    EXPECT_LE(m.seconds(), 240.0) << "mission " << n;
    EXPECT_GT(m.crystals, 0) << "mission " << n;
    EXPECT_LE(m.enemiesOfKind[13] + m.enemiesOfKind[14], 2) << "mission " << n << ": the rich visitors stay rare";
    // Both numbers are in script steps, so the last enemy may stay for up to four steps, about
    // five seconds, after the script ends.
    EXPECT_LE(m.lastEnemyGone, m.steps + 4) << "mission " << n << ": enemies still arriving when it ends";
    if (n > 1) {
      // Strictly more: two missions in a row with the same number of enemies fail.
      EXPECT_GT(m.enemies, missions[size_t(n - 2)].enemies)
          << "mission " << n << " brings no more enemies than the one before";
    }
    for (int k = 1; k <= 6; ++k) crystals[size_t(k)] += m.crystalsOfKind[size_t(k)];
  }
  // The tutorial: a few weak fighters only, no big enemy.
  const mapcheck::ScriptSummary& tutorial = missions[0];
  EXPECT_LE(tutorial.enemies, 30);
  EXPECT_TRUE(tutorial.bigEnemies.empty());
  for (int kind : {2, 3, 7, 10, 11, 12, 13, 14}) EXPECT_EQ(tutorial.enemiesOfKind[size_t(kind)], 0) << "kind " << kind;
  // The later missions end with a big enemy; the last has two.
  for (int n = 9; n <= campaignplan::kPlanetCount; ++n)
    EXPECT_FALSE(missions[size_t(n - 1)].bigEnemies.empty()) << "mission " << n;
  EXPECT_EQ(missions.back().bigEnemies.size(), 2u);
  // The heavy kinds (a hundred hits at the start) are kept for the last six missions; before
  // them only a rare visitor or a pair comes.
  for (int n = 1; n <= 10; ++n) {
    const mapcheck::ScriptSummary& m = missions[size_t(n - 1)];
    EXPECT_LE(
        m.enemiesOfKind[10] + m.enemiesOfKind[11] + m.enemiesOfKind[12] + m.enemiesOfKind[13] + m.enemiesOfKind[14], 2)
        << "mission " << n;
  }
  // Strong crystals (double laser, energy) are rarer than rapid fire.
  EXPECT_LT(crystals[2], crystals[1]);
  // These are totals over the whole campaign. A single mission may still bring more of a strong
  // kind than of rapid fire.
  EXPECT_LT(crystals[6], crystals[1]);
}

TEST(GeneratedSet, EveryLevelIsSoundAndVaried) {
  for (int n = 1; n <= campaignplan::kPlanetCount; ++n) {
    Bytes level = ReadData(Numbered("Levels/Level%02d.dat", n));
    mapcheck::Problems problems = mapcheck::CheckLevel(level, campaignplan::kLevelTerrain[size_t(n - 1)]);
    EXPECT_TRUE(problems.empty()) << "level " << n << ": " << Joined(problems);
    EXPECT_TRUE(mapcheck::CheckGroundRepeats(level).empty())
        << "level " << n << ": " << Joined(mapcheck::CheckGroundRepeats(level));
    // CheckLevel has reported a wrong length already. The loops below index the full grid and
    // would read past the end of a shorter file.
    if (level.size() != size_t(kLevelColumns * kLevelRows)) continue;
    // Raised terrain in every quarter of the loop, though not the same amount in each.
    std::set<uint8_t> kinds(level.begin(), level.end());
    EXPECT_GE(kinds.size(), 12u) << "level " << n << " uses few tiles";
    std::vector<double> raised;
    // Four quarters of 64 rows cover the 256 rows of the loop. The repeated rows after them are
    // left out, or the first quarter's terrain would count twice.
    for (int quarter = 0; quarter < 4; ++quarter) {
      int corners = 0, cells = 0;
      for (int row = quarter * 64; row < quarter * 64 + 64; ++row)
        for (int c = 0; c < kLevelColumns; ++c) {
          int mask = mapcheck::DescribeLevelByte(level[size_t(row * kLevelColumns + c)]).mask;
          // Adds up the four corner bits, so mask 12 counts as 2 raised corners of 4. With 8
          // columns a quarter has 2048 corners, and the 5 percent limit below is about 102 of
          // them.
          corners += (mask & 1) + (mask >> 1 & 1) + (mask >> 2 & 1) + (mask >> 3 & 1);
          cells += 4;
        }
      raised.push_back(double(corners) / cells);
    }
    for (double share : raised) {
      EXPECT_GT(share, 0.05) << "level " << n;
      EXPECT_LT(share, 0.95) << "level " << n;
    }
    EXPECT_GT(*std::max_element(raised.begin(), raised.end()) - *std::min_element(raised.begin(), raised.end()), 0.03)
        << "level " << n << " looks the same all along";
  }
}

TEST(GeneratedSet, TheStarMapIsSoundAndHasSomethingToSee) {
  Bytes map = ReadData("Other/StarMap.dat");
  mapcheck::Problems problems = mapcheck::CheckStarMap(map);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
  std::array<int, tileplan::kStarTiles> count{};
  // Bytes below the first tile or beyond the last star tile would index outside `count`, so they
  // are passed over. CheckStarMap reports such bytes itself.
  for (uint8_t b : map)
    if (b >= kFirstTileByte && TileNumberOfByte(b) < tileplan::kStarTiles) ++count[TileNumberOfByte(b)];
  int fields = 0, nebula = 0, asteroids = 0;
  // Counts how many different star field tiles occur, while the two sums after it count cells. The
  // sums depend on the tile order: nebula, then asteroids, then the station, with no gaps.
  for (int t = 0; t < tileplan::kStarFieldCount; ++t) fields += count[size_t(t)] > 0;
  for (int t = tileplan::kNebulaFirst; t < tileplan::kAsteroidFirst; ++t) nebula += count[size_t(t)];
  for (int t = tileplan::kAsteroidFirst; t < tileplan::kStationTile; ++t) asteroids += count[size_t(t)];
  EXPECT_GE(fields, 8);
  // The map has 160000 cells, so a thousand is well under one percent.
  EXPECT_GT(nebula, 1000);
  EXPECT_GT(asteroids, 200);
  EXPECT_GT(count[tileplan::kStationTile], 0);
}

}  // namespace
