#include "app/window_proc.h"

#include "app/screen_dispatch.h"
#include "app/screenshot.h"
#include "app/start_up.h"
#include "audio/music.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "platform/window_mode.h"
#include "screens/pause.h"
#include "ui/controls_file.h"

void WindowProc(const platform::Message& message) {
  using platform::MessageType;
  switch (message.type) {
    case MessageType::Timer:
      if (screen.quitRequested) {
        platform::PostMessage(platform::Message{MessageType::Close, 0});
      } else if (!GamePaused()) {
        DispatchScreenFrame();
        TraceScreenChange();
      }
      // Alt+Enter: the window as the player now has it is the one of the next start.
      if (platform::TakePlayerWindowModeChange()) RememberWindowMode();
      break;
    case MessageType::KeyDown:
      if (message.code == kKeyF12) platform::PostMessage(platform::Message{MessageType::Close, 0});
      // The pause and the screenshot act once per press, not on the key's automatic repeat.
      if (message.code < input.KeyState.size() && !input.KeyState[message.code]) {
        if (message.code == kKeyPause) TogglePause();
        if (message.code == kKeyPrintScreen) SaveScreenshot();
      }
      NoteKeyDown(message.code);
      break;
    case MessageType::KeyUp: NoteKeyUp(message.code); break;
    case MessageType::MusicNotify:
      // Only a piece that played to its end starts again; aborted or superseded ones do not.
      if (message.code == platform::kMusicNotifySuccessful) RestartMusic();
      break;
    case MessageType::Close: platform::DestroyGameWindow(); break;
    case MessageType::Destroy:
      if (displayObjects.directDraw) {
        displayObjects.primarySurface = false;
        displayObjects.backBuffer = false;
        platform::DisplayRelease();
        displayObjects.directDraw = false;
      }
      displayObjects.gameWindow = false;
      platform::PostQuit();
      break;
    case MessageType::FocusLost: PauseGame(); break;
    case MessageType::Quit: break;
  }
}
