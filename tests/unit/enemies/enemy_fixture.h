// Shared set-up of the enemy tests: an enemy list and group of their own, sprite geometry
// without pixels, a scratch folder to write data files into, and the globals put back
// afterwards.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/screen_state.h"
#include "enemies/flight_paths.h"
#include "enemies/spawn.h"
#include "enemies/wave_script.h"
#include "formats/wave_script_format.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player.h"
#include "gfx/asset_table.h"

namespace enemy_test {

using Bytes = std::vector<uint8_t>;

// Big-endian 16-bit units, the way wave scripts and paths are written.
Bytes Words(std::initializer_list<int> units);
// A wave script: a header the game skips, then the given units.
Bytes ScriptOf(std::initializer_list<int> units);
// An instruction unit: opcode in the high byte, operand in the low one.
constexpr int Op(int opcode, int operand) {
  return WaveInstruction(static_cast<uint8_t>(opcode), static_cast<uint8_t>(operand));
}

class EnemyTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file below the scratch folder (the working directory during the test).
  void WriteDataFile(const std::string& name, const Bytes& bytes);
  // Writes Data/ABD/01.abd and loads it as level 1.
  void LoadScript(const Bytes& bytes);

  // One update pass over the enemy list.
  void Update();
  std::vector<GameObject*> Enemies() const;
  GameObject* LastEnemy() const;
  uint32_t EnemyCount() const;

  // Sets the generator so that its next GameRand() value satisfies `wanted`.
  static void ArrangeNextRand(bool (*wanted)(int value));

 private:
  std::filesystem::path scratch_;
  std::filesystem::path oldDirectory_;
  std::array<ImageAsset, kEnemyImageCount> oldEnemyImages_{};
  ImageAsset oldShot_{}, oldRocket_{};
  ObjectList* oldEnemyList_ = nullptr;
  uint32_t oldRandom_ = 1;
  std::array<DataBlob, kPathFileCount> oldPaths_{};
  uint16_t oldPathCount_ = 0;
};

}  // namespace enemy_test
