// The dispatcher: which screen runs, the window-system flag it sets, and the small states.
#include "core/screen_state.h"

#include <gtest/gtest.h>

#include "app/screen_dispatch.h"
#include "core/input.h"
#include "game/mission_frame.h"
#include "game/object_list.h"
#include "game/player.h"
#include "platform/headless_control.h"
#include "test_support.h"
#include "ui/window_system.h"

namespace {

// Calls the screen dispatcher on a headless platform and reads back what it left in the globals:
// the state, the window-system flag and the quit request. Those globals outlive a test, so SetUp
// gives them known values after the platform has started, and TearDown lets go of the buttons
// while it still runs. The count of frames shown tells a screen that drew from a state that only
// changed something.
class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessForTest();
    screenState = kScreenTitle;
    windowSystemActive = 0;
    quitRequested = 0;
    resumeState = 0;
    // With 0 here the dispatcher would swap star flight for the planet screen, and the star flight
    // case would show no frame.
    gameMode = 1;
  }
  void TearDown() override {
    for (auto button : {platform::MouseButton::Left, platform::MouseButton::Right, platform::MouseButton::Middle})
      platform::headless::SetButton(button, false);
    quitRequested = 0;
    StopHeadlessForTest();
  }
};

TEST_F(DispatcherTest, EachScreenRunsItsFrameWithItsWindowSystemFlag) {
  struct Case {
    ScreenState state;
    uint8_t windowSystem;
  } cases[] = {{kScreenMission, 0}, {kScreenTitle, 1},  {kScreenStarFlight, 0},
               {kScreenEditor, 1},  {kScreenPlanet, 1}, {kScreenShop, 1}};
  // The flight screens draw a frame only when a game step is due (more than 40 ms after the
  // last one), and end a flight that has no ship left.
  SetUpObjectLists();
  flightStarted = 1;
  lastStepTime = platform::Milliseconds();
  player.ships = 3;
  for (const Case& c : cases) {
    screenState = c.state;
    // The flag starts at the opposite of what is wanted, so a dispatch that never wrote it would
    // fail the check.
    windowSystemActive = c.windowSystem ? 0 : 1;
    uint32_t before = platform::headless::FramesShown();
    platform::headless::AdvanceClock(41);
    DispatchScreenFrame();
    EXPECT_EQ(windowSystemActive, c.windowSystem) << "state " << c.state;
    EXPECT_EQ(platform::headless::FramesShown(), before + 1) << "state " << c.state;
    EXPECT_EQ(screenState, c.state);
  }
}

TEST_F(DispatcherTest, ArcadeModeTurnsStarFlightIntoThePlanetScreenWithoutAFrame) {
  gameMode = 0;
  screenState = kScreenStarFlight;
  windowSystemActive = 1;
  DispatchScreenFrame();
  EXPECT_EQ(screenState, kScreenPlanet);
  EXPECT_EQ(windowSystemActive, 1);
  EXPECT_EQ(platform::headless::FramesShown(), 0u);
}

TEST_F(DispatcherTest, QuitStateAndUnknownStatesDrawNothing) {
  for (ScreenState state : {ScreenState{1}, ScreenState{4}, ScreenState{8}, ScreenState{13}, ScreenState{-1}}) {
    screenState = state;
    windowSystemActive = 0;
    DispatchScreenFrame();
    EXPECT_EQ(windowSystemActive, 0) << state;
    EXPECT_EQ(quitRequested, 0) << state;
  }
  // Comes after the loop because quitRequested stays 1 from here on, and each pass above expects
  // 0.
  screenState = kScreenQuit;
  windowSystemActive = 0;
  DispatchScreenFrame();
  EXPECT_EQ(quitRequested, 1);
  EXPECT_EQ(windowSystemActive, 0);
  EXPECT_EQ(screenState, kScreenQuit);
  EXPECT_EQ(platform::headless::FramesShown(), 0u);
}

TEST_F(DispatcherTest, WaitForReleaseHoldsWhileAnyButtonIsDown) {
  resumeState = kScreenPlanet;
  screenState = kScreenWaitRelease;
  for (auto button : {platform::MouseButton::Left, platform::MouseButton::Right, platform::MouseButton::Middle}) {
    platform::headless::SetButton(button, true);
    EXPECT_TRUE(AnyMouseButtonDown());
    EXPECT_TRUE(ScreenClicked());
    DispatchScreenFrame();
    EXPECT_EQ(screenState, kScreenWaitRelease);
    // SetUp left this at 0, so the pass for the left button shows that waiting itself sets the
    // flag.
    EXPECT_EQ(windowSystemActive, 1);
    platform::headless::SetButton(button, false);
  }
  EXPECT_FALSE(AnyMouseButtonDown());
  // The dispatch that finds every button up only moves on to resumeState; the planet screen draws
  // no frame in it.
  DispatchScreenFrame();
  EXPECT_EQ(screenState, kScreenPlanet);
  EXPECT_EQ(platform::headless::FramesShown(), 0u);
}

}  // namespace
