/*
 * Tests how flight path files are loaded and read point by point, and how a path file is judged
 * whole. The tests write files into the scratch folder, call LoadPaths and read with PathPoint,
 * which takes a path number counted from 1 and a byte offset; a point is two 16-bit units, four
 * bytes. Reads outside the loaded data yield kPathEnd with y -1, so a path comes to an end even
 * without its own marker.
 */
#include "enemies/flight_paths.h"

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "formats/data_files.h"

namespace enemy_test {
namespace {

class FlightPathsTest : public EnemyTest {};

void ExpectPoint(PixelPoint p, int x, int y, const char* what) {
  EXPECT_EQ(p.x, x) << what;
  EXPECT_EQ(p.y, y) << what;
}

TEST_F(FlightPathsTest, LoadsAllThirtyEightAndReadsBigEndianSignedPoints) {
  // -64 and -300 test the sign, 0x1234 the byte order. The other 36 files don't exist, yet
  // pathCount becomes 38.
  WriteDataFile(FlightPathFile(1).c_str(), Words({100, -64, 0x1234, 300, kPathEnd, 0}));
  WriteDataFile(FlightPathFile(38).c_str(), Words({-300, 7, kPathEnd, 0}));
  LoadPaths();
  EXPECT_EQ(flightPaths.pathCount, 38);
  ExpectPoint(PathPoint(1, 0), 100, -64, "path 1, point 0");
  ExpectPoint(PathPoint(1, 4), 0x1234, 300, "path 1, point 1");
  ExpectPoint(PathPoint(1, 8), kPathEnd, 0, "path 1, its own end marker");
  ExpectPoint(PathPoint(38, 0), -300, 7, "path 38, point 0");
  // Path 38 sits at index 37; its four units take 8 bytes.
  EXPECT_EQ(flightPaths.pathTable[37].size, 8u);
}

TEST_F(FlightPathsTest, EverythingOutsideTheLoadedDataReadsAsTheEndMarker) {
  WriteDataFile(FlightPathFile(1).c_str(), Words({10, 20, 30, 40}));     // no end marker
  WriteDataFile(FlightPathFile(2).c_str(), Bytes{0, 5, 0, 6, 0, 7, 0});  // odd size: one point and 3 bytes
  WriteDataFile(FlightPathFile(3).c_str(), Bytes{});                     // empty
  // 04.nem is missing.
  LoadPaths();

  ExpectPoint(PathPoint(1, 4), 30, 40, "last point of a path without end marker");
  ExpectPoint(PathPoint(1, 8), kPathEnd, -1, "past a path without end marker");
  // Adding a point's 4 bytes to this offset wraps round to 0 in 32 bits, so a plain comparison of
  // the sum with the size would let it through.
  ExpectPoint(PathPoint(1, 0xFFFFFFFC), kPathEnd, -1, "offset near the top of the range");
  ExpectPoint(PathPoint(2, 0), 5, 6, "whole point of an odd-sized path");
  ExpectPoint(PathPoint(2, 4), kPathEnd, -1, "the three bytes left over");
  ExpectPoint(PathPoint(3, 0), kPathEnd, -1, "empty path file");
  ExpectPoint(PathPoint(4, 0), kPathEnd, -1, "missing path file");
  ExpectPoint(PathPoint(39, 0), kPathEnd, -1, "path number above the table");
  ExpectPoint(PathPoint(0, 0), kPathEnd, -1, "path number 0");
  ExpectPoint(PathPoint(-1, 0), kPathEnd, -1, "negative path number");
}

TEST_F(FlightPathsTest, NoPathExistsBeforeLoading) {
  WriteDataFile(FlightPathFile(1).c_str(), Words({10, 20, kPathEnd, 0}));
  // The file is there, but SetUp emptied the table and set pathCount to 0.
  ExpectPoint(PathPoint(1, 0), kPathEnd, -1, "before LoadPaths");
}

TEST_F(FlightPathsTest, LoadingAgainReplacesThePaths) {
  WriteDataFile(FlightPathFile(5).c_str(), Words({1, 2, kPathEnd, 0}));
  LoadPaths();
  std::filesystem::remove(FlightPathFile(5).c_str());
  WriteDataFile(FlightPathFile(6).c_str(), Words({7, 8, kPathEnd, 0}));
  // The second load has to clear path 5 as well as fill path 6.
  LoadPaths();
  ExpectPoint(PathPoint(5, 0), kPathEnd, -1, "file removed since the first load");
  ExpectPoint(PathPoint(6, 0), 7, 8, "file added since the first load");
}

}  // namespace
}  // namespace enemy_test

namespace enemy_test {
namespace {

// A marker counts by its value in the x position, and its y must be present too, whatever it
// holds: 0 and -1 both pass.
TEST(PathWhole, PointsInsideTheFileUpToTheEndMarker) {
  struct Case {
    const char* what;
    Bytes file;
    bool whole;
  };
  // Dropping the last byte leaves the marker's x whole and its y one byte long.
  Bytes cutMarker = Words({100, 7, 0x1FFF, 0});
  cutMarker.pop_back();
  const Case cases[] = {
      {"points and the marker", Words({100, 7, 101, 8, 0x1FFF, -1}), true},
      {"the marker alone", Words({0x1FFF, 0}), true},
      {"no marker", Words({100, 7, 101, 8}), false},
      {"the marker's y cut off", cutMarker, false},
      {"the marker's value as a y only", Words({100, 0x1FFF}), false},
      {"empty", Bytes{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PathWhole(c.file), c.whole) << c.what;
}

}  // namespace
}  // namespace enemy_test
