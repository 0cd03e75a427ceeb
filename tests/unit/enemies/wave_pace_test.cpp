/*
 * Ties the wave script to the scrolling map: three steps with one spawn each are loaded,
 * ScrollLevel is called 100 times, and the calls that add an enemy are noted.
 */
#include <gtest/gtest.h>

#include "enemies/level_scroll.h"
#include "enemy_fixture.h"
#include "game/level_map.h"

namespace enemy_test {
namespace {

class WavePaceTest : public EnemyTest {};

TEST_F(WavePaceTest, LevelScrollingRunsOneScriptStepEverySecondRow) {
  const LevelMap saved = levelMap;
  levelMap.row = kLevelStartRow;
  levelMap.pixel = 0;
  levelMap.rowToggle = 0;
  constexpr int kSpawn = Op(kOpControl, kSpawnEnemy), kStepEnd = Op(kOpControl, kEndStepToo);
  LoadScript(ScriptOf({kSpawn, 1, 1, kStepEnd, kSpawn, 2, 2, kStepEnd, kSpawn, 3, 3, kStepEnd}));

  std::vector<int> spawnedAt;
  for (int step = 1; step <= 100; ++step) {
    const uint32_t before = EnemyCount();
    ScrollLevel();
    if (EnemyCount() != before) spawnedAt.push_back(step);
  }
  // One script step per two rows comes to 32 calls, so the third spawn falls at 96.
  EXPECT_EQ(spawnedAt, (std::vector<int>{32, 64, 96}));
  EXPECT_TRUE(waves.waveScriptDone);
  levelMap = saved;
}

}  // namespace
}  // namespace enemy_test
