// Set-up shared by the tests of the fight, the cockpit and the flight frames: the game core
// fixture plus the sounds of the built data set with a trace that records them, sprite
// geometry for the enemy side, a scratch folder as the working directory, and quick makers
// of enemy-side and player-side objects.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/objects.h"
#include "game_test_support.h"
#include "gfx/asset_table.h"

class FightTest : public GameCoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An object of the enemy list with the fight's collision handler.
  static GameObject* Enemy(uint16_t type, int16_t x, int16_t y, uint16_t w, uint16_t h, int32_t energy = 1,
                           int32_t score = 0);
  // A player-side object (type 99) of w x h at (x, y); a piercing one survives its hits.
  static GameObject* Shot(int16_t x, int16_t y, bool piercing = false, uint16_t w = 8, uint16_t h = 8);
  // The enemy side against the player side, as a game step does it.
  static void Collide();

  // Sound indices played since the last call, in order.
  std::vector<int> Sounds();
  // Trace lines since the last call, without their clock values.
  std::vector<std::string> Events();
  // Writes a file below the scratch folder.
  void WriteDataFile(const std::string& name, const std::vector<uint8_t>& bytes) const;

  // Objects of a list by type.
  static std::vector<GameObject*> OfType(const ObjectList* list, uint16_t type);

  std::filesystem::path scratch;

 private:
  std::filesystem::path previous_, trace_;
  std::array<ImageAsset, kEnemyImageCount> oldEnemyImages_{};
};
