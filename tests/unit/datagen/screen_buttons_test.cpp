// Every place a full-screen picture answers a press is a button the data generator draws
// there, pixel for pixel, and every button drawn answers. The game's own hit tests are asked
// about every pixel of the screen; the generator lists what it drew in the text beside each
// overlay preview ("click x0 y0 x1 y1").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "editor/level_editor.h"
#include "formats/screen_box.h"
#include "screens/planet_screen.h"
#include "screens/shop.h"
#include "screens/title_screen.h"

namespace fs = std::filesystem;

namespace {

// The buttons drawn on a picture, from preview/<overlay>.txt beside the data set.
std::vector<ScreenBox> DrawnButtons(const std::string& overlay) {
  fs::path path = fs::path(KESTREL_DATA_DIR).parent_path() / "preview" / (overlay + ".txt");
  std::ifstream in(path);
  EXPECT_TRUE(in) << "no list of the drawn boxes at " << path;
  std::vector<ScreenBox> buttons;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    fields >> kind >> x0 >> y0 >> x1 >> y1;
    EXPECT_TRUE(fields) << "in " << path << ": " << line;
    if (kind == "click")
      buttons.push_back(
          {static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1), static_cast<int16_t>(y1)});
  }
  return buttons;
}

bool operator==(const ScreenBox& a, const ScreenBox& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Text(const ScreenBox& b) {
  return "(" + std::to_string(b.left) + ", " + std::to_string(b.top) + ") to (" + std::to_string(b.right) + ", " +
         std::to_string(b.bottom) + ")";
}

// Asks areaAt about every pixel of the screen (areas 0 to count - 1, -1 for none) and holds
// the areas against the buttons drawn on the picture.
void ExpectAreasAreTheDrawnButtons(const std::string& overlay, int count, const std::function<int(int, int)>& areaAt) {
  struct Area {
    ScreenBox bounds{kScreenWidth, kScreenHeight, -1, -1};
    long pixels = 0;
  };
  std::vector<Area> areas(static_cast<size_t>(count));
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      int id = areaAt(x, y);
      if (id < 0) continue;
      ASSERT_LT(id, count) << "at " << x << ", " << y;
      Area& a = areas[static_cast<size_t>(id)];
      a.bounds = {std::min<int16_t>(a.bounds.left, static_cast<int16_t>(x)),
                  std::min<int16_t>(a.bounds.top, static_cast<int16_t>(y)),
                  std::max<int16_t>(a.bounds.right, static_cast<int16_t>(x)),
                  std::max<int16_t>(a.bounds.bottom, static_cast<int16_t>(y))};
      ++a.pixels;
    }
  std::vector<ScreenBox> buttons = DrawnButtons(overlay);
  std::vector<bool> answered(buttons.size(), false);
  for (int id = 0; id < count; ++id) {
    SCOPED_TRACE(overlay + ", area " + std::to_string(id));
    const Area& a = areas[static_cast<size_t>(id)];
    ASSERT_GT(a.pixels, 0) << "the area lies nowhere on the screen";
    const long width = a.bounds.right - a.bounds.left + 1, height = a.bounds.bottom - a.bounds.top + 1;
    EXPECT_EQ(a.pixels, width * height) << "the area is not one rectangle: " << Text(a.bounds);
    bool drawn = false;
    for (size_t b = 0; b < buttons.size(); ++b)
      if (buttons[b] == a.bounds) drawn = answered[b] = true;
    EXPECT_TRUE(drawn) << "no button drawn on " << Text(a.bounds);
  }
  for (size_t b = 0; b < buttons.size(); ++b)
    EXPECT_TRUE(answered[b]) << overlay << ": the button on " << Text(buttons[b]) << " answers no press";
}

TEST(ScreenButtons, TheTitleMenuAnswersOnItsDrawnButtons) {
  ExpectAreasAreTheDrawnButtons("Overlay_Titel", kTitleAreaCount, [](int x, int y) {
    return TitleAreaAt(static_cast<int16_t>(x), static_cast<int16_t>(y));
  });
}

TEST(ScreenButtons, ThePlanetScreenAnswersOnItsDrawnButtons) {
  ExpectAreasAreTheDrawnButtons("Overlay_MisScr", kPlanetScreenRegionCount, [](int x, int y) {
    return PlanetScreenRegionAt(static_cast<int16_t>(x), static_cast<int16_t>(y));
  });
}

// The exit, the help and the slots of both rows, the eighth installed slot with them: a
// press there picks up what a saved game left in it.
TEST(ScreenButtons, TheShopAnswersOnItsDrawnButtonsAndSlots) {
  ExpectAreasAreTheDrawnButtons("Overlay_shop", 2 + 2 * kShopSlots, [](int x, int y) {
    ShopPressArea area = ShopPressAreaAt(x, y);
    switch (area.kind) {
      case ShopPressArea::kExit: return 0;
      case ShopPressArea::kHelp: return 1;
      case ShopPressArea::kOfferSlot: return 2 + area.slot;
      case ShopPressArea::kInstalledSlot: return 2 + kShopSlots + area.slot;
      case ShopPressArea::kNothing: break;
    }
    return -1;
  });
}

TEST(ScreenButtons, TheLevelEditorScrollsOnItsDrawnButtons) {
  ExpectAreasAreTheDrawnButtons("Overlay_LevEdit", kEditorButtonCount, EditorButtonAt);
}

}  // namespace
