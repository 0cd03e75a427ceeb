// Shared set-up of the level editor tests: a started headless display with the window
// system, a working folder of its own with level files and a star map whose bytes are
// known, and tile strips in memory whose frame f is solid colour (first colour + f - 1),
// so that a pixel of the screen tells which frame was drawn there.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/level_map_format.h"
#include "formats/star_map_format.h"
#include "game_test_support.h"
#include "gfx/image_asset.h"

struct Dialog;

namespace editortest {

inline constexpr uint8_t kLevelColour = 30;  // frame f of the level tiles is 29 + f
inline constexpr uint8_t kStarColour = 100;  // frame f of the star tiles is 99 + f
inline constexpr uint8_t kScreenFill = 7;    // what the back buffer holds before a frame

// Level byte i of the fixture's level files: cell i shows frame i % 100 + 1.
inline uint8_t LevelByte(size_t i) { return static_cast<uint8_t>(TileByteOfFrame(i % 100 + 1)); }
std::vector<uint8_t> LevelBytes(size_t size = kLevelGridBytes);
std::vector<uint8_t> FileBytes(const std::string& name);

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the level-select dialog for `level` and presses its "Ok!" (runs its action).
  void EnterEditor(uint16_t level);
  // One editor frame with the pointer at (x, y) and the left button as given.
  static void Frame(int x, int y, bool down);
  // A press at (x, y) for `frames` frames, then one frame with the button up there.
  static void Press(int x, int y, int frames = 1);
  // Picks palette slot `slot` (one frame with the button down over it).
  static void Pick(int slot);
  static void PressEscape();

  ScopedDataFolder folder;
  TestPicture levelTiles{64, 64, 150, 0, kLevelColour};
  TestPicture starTileStrip{64, 64, 62, 0, kStarColour};

 private:
  ImageAsset savedTiles_{}, savedStarTiles_{};
};

// The last dialog of the open-dialog list (the one on top), or null.
Dialog* TopDialog();
// The titles of the open dialogs, separated by '|'.
std::string DialogTitles();

}  // namespace editortest
