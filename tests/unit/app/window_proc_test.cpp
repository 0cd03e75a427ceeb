// The window procedure: keys, F12, the timer path with the quit request, close and destroy.
#include "app/window_proc.h"

#include <gtest/gtest.h>

#include "app/start_up.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "platform/headless_control.h"
#include "platform/message_queue.h"
#include "test_support.h"

namespace {

using platform::Message;
using platform::MessageType;

class WindowProcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessForTest();
    ResetInput();
    screen = ScreenFlags{.screenState = kScreenTitle};
  }
  void TearDown() override {
    screen = ScreenFlags{};
    StopHeadlessForTest();
  }
  // The messages the procedure posted, in order.
  static std::vector<MessageType> Posted() {
    std::vector<MessageType> types;
    Message message;
    while (platform::messageQueue.Take(message)) types.push_back(message.type);
    return types;
  }
};

TEST_F(WindowProcTest, KeysFillTheKeyTableAndF12AlsoCloses) {
  WindowProc(Message{MessageType::KeyDown, kKeyLeft});
  WindowProc(Message{MessageType::KeyDown, kKeyLeft});  // key repeat only rewrites the 1
  EXPECT_EQ(IsKeyDown(kKeyLeft), 1);
  EXPECT_TRUE(Posted().empty());
  // Down and up before the game looked: it reads as down once, then as up.
  WindowProc(Message{MessageType::KeyUp, kKeyLeft});
  EXPECT_EQ(IsKeyDown(kKeyLeft), 1);
  EXPECT_EQ(input.KeyState[kKeyLeft], 0);
  InputLooked();
  EXPECT_EQ(IsKeyDown(kKeyLeft), 0);
  // Seen while down, then released: up at once, as ever.
  WindowProc(Message{MessageType::KeyDown, kKeyLeft});
  InputLooked();
  EXPECT_EQ(IsKeyDown(kKeyLeft), 1);
  WindowProc(Message{MessageType::KeyUp, kKeyLeft});
  EXPECT_EQ(IsKeyDown(kKeyLeft), 0);

  WindowProc(Message{MessageType::KeyDown, kKeyF12});
  EXPECT_EQ(IsKeyDown(kKeyF12), 1);
  EXPECT_EQ(Posted(), std::vector<MessageType>{MessageType::Close});

  // Every code the system can deliver fits the table; nothing beyond it is written.
  WindowProc(Message{MessageType::KeyDown, 255});
  WindowProc(Message{MessageType::KeyDown, 1023});
  WindowProc(Message{MessageType::KeyDown, 1024});
  WindowProc(Message{MessageType::KeyDown, 0xFFFFFFFFu});
  EXPECT_EQ(IsKeyDown(255), 1);
  EXPECT_EQ(IsKeyDown(1023), 1);
  EXPECT_EQ(IsKeyDown(1024), 0);
}

TEST_F(WindowProcTest, TimerRunsAFrameUntilQuitIsRequestedThenCloses) {
  WindowProc(Message{MessageType::Timer, 0});
  EXPECT_EQ(platform::headless::FramesShown(), 1u);
  EXPECT_TRUE(Posted().empty());
  screen.quitRequested = 1;
  WindowProc(Message{MessageType::Timer, 0});
  WindowProc(Message{MessageType::Timer, 0});
  EXPECT_EQ(platform::headless::FramesShown(), 1u);
  EXPECT_EQ(Posted(), (std::vector<MessageType>{MessageType::Close, MessageType::Close}));
}

TEST_F(WindowProcTest, CloseDestroysTheWindowAndDestroyEndsTheLoop) {
  WindowProc(Message{MessageType::Close, 0});
  EXPECT_EQ(Posted(), std::vector<MessageType>{MessageType::Destroy});
  WindowProc(Message{MessageType::Close, 0});  // a second close finds no window
  EXPECT_TRUE(Posted().empty());
  WindowProc(Message{MessageType::Destroy, 0});
  EXPECT_FALSE(displayObjects.directDraw);
  EXPECT_FALSE(displayObjects.primarySurface);
  EXPECT_EQ(Posted(), std::vector<MessageType>{MessageType::Quit});
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  EXPECT_NE(platform::DisplayLock(platform::Page::Back, &pixels, &pitch), platform::kDisplayOk);
}

}  // namespace
