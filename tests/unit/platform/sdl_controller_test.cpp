// A game controller through SDL's GameController interface, on one of SDL's virtual
// joysticks: taken up when plugged in, its buttons and stick giving the key messages of the
// controller mapping, and whatever it held going up when it is unplugged.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/start_up.h"
#include "platform/platform.h"

namespace {

class SdlControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The dummy window never has the focus, and SDL keeps a controller's buttons from an
    // unfocused program.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    platform::Options options;
    options.backend = platform::Backend::Sdl;
    options.fullscreen = false;
    options.scale = 1;
    platform::Start(options);
    if (!InitDisplay()) {
      platform::Shutdown();
      GTEST_SKIP() << "no video driver";
    }
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) {
      platform::Shutdown();
      GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
    }
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);
    platform::StartTimer(20);
  }
  void TearDown() override {
    if (joystick) SDL_JoystickClose(joystick);
    platform::Shutdown();
  }

  // The key messages that come before the next timer tick, as codes: key up negative.
  std::vector<int> Keys() {
    std::vector<int> codes;
    platform::Message message;
    while (platform::GetMessage(message) && message.type != platform::MessageType::Timer) {
      if (message.type == platform::MessageType::KeyDown) codes.push_back(static_cast<int>(message.code));
      if (message.type == platform::MessageType::KeyUp) codes.push_back(-static_cast<int>(message.code));
    }
    return codes;
  }

  // The key messages of the next ticks until `count` have come (or a second has passed),
  // in increasing order: SDL reports the changes of one update in an order of its own.
  std::vector<int> KeysUntil(size_t count) {
    std::vector<int> codes;
    for (int tick = 0; tick < 50 && codes.size() < count; ++tick)
      for (int code : Keys()) codes.push_back(code);
    std::sort(codes.begin(), codes.end());
    return codes;
  }

  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlControllerTest, ButtonsAndTheStickGiveKeysAndUnpluggingReleasesThem) {
  // Plugged in: the game takes it up (the only one that opens it as a game controller).
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  for (int tick = 0; tick < 50 && SDL_GameControllerFromInstanceID(id) == nullptr; ++tick) Keys();
  ASSERT_NE(SDL_GameControllerFromInstanceID(id), nullptr);

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
  EXPECT_EQ(KeysUntil(2), (std::vector<int>{0x13, 0x44}));
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 0);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_EQ(KeysUntil(2), (std::vector<int>{-0x13, 0x25}));
  EXPECT_TRUE(platform::ButtonDown(platform::MouseButton::Left));  // A is the left button too

  SDL_JoystickClose(joystick);
  joystick = nullptr;
  SDL_JoystickDetachVirtual(device);
  EXPECT_EQ(KeysUntil(2), (std::vector<int>{-0x44, -0x25}));
  EXPECT_FALSE(platform::ButtonDown(platform::MouseButton::Left));
}

}  // namespace
