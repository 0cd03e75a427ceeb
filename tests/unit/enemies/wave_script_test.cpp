/*
 * Tests the interpreter that turns a level's wave script into enemies, step by step. LoadScript
 * writes a file built from 16-bit units and loads it, which resets the state in waves; each
 * RunWaveScript then carries out instructions until an end of step, an end of script or the end of
 * the data. Spawned objects gather in the enemy list over several runs, so the expected lists grow
 * unless a test clears them. waveScriptDone tells whether the script is used up. WaveScriptWhole,
 * tested last, judges a file's bytes without running them.
 */
#include "enemies/wave_script.h"

#include <gtest/gtest.h>

#include "enemies/enemy_catalogue.h"
#include "enemies/spawn.h"
#include "enemy_fixture.h"
#include "formats/data_files.h"
#include "formats/wave_script_format.h"
#include "game/flight_state.h"

namespace enemy_test {
namespace {

class WaveScriptTest : public EnemyTest {
 protected:
  // Kinds of the ordinary enemies in the list, in order.
  std::vector<int> Kinds() const {
    std::vector<int> kinds;
    // Finds the kind by its sprite, which differs for each catalogue entry. Big enemies and
    // crystals are left out by their type, so they don't disturb the expected lists.
    for (GameObject* e : Enemies()) {
      if (e->type != kObjectEnemy) continue;
      for (int k = 1; k <= 14; ++k) {
        if (enemyCatalogue[k].sprite == e->sprite) {
          kinds.push_back(k);
        }
      }
    }
    return kinds;
  }
};

// A spawn is followed by two words, the kind and the path number; a place instruction by three,
// what to place, x and y.
constexpr int kSpawn = Op(kOpControl, kSpawnEnemy);
constexpr int kPlace = Op(kOpControl, kPlaceObject);
constexpr int kSkip7 = Op(kOpControl, kSkipSeven);
constexpr int kStepEnd = Op(kOpControl, kEndStepToo);
constexpr int kStepEnd253 = Op(kOpControl, kEndStep);
constexpr int kScriptEnd = Op(kOpControl, kEndScript);

TEST_F(WaveScriptTest, TwoSpawnsAndAnEndOfStepMakeOneStep) {
  // Three steps: the first two are closed by the two different end-of-step operands, the last by
  // the end of the data.
  LoadScript(ScriptOf({kSpawn, 1, 5, kSpawn, 3, 6, kStepEnd, kSpawn, 7, 8, kStepEnd253, kSpawn, 9, 1}));
  EXPECT_FALSE(waves.waveScriptDone);

  RunWaveScript();
  EXPECT_EQ(Kinds(), (std::vector<int>{1, 3}));
  EXPECT_EQ(Enemies()[0]->pathNumber, 5);
  EXPECT_EQ(Enemies()[1]->pathNumber, 6);
  EXPECT_FALSE(waves.waveScriptDone);

  RunWaveScript();  // continues after the end of step
  EXPECT_EQ(Kinds(), (std::vector<int>{1, 3, 7}));
  EXPECT_EQ(LastEnemy()->pathNumber, 8);
  EXPECT_FALSE(waves.waveScriptDone);

  RunWaveScript();  // the last instruction's words end exactly at the end of the data
  EXPECT_EQ(Kinds(), (std::vector<int>{1, 3, 7, 9}));
  EXPECT_EQ(LastEnemy()->pathNumber, 1);
  EXPECT_TRUE(waves.waveScriptDone);

  RunWaveScript();
  EXPECT_EQ(EnemyCount(), 4u);
}

TEST_F(WaveScriptTest, SevenSkippedWordsAreOneInstruction) {
  // The seven words look like spawns if they were read as instructions.
  LoadScript(ScriptOf({kSkip7, kSpawn, 1, 1, kSpawn, 2, 2, kSpawn, kSpawn, 4, 4, kStepEnd, Op(kOpSetA, 1)}));
  // The skip swallows spawn 1, spawn 2 and one lone spawn unit, 3 + 3 + 1 = 7 words, so the next
  // instruction is the spawn of kind 4. One more instruction stands after the end of step, which
  // is why the script isn't done until the second run.
  RunWaveScript();
  EXPECT_EQ(Kinds(), (std::vector<int>{4}));
  EXPECT_EQ(LastEnemy()->pathNumber, 4);
  EXPECT_FALSE(waves.waveScriptDone);
  RunWaveScript();
  EXPECT_TRUE(waves.waveScriptDone);
  EXPECT_EQ(EnemyCount(), 1u);
}

// No end of step stands here. The run goes through all three instructions, finds the data used up
// and sets waveScriptDone in that same run.
TEST_F(WaveScriptTest, RunningOutOfDataEndsTheStepAndTheScript) {
  LoadScript(ScriptOf({kSpawn, 2, 1, Op(kOpSetA, 3), kSpawn, 5, 2}));
  RunWaveScript();
  EXPECT_EQ(Kinds(), (std::vector<int>{2, 5}));
  EXPECT_TRUE(waves.waveScriptDone);
}

TEST_F(WaveScriptTest, EndOfScriptStopsEverythingAfterIt) {
  LoadScript(ScriptOf({kSpawn, 1, 1, kScriptEnd, kSpawn, 2, 2, kStepEnd}));
  RunWaveScript();
  EXPECT_TRUE(waves.waveScriptDone);
  RunWaveScript();
  EXPECT_EQ(Kinds(), (std::vector<int>{1}));
}

// The same x and y, 120 and 77, are given each time: crystals take them, big enemies ignore them
// for -300 and 4. The rows with type 0 include the numbers next to the two valid ranges, and -1,
// which is written as 0xFFFF.
TEST_F(WaveScriptTest, PlaceObject) {
  struct Case {
    int what;
    uint16_t type;  // 0: nothing is made
    int16_t x, y;
    ImageAsset* sprite;
    uint16_t frame;
  };
  const Case cases[] = {
      {BigEnemyObject(2), kObjectBigEnemy, -300, 4, &assets.enemyImages[23], 1},  // BIG3, its place is its own
      {BigEnemyObject(0), kObjectBigEnemy, -300, 4, &assets.enemyImages[21], 1},
      {BigEnemyObject(3), kObjectBigEnemy, -300, 4, &assets.enemyImages[24], 1},
      {CrystalObject(4), 83, 120, 77, &assets.enemyImages[19], 4},  // crystal of kind 4
      {CrystalObject(1), 80, 120, 77, &assets.enemyImages[19], 1},
      {CrystalObject(6), 85, 120, 77, &assets.enemyImages[19], 6},
      {96, 0, 0, 0, nullptr, 0},
      {BigEnemyObject(0) - 1, 0, 0, 0, nullptr, 0},
      {BigEnemyObject(3) + 1, 0, 0, 0, nullptr, 0},
      {CrystalObject(1) - 1, 0, 0, 0, nullptr, 0},
      {CrystalObject(6) + 1, 0, 0, 0, nullptr, 0},
      {-1, 0, 0, 0, nullptr, 0},
  };
  for (const Case& c : cases) {
    ClearObjectList(objectLists.enemyList);
    // A big enemy from the round before leaves the map stopped.
    flight.mapScrolling = 1;
    LoadScript(ScriptOf({kPlace, c.what, 120, 77, kStepEnd}));
    RunWaveScript();
    if (c.type == 0) {
      EXPECT_EQ(EnemyCount(), 0u) << "what " << c.what;
      EXPECT_TRUE(flight.mapScrolling) << "what " << c.what;
      continue;
    }
    ASSERT_EQ(EnemyCount(), 1u) << "what " << c.what;
    const GameObject* obj = LastEnemy();
    EXPECT_EQ(obj->type, c.type) << "what " << c.what;
    EXPECT_EQ(obj->x, c.x) << "what " << c.what;
    EXPECT_EQ(obj->y, c.y) << "what " << c.what;
    EXPECT_EQ(obj->sprite, c.sprite) << "what " << c.what;
    EXPECT_EQ(obj->frame, c.frame) << "what " << c.what;
    EXPECT_EQ(flight.mapScrolling, c.type == kObjectBigEnemy ? 0 : 1) << "what " << c.what;
  }
}

TEST_F(WaveScriptTest, ScriptsWithNoInstructionsAreDoneAtOnce) {
  // None of these leaves a whole unit after the header, so loading alone has to set the flag.
  const Bytes shortScripts[] = {Bytes{}, Bytes{0}, Bytes{0, 2, 0}, Bytes{0, 2, 0, 1}};
  for (const Bytes& script : shortScripts) {
    LoadScript(script);
    EXPECT_TRUE(waves.waveScriptDone) << script.size() << " bytes";
    RunWaveScript();
    EXPECT_EQ(EnemyCount(), 0u) << script.size() << " bytes";
  }
}

TEST_F(WaveScriptTest, MissingScriptAndLevelsOutsideTheCampaignAreEmpty) {
  const Bytes spawner = ScriptOf({kSpawn, 1, 1, kStepEnd});
  // A level number outside 1 to 16 reads no file at all, not even one named after it.
  WriteDataFile(WaveScriptFile(0).c_str(), spawner);
  WriteDataFile(WaveScriptFile(17).c_str(), spawner);
  WriteDataFile(WaveScriptFile(-1).c_str(), spawner);
  for (const int16_t level : {int16_t{0}, int16_t{17}, int16_t{-1}, int16_t{2}}) {  // 02.abd is missing
    // Clears the flag by hand so that the load itself has to set it.
    waves.waveScriptDone = 0;
    LoadWaveScript(level);
    EXPECT_TRUE(waves.waveScriptDone) << "level " << level;
    RunWaveScript();
    EXPECT_EQ(EnemyCount(), 0u) << "level " << level;
  }
  WriteDataFile(WaveScriptFile(16).c_str(), spawner);
  LoadWaveScript(16);
  RunWaveScript();
  EXPECT_EQ(EnemyCount(), 1u);
}

// The first step ends normally with the cut instruction still ahead, so the flag stays false. The
// second run finds fewer words than the instruction needs, carries out no part of it and sets the
// flag.
TEST_F(WaveScriptTest, AnInstructionCutOffByTheEndIsDroppedAndEndsTheScript) {
  struct Case {
    const char* what;
    Bytes tail;  // after the header and a first step that spawns kind 1
  };
  const Case cases[] = {
      {"spawn with one of two words", Words({kSpawn, 3})},
      {"spawn without words", Words({kSpawn})},
      {"place with two of three words", Words({kPlace, 20, 0})},
      {"skip with six of seven words", Words({kSkip7, 0, 0, 0, 0, 0, 0})},
      {"odd size: a lone opcode byte", Bytes{0}},
      {"odd size: spawn and half a word", Bytes{0, 2, 0, 3, 0}},
  };
  for (const Case& c : cases) {
    ClearObjectList(objectLists.enemyList);
    Bytes script = ScriptOf({kSpawn, 1, 1, kStepEnd});
    script.insert(script.end(), c.tail.begin(), c.tail.end());
    LoadScript(script);
    RunWaveScript();
    EXPECT_EQ(EnemyCount(), 1u) << c.what;
    EXPECT_FALSE(waves.waveScriptDone) << c.what;
    RunWaveScript();
    EXPECT_TRUE(waves.waveScriptDone) << c.what;
    EXPECT_EQ(EnemyCount(), 1u) << c.what;
    EXPECT_TRUE(flight.mapScrolling) << c.what;
  }
}

TEST_F(WaveScriptTest, OddSizedScriptStillRunsItsWholeInstructions) {
  Bytes script = ScriptOf({kSpawn, 6, 2});
  // The extra byte is half a unit. With no end of step before it, the run that spawns kind 6 also
  // reaches it and ends the script.
  script.push_back(0xEE);
  LoadScript(script);
  RunWaveScript();
  EXPECT_EQ(Kinds(), (std::vector<int>{6}));
  EXPECT_TRUE(waves.waveScriptDone);
}

TEST_F(WaveScriptTest, SpawnWithAKindOutsideTheCatalogueMakesNothing) {
  // A bad kind doesn't stop the step: its two words are used up and the next spawn is read as
  // usual. The path number 0x9000 comes back as 36864, so it isn't taken as a signed 16-bit value.
  LoadScript(ScriptOf({kSpawn, 0, 1, kSpawn, 15, 1, kSpawn, 0xFFFF, 1, kSpawn, 14, 0x9000, kStepEnd}));
  RunWaveScript();
  EXPECT_EQ(Kinds(), (std::vector<int>{14}));
  EXPECT_EQ(LastEnemy()->pathNumber, 0x9000);
}

TEST_F(WaveScriptTest, VariablesFlagAndInertInstructions) {
  LoadScript(ScriptOf({
      Op(kOpSetA, 200),
      Op(kOpSetB, 100),
      Op(kOpCompare, kCompareGreater),  // A 200 > B 100
      Op(kOpAddToA, 255),
      Op(kOpAddToB, 1),
      Op(kOpCFromA, 0),   // A 455, B 101, C = A
      Op(kOpAddAToB, 9),  // B = B + A = 556
      Op(kOpCompare, kCompareLess),
      Op(187, 4),
      Op(188, 7),  // A < B; 187 and 188 do nothing
      Op(kOpControl, 7),
      Op(kOpCompare, 9),
      kStepEnd,
      kStepEnd,
  }));
  RunWaveScript();
  // The operand of the add isn't used: 101 + 455 gives 556, with nothing of the 9 in it. The
  // operands 7 and 9 near the end change no value and don't end the step, and the second end of
  // step keeps the script unfinished.
  EXPECT_EQ(waves.waveScript.a, 455);
  EXPECT_EQ(waves.waveScript.b, 556);
  EXPECT_EQ(waves.waveScript.c, 455);
  EXPECT_EQ(waves.waveScript.f, 1);
  EXPECT_EQ(EnemyCount(), 0u);
  EXPECT_FALSE(waves.waveScriptDone);

  // An operand holds one byte, so 255 is the largest value that can be set; larger ones are
  // reached by adding, here 255 + 255 = 510.
  LoadScript(ScriptOf({Op(kOpSetA, 255), Op(kOpSetB, 255), Op(kOpCFromB, 0), Op(kOpAddBToA, 0),
                       Op(kOpCompare, kCompareEqual), Op(kOpSetC, 9), kStepEnd}));
  RunWaveScript();
  EXPECT_EQ(waves.waveScript.a, 510);
  EXPECT_EQ(waves.waveScript.c, 9);
  EXPECT_EQ(waves.waveScript.f, 0);  // 510 = 255 is false
}

// Each round sets B to 0 and adds A to it, which copies A, then adds B to A. Eight rounds multiply
// 128 by 256, which gives 32768, one more than a signed 16-bit number can hold.
TEST_F(WaveScriptTest, AdditionsWrapAndComparisonsAreSigned) {
  // A doubles itself (A = A + B after B = A) until it passes 32767 and turns negative.
  std::initializer_list<int> doubling = {
      Op(kOpSetA, 128),  Op(kOpSetB, 0),
      Op(kOpAddAToB, 0), Op(kOpAddBToA, 0),  // 256
      Op(kOpSetB, 0),    Op(kOpAddAToB, 0),
      Op(kOpAddBToA, 0),  // 512
      Op(kOpSetB, 0),    Op(kOpAddAToB, 0),
      Op(kOpAddBToA, 0),  // ...
      Op(kOpSetB, 0),    Op(kOpAddAToB, 0),
      Op(kOpAddBToA, 0), Op(kOpSetB, 0),
      Op(kOpAddAToB, 0), Op(kOpAddBToA, 0),
      Op(kOpSetB, 0),    Op(kOpAddAToB, 0),
      Op(kOpAddBToA, 0), Op(kOpSetB, 0),
      Op(kOpAddAToB, 0), Op(kOpAddBToA, 0),
      Op(kOpSetB, 0),    Op(kOpAddAToB, 0),
      Op(kOpAddBToA, 0),                                // 32768 wraps to -32768
      Op(kOpSetB, 1),    Op(kOpCompare, kCompareLess),  // -32768 < 1
      kStepEnd,
  };
  LoadScript(ScriptOf(doubling));
  RunWaveScript();
  EXPECT_EQ(waves.waveScript.a, -32768);
  // An unsigned comparison would see 32768 < 1 and give 0.
  EXPECT_EQ(waves.waveScript.f, 1);
}

TEST_F(WaveScriptTest, ReloadingResetsTheInterpreter) {
  // Leaves A at 9 and the flag set, so that the checks after the second load have something to
  // find reset.
  LoadScript(ScriptOf({Op(kOpSetA, 9), kSpawn, 1, 1, kScriptEnd}));
  RunWaveScript();
  EXPECT_TRUE(waves.waveScriptDone);
  LoadScript(ScriptOf({kSpawn, 2, 2, kStepEnd, kSpawn, 3, 3}));
  EXPECT_FALSE(waves.waveScriptDone);
  EXPECT_EQ(waves.waveScript.a, 0);
  EXPECT_EQ(waves.waveScript.cursor, uint32_t{kWaveScriptHeaderBytes});
  RunWaveScript();
  // Loading doesn't clear the enemy list, so kind 1 from the first script is still there; kind 3
  // belongs to a step not yet run.
  EXPECT_EQ(Kinds(), (std::vector<int>{1, 2}));
}

TEST_F(WaveScriptTest, TheSpawnTallyCountsWhatCameIntoPlayAndStartsAfreshWithEachScript) {
  // Two enemies, a kind outside the catalogue, a big enemy, two crystals and a crystal
  // kind outside the six.
  LoadScript(ScriptOf({kSpawn,
                       4,
                       1,
                       kSpawn,
                       15,
                       1,
                       kPlace,
                       BigEnemyObject(1),
                       0,
                       0,
                       kStepEnd,
                       kPlace,
                       CrystalObject(1),
                       50,
                       60,
                       kPlace,
                       CrystalObject(6) + 1,
                       50,
                       60,
                       kSpawn,
                       9,
                       2,
                       kPlace,
                       CrystalObject(6),
                       70,
                       60,
                       kScriptEnd}));
  EXPECT_EQ(spawnTally.enemies, 0u);
  RunWaveScript();
  EXPECT_EQ(spawnTally.enemies, 1u);
  EXPECT_EQ(spawnTally.bigEnemies, 1u);
  EXPECT_EQ(spawnTally.crystals, 0u);
  RunWaveScript();
  // The counts add up over the steps: kind 9 joins kind 4 from the first one. Of the three crystal
  // numbers, the two valid ones count.
  EXPECT_EQ(spawnTally.enemies, 2u);
  EXPECT_EQ(spawnTally.bigEnemies, 1u);
  EXPECT_EQ(spawnTally.crystals, 2u);

  LoadScript(ScriptOf({kSpawn, 1, 1, kStepEnd}));
  EXPECT_EQ(spawnTally.enemies, 0u);
  EXPECT_EQ(spawnTally.bigEnemies, 0u);
  EXPECT_EQ(spawnTally.crystals, 0u);
}

TEST_F(WaveScriptTest, AfterFreeingAStepReadsNothing) {
  // The script still has a spawn ahead when it is freed. The next run finds no data, sets the flag
  // and makes nothing.
  LoadScript(ScriptOf({kStepEnd, kSpawn, 1, 1, kStepEnd}));
  RunWaveScript();
  FreeWaveScript();
  EXPECT_EQ(waves.waveScript.script.data, nullptr);
  RunWaveScript();
  EXPECT_EQ(EnemyCount(), 0u);
  EXPECT_TRUE(waves.waveScriptDone);
  FreeWaveScript();  // twice is harmless
}

}  // namespace
}  // namespace enemy_test

namespace enemy_test {
namespace {

// WaveScriptWhole is stricter than the loader, which treats a file shorter than its header as a
// finished script and runs the whole instructions ahead of a stray byte; here both are judged not
// whole. A missing end of script is accepted if the last instruction ends exactly with the file.
TEST(WaveScriptWhole, EveryInstructionInsideTheFileUpToTheEndOfTheScriptOrOfTheFile) {
  struct Case {
    const char* what;
    Bytes file;
    bool whole;
  };
  Bytes trailing = ScriptOf({kSpawn, 1, 5, kScriptEnd});
  trailing.push_back(0x77);  // after the end nothing is read
  // Loses the second byte of the end-of-script unit, whereas the byte added to trailing lies
  // behind a complete end mark and doesn't matter.
  Bytes cutPair = ScriptOf({kSpawn, 1, 5, kScriptEnd});
  cutPair.pop_back();
  Bytes loneByte = ScriptOf({kSpawn, 1, 5});
  loneByte.push_back(0x00);
  const Case cases[] = {
      {"an end of the script after spawns", ScriptOf({kSpawn, 1, 5, kStepEnd, kPlace, 22, 0, 0, kScriptEnd}), true},
      {"only the end of the script", ScriptOf({kScriptEnd}), true},
      {"bytes after the end", trailing, true},
      {"a skip of seven words then the end", ScriptOf({kSkip7, 1, 2, 3, 4, 5, 6, 7, kScriptEnd}), true},
      {"steps that simply end with the file", ScriptOf({kSpawn, 1, 5, kStepEnd, kStepEnd253}), true},
      {"a last spawn whose words end the file", ScriptOf({kStepEnd, kSpawn, 1, 5}), true},
      {"the header alone, done from the start", ScriptOf({}), true},
      {"the end mark cut in half", cutPair, false},
      {"half an instruction after the last one", loneByte, false},
      {"words running past the end", ScriptOf({kStepEnd, kSpawn, 1}), false},
      {"a skip cut inside its seven words", ScriptOf({kSkip7, 1, 2, 3, 4, 5, 6}), false},
      {"shorter than the header", Bytes{'W', 'A'}, false},
      {"empty", Bytes{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(WaveScriptWhole(c.file), c.whole) << c.what;
}

}  // namespace
}  // namespace enemy_test
