// A save cut off at any moment by the end of the program: the slot file afterwards holds
// the old record or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include "campaign_fixture.h"
#include "formats/data_files.h"
#include "game/player.h"
#include "game/saved_game.h"

namespace {

using campaigntest::CampaignTest;
using campaigntest::ReadBytes;

std::vector<uint8_t> RecordWithScore(uint32_t score) {
  player.score = score;
  const SavedGameRecord record = MakeSavedGameRecord();
  return {record.begin(), record.end()};
}

using SlotKill = CampaignTest;

TEST_F(SlotKill, AProgramKilledWhileSavingLeavesTheOldRecordOrTheNewOneWhole) {
  const std::vector<uint8_t> oldRecord = RecordWithScore(1111);
  const std::vector<uint8_t> newRecord = RecordWithScore(2222);
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delay(0, 15000);  // microseconds

  int sawOld = 0, sawNew = 0;
  for (int round = 0; round < 100; ++round) {
    player.score = 1111;
    SaveGame(1);
    ASSERT_EQ(ReadBytes(SavedGameFile(1).c_str()), oldRecord);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves the two games in turn, as fast as it can, until it is killed.
      for (uint32_t n = 0;; ++n) {
        player.score = n % 2 == 0 ? 2222 : 1111;
        SaveGame(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    const std::vector<uint8_t> after = ReadBytes(SavedGameFile(1).c_str());
    if (after == oldRecord) {
      ++sawOld;
    } else {
      ASSERT_EQ(after, newRecord) << "round " << round << ": the slot holds " << after.size() << " bytes of neither";
      ++sawNew;
    }
  }
  RecordProperty("old", sawOld);
  RecordProperty("new", sawNew);
}

}  // namespace
