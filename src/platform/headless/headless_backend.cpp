// The backend tests use: no window, no devices, nothing of SDL. The clock moves only
// when the runner says so; flipped frames stay in memory for screenshots.
#include <cstdio>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/display_pages.h"
#include "platform/headless_control.h"
#include "platform/message_queue.h"
#include "platform/trace_file.h"

namespace platform {
namespace {

// Plays the part of window, screen, clock and mouse entirely in memory, so that a run depends on
// what the runner feeds in. The backend functions and the controls in the headless namespace meet
// in the one `state`: a control stores a value, and the game sees it at its next call. Frames live
// in the shared displayPages and messages go through messageQueue. Starting resets `state`, so a
// message source or a pending flip failure has to be set after the start.
struct HeadlessState {
  Options options;
  bool windowExists = false;
  bool timerRunning = false;
  bool displayCreated = false;
  uint32_t clock = 0;
  int pointerX = 0;
  int pointerY = 0;
  bool buttons[3] = {};
  bool loseSurfaceAtNextFlip = false;
  uint32_t failedFlipResult = kDisplayOk;
  int failedFlips = 0;
  uint32_t framesShown = 0;
  headless::MessageSource messageSource = nullptr;
};

HeadlessState state;

void HeadlessStart(const Options& options) {
  state = HeadlessState{};
  state.options = options;
  // A trace that cannot be opened is reported and the run goes on without it.
  if (!options.tracePath.empty() && !OpenTraceFile(options.tracePath))
    std::fprintf(stderr, "kestrel: cannot write the trace %s\n", options.tracePath.c_str());
  // The recording sound and music services start here (options.faultNoSound, faultNoMusic).
}

void HeadlessShutdown() {
  // The sound and music services stop here, before the trace closes.
  ReleaseDisplayPages();
  CloseTraceFile();
  state.windowExists = false;
  state.timerRunning = false;
  state.displayCreated = false;
}

bool HeadlessCreateWindow(const char*, const char*) {
  state.windowExists = true;
  return true;
}

// A second call finds no window and returns, so each window created posts one Destroy at most.
void HeadlessDestroyWindow() {
  if (!state.windowExists) return;
  state.windowExists = false;
  state.timerRunning = false;  // the timer belongs to the window
  messageQueue.Post(Message{MessageType::Destroy, 0});
}

// This never blocks. Having no source, a source that returns false, and one that returns true but
// leaves the queue empty all give false.
bool HeadlessWaitForMessages() {
  if (!state.messageSource) return false;
  return state.messageSource() && !messageQueue.Empty();
}

void HeadlessWake() {}

// The interval is ignored, since ticks come from PostTimerTick and not from the clock. Without a
// window the request is dropped.
void HeadlessStartTimer(uint32_t) {
  if (state.windowExists) state.timerRunning = true;
}

uint32_t HeadlessDisplayCreate() {
  state.displayCreated = true;
  return kDisplayOk;
}

uint32_t HeadlessDisplaySetExclusive() { return state.displayCreated ? kDisplayOk : kDisplayGenericError; }

uint32_t HeadlessDisplaySetMode(int width, int height, int bitsPerPixel) {
  if (state.options.faultDisplayMode) return kDisplayModeRefused;
  if (width != kDisplayWidth || height != kDisplayHeight || bitsPerPixel != 8) return kDisplayModeRefused;
  return kDisplayOk;
}

uint32_t HeadlessDisplayCreatePrimary() {
  CreateDisplayPages(headless::kBackBufferPitch);
  return kDisplayOk;
}

void HeadlessDisplayPaletteChanged() {}

void HeadlessDisplayPrimaryChanged() {}

void HeadlessDisplayRelease() {
  // The pages' memory stays until shutdown: the last frame can still be saved after the end.
  displayPages.created = false;
  displayPages.locked = {};
  state.displayCreated = false;
}

// The order of the checks matters: a lost surface answers before the counted failures and does not
// use them up. After LoseSurfaceAtNextFlip and FailNextFlips(r, 2), flips report the loss until a
// restore, the next two give r, and the one after can show its frame.
uint32_t HeadlessDisplayFlip() {
  if (!displayPages.created) return kDisplayGenericError;
  if (state.loseSurfaceAtNextFlip) {
    state.loseSurfaceAtNextFlip = false;
    displayPages.lost = true;
  }
  if (displayPages.lost) return kDisplaySurfaceLost;
  if (state.failedFlips > 0) {
    --state.failedFlips;
    return state.failedFlipResult;
  }
  // A page still locked refuses the flip, so the pages are not swapped while one is being drawn
  // into.
  if (displayPages.locked[0] || displayPages.locked[1]) return kDisplayGenericError;
  SwapDisplayPages();
  ++state.framesShown;
  return kDisplayOk;
}

uint32_t HeadlessDisplayRestore() {
  if (!displayPages.created) return kDisplayGenericError;
  displayPages.lost = false;
  return kDisplayOk;
}

void HeadlessGetPointer(int* x, int* y) {
  *x = state.pointerX;
  *y = state.pointerY;
}

bool HeadlessButtonDown(MouseButton button) { return state.buttons[static_cast<int>(button)]; }

uint32_t HeadlessMilliseconds() { return state.clock; }

void HeadlessShowMessageBox(const char* caption, const char* text) {
  std::string line = std::string("msgbox ") + caption + ": " + text;
  while (!line.empty() && line.back() == '\n') line.pop_back();
  // One line per event: the text's line feeds are flowed like blanks.
  for (char& c : line)
    if (c == '\n') c = ' ';
  // The trace gets the flattened line, while stderr gets the text with its line feeds.
  Trace(line);
  std::fprintf(stderr, "%s: %s", caption, text);
  if (state.options.faultNoMessageBox) {
    Trace("msgbox failed");
    ShowFallbackMessage(caption, text);
  }
}

}  // namespace

// The entries are matched by position. Several share a signature, so swapping two of those would
// still compile and call the wrong one.
const BackendFunctions headlessBackend = {
    HeadlessStart,
    HeadlessShutdown,
    HeadlessCreateWindow,
    HeadlessDestroyWindow,
    HeadlessWaitForMessages,
    HeadlessWake,
    HeadlessStartTimer,
    HeadlessDisplayCreate,
    HeadlessDisplaySetExclusive,
    HeadlessDisplaySetMode,
    HeadlessDisplayCreatePrimary,
    HeadlessDisplayPaletteChanged,
    HeadlessDisplayPrimaryChanged,
    HeadlessDisplayRelease,
    HeadlessDisplayFlip,
    HeadlessDisplayRestore,
    HeadlessGetPointer,
    HeadlessButtonDown,
    HeadlessMilliseconds,
    HeadlessShowMessageBox,
};

namespace headless {

void SetMessageSource(MessageSource source) { state.messageSource = source; }

// Moving the clock posts no tick; the runner calls PostTimerTick for that.
void AdvanceClock(uint32_t ms) { state.clock += ms; }

void PostTimerTick() {
  if (state.timerRunning) messageQueue.PostTimerTick();
}

bool TimerRunning() { return state.timerRunning; }

void SetPointer(int x, int y) {
  // Clamped to the screen: -5 becomes 0, and kDisplayWidth becomes kDisplayWidth - 1.
  state.pointerX = x < 0 ? 0 : (x >= kDisplayWidth ? kDisplayWidth - 1 : x);
  state.pointerY = y < 0 ? 0 : (y >= kDisplayHeight ? kDisplayHeight - 1 : y);
}

void SetButton(MouseButton button, bool down) {
  bool& held = state.buttons[static_cast<int>(button)];
  // Only a change from up to down counts as a press; repeating `down` notes nothing more.
  if (down && !held) NoteButtonPress(button);
  held = down;
}

void LoseSurfaceAtNextFlip() { state.loseSurfaceAtNextFlip = true; }

// A new call replaces what is left of an earlier one, and a count of 0 cancels it.
void FailNextFlips(uint32_t result, int count) {
  state.failedFlipResult = result;
  state.failedFlips = count;
}

uint32_t FramesShown() { return state.framesShown; }

bool ShownFrame(const uint8_t** pixels, uint32_t* pitch) {
  // Tests the page's memory and not `created`, so the last frame can still be read after the
  // display is released.
  if (displayPages.memory[displayPages.front].empty()) return false;
  *pixels = displayPages.memory[displayPages.front].data();
  *pitch = displayPages.pitch;
  return true;
}

bool MusicPiecePlaying() { return platform::MusicSounding(); }

// The qualifier is needed: a plain EndMusicPiece() here would call itself.
bool EndMusicPiece() { return platform::EndMusicPiece(); }

}  // namespace headless
}  // namespace platform
