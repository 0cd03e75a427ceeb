// Shared set-up of the game core tests: the object lists with the ship, a clean player
// state, released keys, and small pictures and drawing surfaces of the tests' own.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/frame.h"
#include "gfx/image_asset.h"

struct GameObject;
struct ObjectList;

// A drawing surface with memory of its own, filled with one colour.
struct TestSurface {
  TestSurface(int16_t width, int16_t height, uint8_t fill);
  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * target.pitch + static_cast<size_t>(x)]; }
  std::vector<uint8_t> pixels;
  DrawTarget target;
};

// A picture of `frames` frames of w x h whose top-left pixel (the key) is `key`; every other
// pixel of frame f is `colour + f - 1`.
struct TestPicture {
  TestPicture(int16_t w, int16_t h, uint16_t frames, uint8_t key, uint8_t colour);
  std::vector<uint8_t> bytes;
  ImageAsset asset;
};

// A fresh working folder with Data/Levels and Data/Other for the length of a test; the
// game reads its files relative to the working folder.
class ScopedDataFolder {
 public:
  ScopedDataFolder();
  ~ScopedDataFolder();
  ScopedDataFolder(const ScopedDataFolder&) = delete;
  ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;
  // Writes a file below the folder, e.g. "Data/Levels/Level01.dat".
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const;
  void Remove(const std::string& name) const;

 private:
  std::string previous_;
  std::string folder_;
};

// Runs `read` with the built data set's folder as the working folder, for the game's readers
// that name their files below Data/, and comes back. For reading only: every test running
// shares that folder.
void ReadFromDataSet(const std::function<void()>& read);

// Runs before every game core test.
class GameCoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Milliseconds the virtual clock moves on.
  static void Advance(uint32_t ms);
  static uint32_t Now();
};

// Every object of a list in order; fails the test when the links disagree.
std::vector<GameObject*> ListObjects(const ObjectList* list);
