// The backend a player uses: one SDL window, full screen by default, the 640 x 480 page
// scaled by a whole factor and centred. Each flip sends on only the parts of the page
// that changed: into a streaming texture where a GPU draws the window, or scaled straight
// into the window's own pixels where drawing is done in software (no GPU, a bare X server).
#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "formats/window_icon_format.h"
#include "platform/backend.h"
#include "platform/display_pages.h"
#include "platform/file_places.h"
#include "platform/key_map.h"
#include "platform/message_queue.h"
#include "platform/picture_fit.h"
#include "platform/script_control.h"
#include "platform/sdl/sdl_controller.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_present.h"
#include "platform/tick_pacer.h"
#include "platform/whole_file.h"
#include "platform/window_capture.h"
#include "platform/window_mode.h"

namespace platform {
namespace {

using sdl::RendererHandle;
using sdl::TextureHandle;
using sdl::WindowHandle;

struct SdlState {
  Options options;
  bool videoStarted = false;
  // The handles in the order they are made; ReleaseHandles frees them the other way round.
  WindowHandle window;
  RendererHandle renderer;  // only when a GPU draws the window
  TextureHandle texture;
  bool windowExists = false;
  bool fullscreen = true;
  bool fullscreenFlagPending = false;  // full screen made by hand, the system's flag still to come
  bool modeSet = false;
  bool redrawAll = true;              // the window's pixels are not known to show the page (new, resized, exposed)
  sdl::ColourTable colours{};         // for the texture (ARGB8888)
  sdl::ColourTable surfaceColours{};  // for the window surface's own format
  uint32_t surfaceFormat = SDL_PIXELFORMAT_UNKNOWN;
  TickPacer ticks;
  uint32_t framePeriod = 16;    // ms between two shown frames at the display's refresh rate
  bool presentPending = false;  // a flipped frame of a batch of ticks is not on the screen yet
  std::vector<uint8_t> shown;   // the page on the screen, which the next frame is compared with
  bool buttons[3] = {};
  uint32_t wakeEvent = 0;
};

SdlState state;

WindowMode ModeNow();
void SdlChangeWindowMode(const WindowMode& mode);

void Log(const char* what) { std::fprintf(stderr, "kestrel: %s: %s\n", what, SDL_GetError()); }

void ReleaseHandles() {
  state.texture.reset();
  state.renderer.reset();
  state.window.reset();
}

// The desktop entry's name (org.kestrel_game.Kestrel.desktop, its StartupWMClass too): the
// window's class, so that a dock ties the window to its launcher.
constexpr const char* kDesktopEntryName = "org.kestrel_game.Kestrel";

// The generator's icon on the window's title bar and in the task switcher; without the file
// the window has none.
void SetWindowIcon() {
  std::vector<uint8_t> pixels;
  if (ReadBoundedFile(ReadablePath(kWindowIconFile), kWindowIconBytes, pixels) != ReadRefusal::None ||
      pixels.size() != kWindowIconBytes)
    return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWindowIconSize, kWindowIconSize, 32,
                                                         kWindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(state.window.get(), icon);
  SDL_FreeSurface(icon);
}

void SdlStart(const Options& options) {
  ReleaseHandles();
  state = SdlState{};
  state.options = options;
  state.fullscreen = options.fullscreen;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");  // sharp pixels
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The window's own pixels are the X server's (or the driver's) memory: without this SDL
  // would put a renderer behind them, which is what the software path avoids.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL reads the window's class from the environment when its video starts; one the player
  // set stays.
  setenv("SDL_VIDEO_X11_WMCLASS", kDesktopEntryName, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopEntryName, 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log("cannot start the video system");
    return;
  }
  // Where no display can be reached, SDL falls back to a driver that shows nothing, and the
  // game would play where nobody sees it; those drivers only when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool showsNothing =
      driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (showsNothing && (asked == nullptr || *asked == '\0')) {
    std::fprintf(stderr, "kestrel: cannot open a display: no X server (DISPLAY) or Wayland compositor answers\n");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  state.videoStarted = true;
  StartWindowMode(ModeNow(), SdlChangeWindowMode);
  state.wakeEvent = SDL_RegisterEvents(1);
  sdl::StartControllers();
  // The sound and music services start here, after the video (options.faultNoSound and
  // faultNoMusic do not concern this backend: a missing device is simply silent).
}

void SdlShutdown() {
  // The sound and music services stop here, before SDL itself.
  sdl::StopControllers();
  ReleaseHandles();
  if (state.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state.videoStarted = false;
  SDL_Quit();
}

SDL_Rect DisplayBounds(bool usable) {
  SDL_Rect bounds{0, 0, 640, 480};
  int display = state.window ? SDL_GetWindowDisplayIndex(state.window.get()) : 0;
  if (display < 0) display = 0;
  int result = usable ? SDL_GetDisplayUsableBounds(display, &bounds) : SDL_GetDisplayBounds(display, &bounds);
  if (result != 0 || bounds.w <= 0 || bounds.h <= 0) bounds = {0, 0, 640, 480};
  return bounds;
}

// The chosen factor when it fits the area, else the largest that does (said once).
int FittingScale(int areaWidth, int areaHeight, const SDL_Rect& display) {
  int fit = LargestScaleWithin(areaWidth, areaHeight);
  int scale = state.options.scale;
  if (scale <= 0) return fit;
  if (scale > fit) {
    std::fprintf(stderr, "kestrel: --scale %d does not fit the display (%d x %d): using %d\n", scale, display.w,
                 display.h, fit);
    state.options.scale = fit;
    scale = fit;
  }
  return scale;
}

// The windowed size: the chosen factor, or the largest that fits the usable desktop.
void WindowedSize(int* width, int* height) {
  SDL_Rect usable = DisplayBounds(true);
  // Leave room for the window's frame.
  int scale = FittingScale(usable.w - 16, usable.h - 48, usable);
  *width = 640 * scale;
  *height = 480 * scale;
}

bool SdlCreateWindow(const char*, const char* title) {
  if (!state.videoStarted) return false;
  uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = 640, height = 480;
  if (state.fullscreen) {
    // Full screen from the start: a borderless window over the whole display, which is
    // right also where no window manager would make it full screen. The system's full-screen
    // flag follows after the first frame, since asking for it waits on a window manager.
    SDL_Rect desktop = DisplayBounds(false);
    FittingScale(desktop.w, desktop.h, desktop);
    flags |= SDL_WINDOW_BORDERLESS;
    x = desktop.x;
    y = desktop.y;
    width = desktop.w;
    height = desktop.h;
    state.fullscreenFlagPending = true;
  } else {
    WindowedSize(&width, &height);
  }
  state.window.reset(SDL_CreateWindow(title, x, y, width, height, flags));
  if (!state.window) {
    Log("cannot create the window");
    return false;
  }
  NoteWindowMode(ModeNow(), false);  // the scale as it fits the display
  SDL_SetWindowMinimumSize(state.window.get(), 320, 240);
  SetWindowIcon();
  SDL_ShowCursor(SDL_DISABLE);  // the game draws its own pointer
  state.windowExists = true;
  state.redrawAll = true;
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(state.window.get());
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
    state.framePeriod = static_cast<uint32_t>(std::clamp(1000 / mode.refresh_rate, 4, 40));
  return true;
}

void SdlDestroyWindow() {
  if (!state.windowExists) return;
  state.windowExists = false;
  state.ticks = TickPacer{};
  SDL_HideWindow(state.window.get());
  messageQueue.Post(Message{MessageType::Destroy, 0});
}

// The window's own pixels, when the page is scaled into them (no renderer); null when
// they cannot be had or are not 32 bits a pixel.
SDL_Surface* WindowSurface() {
  if (state.renderer || !state.window) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(state.window.get());
  if (!surface || surface->format->BytesPerPixel != 4) return nullptr;
  if (surface->format->format != state.surfaceFormat) {
    state.surfaceFormat = surface->format->format;
    sdl::BuildColourTableFor(displayPages.palette.data(), surface->format, state.surfaceColours);
  }
  return surface;
}

// What the picture is drawn into, in pixels (more than the window's units on a high-density display).
bool OutputSize(int* width, int* height) {
  if (state.renderer) return SDL_GetRendererOutputSize(state.renderer.get(), width, height) == 0;
  if (!state.window) return false;
  SDL_GetWindowSizeInPixels(state.window.get(), width, height);
  return *width > 0 && *height > 0;
}

PictureRect PictureInOutput() {
  int width = 640, height = 480;
  if (!OutputSize(&width, &height)) return PictureRect{};
  return FitPicture(width, height, state.options.scale);
}

// Renderer path: black borders, the texture's picture in the middle.
void ShowTexture() {
  if (!state.renderer || !state.texture) return;
  PictureRect rect = PictureInOutput();
  SDL_Rect destination{rect.x, rect.y, rect.width, rect.height};
  SDL_SetRenderDrawColor(state.renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(state.renderer.get());
  SDL_RenderCopy(state.renderer.get(), state.texture.get(), nullptr, &destination);
  SDL_RenderPresent(state.renderer.get());
}

// Software path: the changed bands of the page, scaled into the window's pixels, and
// only those rectangles sent to the screen. With `changes` null the whole window.
bool ShowOnSurface(const uint8_t* page, const sdl::PageChanges* changes) {
  SDL_Surface* surface = WindowSurface();
  if (!surface) return false;
  PictureRect picture = FitPicture(surface->w, surface->h, state.options.scale);
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  auto* pixels = static_cast<uint32_t*>(surface->pixels);
  const int pitchPixels = surface->pitch / 4;
  std::array<SDL_Rect, sdl::kMaxChangedBands> areas{};
  int count = 0;
  if (!changes) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    sdl::ScaleRect(page, displayPages.pitch, state.surfaceColours, sdl::PageRect{}, picture, pixels, pitchPixels);
  } else {
    for (int i = 0; i < changes->count; ++i)
      areas[count++] = sdl::ScaleRect(page, displayPages.pitch, state.surfaceColours, changes->bands[i], picture,
                                      pixels, pitchPixels);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  int result = changes ? SDL_UpdateWindowSurfaceRects(state.window.get(), areas.data(), count)
                       : SDL_UpdateWindowSurface(state.window.get());
  return result == 0;
}

// Shows the page on the screen again in the whole window.
void RedrawAll() {
  if (!displayPages.created || displayPages.lost) return;
  const uint8_t* page = PagePixels(Page::Primary);
  if (state.renderer) {
    if (state.texture && sdl::UploadPage(state.texture.get(), page, displayPages.pitch, state.colours)) ShowTexture();
    state.redrawAll = false;
  } else if (ShowOnSurface(page, nullptr)) {
    state.redrawAll = false;
  }
  if (!state.redrawAll) state.shown.assign(page, page + static_cast<size_t>(displayPages.pitch) * kDisplayHeight);
}

// Shows the flipped page. Only what differs from the page on the screen is sent on: an
// unchanged frame costs a comparison, a turning pointer the few rows it covers.
void ShowPrimary() {
  state.presentPending = false;
  const uint8_t* page = PagePixels(Page::Primary);
  const size_t pageBytes = static_cast<size_t>(displayPages.pitch) * kDisplayHeight;
  if (state.shown.size() != pageBytes) state.redrawAll = true;
  if (!state.redrawAll) {
    sdl::PageChanges changes = sdl::FindChanges(page, state.shown.data(), displayPages.pitch);
    if (changes.count > 0) {
      bool sent = true;
      if (state.renderer) {
        for (int i = 0; i < changes.count && sent; ++i)
          sent = sdl::UploadRect(state.texture.get(), page, displayPages.pitch, state.colours, changes.bands[i]);
        if (sent) ShowTexture();
      } else {
        sent = ShowOnSurface(page, &changes);
      }
      if (sent) std::memcpy(state.shown.data(), page, pageBytes);
      else state.redrawAll = true;
    }
  }
  if (state.redrawAll) RedrawAll();
  if (state.fullscreenFlagPending && state.fullscreen) {
    // The first frame is on the screen: now the system may be told it is full screen.
    SDL_SetWindowFullscreen(state.window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    state.fullscreenFlagPending = false;
    state.redrawAll = true;
  }
}

void EnterFullscreen() {
  // Over the whole display first, so that it is full screen also without a window manager.
  SDL_Rect desktop = DisplayBounds(false);
  SDL_SetWindowBordered(state.window.get(), SDL_FALSE);
  SDL_SetWindowPosition(state.window.get(), desktop.x, desktop.y);
  SDL_SetWindowSize(state.window.get(), desktop.w, desktop.h);
  SDL_SetWindowFullscreen(state.window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
  state.fullscreenFlagPending = false;
  state.redrawAll = true;
}

void ToggleFullscreen() {
  state.fullscreen = !state.fullscreen;
  if (state.fullscreen) {
    EnterFullscreen();
  } else {
    SDL_SetWindowFullscreen(state.window.get(), 0);
    state.fullscreenFlagPending = false;
    SDL_SetWindowBordered(state.window.get(), SDL_TRUE);
    int width = 640, height = 480;
    WindowedSize(&width, &height);
    SDL_SetWindowSize(state.window.get(), width, height);
    SDL_SetWindowPosition(state.window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    state.redrawAll = true;
  }
  SDL_ShowCursor(SDL_DISABLE);
  RedrawAll();
}

WindowMode ModeNow() { return WindowMode{state.fullscreen, state.options.scale}; }

// The options window's choice: the mode, and the window's size for the new scale.
void SdlChangeWindowMode(const WindowMode& mode) {
  state.options.scale = mode.scale;
  if (!state.window) {
    state.fullscreen = mode.fullscreen;
  } else if (mode.fullscreen != state.fullscreen) {
    ToggleFullscreen();
  } else if (!state.fullscreen) {
    int width = 640, height = 480;
    WindowedSize(&width, &height);
    SDL_SetWindowSize(state.window.get(), width, height);
    SDL_SetWindowPosition(state.window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  state.redrawAll = true;
  RedrawAll();
  NoteWindowMode(ModeNow(), false);  // a scale too large for the display is lowered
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
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The picture's size and place follow what the window really is now.
          state.redrawAll = true;
          RedrawAll();
          break;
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
        if (!event.key.repeat) {
          ToggleFullscreen();
          NoteWindowMode(ModeNow(), true);
        }
        break;
      }
      uint32_t code = sdl::VirtualKeyFromSdl(event.key.keysym);
      if (code != 0) PostKey(code, down);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int index = ButtonIndex(event.button.button);
      if (index < 0) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (down && !state.buttons[index]) NoteButtonPress(static_cast<MouseButton>(index));
      state.buttons[index] = down;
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
    // Within a batch of ticks SDL is asked nothing: they are one moment of its time.
    if (!state.ticks.batching)
      while (SDL_PollEvent(&event)) HandleEvent(event);
    if (!messageQueue.Empty()) return true;
    if (!state.windowExists) return false;
    if (TakeTick(state.ticks, SDL_GetTicks())) {
      messageQueue.PostTimerTick();  // never more than one waits
      return true;
    }
    // The batch is over: its last frame is shown before the loop sleeps.
    if (state.presentPending) ShowPrimary();
    const uint32_t sleep = SleepBeforeTicks(state.ticks, SDL_GetTicks());
    // SDL's own wait looks for events every millisecond while a game controller may come (it
    // polls the joysticks): between ticks the loop sleeps a frame instead, and an event that
    // comes meanwhile waits for the next batch, which is the first to see it anyway.
    if (sleep != kSleepForever) SDL_Delay(sleep);
    else if (SDL_WaitEventTimeout(&event, 100)) HandleEvent(event);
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
  StartTicks(state.ticks, SDL_GetTicks(), intervalMs, state.framePeriod);
}

// A GPU can only be behind the window where the system has a device node for one.
bool MachineHasGpu() {
  std::error_code ignored;
  for (const char* node : {"/dev/dri", "/dev/nvidia0"})
    if (std::filesystem::exists(node, ignored)) return true;
  return false;
}

// An OpenGL renderer may still draw in software (Mesa's llvmpipe on a display without a GPU).
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return true;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  if (!name) return false;
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (std::strstr(name, software)) return true;
  return false;
}

// The renderer is used only where a GPU draws with it, or where the player named one
// (SDL_RENDER_DRIVER); otherwise the page is scaled into the window's pixels, which on a
// software display costs a few thousand pixels per changed pointer, not the whole window.
uint32_t SdlDisplayCreate() {
  if (!state.window) return kDisplayNoDriver;
  const bool driverNamed = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (driverNamed || MachineHasGpu()) {
    uint32_t flags = driverNamed ? 0 : SDL_RENDERER_ACCELERATED;
    state.renderer.reset(SDL_CreateRenderer(state.window.get(), -1, flags | SDL_RENDERER_PRESENTVSYNC));
    if (!state.renderer) state.renderer.reset(SDL_CreateRenderer(state.window.get(), -1, flags));
    if (state.renderer && !driverNamed && DrawsInSoftware(state.renderer.get())) state.renderer.reset();
  }
  if (!state.renderer && !SDL_GetWindowSurface(state.window.get())) {
    Log("cannot draw into the window");
    return kDisplayNoDriver;
  }
  state.surfaceFormat = SDL_PIXELFORMAT_UNKNOWN;
  return kDisplayOk;
}

uint32_t SdlDisplaySetExclusive() { return state.window ? kDisplayOk : kDisplayGenericError; }

bool MakeTexture() {
  if (!state.renderer) return true;  // the software path draws without one
  state.texture.reset(
      SDL_CreateTexture(state.renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 640, 480));
  if (!state.texture) Log("cannot create the screen texture");
  return state.texture != nullptr;
}

uint32_t SdlDisplaySetMode(int width, int height, int bitsPerPixel) {
  if (width != kDisplayWidth || height != kDisplayHeight || bitsPerPixel != 8) return kDisplayModeRefused;
  if (!state.window || !MakeTexture()) return kDisplayModeRefused;
  state.modeSet = true;
  return kDisplayOk;
}

void BuildColourTables() {
  sdl::BuildColourTable(displayPages.palette.data(), state.colours);
  state.surfaceFormat = SDL_PIXELFORMAT_UNKNOWN;  // made again for the surface at its next use
}

uint32_t SdlDisplayCreatePrimary() {
  if (!state.modeSet) return kDisplayGenericError;
  CreateDisplayPages(kDisplayWidth);
  BuildColourTables();
  return kDisplayOk;
}

void SdlDisplayPrimaryChanged() {
  state.redrawAll = true;
  RedrawAll();
}

// As on 8-bit hardware, a new palette changes the colours on the screen at once.
void SdlDisplayPaletteChanged() {
  BuildColourTables();
  if (displayPages.created) SdlDisplayPrimaryChanged();
}

void SdlDisplayRelease() {
  ReleaseDisplayPages();
  state.texture.reset();
  state.renderer.reset();
  state.modeSet = false;
}

uint32_t SdlDisplayFlip() {
  if (!displayPages.created || (state.renderer && !state.texture)) return kDisplayGenericError;
  if (displayPages.lost) return kDisplaySurfaceLost;
  if (displayPages.locked[0] || displayPages.locked[1]) return kDisplayGenericError;
  SwapDisplayPages();
  // Within a batch of ticks only the last frame is shown; under a script every one is, since a
  // screenshot is of the frame presented.
  state.presentPending = true;
  if (!state.ticks.batching || script::Driving()) ShowPrimary();
  return kDisplayOk;
}

uint32_t SdlDisplayRestore() {
  if (!displayPages.created || !state.window) return kDisplayGenericError;
  if (displayPages.lost) {
    state.texture.reset();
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
  if (!state.window) return;
  // The picture's place in window units (the output may have more pixels than the window).
  int windowWidth = 640, windowHeight = 480, outputWidth = 640, outputHeight = 480;
  SDL_GetWindowSize(state.window.get(), &windowWidth, &windowHeight);
  if (!OutputSize(&outputWidth, &outputHeight) || windowWidth <= 0 || windowHeight <= 0) return;
  PictureRect rect = FitPicture(outputWidth, outputHeight, state.options.scale);
  PictureRect inWindow{rect.x * windowWidth / outputWidth, rect.y * windowHeight / outputHeight,
                       rect.width * windowWidth / outputWidth, rect.height * windowHeight / outputHeight};
  WindowToGame(inWindow, windowX, windowY, x, y);
}

bool SdlButtonDown(MouseButton button) { return state.buttons[static_cast<int>(button)]; }

uint32_t SdlMilliseconds() { return PacedClock(state.ticks, SDL_GetTicks()); }

void SdlShowMessageBox(const char* caption, const char* text) {
  std::fprintf(stderr, "%s: %s", caption, text);
  SDL_ShowCursor(SDL_ENABLE);
  SDL_Window* window = state.window.get();
  if (window && state.fullscreen) SDL_SetWindowFullscreen(window, 0);
  const bool shown =
      !state.options.faultNoMessageBox &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, state.windowExists ? window : nullptr) == 0;
  if (window && state.fullscreen) EnterFullscreen();
  // Where SDL has no message box (a desktop without its helpers), the window itself says it;
  // the system's pointer stays for the game's own box, which may come before the game's pointer is loaded.
  if (!shown) {
    std::fprintf(stderr, "kestrel: no message box (%s); the text is in the game's window\n",
                 state.options.faultNoMessageBox ? "--fault no-message-box" : SDL_GetError());
    ShowFallbackMessage(caption, text);
  }
  SDL_ShowCursor(SDL_DISABLE);
}

}  // namespace

bool CaptureWindow(std::vector<uint32_t>& pixels, int* width, int* height) {
  if (ActiveBackend() != Backend::Sdl || !state.window) return false;
  if (!state.renderer) {
    // The window's pixels hold what was last sent to the screen.
    SDL_Surface* surface = WindowSurface();
    if (!surface) return false;
    *width = surface->w;
    *height = surface->h;
    pixels.assign(static_cast<size_t>(*width) * *height, 0);
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                          static_cast<size_t>(y) * surface->pitch);
      for (int x = 0; x < surface->w; ++x) {
        uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(row[x], surface->format, &r, &g, &b);
        pixels[static_cast<size_t>(y) * *width + x] = (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
      }
    }
    return true;
  }
  if (!state.texture || SDL_GetRendererOutputSize(state.renderer.get(), width, height) != 0) return false;
  // Draw the picture again as the last present did, and read it before it is shown.
  PictureRect rect = PictureInOutput();
  SDL_Rect destination{rect.x, rect.y, rect.width, rect.height};
  SDL_SetRenderDrawColor(state.renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(state.renderer.get());
  SDL_RenderCopy(state.renderer.get(), state.texture.get(), nullptr, &destination);
  pixels.assign(static_cast<size_t>(*width) * *height, 0);
  if (SDL_RenderReadPixels(state.renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), *width * 4) != 0)
    return false;
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  SDL_RenderPresent(state.renderer.get());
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
