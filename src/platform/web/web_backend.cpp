// The backend a player uses in a browser: the page's canvas shows the 640 x 480 page through
// the game palette, the page's CSS scales it by a whole factor (on a phone, to the largest
// size that fits) with sharp pixels and centres it. The browser's animation frames are the
// timer (a slower one when the player has left a menu alone): each frame gives at most one
// tick, and the game paces its steps by the millisecond clock as everywhere. The game's loop
// keeps its shape: waiting for a message sleeps until the next frame (emscripten's ASYNCIFY
// unwinds the stack to the browser and rewinds it there), and the page's events come in
// meanwhile.
#include <emscripten.h>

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
#include "platform/pad_map.h"
#include "platform/picture_fit.h"
#include "platform/script_control.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_page.h"

namespace platform {
namespace {

struct WebState {
  Options options;
  bool windowExists = false;
  bool timerRunning = false;
  bool modeSet = false;
  bool presentPending = false;  // a flipped frame waits for the next animation frame
  double startTime = 0;
  int pointerX = 0;
  int pointerY = 0;
  bool buttons[3] = {};
  bool flightControls = false;  // a flight runs (and a touch screen shows its controls)
  double lastInput = 0;         // emscripten_get_now() of the player's last key, pointer or pad
  std::vector<uint8_t> rgba;    // the canvas's pixels, 640 x 480 x 4
  // What the canvas shows, as the page and the palette it came from: an unchanged frame
  // (the title between two turns of the pointer) is not drawn again.
  std::vector<uint8_t> shownPage;
  std::array<PaletteColour, 256> shownPalette{};
};

WebState state;

// Away from the flights, a player who has touched nothing for half a second gets a tick a
// little slower than the game's 40 ms step instead of one per animation frame: every tick
// is then a step, the turning pointer turns at that pace, and a page left at the title costs
// the browser a fraction of what 60 frames a second would. Any input brings the frames back,
// and a held mouse button keeps them (the editor's scroll buttons act on every frame).
constexpr double kIdleAfterMs = 500;
constexpr int kIdleTickMs = 41;

void NoteInput() { state.lastInput = emscripten_get_now(); }

// 0: wait for the browser's next animation frame; otherwise the milliseconds to wait.
int NextTickWait() {
  if (state.flightControls || script::Driving()) return 0;
  if (state.buttons[0] || state.buttons[1] || state.buttons[2]) return 0;
  return emscripten_get_now() - state.lastInput >= kIdleAfterMs ? kIdleTickMs : 0;
}

bool SameColours(const std::array<PaletteColour, 256>& a, const std::array<PaletteColour, 256>& b) {
  for (int i = 0; i < 256; ++i)
    if (a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue) return false;
  return true;
}

// The rectangle of the page that differs from what the canvas shows; empty when none does.
struct Changed {
  int x = 0, y = 0, width = 0, height = 0;
};

Changed ChangedArea(const uint8_t* page, uint32_t pitch) {
  const size_t pageBytes = static_cast<size_t>(pitch) * kDisplayHeight;
  if (state.shownPage.size() != pageBytes || !SameColours(state.shownPalette, displayPages.palette))
    return Changed{0, 0, kDisplayWidth, kDisplayHeight};
  int top = kDisplayHeight, bottom = -1, left = kDisplayWidth, right = -1;
  for (int y = 0; y < kDisplayHeight; ++y) {
    const uint8_t* now = page + static_cast<size_t>(y) * pitch;
    const uint8_t* shown = state.shownPage.data() + static_cast<size_t>(y) * pitch;
    if (std::memcmp(now, shown, kDisplayWidth) == 0) continue;
    int first = 0, last = kDisplayWidth - 1;
    while (now[first] == shown[first]) ++first;
    while (now[last] == shown[last]) --last;
    top = std::min(top, y);
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (bottom < 0) return Changed{};
  return Changed{left, top, right - left + 1, bottom - top + 1};
}

// Draws what changed since the last present (the pointer's turn at the title is a few rows).
void PresentNow() {
  if (!displayPages.created || displayPages.lost) return;
  state.presentPending = false;
  const uint8_t* page = PagePixels(Page::Primary);
  const uint32_t pitch = displayPages.pitch;
  const Changed area = ChangedArea(page, pitch);
  if (area.width == 0) return;
  state.shownPage.assign(page, page + static_cast<size_t>(pitch) * kDisplayHeight);
  state.shownPalette = displayPages.palette;
  state.rgba.resize(static_cast<size_t>(kDisplayWidth) * kDisplayHeight * 4);
  for (int y = area.y; y < area.y + area.height; ++y) {
    const uint8_t* row = page + static_cast<size_t>(y) * pitch;
    uint8_t* out = state.rgba.data() + (static_cast<size_t>(y) * kDisplayWidth + area.x) * 4;
    for (int x = area.x; x < area.x + area.width; ++x) {
      const PaletteColour& colour = displayPages.palette[row[x]];
      *out++ = colour.red;
      *out++ = colour.green;
      *out++ = colour.blue;
      *out++ = 0xFF;
    }
  }
  kestrel_page_present(state.rgba.data(), area.x, area.y, area.width, area.height);
}

void WebStart(const Options& options) {
  state = WebState{};
  state.options = options;
  state.startTime = emscripten_get_now();
  state.lastInput = state.startTime;
}

void WebShutdown() { state = WebState{}; }

bool WebCreateWindow(const char*, const char* title) {
  kestrel_page_start(title);
  state.windowExists = true;
  return true;
}

void WebDestroyWindow() {
  if (!state.windowExists) return;
  state.windowExists = false;
  state.timerRunning = false;  // the timer belongs to the window
  messageQueue.Post(Message{MessageType::Destroy, 0});
}

bool WebWaitForMessages() {
  for (;;) {
    if (!messageQueue.Empty()) return true;
    if (!state.windowExists) return false;
    if (state.presentPending) PresentNow();
    kestrel_page_wait_frame(NextTickWait());
    if (!messageQueue.Empty()) return true;
    if (state.timerRunning && state.windowExists) {
      messageQueue.PostTimerTick();  // never more than one waits
      return true;
    }
  }
}

void WebWake() {}  // one thread: whatever posts runs between two frames

void WebStartTimer(uint32_t) {
  if (state.windowExists) state.timerRunning = true;
}

uint32_t WebDisplayCreate() { return state.windowExists ? kDisplayOk : kDisplayNoDriver; }
uint32_t WebDisplaySetExclusive() { return state.windowExists ? kDisplayOk : kDisplayGenericError; }

uint32_t WebDisplaySetMode(int width, int height, int bitsPerPixel) {
  if (width != kDisplayWidth || height != kDisplayHeight || bitsPerPixel != 8) return kDisplayModeRefused;
  state.modeSet = true;
  return kDisplayOk;
}

uint32_t WebDisplayCreatePrimary() {
  if (!state.modeSet) return kDisplayGenericError;
  CreateDisplayPages(kDisplayWidth);
  return kDisplayOk;
}

// As on 8-bit hardware, a new palette changes the colours on the screen at once; so does a
// line written straight onto the page on the screen.
void WebDisplayPaletteChanged() {
  if (displayPages.created) PresentNow();
}
void WebDisplayPrimaryChanged() { PresentNow(); }

void WebDisplayRelease() {
  // The pages' memory stays until shutdown: a script can still save the last frame.
  displayPages.created = false;
  displayPages.locked = {};
  state.modeSet = false;
  state.presentPending = false;
}

uint32_t WebDisplayFlip() {
  if (!displayPages.created) return kDisplayGenericError;
  if (displayPages.lost) return kDisplaySurfaceLost;
  if (displayPages.locked[0] || displayPages.locked[1]) return kDisplayGenericError;
  SwapDisplayPages();
  // The canvas shows one frame per animation frame, the newest; under a script every
  // flipped frame is drawn at once, so that what it saves is what the canvas shows.
  state.presentPending = true;
  if (script::Driving()) PresentNow();
  return kDisplayOk;
}

uint32_t WebDisplayRestore() {
  if (!displayPages.created) return kDisplayGenericError;
  displayPages.lost = false;
  return kDisplayOk;
}

void WebGetPointer(int* x, int* y) {
  *x = state.pointerX;
  *y = state.pointerY;
}

bool WebButtonDown(MouseButton button) { return state.buttons[static_cast<int>(button)]; }

uint32_t WebMilliseconds() {
  return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now() - state.startTime));
}

void WebShowMessageBox(const char* caption, const char* text) {
  std::fprintf(stderr, "%s: %s", caption, text);
  // Modal as on the other systems, except under a script, which nobody is there to answer.
  kestrel_page_message_box(caption, text, script::Driving() ? 0 : 1);
}

}  // namespace

const BackendFunctions webBackend = {
    WebStart,
    WebShutdown,
    WebCreateWindow,
    WebDestroyWindow,
    WebWaitForMessages,
    WebWake,
    WebStartTimer,
    WebDisplayCreate,
    WebDisplaySetExclusive,
    WebDisplaySetMode,
    WebDisplayCreatePrimary,
    WebDisplayPaletteChanged,
    WebDisplayPrimaryChanged,
    WebDisplayRelease,
    WebDisplayFlip,
    WebDisplayRestore,
    WebGetPointer,
    WebButtonDown,
    WebMilliseconds,
    WebShowMessageBox,
};

namespace web {

void EndProgram(int status) { emscripten_force_exit(status); }

void FlightRunning(bool flying) {
  if (flying == state.flightControls) return;
  state.flightControls = flying;
  kestrel_page_flight_controls(flying ? 1 : 0);
}

}  // namespace web

}  // namespace platform

// The page's events, called from web_page.js.
extern "C" {

// A key went down or up (a repeat is another down). 1 when the game takes the key, so that
// the page keeps the browser from acting on it (scrolling on arrows and Space, ...).
EMSCRIPTEN_KEEPALIVE int kestrel_web_key(const char* key, const char* code, int down) {
  const uint32_t virtualKey = platform::web::VirtualKeyFromWeb(key, code);
  if (virtualKey == 0 || !platform::state.windowExists) return virtualKey != 0;
  platform::NoteInput();
  platform::PostKey(virtualKey, down != 0);
  return 1;
}

// The pointer moved: (x, y) in CSS pixels from the canvas's top left, the canvas being
// width x height CSS pixels on the page.
EMSCRIPTEN_KEEPALIVE void kestrel_web_pointer(int x, int y, int width, int height) {
  platform::NoteInput();
  platform::PictureRect rect;
  rect.width = width > 0 ? width : 640;
  rect.height = height > 0 ? height : 480;
  platform::WindowToGame(rect, x, y, &platform::state.pointerX, &platform::state.pointerY);
}

// The picture's size in CSS pixels on a stage of this size: width << 16 | height.
EMSCRIPTEN_KEEPALIVE uint32_t kestrel_web_fit(int stageWidth, int stageHeight) {
  const platform::PictureRect rect = platform::FitPicture(stageWidth, stageHeight, 0);
  return static_cast<uint32_t>(rect.width) << 16 | static_cast<uint32_t>(rect.height & 0xFFFF);
}

EMSCRIPTEN_KEEPALIVE void kestrel_web_button(int button, int down) {
  if (button < 0 || button > 2) return;
  platform::NoteInput();
  if (down && !platform::state.buttons[button]) platform::NoteButtonPress(static_cast<platform::MouseButton>(button));
  platform::state.buttons[button] = down != 0;
}

// A controller's button (PadButton: a game pad through the Gamepad API, or the touch
// screen's flight controls) went down or up: through the same mapping as on the desktop.
EMSCRIPTEN_KEEPALIVE void kestrel_web_pad_button(int button, int down) {
  if (button < 0 || button >= platform::kPadButtons || !platform::state.windowExists) return;
  platform::NoteInput();
  platform::PadButtonChanged(static_cast<platform::PadButton>(button), down != 0);
}

// A controller's axis (PadAxis) now stands at `value`, -32768 to 32767.
EMSCRIPTEN_KEEPALIVE void kestrel_web_pad_axis(int axis, int value) {
  if (axis < 0 || axis >= platform::kPadAxes || !platform::state.windowExists) return;
  platform::NoteInput();
  platform::PadAxisMoved(static_cast<platform::PadAxis>(axis), value);
}

// The page lost the keyboard: the game pauses, and no key stays held.
EMSCRIPTEN_KEEPALIVE void kestrel_web_focus_lost() {
  for (int i = 0; i < 3; ++i) platform::state.buttons[i] = false;
  if (platform::state.windowExists) platform::messageQueue.Post(platform::Message{platform::MessageType::FocusLost, 0});
}
}
