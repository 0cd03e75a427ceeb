// A controller as XInput reports it, fed to the controller mapping: made-up XINPUT_GAMEPAD
// states must give the key messages the same controller gives through SDL (A fires, the left
// stick pushed up steers up although XInput counts up as positive, Start pauses), once per
// change and not again for a state that did not change.
#include "platform/xinput_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/key_map.h"
#include "platform/message_queue.h"
#include "platform/pad_map.h"

namespace {

class XInputMap : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    platform::ResetKeyRoutes();
    platform::ResetPad();
    platform::messageQueue.Clear();
  }

  // The key messages of one change, as codes: key up negative.
  std::vector<int> Feed(const platform::XInputPad& now) {
    platform::FeedXInputPad(last_, now);
    last_ = now;
    std::vector<int> codes;
    platform::Message message;
    while (platform::messageQueue.Take(message)) {
      if (message.type == platform::MessageType::KeyDown) codes.push_back(static_cast<int>(message.code));
      if (message.type == platform::MessageType::KeyUp) codes.push_back(-static_cast<int>(message.code));
    }
    return codes;
  }

  platform::XInputPad last_;
};

TEST_F(XInputMap, ButtonsAndSticksGiveTheControllersKeys) {
  platform::SetPadDeadZone(8000);
  struct Step {
    const char* what;
    platform::XInputPad pad;
    std::vector<int> keys;
  } steps[] = {
      {"A: fire", {platform::kXInputA}, {0x44}},
      {"A held, nothing new", {platform::kXInputA}, {}},
      {"A let go, B: dock", {platform::kXInputB}, {-0x44, 0x4C}},
      {"Start: the pause key", {platform::kXInputStart}, {-0x4C, 0x13}},
      {"the d-pad's left", {platform::kXInputDpadLeft}, {-0x13, 0x25}},
      {"at rest", {}, {-0x25}},
      {"left stick pushed up", {0, 0, 30000}, {0x26}},
      {"and down", {0, 0, -32768}, {-0x26, 0x28}},
      {"within the dead zone", {0, 0, -7000}, {-0x28}},
      {"left stick right", {0, 30000, 0}, {0x27}},
      {"right stick alone moves no key", {0, 0, 0, 30000, 30000}, {-0x27}},
  };
  for (const Step& step : steps) EXPECT_EQ(Feed(step.pad), step.keys) << step.what;
}

}  // namespace
