// The browser's key events as virtual-key codes: letters and digits by what the key types on
// the player's layout, every other key by its place.
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualKeyFromWeb, KeysOfEveryKind) {
  struct Case {
    const char* key;
    const char* code;
    uint32_t virtualKey;
  } cases[] = {
      {"a", "KeyA", 'A'},
      {"D", "KeyD", 'D'},         // with Shift or Caps Lock
      {"q", "KeyA", 'Q'},         // a French keyboard: the key types q
      {"z", "KeyY", 'Z'},         // a German one
      {"\xd1\x84", "KeyA", 'A'},  // a Cyrillic letter: the key's place decides
      {"7", "Digit7", '7'},
      {"!", "Digit1", '1'},      // a shifted digit is still the digit's key
      {"&", "Digit1", '1'},      // the French top row types & unshifted
      {"1", "Numpad1", 0x61},    // the number pad keeps its own codes
      {"End", "Numpad1", 0x61},  // ... with Num Lock off too
      {"ArrowLeft", "ArrowLeft", 0x25},
      {"ArrowDown", "ArrowDown", 0x28},
      {" ", "Space", 0x20},
      {"Enter", "Enter", 0x0D},
      {"Enter", "NumpadEnter", 0x0D},
      {"Escape", "Escape", 0x1B},
      {"Shift", "ShiftLeft", 0x10},
      {"Shift", "ShiftRight", 0x10},
      {"Control", "ControlRight", 0x11},
      {"F1", "F1", 0x70},
      {"F12", "F12", 0x7B},
      {"F24", "F24", 0x87},
      {"", "F25", 0},
      {"", "F0", 0},
      {"Unidentified", "", 0},
      {"AudioVolumeUp", "AudioVolumeUp", 0},
      {"", "KeyAB", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::web::VirtualKeyFromWeb(c.key, c.code), c.virtualKey) << c.key << " / " << c.code;
}

TEST(VirtualKeyFromWeb, MissingNamesGiveNothing) {
  EXPECT_EQ(platform::web::VirtualKeyFromWeb(nullptr, nullptr), 0u);
  EXPECT_EQ(platform::web::VirtualKeyFromWeb(nullptr, "KeyB"), uint32_t{'B'});
  EXPECT_EQ(platform::web::VirtualKeyFromWeb("b", nullptr), uint32_t{'B'});
}

}  // namespace
