// The player's backend on SDL's dummy video driver (or the one SDL_VIDEODRIVER names,
// e.g. x11 under xvfb-run): what reaches the window after a flip (through the palette,
// scaled by a whole factor), the input it turns into messages, the timer, the key codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "app/start_up.h"
#include "core/screen_state.h"
#include "gfx/frame.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/window_capture.h"
#include "ui/window_system.h"

namespace {

// Pushes an SDL event and takes the game messages it made (the queue is empty before).
std::vector<platform::Message> MessagesFrom(const SDL_Event& event) {
  SDL_Event copy = event;
  SDL_PushEvent(&copy);
  std::vector<platform::Message> messages;
  platform::StartTimer(20);
  platform::Message message;
  while (platform::GetMessage(message) && message.type != platform::MessageType::Timer) messages.push_back(message);
  return messages;
}

// Both ways a flip reaches the window: scaled into the window's own pixels (where no GPU
// draws, as here) and through a renderer's texture (the one SDL_RENDER_DRIVER names).
enum class PresentPath { WindowPixels, Renderer };

class SdlBackendTest : public ::testing::TestWithParam<PresentPath> {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (GetParam() == PresentPath::Renderer) setenv("SDL_RENDER_DRIVER", "software", 1);
    else unsetenv("SDL_RENDER_DRIVER");
    platform::Options options;
    options.backend = platform::Backend::Sdl;
    options.fullscreen = false;
    platform::Start(options);
    if (!InitDisplay()) {
      platform::Shutdown();
      GTEST_SKIP() << "no video driver";
    }
    uint32_t pitch = 0;
    platform::DisplayBackBufferPitch(&pitch);
    screenTarget = DrawTarget{nullptr, 640, 480, 640u * 480u, pitch};
    screen.windowSystemActive = 0;
    // A window twice the picture's size: the picture follows the window's real size.
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 1280, 960);
    MessagesFrom(SDL_Event{});
  }
  void TearDown() override {
    platform::Shutdown();
    unsetenv("SDL_RENDER_DRIVER");
  }

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  void Capture() { ASSERT_TRUE(platform::CaptureWindow(pixels, &width, &height)); }

  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
};

INSTANTIATE_TEST_SUITE_P(Paths, SdlBackendTest, ::testing::Values(PresentPath::WindowPixels, PresentPath::Renderer),
                         [](const auto& info) {
                           return info.param == PresentPath::Renderer ? std::string("Renderer")
                                                                      : std::string("WindowPixels");
                         });

TEST_P(SdlBackendTest, WelcomeLineIsShownBeforeAnyFlip) {
  Capture();
  ASSERT_EQ(width, 1280);
  ASSERT_EQ(height, 960);
  EXPECT_EQ(At(0, 0), 0x0000FFu);        // blue behind the text
  EXPECT_EQ(At(3, 5), 0xFFFF00u);        // the W's first stroke, two window pixels per game pixel
  EXPECT_EQ(At(2 * 544, 0), 0x000000u);  // beyond the 68 characters
}

void DrawColumns(uint8_t first) {
  FrameLock lock;
  ASSERT_TRUE(lock.locked);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      screenTarget.pixels[static_cast<size_t>(y) * screenTarget.pitch + x] = static_cast<uint8_t>(first + x / 64);
}

TEST_P(SdlBackendTest, FrameEqualToTheShownOneStaysShown) {
  // Grey ramp: index i is 8 i in each channel.
  DrawColumns(1);
  PresentFrame();
  DrawColumns(1);
  PresentFrame();
  Capture();
  EXPECT_EQ(At(0, 0), 0x080808u);
  EXPECT_EQ(At(1279, 959), 0x505050u);
  DrawColumns(2);
  PresentFrame();
  Capture();
  EXPECT_EQ(At(0, 0), 0x101010u);
  EXPECT_EQ(At(1279, 959), 0x585858u);
}

TEST_P(SdlBackendTest, FlipShowsTheBackBufferThroughThePaletteScaledAndSharp) {
  {
    FrameLock lock;
    ASSERT_TRUE(lock.locked);
    for (int y = 0; y < 480; ++y)
      std::memset(screenTarget.pixels + static_cast<size_t>(y) * screenTarget.pitch, 0, 640);
    screenTarget.pixels[0] = 32;                                // blue
    screenTarget.pixels[479 * screenTarget.pitch + 639] = 42;   // red
    screenTarget.pixels[240 * screenTarget.pitch + 320] = 152;  // E6 86 00
    screenTarget.pixels[1 * screenTarget.pitch + 1] = 255;      // white
  }
  PresentFrame();
  Capture();
  struct Case {
    int x, y;
    uint32_t colour;
  } cases[] = {{0, 0, 0x0000FF},      {1, 1, 0x0000FF},     {2, 0, 0x000000},      {2, 2, 0xFFFFFF},
               {3, 3, 0xFFFFFF},      {4, 4, 0x000000},     {1278, 958, 0xFF0000}, {1279, 959, 0xFF0000},
               {1277, 959, 0x000000}, {640, 480, 0xE68600}, {641, 481, 0xE68600},  {642, 480, 0x000000}};
  for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), c.colour) << c.x << "," << c.y;
}

SDL_Event KeyEvent(uint32_t type, SDL_Keycode sym, SDL_Scancode scan, uint16_t mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = scan;
  event.key.keysym.mod = mod;
  return event;
}

TEST_P(SdlBackendTest, KeysBecomeKeyMessagesAndAltEnterSwitchesFullScreen) {
  auto messages = MessagesFrom(KeyEvent(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].type, platform::MessageType::KeyDown);
  EXPECT_EQ(messages[0].code, 0x7Bu);
  messages = MessagesFrom(KeyEvent(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].type, platform::MessageType::KeyUp);
  EXPECT_EQ(messages[0].code, 0x25u);

  // Alt+Enter is the window's own: no key message, the picture fills the screen instead.
  messages = MessagesFrom(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT));
  EXPECT_TRUE(messages.empty());
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  MessagesFrom(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_RALT));
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
}

TEST_P(SdlBackendTest, ButtonsAsOfTheLastMessageAndThePointerInGamePixels) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_MIDDLE;
  event.button.state = SDL_PRESSED;
  MessagesFrom(event);
  EXPECT_TRUE(platform::ButtonDown(platform::MouseButton::Middle));
  EXPECT_FALSE(platform::ButtonDown(platform::MouseButton::Left));
  event.type = SDL_MOUSEBUTTONUP;
  event.button.state = SDL_RELEASED;
  MessagesFrom(event);
  EXPECT_FALSE(platform::ButtonDown(platform::MouseButton::Middle));

  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  SDL_WarpMouseInWindow(window, 641, 481);
  MessagesFrom(SDL_Event{});
  int x = -1, y = -1;
  platform::GetPointer(&x, &y);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 240);
}

TEST_P(SdlBackendTest, TimerTicksComeAtTheirIntervalWithoutPilingUp) {
  platform::StartTimer(10);
  platform::Message message;
  uint32_t start = platform::Milliseconds();
  int ticks = 0;
  while (ticks < 5 && platform::GetMessage(message))
    if (message.type == platform::MessageType::Timer) ++ticks;
  uint32_t elapsed = platform::Milliseconds() - start;
  EXPECT_GE(elapsed, 45u);
  // Only a timer that stalls fails this: on a busy machine the ticks come late, never early.
  EXPECT_LT(elapsed, 5000u);
  // A game that takes long over a frame finds one tick waiting, not several.
  SDL_Delay(60);
  platform::StartTimer(10);
  SDL_Delay(60);
  ASSERT_TRUE(platform::GetMessage(message));
  EXPECT_EQ(message.type, platform::MessageType::Timer);
  uint32_t before = platform::Milliseconds();
  ASSERT_TRUE(platform::GetMessage(message));
  EXPECT_EQ(message.type, platform::MessageType::Timer);
  EXPECT_GE(platform::Milliseconds() - before, 8u);
}

TEST(SdlKeys, VirtualKeyCodes) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scan;
    uint32_t code;
  } cases[] = {{SDLK_LEFT, SDL_SCANCODE_LEFT, 0x25},     {SDLK_UP, SDL_SCANCODE_UP, 0x26},
               {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0x27},   {SDLK_DOWN, SDL_SCANCODE_DOWN, 0x28},
               {SDLK_d, SDL_SCANCODE_D, 0x44},           {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0x10},
               {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 0x10}, {SDLK_l, SDL_SCANCODE_L, 0x4C},
               {SDLK_F1, SDL_SCANCODE_F1, 0x70},         {SDLK_F3, SDL_SCANCODE_F3, 0x72},
               {SDLK_F12, SDL_SCANCODE_F12, 0x7B},       {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0x1B},
               {SDLK_RETURN, SDL_SCANCODE_RETURN, 0x0D}, {SDLK_SPACE, SDL_SCANCODE_SPACE, 0x20},
               {SDLK_7, SDL_SCANCODE_7, 0x37},           {SDLK_KP_7, SDL_SCANCODE_KP_7, 0x67},
               {SDLK_q, SDL_SCANCODE_A, 0x51},  // the layout decides a letter's code
               {0x0444, SDL_SCANCODE_A, 0x41},  // a letter of no Latin layout: its key's place
               {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0}};
  for (const Case& c : cases) {
    SDL_Keysym key{};
    key.sym = c.sym;
    key.scancode = c.scan;
    EXPECT_EQ(platform::sdl::VirtualKeyFromSdl(key), c.code) << SDL_GetKeyName(c.sym);
  }
}

}  // namespace
