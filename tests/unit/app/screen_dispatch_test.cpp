// The dispatcher: which screen runs, the window-system flag it sets, and the small states.
#include "app/screen_dispatch.h"

#include <gtest/gtest.h>

#include "core/input.h"
#include "core/screen_state.h"
#include "game/flight_state.h"
#include "game/object_list.h"
#include "game/player.h"
#include "game_test_support.h"
#include "platform/headless_control.h"
#include "state_records.h"
#include "test_support.h"
#include "ui/window_system.h"

namespace {

// The folder member is constructed before SetUp and destroyed after TearDown, so it is there for
// the whole of each test.
class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartHeadlessForTest();
    ResetStateRecords();
    // Flags not named here go back to their defaults. gameMode has to be other than 0, because in
    // mode 0 the star flight state turns into the planet screen and would fail the test of each
    // screen's frame.
    screen = ScreenFlags{.screenState = kScreenTitle, .gameMode = 1};
  }
  void TearDown() override {
    // The buttons are released while the headless platform is still running, so that a test that
    // stops early leaves none held for the next one.
    for (auto button : {platform::MouseButton::Left, platform::MouseButton::Right, platform::MouseButton::Middle})
      SetTestButton(button, false);
    ResetStateRecords();
    StopHeadlessForTest();
  }
  // The screens' frames read their pictures from the working folder: one of the test's own.
  ScopedDataFolder folder;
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
  flight.flightStarted = 1;
  // Starts the step timer at the present time. Each pass then moves the clock on by 41 ms, just
  // over the 40 that a step needs, so both flight screens draw.
  flight.lastStepTime = platform::Milliseconds();
  player.ships = 3;
  for (const Case& c : cases) {
    screen.screenState = c.state;
    // The flag starts as the opposite of what is expected, so a match proves that the dispatcher
    // wrote it. For the mission screen it starts at 1 and must become 0.
    screen.windowSystemActive = c.windowSystem ? 0 : 1;
    uint32_t before = platform::headless::FramesShown();
    platform::headless::AdvanceClock(41);
    DispatchScreenFrame();
    EXPECT_EQ(screen.windowSystemActive, c.windowSystem) << "state " << c.state;
    EXPECT_EQ(platform::headless::FramesShown(), before + 1) << "state " << c.state;
    EXPECT_EQ(screen.screenState, c.state);
  }
}

// A star flight frame would clear the flag, so its staying 1 shows that the dispatcher changed the
// state and returned before setting it. The planet screen gets its first frame from a later call.
TEST_F(DispatcherTest, ArcadeModeTurnsStarFlightIntoThePlanetScreenWithoutAFrame) {
  screen.gameMode = 0;
  screen.screenState = kScreenStarFlight;
  screen.windowSystemActive = 1;
  DispatchScreenFrame();
  EXPECT_EQ(screen.screenState, kScreenPlanet);
  EXPECT_EQ(screen.windowSystemActive, 1);
  EXPECT_EQ(platform::headless::FramesShown(), 0u);
}

TEST_F(DispatcherTest, QuitStateAndUnknownStatesDrawNothing) {
  // Numbers that belong to no screen, a negative one among them, must leave the flag and
  // quitRequested as they were.
  for (ScreenState state : {ScreenState{1}, ScreenState{4}, ScreenState{8}, ScreenState{13}, ScreenState{-1}}) {
    screen.screenState = state;
    screen.windowSystemActive = 0;
    DispatchScreenFrame();
    EXPECT_EQ(screen.windowSystemActive, 0) << state;
    EXPECT_EQ(screen.quitRequested, 0) << state;
  }
  screen.screenState = kScreenQuit;
  screen.windowSystemActive = 0;
  DispatchScreenFrame();
  EXPECT_EQ(screen.quitRequested, 1);
  EXPECT_EQ(screen.windowSystemActive, 0);
  EXPECT_EQ(screen.screenState, kScreenQuit);
  // The count covers every dispatch in this test, the unknown states as well as the quit state.
  EXPECT_EQ(platform::headless::FramesShown(), 0u);
}

// The state is set once, before the loop, so it has to survive a dispatch with each of the three
// buttons held in turn. No dispatch happens between a release and the next press, or the wait
// would end early. Only the call after the loop finds all buttons up and moves on to resumeState.
TEST_F(DispatcherTest, WaitForReleaseHoldsWhileAnyButtonIsDown) {
  screen.resumeState = kScreenPlanet;
  screen.screenState = kScreenWaitRelease;
  for (auto button : {platform::MouseButton::Left, platform::MouseButton::Right, platform::MouseButton::Middle}) {
    SetTestButton(button, true);
    EXPECT_TRUE(AnyMouseButtonDown());
    EXPECT_TRUE(ScreenClicked());
    DispatchScreenFrame();
    EXPECT_EQ(screen.screenState, kScreenWaitRelease);
    EXPECT_EQ(screen.windowSystemActive, 1);
    SetTestButton(button, false);
  }
  EXPECT_FALSE(AnyMouseButtonDown());
  DispatchScreenFrame();
  EXPECT_EQ(screen.screenState, kScreenPlanet);
  // Neither holding nor leaving the wait shows a frame, so the resumed screen first draws on the
  // following dispatch.
  EXPECT_EQ(platform::headless::FramesShown(), 0u);
}

}  // namespace
