// The backend a player uses on Windows: one window, full screen by default as a borderless
// window over the whole monitor, the 640 x 480 page shown through a DIB with the game
// palette, scaled by a whole factor and centred. The loop sleeps in MsgWaitForMultipleObjects
// until an event comes or a display frame has passed, then hands over the timer's ticks of
// that frame (platform/tick_pacer.h) and shows the last frame they drew.
#include "platform/win32/win32_backend.h"

#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/display_pages.h"
#include "platform/key_map.h"
#include "platform/message_queue.h"
#include "platform/picture_fit.h"
#include "platform/script_control.h"
#include "platform/tick_pacer.h"
#include "platform/win32/win32_present.h"
#include "platform/window_capture.h"
#include "platform/window_mode.h"

namespace platform {
namespace {

constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kFullscreenStyle = WS_POPUP;

struct Win32State {
  Options options;
  HINSTANCE instance = nullptr;
  std::string className;
  bool classRegistered = false;
  HWND window = nullptr;
  bool windowExists = false;
  bool fullscreen = true;
  bool periodSet = false;  // timeBeginPeriod(1) is in force: sleeps end on time
  HANDLE wakeEvent = nullptr;
  TickPacer ticks;
  bool modeSet = false;
  win32::PageBitmapInfo bitmap{};
  DWORD startTime = 0;
  DWORD framePeriod = 16;  // ms between two presents at the display's refresh rate
  DWORD lastPresent = 0;
  bool presentPending = false;  // a flipped frame waits for the display's next turn
  bool buttons[3] = {};
  bool pointerRead = false;  // the pointer of this wake-up is known
  POINT pointer{};
  bool focused = false;              // the window has the keyboard
  std::array<bool, 256> keysHeld{};  // virtual keys down in the game window, released when it loses the focus
};

Win32State state;

void Log(const char* what) {
  std::fprintf(stderr, "kestrel: %s (error %lu)\n", what, static_cast<unsigned long>(GetLastError()));
}

RECT MonitorArea(bool workArea) {
  HMONITOR monitor = state.window ? MonitorFromWindow(state.window, MONITOR_DEFAULTTOPRIMARY)
                                  : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(monitor, &info)) return RECT{0, 0, 640, 480};
  return workArea ? info.rcWork : info.rcMonitor;
}

// The chosen factor when it fits the area, else the largest that does (said once).
int FittingScale(int areaWidth, int areaHeight, const RECT& display) {
  const int fit = LargestScaleWithin(areaWidth, areaHeight);
  const int scale = state.options.scale;
  if (scale <= 0) return fit;
  if (scale > fit) {
    std::fprintf(stderr, "kestrel: --scale %d does not fit the display (%ld x %ld): using %d\n", scale,
                 display.right - display.left, display.bottom - display.top, fit);
    state.options.scale = fit;
    return fit;
  }
  return scale;
}

// The window's outer rectangle for a client area of the chosen scale (or the largest that
// fits the work area), centred in the work area.
RECT WindowedRect() {
  RECT work = MonitorArea(true);
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, kWindowedStyle, FALSE, 0);
  const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
  const int scale = FittingScale(work.right - work.left - frameWidth, work.bottom - work.top - frameHeight, work);
  RECT rect{0, 0, 640 * scale, 480 * scale};
  AdjustWindowRectEx(&rect, kWindowedStyle, FALSE, 0);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  const int x = work.left + std::max(0L, (work.right - work.left - width) / 2);
  const int y = work.top + std::max(0L, (work.bottom - work.top - height) / 2);
  return RECT{x, y, x + width, y + height};
}

void PlaceWindow() {
  RECT rect = state.fullscreen ? MonitorArea(false) : WindowedRect();
  SetWindowLongPtrA(state.window, GWL_STYLE, (state.fullscreen ? kFullscreenStyle : kWindowedStyle) | WS_VISIBLE);
  SetWindowPos(state.window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
}

// The options window's choice of mode and scale.
void Win32ChangeWindowMode(const WindowMode& mode) {
  state.options.scale = mode.scale;
  state.fullscreen = mode.fullscreen;
  if (state.window) PlaceWindow();
}

PictureRect PictureInClient(int* clientWidth, int* clientHeight) {
  RECT client{0, 0, 640, 480};
  if (state.window) GetClientRect(state.window, &client);
  *clientWidth = client.right - client.left;
  *clientHeight = client.bottom - client.top;
  return FitPicture(*clientWidth, *clientHeight, state.options.scale);
}

void PresentFront(HDC dc) {
  if (displayPages.memory[displayPages.front].empty()) return;
  int width = 0, height = 0;
  PictureRect rect = PictureInClient(&width, &height);
  win32::PresentPage(dc, state.bitmap, PagePixels(Page::Primary), width, height, rect);
  state.lastPresent = timeGetTime();
  state.presentPending = false;
}

void PresentNow() {
  if (!state.window || !displayPages.created || displayPages.lost) return;
  HDC dc = GetDC(state.window);
  if (!dc) return;
  PresentFront(dc);
  ReleaseDC(state.window, dc);
}

void PresentIfDue() {
  if (state.presentPending && timeGetTime() - state.lastPresent + 1 >= state.framePeriod) PresentNow();
}

int ButtonIndex(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return 1;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return 2;
    default: return -1;
  }
}

// A key of the keyboard goes the road every back end's keys go: through the player's
// bindings (platform/key_map.h).
void KeyChanged(WPARAM virtualKey, bool down) {
  if (virtualKey == 0 || virtualKey >= state.keysHeld.size()) return;
  state.keysHeld[virtualKey] = down;
  PostKey(static_cast<uint32_t>(virtualKey), down);
}

// The window no longer has the keyboard: the game pauses, as it does on every system, and
// what was held goes up, since its release will be sent to another window.
void FocusLeft() {
  if (!state.focused) return;  // one notice for the deactivation and the focus that goes with it
  state.focused = false;
  for (size_t key = 0; key < state.keysHeld.size(); ++key)
    if (state.keysHeld[key]) KeyChanged(key, false);
  state.buttons[0] = state.buttons[1] = state.buttons[2] = false;
  if (GetCapture() == state.window) ReleaseCapture();
  if (state.windowExists) messageQueue.Post(Message{MessageType::FocusLost, 0});
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // The game decides: it destroys the window through the platform layer.
      if (state.windowExists) messageQueue.Post(Message{MessageType::Close, 0});
      return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_RETURN) {  // Alt+Enter
        const bool repeat = (lParam & (1L << 30)) != 0;
        if (!repeat) {
          state.fullscreen = !state.fullscreen;
          PlaceWindow();
          NoteWindowMode(WindowMode{state.fullscreen, state.options.scale}, true);
        }
        return 0;
      }
      if (wParam == VK_F4) break;  // Alt+F4 closes, through WM_CLOSE
      KeyChanged(wParam, true);
      return 0;  // no menu loop for Alt or F10
    case WM_KEYDOWN: KeyChanged(wParam, true); return 0;
    case WM_SYSKEYUP:
    case WM_KEYUP: KeyChanged(wParam, false); return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) FocusLeft();
      break;
    case WM_SETFOCUS: state.focused = true; return 0;
    case WM_KILLFOCUS: FocusLeft(); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (!state.buttons[ButtonIndex(message)]) NoteButtonPress(static_cast<MouseButton>(ButtonIndex(message)));
      state.buttons[ButtonIndex(message)] = true;
      SetCapture(window);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      state.buttons[ButtonIndex(message)] = false;
      if (!state.buttons[0] && !state.buttons[1] && !state.buttons[2]) ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED: state.buttons[0] = state.buttons[1] = state.buttons[2] = false; return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        SetCursor(nullptr);  // the game draws its own pointer
        return TRUE;
      }
      break;
    case WM_ERASEBKGND: return 1;  // every paint covers the whole client area
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      if (dc && displayPages.created && !displayPages.lost) PresentFront(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_SIZE: InvalidateRect(window, nullptr, FALSE); return 0;
    case MM_MCINOTIFY: win32::MusicNotice(wParam); return 0;
    default: break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void Win32Start(const Options& options) {
  state = Win32State{};
  state.options = options;
  state.fullscreen = options.fullscreen;
  StartWindowMode(WindowMode{state.fullscreen, options.scale}, Win32ChangeWindowMode);
  state.instance = GetModuleHandleA(nullptr);
  // Whole pixels on a scaled desktop too: the system must not stretch the window afterwards.
  SetProcessDPIAware();
  state.periodSet = timeBeginPeriod(1) == TIMERR_NOERROR;
  state.startTime = timeGetTime();
  state.wakeEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr);
}

void Win32Shutdown() {
  win32::StopControllers();
  if (state.wakeEvent) CloseHandle(state.wakeEvent);
  if (state.window) DestroyWindow(state.window);
  if (state.classRegistered) UnregisterClassA(state.className.c_str(), state.instance);
  if (state.periodSet) timeEndPeriod(1);
  state = Win32State{};
}

bool Win32CreateWindow(const char* className, const char* title) {
  state.className = className;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = state.instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // The program's own icon (resource APPICON), or the system's when it has none.
  windowClass.hIcon = LoadIconA(state.instance, "APPICON");
  if (!windowClass.hIcon) windowClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  windowClass.lpszClassName = state.className.c_str();
  if (!RegisterClassExA(&windowClass)) {
    Log("cannot register the window class");
    return false;
  }
  state.classRegistered = true;
  RECT rect = state.fullscreen ? MonitorArea(false) : WindowedRect();
  if (state.fullscreen) FittingScale(rect.right - rect.left, rect.bottom - rect.top, rect);
  state.window = CreateWindowExA(
      0, state.className.c_str(), title, state.fullscreen ? kFullscreenStyle : kWindowedStyle, rect.left, rect.top,
      rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, state.instance, nullptr);
  if (!state.window) {
    Log("cannot create the window");
    return false;
  }
  state.windowExists = true;
  ShowWindow(state.window, SW_SHOW);
  UpdateWindow(state.window);
  SetForegroundWindow(state.window);
  HDC dc = GetDC(state.window);
  if (dc) {
    const int refresh = GetDeviceCaps(dc, VREFRESH);
    if (refresh > 1) state.framePeriod = static_cast<DWORD>(std::clamp(1000 / refresh, 4, 40));
    ReleaseDC(state.window, dc);
  }
  return true;
}

void Win32DestroyWindow() {
  if (!state.windowExists) return;
  state.windowExists = false;
  state.ticks = TickPacer{};  // the timer belongs to the window
  ShowWindow(state.window, SW_HIDE);
  messageQueue.Post(Message{MessageType::Destroy, 0});
}

DWORD SystemMilliseconds() { return timeGetTime() - state.startTime; }

bool Win32WaitForMessages() {
  for (;;) {
    // Within a batch of ticks the system is asked nothing: they are one moment of its time.
    if (!state.ticks.batching) {
      MSG message;
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
      state.pointerRead = false;
      win32::DeliverMusicEnd();
      win32::ReadControllers(SystemMilliseconds());
    }
    if (!messageQueue.Empty()) return true;
    if (!state.windowExists) return false;
    if (TakeTick(state.ticks, SystemMilliseconds())) {
      messageQueue.PostTimerTick();  // never more than one waits
      return true;
    }
    // The batch is over: its last frame is shown before the loop sleeps.
    if (state.presentPending) PresentNow();
    const uint32_t sleep = SleepBeforeTicks(state.ticks, SystemMilliseconds());
    const DWORD count = state.wakeEvent ? 1 : 0;
    MsgWaitForMultipleObjectsEx(count, &state.wakeEvent, sleep == kSleepForever ? INFINITE : sleep, QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

void Win32Wake() {
  if (state.wakeEvent) SetEvent(state.wakeEvent);
}

void Win32StartTimer(uint32_t intervalMs) {
  if (!state.windowExists) return;
  StartTicks(state.ticks, SystemMilliseconds(), intervalMs, state.framePeriod);
}

uint32_t Win32DisplayCreate() { return state.window ? kDisplayOk : kDisplayNoDriver; }

uint32_t Win32DisplaySetExclusive() { return state.window ? kDisplayOk : kDisplayGenericError; }

uint32_t Win32DisplaySetMode(int width, int height, int bitsPerPixel) {
  if (width != kDisplayWidth || height != kDisplayHeight || bitsPerPixel != 8) return kDisplayModeRefused;
  state.modeSet = true;
  return kDisplayOk;
}

uint32_t Win32DisplayCreatePrimary() {
  if (!state.modeSet) return kDisplayGenericError;
  CreateDisplayPages(kDisplayWidth);  // a DIB row is a multiple of 4 bytes: 640 is one
  win32::DescribePage(state.bitmap, kDisplayHeight, displayPages.pitch);
  win32::SetPageColours(state.bitmap, displayPages.palette.data());
  return kDisplayOk;
}

// Something was written straight onto the page on the screen (the welcome line).
void Win32DisplayPrimaryChanged() { PresentNow(); }

// As on 8-bit hardware, a new palette changes the colours on the screen at once.
void Win32DisplayPaletteChanged() {
  win32::SetPageColours(state.bitmap, displayPages.palette.data());
  if (displayPages.created) PresentNow();
}

void Win32DisplayRelease() {
  // The pages' memory stays until shutdown: a script can still save the last frame.
  displayPages.created = false;
  displayPages.locked = {};
  state.modeSet = false;
  state.presentPending = false;
}

uint32_t Win32DisplayFlip() {
  if (!displayPages.created) return kDisplayGenericError;
  if (displayPages.lost) return kDisplaySurfaceLost;
  if (displayPages.locked[0] || displayPages.locked[1]) return kDisplayGenericError;
  const size_t pageBytes = static_cast<size_t>(displayPages.pitch) * kDisplayHeight;
  const bool unchanged = std::memcmp(PagePixels(Page::Back), PagePixels(Page::Primary), pageBytes) == 0;
  SwapDisplayPages();
  // The ticks come faster than the display shows frames: a frame is shown at once when the
  // display is ready for it, otherwise at its next turn (or replaced by a newer one).
  if (!unchanged) state.presentPending = true;
  // Under a script every flipped frame is shown at once: a screenshot is of the frame presented.
  // Within a batch of ticks only the last frame is shown, by the loop.
  if (script::Driving()) PresentNow();
  else if (!state.ticks.batching) PresentIfDue();
  return kDisplayOk;
}

uint32_t Win32DisplayRestore() {
  if (!displayPages.created) return kDisplayGenericError;
  displayPages.lost = false;
  return kDisplayOk;
}

void Win32GetPointer(int* x, int* y) {
  *x = 0;
  *y = 0;
  if (!state.window) return;
  // Once a wake-up: the ticks of a batch are one moment.
  if (!state.pointerRead) state.pointerRead = GetCursorPos(&state.pointer) != 0;
  POINT point = state.pointer;
  if (!state.pointerRead || !ScreenToClient(state.window, &point)) return;
  int width = 0, height = 0;
  PictureRect rect = PictureInClient(&width, &height);
  WindowToGame(rect, point.x, point.y, x, y);
}

bool Win32ButtonDown(MouseButton button) { return state.buttons[static_cast<int>(button)]; }

uint32_t Win32Milliseconds() { return PacedClock(state.ticks, SystemMilliseconds()); }

void Win32ShowMessageBox(const char* caption, const char* text) {
  std::fprintf(stderr, "%s: %s", caption, text);
  MessageBoxA(state.windowExists ? state.window : nullptr, text, caption, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

namespace win32 {

HWND GameWindow() { return state.windowExists ? state.window : nullptr; }

}  // namespace win32

bool CaptureWindow(std::vector<uint32_t>& pixels, int* width, int* height) {
  if (ActiveBackend() != Backend::Win32 || !state.window || !displayPages.created) return false;
  PictureRect rect = PictureInClient(width, height);
  if (*width <= 0 || *height <= 0) return false;
  // Draws the picture as the last present did into a memory bitmap, and reads that.
  HDC windowDc = GetDC(state.window);
  HDC memoryDc = CreateCompatibleDC(windowDc);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = *width;
  info.bmiHeader.biHeight = -*height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memoryDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = bitmap != nullptr;
  if (ok) {
    HGDIOBJ old = SelectObject(memoryDc, bitmap);
    win32::PresentPage(memoryDc, state.bitmap, PagePixels(Page::Primary), *width, *height, rect);
    GdiFlush();
    const auto* source = static_cast<const uint32_t*>(bits);
    pixels.assign(source, source + static_cast<size_t>(*width) * *height);
    for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    SelectObject(memoryDc, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memoryDc);
  ReleaseDC(state.window, windowDc);
  return ok;
}

const BackendFunctions win32Backend = {
    Win32Start,
    Win32Shutdown,
    Win32CreateWindow,
    Win32DestroyWindow,
    Win32WaitForMessages,
    Win32Wake,
    Win32StartTimer,
    Win32DisplayCreate,
    Win32DisplaySetExclusive,
    Win32DisplaySetMode,
    Win32DisplayCreatePrimary,
    Win32DisplayPaletteChanged,
    Win32DisplayPrimaryChanged,
    Win32DisplayRelease,
    Win32DisplayFlip,
    Win32DisplayRestore,
    Win32GetPointer,
    Win32ButtonDown,
    Win32Milliseconds,
    Win32ShowMessageBox,
};

}  // namespace platform
