#include "screens/pause.h"

#include <cstdint>

#include "audio/music.h"
#include "core/game_clock.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "formats/cockpit_layout.h"
#include "formats/picture_files.h"
#include "game/moving_text.h"
#include "platform/platform.h"

namespace {

// The play field ends where the side bar and the bottom bar begin.
constexpr int16_t kPlayFieldWidth = kSideBarX;
constexpr int16_t kPlayFieldHeight = kBottomBarY;
constexpr const char* kPausedText = "PAUSED$";

// The word goes straight onto the page on the screen, over the frame it shows: no frame is
// flipped while paused, so the game's own pages stay as they were.
void DrawPausedBanner() {
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  if (platform::DisplayLock(platform::Page::Primary, &pixels, &pitch) != platform::kDisplayOk) return;
  DrawTarget page{pixels, kPlayFieldWidth, kPlayFieldHeight, static_cast<uint32_t>(kPlayFieldWidth) * kPlayFieldHeight,
                  pitch};
  const auto x = static_cast<int16_t>((kPlayFieldWidth - BigTextWidth(kPausedText)) / 2);
  DrawBigText(kPausedText, &page, x, (kPlayFieldHeight - kBigLettersPicture.height) / 2);
  platform::DisplayUnlock(platform::Page::Primary);
}

}  // namespace

bool PauseAllowed() { return screen.screenState == kScreenMission || screen.screenState == kScreenStarFlight; }

bool GamePaused() { return gameClock.paused != 0; }

void PauseGame() {
  if (GamePaused() || !PauseAllowed()) return;
  StopGameClock();
  HoldMusic();
  // Taps the game has not looked at yet are forgotten here, and those made while paused when
  // play continues: after a pause only the keys still held count.
  InputLooked();
  DrawPausedBanner();
  platform::Trace("pause");
}

void ContinueGame() {
  if (!GamePaused()) return;
  RunGameClock();
  ContinueMusic();
  InputLooked();
  platform::Trace("continue");
}

void TogglePause() {
  if (GamePaused()) ContinueGame();
  else PauseGame();
}
