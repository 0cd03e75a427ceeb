// The backend a player uses: one SDL window, full screen by default, the 640 x 480 page
// shown through a streaming texture, scaled by a whole factor and centred.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/backend.h"
#include "platform/display_pages.h"
#include "platform/key_map.h"
#include "platform/message_queue.h"
#include "platform/picture_fit.h"
#include "platform/sdl/sdl_controller.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_present.h"
#include "platform/window_capture.h"

namespace platform {
namespace {

struct SdlState {
  Options options;
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  bool windowExists = false;
  bool fullscreen = true;
  int windowedScale = 1;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool modeSet = false;
  sdl::ColourTable colours{};
  bool timerRunning = false;
  uint32_t timerInterval = 1;
  uint32_t nextTick = 0;
  uint32_t framePeriod = 16;  // ms between two shown frames at the display's refresh rate
  uint32_t lastFlip = 0;
  bool buttons[3] = {};
  uint32_t wakeEvent = 0;
};

SdlState state;

void Log(const char* what) { std::fprintf(stderr, "kestrel: %s: %s\n", what, SDL_GetError()); }

void SdlStart(const Options& options) {
  state = SdlState{};
  state.options = options;
  state.fullscreen = options.fullscreen;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");  // sharp pixels
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log("cannot start the video system");
    return;
  }
  state.videoStarted = true;
  state.wakeEvent = SDL_RegisterEvents(1);
  sdl::StartControllers();
  // The sound and music services start here, after the video (options.faultNoSound and
  // faultNoMusic do not concern this backend: a missing device is simply silent).
}

void SdlShutdown() {
  // The sound and music services stop here, before SDL itself.
  sdl::StopControllers();
  if (state.texture) SDL_DestroyTexture(state.texture);
  if (state.renderer) SDL_DestroyRenderer(state.renderer);
  if (state.window) SDL_DestroyWindow(state.window);
  state.texture = nullptr;
  state.renderer = nullptr;
  state.window = nullptr;
  if (state.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state.videoStarted = false;
  SDL_Quit();
}

// The windowed size: the chosen factor, or the largest that fits the desktop.
void WindowedSize(int* width, int* height) {
  int scale = state.options.scale;
  if (scale <= 0) {
    SDL_Rect usable{0, 0, 640, 480};
    int display = state.window ? SDL_GetWindowDisplayIndex(state.window) : 0;
    if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0) usable = {0, 0, 640, 480};
    // Leave room for the window's frame.
    scale = LargestScaleWithin(usable.w - 16, usable.h - 48);
  }
  *width = 640 * scale;
  *height = 480 * scale;
}

bool SdlCreateWindow(const char*, const char* title) {
  if (!state.videoStarted) return false;
  int width = 640, height = 480;
  WindowedSize(&width, &height);
  uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (state.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  state.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!state.window) {
    Log("cannot create the window");
    return false;
  }
  SDL_SetWindowMinimumSize(state.window, 320, 240);
  SDL_ShowCursor(SDL_DISABLE);  // the game draws its own pointer
  state.windowExists = true;
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(state.window);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
    state.framePeriod = static_cast<uint32_t>(std::clamp(1000 / mode.refresh_rate, 4, 40));
  return true;
}

void SdlDestroyWindow() {
  if (!state.windowExists) return;
  state.windowExists = false;
  state.timerRunning = false;
  SDL_HideWindow(state.window);
  messageQueue.Post(Message{MessageType::Destroy, 0});
}

PictureRect PictureInOutput() {
  int width = 640, height = 480;
  if (SDL_GetRendererOutputSize(state.renderer, &width, &height) != 0) return PictureRect{};
  return FitPicture(width, height, state.options.scale);
}

// Shows what the texture holds: black borders, the picture in the middle.
void ShowTexture() {
  if (!state.renderer || !state.texture) return;
  PictureRect rect = PictureInOutput();
  SDL_Rect destination{rect.x, rect.y, rect.width, rect.height};
  SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
  SDL_RenderClear(state.renderer);
  SDL_RenderCopy(state.renderer, state.texture, nullptr, &destination);
  SDL_RenderPresent(state.renderer);
}

void ToggleFullscreen() {
  state.fullscreen = !state.fullscreen;
  if (state.fullscreen) {
    SDL_SetWindowFullscreen(state.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(state.window, 0);
    int width = 640, height = 480;
    WindowedSize(&width, &height);
    SDL_SetWindowSize(state.window, width, height);
    SDL_SetWindowPosition(state.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_ShowCursor(SDL_DISABLE);
}

int ButtonIndex(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      if (state.windowExists) messageQueue.Post(Message{MessageType::Close, 0});
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (state.windowExists) messageQueue.Post(Message{MessageType::Close, 0});
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: ShowTexture(); break;
        case SDL_WINDOWEVENT_ENTER:
        case SDL_WINDOWEVENT_FOCUS_GAINED: SDL_ShowCursor(SDL_DISABLE); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: messageQueue.Post(Message{MessageType::FocusLost, 0}); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = event.type == SDL_KEYDOWN;
      if (down && event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)) {
        if (!event.key.repeat) ToggleFullscreen();
        break;
      }
      uint32_t code = sdl::VirtualKeyFromSdl(event.key.keysym);
      if (code != 0) PostKey(code, down);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int index = ButtonIndex(event.button.button);
      if (index >= 0) state.buttons[index] = event.type == SDL_MOUSEBUTTONDOWN;
      break;
    }
    case SDL_RENDER_DEVICE_RESET:
      // The textures are gone: the next flip reports a lost surface and the restore makes them again.
      if (displayPages.created) displayPages.lost = true;
      break;
    default: sdl::HandleControllerEvent(event); break;
  }
}

bool SdlWaitForMessages() {
  if (!state.videoStarted) return false;
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (!messageQueue.Empty()) return true;
    if (!state.windowExists) return false;
    uint32_t now = SDL_GetTicks();
    int timeout = 100;
    if (state.timerRunning) {
      if (static_cast<int32_t>(now - state.nextTick) >= 0) {
        // A late tick is not made up for: the timer never queues more than one.
        state.nextTick = now + state.timerInterval;
        messageQueue.PostTimerTick();
        return true;
      }
      timeout = static_cast<int>(state.nextTick - now);
    }
    // Sleeps until an event comes or the next tick is due.
    if (SDL_WaitEventTimeout(&event, timeout)) HandleEvent(event);
  }
}

void SdlWake() {
  if (!state.videoStarted || state.wakeEvent == static_cast<uint32_t>(-1)) return;
  SDL_Event event{};
  event.type = state.wakeEvent;
  SDL_PushEvent(&event);
}

void SdlStartTimer(uint32_t intervalMs) {
  if (!state.windowExists) return;
  state.timerRunning = true;
  state.timerInterval = std::max<uint32_t>(1, intervalMs);
  state.nextTick = SDL_GetTicks() + state.timerInterval;
}

uint32_t SdlDisplayCreate() {
  if (!state.window) return kDisplayNoDriver;
  state.renderer = SDL_CreateRenderer(state.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!state.renderer) state.renderer = SDL_CreateRenderer(state.window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!state.renderer) state.renderer = SDL_CreateRenderer(state.window, -1, 0);
  if (!state.renderer) {
    Log("cannot create the renderer");
    return kDisplayNoDriver;
  }
  return kDisplayOk;
}

uint32_t SdlDisplaySetExclusive() { return state.renderer ? kDisplayOk : kDisplayGenericError; }

bool MakeTexture() {
  state.texture = SDL_CreateTexture(state.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 640, 480);
  if (!state.texture) Log("cannot create the screen texture");
  return state.texture != nullptr;
}

uint32_t SdlDisplaySetMode(int width, int height, int bitsPerPixel) {
  if (width != kDisplayWidth || height != kDisplayHeight || bitsPerPixel != 8) return kDisplayModeRefused;
  if (!state.renderer || !MakeTexture()) return kDisplayModeRefused;
  state.modeSet = true;
  return kDisplayOk;
}

uint32_t SdlDisplayCreatePrimary() {
  if (!state.modeSet) return kDisplayGenericError;
  CreateDisplayPages(kDisplayWidth);
  sdl::BuildColourTable(displayPages.palette.data(), state.colours);
  return kDisplayOk;
}

void SdlDisplayPrimaryChanged() {
  if (!state.texture || displayPages.lost) return;
  if (sdl::UploadPage(state.texture, PagePixels(Page::Primary), displayPages.pitch, state.colours)) ShowTexture();
}

// As on 8-bit hardware, a new palette changes the colours on the screen at once.
void SdlDisplayPaletteChanged() {
  sdl::BuildColourTable(displayPages.palette.data(), state.colours);
  if (displayPages.created) SdlDisplayPrimaryChanged();
}

void SdlDisplayRelease() {
  ReleaseDisplayPages();
  if (state.texture) SDL_DestroyTexture(state.texture);
  if (state.renderer) SDL_DestroyRenderer(state.renderer);
  state.texture = nullptr;
  state.renderer = nullptr;
  state.modeSet = false;
}

uint32_t SdlDisplayFlip() {
  if (!displayPages.created || !state.texture) return kDisplayGenericError;
  if (displayPages.lost) return kDisplaySurfaceLost;
  if (displayPages.locked[0] || displayPages.locked[1]) return kDisplayGenericError;
  // Without a working vertical sync the frames would come as fast as the ticks: keep them
  // to the display's pace (a little early, so that a real vsync is never missed).
  uint32_t sinceLast = SDL_GetTicks() - state.lastFlip;
  if (sinceLast + 2 < state.framePeriod) SDL_Delay(state.framePeriod - 2 - sinceLast);
  state.lastFlip = SDL_GetTicks();
  // A frame equal to the one on the screen needs no upload and no present: the still
  // screens (title, planet, shop) cost next to nothing while nobody moves the pointer.
  const size_t pageBytes = static_cast<size_t>(displayPages.pitch) * kDisplayHeight;
  bool unchanged = std::memcmp(PagePixels(Page::Back), PagePixels(Page::Primary), pageBytes) == 0;
  if (!unchanged && !sdl::UploadPage(state.texture, PagePixels(Page::Back), displayPages.pitch, state.colours))
    return kDisplayGenericError;
  SwapDisplayPages();
  if (!unchanged) ShowTexture();
  return kDisplayOk;
}

uint32_t SdlDisplayRestore() {
  if (!displayPages.created || !state.renderer) return kDisplayGenericError;
  if (displayPages.lost) {
    if (state.texture) SDL_DestroyTexture(state.texture);
    state.texture = nullptr;
    if (!MakeTexture()) return kDisplayGenericError;
    displayPages.lost = false;
    // The new texture must hold the page on the screen, or an unchanged next frame would leave it empty.
    SdlDisplayPrimaryChanged();
  }
  return kDisplayOk;
}

void SdlGetPointer(int* x, int* y) {
  int windowX = 0, windowY = 0;
  SDL_GetMouseState(&windowX, &windowY);
  *x = 0;
  *y = 0;
  if (!state.window || !state.renderer) return;
  // The picture's place in window units (the output may have more pixels than the window).
  int windowWidth = 640, windowHeight = 480, outputWidth = 640, outputHeight = 480;
  SDL_GetWindowSize(state.window, &windowWidth, &windowHeight);
  if (SDL_GetRendererOutputSize(state.renderer, &outputWidth, &outputHeight) != 0 || windowWidth <= 0 ||
      windowHeight <= 0)
    return;
  PictureRect rect = FitPicture(outputWidth, outputHeight, state.options.scale);
  PictureRect inWindow{rect.x * windowWidth / outputWidth, rect.y * windowHeight / outputHeight,
                       rect.width * windowWidth / outputWidth, rect.height * windowHeight / outputHeight};
  WindowToGame(inWindow, windowX, windowY, x, y);
}

bool SdlButtonDown(MouseButton button) { return state.buttons[static_cast<int>(button)]; }

uint32_t SdlMilliseconds() { return SDL_GetTicks(); }

void SdlShowMessageBox(const char* caption, const char* text) {
  std::fprintf(stderr, "%s: %s", caption, text);
  SDL_ShowCursor(SDL_ENABLE);
  if (state.window && state.fullscreen) SDL_SetWindowFullscreen(state.window, 0);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, state.windowExists ? state.window : nullptr);
  if (state.window && state.fullscreen) SDL_SetWindowFullscreen(state.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowCursor(SDL_DISABLE);
}

}  // namespace

bool CaptureWindow(std::vector<uint32_t>& pixels, int* width, int* height) {
  if (ActiveBackend() != Backend::Sdl || !state.renderer || !state.texture) return false;
  if (SDL_GetRendererOutputSize(state.renderer, width, height) != 0) return false;
  // Draw the picture again as the last present did, and read it before it is shown.
  PictureRect rect = PictureInOutput();
  SDL_Rect destination{rect.x, rect.y, rect.width, rect.height};
  SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
  SDL_RenderClear(state.renderer);
  SDL_RenderCopy(state.renderer, state.texture, nullptr, &destination);
  pixels.assign(static_cast<size_t>(*width) * *height, 0);
  if (SDL_RenderReadPixels(state.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), *width * 4) != 0)
    return false;
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  SDL_RenderPresent(state.renderer);
  return true;
}

const BackendFunctions sdlBackend = {
    SdlStart,
    SdlShutdown,
    SdlCreateWindow,
    SdlDestroyWindow,
    SdlWaitForMessages,
    SdlWake,
    SdlStartTimer,
    SdlDisplayCreate,
    SdlDisplaySetExclusive,
    SdlDisplaySetMode,
    SdlDisplayCreatePrimary,
    SdlDisplayPaletteChanged,
    SdlDisplayPrimaryChanged,
    SdlDisplayRelease,
    SdlDisplayFlip,
    SdlDisplayRestore,
    SdlGetPointer,
    SdlButtonDown,
    SdlMilliseconds,
    SdlShowMessageBox,
};

}  // namespace platform
