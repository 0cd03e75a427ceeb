// Start-up: the palette, the display steps with their failure exit, the welcome line.
#include "app/start_up.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/game_palette.h"
#include "formats/screen_box.h"
#include "platform/display_pages.h"
#include "platform/headless_control.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

// Without a name the palette is computed from the index: three bits of red, three of green and two
// of blue, each scaled to 0..255 and rounded down. Index 0x6A is 011 010 10, so red is 3*255/7 =
// 109, green is 2*255/7 = 72 and blue is 2*255/3 = 170.
TEST(LoadPaletteFromBitmap, DefaultIsThreeThreeTwo) {
  std::array<PaletteColour, 256> palette{};
  ASSERT_TRUE(LoadPaletteFromBitmap(nullptr, palette));
  struct Case {
    int index;
    int red, green, blue;
  } cases[] = {{0, 0, 0, 0},      {255, 255, 255, 255}, {0xE0, 255, 0, 0},   {0x1C, 0, 255, 0},
               {0x03, 0, 0, 255}, {0x25, 36, 36, 85},   {0x6A, 109, 72, 170}};
  for (const Case& c : cases) {
    EXPECT_EQ(palette[c.index].red, c.red) << c.index;
    EXPECT_EQ(palette[c.index].green, c.green) << c.index;
    EXPECT_EQ(palette[c.index].blue, c.blue) << c.index;
  }
}

TEST(LoadPaletteFromBitmap, GameResourceIsTheGamePalette) {
  std::array<PaletteColour, 256> palette{};
  ASSERT_TRUE(LoadPaletteFromBitmap("DDEX3", palette));
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(palette[i].red, gamePalette[i].red) << i;
    EXPECT_EQ(palette[i].green, gamePalette[i].green) << i;
    EXPECT_EQ(palette[i].blue, gamePalette[i].blue) << i;
  }
  // A few entries of the table, as the game's pictures were drawn with them.
  EXPECT_EQ(gamePalette[32].blue, 0xFF);
  // These fixed values check the table itself. The loop above only shows that the resource and the
  // table agree, and would still pass if both changed together.
  EXPECT_EQ(gamePalette[152].red, 0xE6);
  EXPECT_EQ(gamePalette[229].green, 0xE3);
  EXPECT_EQ(gamePalette[250].red, 0xFF);
  EXPECT_EQ(gamePalette[250].blue, 0x00);
}

// A BMP file's headers and colour table (blue, green, red, reserved per entry).
std::vector<uint8_t> BitmapFile(uint32_t headerSize, uint16_t bitCount, uint32_t coloursUsed, int tableEntries) {
  // Room for the 14-byte file header and the 40-byte info header, all zero except for the fields
  // set below. The colour table always starts at byte 54, even when the header claims another
  // size.
  std::vector<uint8_t> bytes(14 + 40, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  auto put32 = [&](size_t at, uint32_t v) {
    // BMP fields are little-endian, so the lowest byte goes first.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  put32(14, headerSize);
  // The field is two bytes wide, but the bit counts used here (4, 8 and 24) fit in the low one.
  bytes[14 + 14] = static_cast<uint8_t>(bitCount);
  put32(14 + 32, coloursUsed);
  for (int i = 0; i < tableEntries; ++i) {
    bytes.push_back(static_cast<uint8_t>(i));        // blue
    // Wraps to 0 for entry 255, which the test allows for by masking its expected value.
    bytes.push_back(static_cast<uint8_t>(i + 1));    // green
    bytes.push_back(static_cast<uint8_t>(255 - i));  // red
    bytes.push_back(0);
  }
  return bytes;
}

TEST(LoadPaletteFromBitmap, BitmapFileGivesItsColoursAndNoMore) {
  // A colour count of 0 means two to the power of the bit count, so 4 bits give 16 entries. A
  // count of 100000 is limited to the 256 palette entries, and a table that ends after 10 entries
  // gives just those 10. Unsupported headers take nothing from the file, yet the load still
  // succeeds.
  struct Case {
    const char* what;
    uint32_t headerSize;
    uint16_t bitCount;
    uint32_t coloursUsed;
    int tableEntries;
    int expectedFromFile;  // entries taken from the file; the rest stay 3-3-2
  } cases[] = {
      {"colours used", 40, 8, 16, 256, 16},        {"2^bit count", 40, 4, 0, 256, 16},
      {"eight bits", 40, 8, 0, 256, 256},          {"colours used beyond the palette", 40, 8, 100000, 256, 256},
      {"short colour table", 40, 8, 0, 10, 10},    {"other header size", 12, 8, 0, 256, 0},
      {"more than eight bits", 40, 24, 0, 256, 0},
  };
  std::array<PaletteColour, 256> defaults{};
  LoadPaletteFromBitmap(nullptr, defaults);
  // The process id keeps test runs that go on at the same time from writing to the same file.
  auto path = std::filesystem::temp_directory_path() / ("kestrel_palette_test_" + std::to_string(::getpid()) + ".bmp");
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = BitmapFile(c.headerSize, c.bitCount, c.coloursUsed, c.tableEntries);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file. Each case replaces the content of the one before.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::array<PaletteColour, 256> palette{};
    ASSERT_TRUE(LoadPaletteFromBitmap(path.string().c_str(), palette)) << c.what;
    for (int i = 0; i < 256; ++i) {
      if (i < c.expectedFromFile) {
        EXPECT_EQ(palette[i].red, 255 - i) << c.what << " entry " << i;
        EXPECT_EQ(palette[i].green, (i + 1) & 0xFF) << c.what << " entry " << i;
        EXPECT_EQ(palette[i].blue, i) << c.what << " entry " << i;
      } else {
        EXPECT_EQ(palette[i].red, defaults[i].red) << c.what << " entry " << i;
        EXPECT_EQ(palette[i].blue, defaults[i].blue) << c.what << " entry " << i;
      }
    }
  }
  // Headers cut short: the defaults stay.
  std::ofstream(path, std::ios::binary).write("BM\0\0", 4);
  // A new zeroed palette, so the full red checked below must have been filled in by this load.
  std::array<PaletteColour, 256> palette{};
  ASSERT_TRUE(LoadPaletteFromBitmap(path.string().c_str(), palette));
  EXPECT_EQ(palette[0xE0].red, 255);
  std::filesystem::remove(path);
}

// Only shuts the platform down. Each test starts it with its own options, because one of them
// needs a display fault.
class StartUpTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::Shutdown(); }
};

TEST_F(StartUpTest, WelcomeLineOnTheScreenAndOkOnTheBackBuffer) {
  platform::Options options;
  options.backend = platform::Backend::Headless;
  platform::Start(options);
  ASSERT_TRUE(InitDisplay());
  EXPECT_TRUE(displayObjects.gameWindow && displayObjects.directDraw && displayObjects.primarySurface &&
              displayObjects.backBuffer && displayObjects.displayPalette);
  // Yellow letters on blue, 8 pixels per character, from the top-left corner.
  const uint8_t kYellow = 250, kBlue = 32;
  EXPECT_EQ(ShownPixel(0, 0), kBlue);
  EXPECT_EQ(ShownPixel(1, 2), kYellow);  // the W's first stroke
  EXPECT_EQ(ShownPixel(68 * 8 - 1, 5), kBlue);
  EXPECT_EQ(ShownPixel(68 * 8, 5), 0);
  EXPECT_EQ(BackBufferPixel(2, 2), kYellow);  // the top of the O of "Ok."
  EXPECT_EQ(BackBufferPixel(3 * 8 - 1, 5), kBlue);
  EXPECT_EQ(BackBufferPixel(3 * 8, 5), 0);
}

TEST_F(StartUpTest, RefusedModeShowsTheCodeAndLeavesNothing) {
  platform::Options options;
  options.backend = platform::Backend::Headless;
  options.faultDisplayMode = true;
  auto trace =
      std::filesystem::temp_directory_path() / ("kestrel_start_up_trace_" + std::to_string(::getpid()) + ".txt");
  options.tracePath = trace.string();
  platform::Start(options);
  EXPECT_EQ(WinMain(), 0);
  EXPECT_FALSE(displayObjects.gameWindow);
  EXPECT_FALSE(displayObjects.directDraw);
  EXPECT_FALSE(displayObjects.primarySurface);
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  EXPECT_NE(platform::DisplayLock(platform::Page::Back, &pixels, &pitch), platform::kDisplayOk);
  platform::Shutdown();
  std::ifstream in(trace);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "0 msgbox ERROR: Direct Draw Init Failed (8876024e)");
  in.close();  // Windows removes no file that is open
  std::filesystem::remove(trace);
}

}  // namespace

namespace {

// Whether any pixel of the screen's rows from y to y + height - 1 is not black.
bool RowsHaveInk(int y, int height) {
  for (int row = y; row < y + height; ++row)
    for (int x = 0; x < kScreenWidth; ++x)
      if (ShownPixel(x, row) != 0) return true;
  return false;
}

TEST_F(StartUpTest, WithoutAMessageBoxTheTextIsOnTheScreenUntilAKey) {
  platform::Options options;
  options.backend = platform::Backend::Headless;
  platform::Start(options);
  ASSERT_TRUE(InitDisplay());
  // A line of 120 characters: it goes on over two lines of the screen.
  const std::string longLine(60, 'a');
  const std::string text = "The first line.\n" + longLine + " " + longLine + "\nThe last line.\n";
  for (platform::MessageType type : {platform::MessageType::Close, platform::MessageType::KeyDown}) {
    SCOPED_TRACE(static_cast<int>(type));
    platform::PostMessage(platform::Message{platform::MessageType::Timer, 0});  // not the end of it
    platform::PostMessage(platform::Message{type, 0});
    ASSERT_TRUE(platform::ShowTextScreen("Kestrel", text.c_str()));
    // Caption, a blank line, then one line of the screen per 14 rows.
    const int first = 12 + 14 + 12;
    EXPECT_TRUE(RowsHaveInk(12, 12));
    EXPECT_TRUE(RowsHaveInk(first, 12));
    EXPECT_TRUE(RowsHaveInk(first + 14, 12));      // the first half of the long line
    EXPECT_TRUE(RowsHaveInk(first + 2 * 14, 12));  // its second half
    EXPECT_TRUE(RowsHaveInk(first + 3 * 14, 12));  // the last line
    EXPECT_FALSE(RowsHaveInk(first + 4 * 14, 12));
    EXPECT_TRUE(RowsHaveInk(first + 5 * 14, 12));  // "Press a key to go on."
    // A close is handed on to the game; the key was the answer.
    platform::Message next;
    const bool handedOn = platform::GetMessage(next) && next.type == platform::MessageType::Close;
    EXPECT_EQ(handedOn, type == platform::MessageType::Close);
  }
}

}  // namespace
