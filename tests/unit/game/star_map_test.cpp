#include "game/star_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "formats/data_files.h"
#include "game_test_support.h"

namespace {

constexpr const char* kFile = kStarMapFile;

uint8_t Byte(int tile) { return static_cast<uint8_t>(TileByteOfNumber(tile)); }

class StarMapTest : public GameCoreTest {
 protected:
  // A map of open space (tile 3) with the given cells set, loaded as the game loads it.
  void LoadMap(const std::vector<std::array<int, 3>>& cells, size_t size = kStarMapBytes) {
    std::vector<uint8_t> bytes(size, Byte(3));
    for (const auto& [x, y, tile] : cells) bytes[static_cast<size_t>(x + kStarMapSize * y)] = Byte(tile);
    folder.Write(kFile, bytes);
    LoadStarMap();
    ASSERT_EQ(starMap.size, size);
  }
  ScopedDataFolder folder;
};

TEST_F(StarMapTest, MissingOrShortMapReadsAsOpenSpace) {
  LoadStarMap();
  EXPECT_EQ(starMap.cells, nullptr);
  EXPECT_EQ(starMap.size, 0u);
  EXPECT_EQ(StarMapTile(0), 0);
  EXPECT_EQ(StarMapTile(kStarMapBytes - 1), 0);
  FindPlanets();
  EXPECT_EQ(starMap.planetCount, 0);
  EXPECT_EQ(PlanetNearShip(), -1);
  DrawStarView();

  // Ten rows only: the rest of the map is open space.
  LoadMap({{5, 9, 30}, {0, 0, 7}}, 4000);
  EXPECT_EQ(StarMapTile(0), 7);
  EXPECT_EQ(StarMapTile(StarMapIndex(5, 9)), 30);
  EXPECT_EQ(StarMapTile(4000), 0);
  EXPECT_EQ(StarMapTile(0xFFFFFFFFu), 0);
  FindPlanets();
  EXPECT_EQ(starMap.planetCount, 1);
  DrawStarView();
}

TEST_F(StarMapTest, TileNumbersWrapBelowByteTwenty) {
  LoadMap({{0, 0, -1}, {1, 0, -20}, {2, 0, 61}});
  EXPECT_EQ(StarMapTile(0), 255);  // byte 19
  EXPECT_EQ(StarMapTile(1), 236);  // byte 0
  EXPECT_EQ(StarMapTile(2), 61);
}

TEST_F(StarMapTest, FindPlanetsGoesColumnByColumnAndKeepsThirtyTwo) {
  LoadMap({{1, 0, 31}, {0, 399, 30}, {0, 5, 45}, {7, 7, 29}, {9, 9, 46}});
  FindPlanets();
  ASSERT_EQ(starMap.planetCount, 3);
  // Column 0 before column 1 whatever the rows; planet numbers are 1-based.
  EXPECT_EQ(starMap.planets[0].planet, 16);
  EXPECT_EQ(starMap.planets[0].y, 5);
  EXPECT_EQ(starMap.planets[1].planet, 1);
  EXPECT_EQ(starMap.planets[1].y, 399);
  EXPECT_EQ(starMap.planets[2].planet, 2);
  EXPECT_EQ(starMap.planets[2].x, 1);

  std::vector<std::array<int, 3>> many;
  for (int i = 0; i < 40; ++i) many.push_back({i, 0, 30 + i % 16});
  LoadMap(many);
  FindPlanets();
  EXPECT_EQ(starMap.planetCount, kMaxPlanetCells);
  EXPECT_EQ(starMap.planets[31].x, 31);
}

TEST_F(StarMapTest, PlanetNearShipLooksAtSevenCells) {
  struct Case {
    int dx, dy;
    bool near;
  };
  const Case cases[] = {
      {0, 0, true},   {-1, 0, true},  {0, -1, true}, {-1, -1, true},
      {1, 0, true},   {0, 1, true},   {1, 1, true},  {1, -1, false},  // upper right
      {-1, 1, false},                                                 // lower left
      {2, 0, false},  {0, -2, false},
  };
  for (const Case& c : cases) {
    LoadMap({{100 + 4 + c.dx, 50 + 4 + c.dy, 37}});
    starMap.viewX = 100;
    starMap.viewY = 50;
    EXPECT_EQ(PlanetNearShip(), c.near ? 7 : -1) << c.dx << "," << c.dy;
  }
  // Several near: the ship's own cell first, then left, above, upper left, right, below.
  LoadMap({{104, 54, 33}, {103, 54, 34}});
  starMap.viewX = 100;
  starMap.viewY = 50;
  EXPECT_EQ(PlanetNearShip(), 3);
  LoadMap({{105, 55, 33}, {104, 55, 34}});
  EXPECT_EQ(PlanetNearShip(), 4);
}

TEST_F(StarMapTest, OnlyTheCampaignPlanetsCount) {
  // Tile 46 and up, or a byte outside the star tiles, would name a planet the campaign
  // does not have.
  for (int tile : {46, 61, 100, 235, 255}) {
    LoadMap({{104, 54, tile}});
    starMap.viewX = 100;
    starMap.viewY = 50;
    EXPECT_EQ(PlanetNearShip(), -1) << tile;
  }
}

TEST_F(StarMapTest, PlanetNearShipAtTheMapEdges) {
  LoadMap({{0, 0, 30}, {399, 399, 31}, {399, 9, 32}});
  starMap.viewX = -4;
  starMap.viewY = -4;
  EXPECT_EQ(PlanetNearShip(), 0);
  // Ship cell (0, 10): the cell left of it is off the map, not the last cell of row 9.
  starMap.viewY = 6;
  EXPECT_EQ(PlanetNearShip(), -1);
  starMap.viewX = 395;
  starMap.viewY = 395;
  EXPECT_EQ(PlanetNearShip(), 1);
  starMap.viewX = 396;  // ship cell (400, 399), off the map: the cell to its left
  EXPECT_EQ(PlanetNearShip(), 1);
}

TEST_F(StarMapTest, ScrollingStopsAtTheEdges) {
  struct Case {
    int16_t view, pixel;
    int32_t velocity;
    int16_t viewAfter, pixelAfter;
  };
  const Case cases[] = {
      {0, 10, 6, 0, 10},                           // at the left edge nothing moves right
      {1, 10, 6, 1, 16},        {1, 60, 6, 0, 0},  // 66: one cell on, the rest dropped
      {388, -10, -6, 388, -10}, {387, -60, -6, 388, 0},  {200, 62, -4, 200, 58},
      {200, 0, 0, 200, 0},      {200, -62, 8, 200, -54},
  };
  for (const Case& c : cases) {
    starMap.viewX = c.view;
    starMap.pixelX = c.pixel;
    starMap.velocityX = c.velocity;
    starMap.viewY = c.view;
    starMap.pixelY = c.pixel;
    starMap.velocityY = c.velocity;
    ScrollStarView();
    EXPECT_EQ(starMap.viewX, c.viewAfter) << c.view << " " << c.pixel << " " << c.velocity;
    EXPECT_EQ(starMap.pixelX, c.pixelAfter) << c.view << " " << c.pixel << " " << c.velocity;
    EXPECT_EQ(starMap.viewY, c.viewAfter);
    EXPECT_EQ(starMap.pixelY, c.pixelAfter);
  }
}

TEST_F(StarMapTest, DrawingAnyViewStaysInsideTheMap) {
  LoadMap({}, 1000);
  for (auto [vx, vy] : {std::pair{0, 0}, std::pair{388, 388}, std::pair{-100, 500}, std::pair{32767, -32768}}) {
    starMap.viewX = static_cast<int16_t>(vx);
    starMap.viewY = static_cast<int16_t>(vy);
    DrawStarView();
    EXPECT_EQ(PlanetNearShip(), -1);
  }
}

}  // namespace
