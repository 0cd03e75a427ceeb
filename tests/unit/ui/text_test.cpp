// The picture fonts: advances, skipped codes, wrapping and the display digits.
#include "ui/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "formats/cockpit_layout.h"
#include "gfx/asset_table.h"
#include "ui_fixture.h"

namespace {

using uitest::FillScreen;
using uitest::FrameNumberFont;
using uitest::ScreenPixel;

constexpr uint8_t kClear = 255;

// Frame drawn at (x, y) of the screen: the fonts below are solid in their frame number.
int FrameAt(int x, int y) {
  uint8_t v = ScreenPixel(x, y);
  return v == kClear ? 0 : v;
}

class TextTest : public uitest::HeadlessTest {
 protected:
  uitest::MemoryPicture large = FrameNumberFont(16, 16, 96);
  uitest::MemoryPicture small = FrameNumberFont(8, 14, 96);
  uitest::MemoryPicture digits = FrameNumberFont(16, 32, 11);
  ImageAsset savedLarge, savedSmall, savedDigits;

  void SetUp() override {
    HeadlessTest::SetUp();
    savedLarge = std::exchange(assets.largeFont, PictureView(large.asset));
    savedSmall = std::exchange(assets.smallFont, PictureView(small.asset));
    savedDigits = std::exchange(assets.displayDigits, PictureView(digits.asset));
    // The display digits draw opaque: frame 1 (the empty cell) shows as index 0, so it gets
    // a colour of its own here.
    for (int row = 0; row < 32; ++row)
      for (int column = 0; column < 16; ++column) digits.bytes[static_cast<size_t>(row * 176 + column)] = 1;
    screenTarget.width = 640;
    screenTarget.height = 480;
    FillScreen(kClear);
  }
  void TearDown() override {
    assets.largeFont = std::move(savedLarge);
    assets.smallFont = std::move(savedSmall);
    assets.displayDigits = std::move(savedDigits);
    HeadlessTest::TearDown();
  }

  // The frames drawn along a row, one sample per cell of `step` pixels.
  static std::vector<int> FramesAlong(int x, int y, int step, int cells) {
    std::vector<int> frames;
    for (int i = 0; i < cells; ++i) frames.push_back(FrameAt(x + i * step, y));
    return frames;
  }
};

TEST_F(TextTest, LargeFontAdvancesSixteenPerGlyphAndBlankAndSkipsOtherCodes) {
  DrawText16("A B", 100, 50);
  EXPECT_EQ(FramesAlong(100, 50, 16, 4), (std::vector<int>{'A' - 31, 0, 'B' - 31, 0}));

  FillScreen(kClear);
  // Tab, line feed and codes from 128 up neither draw nor advance; '~' and code 127 draw.
  DrawText16("A\t\nB\x80\xff~\x7f", 100, 50);
  EXPECT_EQ(FramesAlong(100, 50, 16, 5), (std::vector<int>{'A' - 31, 'B' - 31, '~' - 31, 127 - 31, 0}));
  EXPECT_EQ(FrameAt(99, 50), 0);
}

TEST_F(TextTest, NumbersAreWrittenWithoutLeadingZeros) {
  struct Case {
    uint16_t value;
    std::string text;
  } cases[] = {{0, "0"}, {7, "7"}, {1200, "1200"}, {65535, "65535"}};
  for (const Case& c : cases) {
    FillScreen(kClear);
    DrawNumber16(c.value, 200, 20);
    std::vector<int> expected;
    for (char ch : c.text) expected.push_back(ch - 31);
    expected.push_back(0);
    EXPECT_EQ(FramesAlong(200, 20, 16, static_cast<int>(c.text.size()) + 1), expected) << c.value;
  }
}

TEST_F(TextTest, MeasureTokenCountsTheBlankRunAndTheWordAndTurnsTabsIntoSpaces) {
  char text[] = " \t\n\rword\tnext";
  EXPECT_EQ(MeasureToken(text), 8);
  // Tab and line feed of the blank run become spaces; the carriage return stays.
  EXPECT_STREQ(text, "   \rword\tnext");
  EXPECT_EQ(MeasureToken(text + 8), 5);
  EXPECT_STREQ(text, "   \rword next");
  EXPECT_EQ(MeasureToken(text + std::strlen(text)), 0);
}

TEST(WrapText, FlowsTheTextAnewAndBreaksInFrontOfTheWordThatDoesNotFit) {
  struct Case {
    const char* text;
    int maxChars;
    const char* wrapped;
  } cases[] = {
      {"No game in progress.\nPlease start a new game...", 37, "No game in progress. Please start a\nnew game..."},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567", 35, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567"},
      {"ABCDEFGHIJKLMNOPQ RSTUVWXYZ01234567", 35, "ABCDEFGHIJKLMNOPQ\nRSTUVWXYZ01234567"},
      {"one two three four five six", 10, "one two\nthree\nfour five\nsix"},
      {"short", 35, "short"},
      {"", 35, ""},
      // A tab between words counts as one blank and becomes a space.
      {"aaaa\tbbbb cccc", 10, "aaaa bbbb\ncccc"},
  };
  for (const Case& c : cases) {
    std::string buffer = c.text;
    WrapText(buffer.data(), c.maxChars);
    EXPECT_EQ(buffer, c.wrapped) << c.text;
    // Every line holds fewer than maxChars characters.
    size_t start = 0;
    while (start <= buffer.size()) {
      size_t end = buffer.find('\n', start);
      if (end == std::string::npos) end = buffer.size();
      EXPECT_LT(end - start, static_cast<size_t>(c.maxChars)) << c.text;
      start = end + 1;
    }
  }
}

TEST(WrapText, WrappingTwiceGivesTheSameText) {
  const char* texts[] = {"No game in progress.\nPlease start a new game...",
                         ("The pirates have taken the mining colony. Clear the asteroid belt and bring back the "
                          "convoy before the next wave arrives."),
                         "  leading blanks\t\tand  double  blanks  ",
                         "averyveryveryverylongwordthatfillsthelineonitsown and more"};
  for (int maxChars : {8, 20, 35, 37}) {
    for (const char* t : texts) {
      std::string once = t;
      WrapText(once.data(), maxChars);
      std::string twice = once;
      WrapText(twice.data(), maxChars);
      EXPECT_EQ(twice, once) << t << " at " << maxChars;
    }
  }
}

TEST(WrapText, AWordLongerThanTheLineStaysWholeAndNothingOutsideTheTextIsWritten) {
  struct Case {
    const char* text;
    int maxChars;
    const char* wrapped;
  } cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 35, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"},
      {"go ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 now", 35, "go\nABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\nnow"},
      {"tiny limit here", 1, "tiny\nlimit\nhere"},
      {"no limit at all", 0, "no\nlimit\nat\nall"},
      {"negative limit", -5, "negative\nlimit"},
  };
  for (const Case& c : cases) {
    // The text sits between guard bytes that must survive the wrapping.
    std::vector<char> memory(64, '#');
    size_t length = std::strlen(c.text);
    std::memcpy(memory.data() + 8, c.text, length + 1);
    WrapText(memory.data() + 8, c.maxChars);
    EXPECT_STREQ(memory.data() + 8, c.wrapped) << c.text;
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(memory[i], '#');
    for (size_t i = 8 + length + 1; i < memory.size(); ++i) EXPECT_EQ(memory[i], '#');
  }
}

TEST_F(TextTest, WrappedSmallTextAdvancesTenAndStepsSixteenPerLine) {
  // 34 characters without blanks: one line.
  char oneLine[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";
  DrawTextWrapped(oneLine, 10, 100);
  EXPECT_EQ(FrameAt(10, 100), 'A' - 31);
  EXPECT_EQ(FrameAt(10 + 33 * 10, 100), '7' - 31);
  EXPECT_EQ(FrameAt(10 + 34 * 10, 100), 0);
  EXPECT_EQ(FrameAt(10, 116), 0);

  // Two words of 17 and 18 characters: the second goes to the next line.
  FillScreen(kClear);
  char twoLines[] = "abcdefghijklmnopq RSTUVWXYZ01234567";
  DrawTextWrapped(twoLines, 10, 100);
  EXPECT_EQ(FrameAt(10 + 16 * 10, 100), 'q' - 31);
  EXPECT_EQ(FrameAt(10 + 17 * 10, 100), 0);
  EXPECT_EQ(FrameAt(10, 116), 'R' - 31);
  EXPECT_EQ(FrameAt(10 + 16 * 10, 116), '7' - 31);
  EXPECT_STREQ(twoLines, "abcdefghijklmnopq\nRSTUVWXYZ01234567");

  // Blanks take 10 pixels; other control codes are skipped.
  FillScreen(kClear);
  char spaced[] =
      "a b\x01"
      "c";
  DrawTextWrapped(spaced, 10, 100);
  EXPECT_EQ(FrameAt(10, 100), 'a' - 31);
  EXPECT_EQ(FrameAt(20, 100), 0);
  EXPECT_EQ(FrameAt(30, 100), 'b' - 31);
  EXPECT_EQ(FrameAt(40, 100), 'c' - 31);
}

TEST_F(TextTest, DisplayNumbersFillFixedAndFreeFields) {
  // Cells from the ones digit leftwards: 'E' is the empty cell, a digit its digit, and the
  // cell after the last one must stay untouched.
  struct Case {
    int32_t value;
    int32_t limit;
    std::string cells;
  } cases[] = {
      {5, -99, "5E"},
      {0, -999, "0EE"},
      {1234, 99, "99"},
      {0, 999999, "0"},
      {42, -999, "24E"},
      {1000, -999, "999"},
      {123456, 999999, "654321"},
      {7, 999999, "7"},
      {-3, 99, "0"},
      {-3, -99, "0E"},
      {50, -99, "05"},
      {250, 999999, "052"},
      {1234567, 9999999, "999999"},
  };
  const int x = 80, y = 300;
  for (const Case& c : cases) {
    FillScreen(kClear);
    DrawDisplayNumber(c.value, c.limit, x, y);
    std::string shown;
    for (size_t i = 0; i <= c.cells.size(); ++i) {
      int frame = FrameAt(kSideBarX + x - kDigitPitch * static_cast<int>(i), y);
      if (frame == 0) break;
      shown += frame == 1 ? 'E' : static_cast<char>('0' + frame - 2);
    }
    EXPECT_EQ(shown, c.cells) << c.value << " limit " << c.limit;
  }
}

}  // namespace
