// The front of the platform layer: picks the backend at start-up and forwards to it.
// The message queue, the pages of the display and the text output are common to both.
#include "platform/platform.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/display_pages.h"
#include "platform/input_watch.h"
#include "platform/key_map.h"
#include "platform/message_queue.h"
#include "platform/pad_map.h"
#include "platform/script_control.h"
#include "platform/system_font.h"
#include "platform/window_mode.h"
#ifdef _WIN32
#include "platform/win32/win32_debug.h"
#endif
#ifdef __EMSCRIPTEN__
#include "platform/web/web_page.h"
#endif

namespace platform {
namespace {

// What the game reads between two messages while a watcher records it (real backends only).
struct HeldInput {
  InputWatcher watcher;
  // Set only by WatchInput. While it is true, GetPointer, ButtonDown, ButtonPresses and
  // Milliseconds answer from this struct, not from the live devices.
  bool holding = false;
  uint32_t clockStart = 0;
  uint32_t clock = 0;
  int pointerX = 0;
  int pointerY = 0;
  bool buttons[3] = {};
  uint32_t presses[3] = {};
};

// The front's own state: the backend it forwards to and what it keeps beside it.
struct Front {
  // Never null: calls made before Start go to the headless backend.
  const BackendFunctions* backend = &headlessBackend;
  Backend activeBackend = Backend::Headless;
  bool started = false;
  // Once set, GetMessage returns false without looking at the queue, until Start clears it.
  bool quitTaken = false;
  uint32_t buttonPresses[3] = {};
  HeldInput held;
  OwnMessageBox ownMessageBox = nullptr;
};
Front front;

// Where the mouse is: the script's pointer while a script drives the real back end.
void MousePointer(int* x, int* y) {
  if (script::Driving()) script::ScriptPointer(x, y);
  else front.backend->getPointer(x, y);
}

// The pointer and the left button with a controller's share in them, as they are now.
void LivePointer(int* x, int* y) {
  // The mouse must be read first: PadPointer compares that position with the one it stored to tell
  // whether the mouse has moved and takes the pointer back.
  MousePointer(x, y);
  PadPointer(x, y);
}

bool LiveButtonDown(MouseButton button) {
  const bool mouse = script::Driving() ? script::ScriptButtonDown(button) : front.backend->buttonDown(button);
  return mouse || (button == MouseButton::Left && PadLeftButtonDown());
}

// Takes one snapshot per message, so everything the game reads until the next message agrees with
// what the watcher could record.
void HoldInput(const Message& message) {
  if (!front.held.holding) return;
  // The held clock moves on Timer messages only. With clockStart at 5000, a tick taken at 5016
  // sets it to 16, and it stays 16 through any key messages that follow.
  if (message.type == MessageType::Timer) front.held.clock = front.backend->milliseconds() - front.held.clockStart;
  LivePointer(&front.held.pointerX, &front.held.pointerY);
  for (int i = 0; i < 3; ++i) {
    front.held.buttons[i] = LiveButtonDown(static_cast<MouseButton>(i));
    front.held.presses[i] = front.buttonPresses[i];
  }
}

}  // namespace

// Call after Start, which clears the held state. A watcher without messageTaken leaves the input
// live, yet its flipped and keyCaptured are still called.
void WatchInput(const InputWatcher& watcher) {
  front.held = HeldInput{};
  front.held.watcher = watcher;
  front.held.holding = watcher.messageTaken != nullptr && front.activeBackend != Backend::Headless;
  front.held.clockStart = front.backend->milliseconds();
}

void Start(const Options& options) {
  if (front.started) Shutdown();
  front.activeBackend = options.backend;
  // Every choice but Headless leads to the same windowBackend.
  front.backend = options.backend == Backend::Headless ? &headlessBackend : &windowBackend;
  messageQueue.Clear();
  ResetKeyRoutes();
  ResetPad();
  front.quitTaken = false;
  for (uint32_t& presses : front.buttonPresses) presses = 0;
  displayPages = DisplayPages{};
  front.held = HeldInput{};
  front.ownMessageBox = nullptr;
  // Comes before the backend's start, so that what the backend sets up there is not overwritten by
  // this null.
  StartWindowMode(WindowMode{options.fullscreen, options.scale},
                  nullptr);  // a back end with windows says how it changes it
  front.backend->start(options);
  StartAudio(options);
  front.started = true;
}

void Shutdown() {
  // Makes a second call, or one before any Start, do nothing.
  if (!front.started) return;
  ShutdownAudio();
  front.backend->shutdown();
  ReleaseDisplayPages();
  messageQueue.Clear();
  front.started = false;
}

Backend ActiveBackend() { return front.activeBackend; }

void FlightRunning(bool flying) {
#ifdef __EMSCRIPTEN__
  // A browser build can also run headless, and then the page is not told.
  if (front.activeBackend == Backend::Web) web::FlightRunning(flying);
#else
  (void)flying;
#endif
}

int EndProgram(int status) {
#ifdef __EMSCRIPTEN__
  web::EndProgram(status);
#endif
  return status;
}

// ---- window and messages ----------------------------------------------------------------

bool CreateGameWindow(const char* className, const char* title) {
  return front.backend->createGameWindow(className, title);
}

void DestroyGameWindow() { front.backend->destroyGameWindow(); }

bool GetMessage(Message& message) {
  if (front.quitTaken) return false;
  script::BeforeTakingMessage();
  // An empty queue puts the backend to wait, and the queue is tried again after each wake, so a
  // wake that brought no message does no harm.
  while (!messageQueue.Take(message)) {
    if (!front.backend->waitForMessages()) {
      // Nothing will ever come again: end the loop as if the quit had been posted.
      message = Message{MessageType::Quit, 0};
      break;
    }
  }
  // Quit ends here, whether taken from the queue or made above: neither the script nor the watcher
  // is told of it.
  if (message.type == MessageType::Quit) {
    front.quitTaken = true;
    return false;
  }
  // Done before HoldInput, so that the held pointer already includes this tick's step.
  if (message.type == MessageType::Timer) {
    // A controller's stick moves the pointer on with every tick.
    int x = 0, y = 0;
    MousePointer(&x, &y);
    // Uses the backend's clock, not the held one. A stick pushed all the way moves 0.64 pixels a
    // millisecond, so 10 ms between ticks gives 6.4 pixels.
    AdvancePadPointer(front.backend->milliseconds(), x, y);
  }
  script::MessageTaken(message);
  HoldInput(message);
  // Called last, when the held values are already those the game will read for this message.
  if (front.held.watcher.messageTaken) front.held.watcher.messageTaken(message);
  return true;
}

void PostMessage(const Message& message) {
  // The message is queued before the wake, so a waiting GetMessage finds it when it looks again.
  messageQueue.Post(message);
  front.backend->wake();
}

void PostQuit() { PostMessage(Message{MessageType::Quit, 0}); }

void StartTimer(uint32_t intervalMs) { front.backend->startTimer(intervalMs); }

// ---- display ----------------------------------------------------------------------------

uint32_t DisplayCreate() { return front.backend->displayCreate(); }
uint32_t DisplaySetExclusive() { return front.backend->displaySetExclusive(); }
uint32_t DisplaySetMode(int width, int height, int bitsPerPixel) {
  return front.backend->displaySetMode(width, height, bitsPerPixel);
}
uint32_t DisplayCreatePrimary() { return front.backend->displayCreatePrimary(); }
uint32_t DisplayGetBackBuffer() { return displayPages.created ? kDisplayOk : kDisplayGenericError; }

void DisplaySetPalette(const PaletteColour* colours) {
  for (int i = 0; i < 256; ++i) displayPages.palette[i] = colours[i];
  front.backend->displayPaletteChanged();
}

void DisplayRelease() { front.backend->displayRelease(); }

uint32_t DisplayLock(Page page, uint8_t** pixels, uint32_t* pitch) {
  if (!displayPages.created) return kDisplayGenericError;
  if (displayPages.lost) return kDisplaySurfaceLost;
  int index = page == Page::Primary ? 0 : 1;
  // Each page has its own single lock: a second lock before the unlock is refused, while the other
  // page can still be locked. On any failure the output arguments stay untouched.
  if (displayPages.locked[index]) return kDisplayWasStillDrawing;
  displayPages.locked[index] = true;
  *pixels = PagePixels(page);
  *pitch = displayPages.pitch;
  return kDisplayOk;
}

void DisplayUnlock(Page page) {
  int index = page == Page::Primary ? 0 : 1;
  if (!displayPages.locked[index]) return;
  displayPages.locked[index] = false;
  // Writing to the primary page must be reported to the backend at once; the back page waits for
  // DisplayFlip.
  if (page == Page::Primary) front.backend->displayPrimaryChanged();
}

uint32_t DisplayBackBufferPitch(uint32_t* pitch) {
  if (!displayPages.created) return kDisplayGenericError;
  *pitch = displayPages.pitch;
  return kDisplayOk;
}

uint32_t DisplayFlip() {
  uint32_t result = front.backend->displayFlip();
  // The watcher hears of failed flips too, through the result.
  if (front.held.watcher.flipped) front.held.watcher.flipped(result);
  return result;
}
uint32_t DisplayRestore() { return front.backend->displayRestore(); }

bool DisplayTextOut(Page page, int x, int y, const char* text, uint32_t foreground, uint32_t background) {
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  if (DisplayLock(page, &pixels, &pitch) != kDisplayOk) return false;
  // The colours become palette indices here, so the palette must be set before the text is drawn.
  DrawSystemText(pixels, pitch, kDisplayWidth, kDisplayHeight, x, y, text, NearestDisplayColour(foreground),
                 NearestDisplayColour(background));
  DisplayUnlock(page);
  return true;
}

// ---- input and clock --------------------------------------------------------------------

void GetPointer(int* x, int* y) {
  if (!front.held.holding) return LivePointer(x, y);
  *x = front.held.pointerX;
  *y = front.held.pointerY;
}

bool ButtonDown(MouseButton button) {
  return front.held.holding ? front.held.buttons[static_cast<int>(button)] : LiveButtonDown(button);
}

uint32_t ButtonPresses(MouseButton button) {
  return front.held.holding ? front.held.presses[static_cast<int>(button)]
                            : front.buttonPresses[static_cast<int>(button)];
}
void NoteButtonPress(MouseButton button) { ++front.buttonPresses[static_cast<int>(button)]; }
void NoteKeyCaptured(uint32_t code) {
  if (front.held.watcher.keyCaptured) front.held.watcher.keyCaptured(code);
}
// While input is held this stands still between Timer messages, so a loop waiting for it to
// advance must keep taking messages.
uint32_t Milliseconds() { return front.held.holding ? front.held.clock : front.backend->milliseconds(); }

// ---- misc -------------------------------------------------------------------------------

void ShowMessageBox(const char* caption, const char* text) { front.backend->showMessageBox(caption, text); }

void SetOwnMessageBox(OwnMessageBox box) { front.ownMessageBox = box; }

void ShowFallbackMessage(const char* caption, const char* text) {
  if (front.ownMessageBox && front.ownMessageBox(caption, text)) return;
  ShowTextScreen(caption, text);
}

bool ShowTextScreen(const char* caption, const char* text) {
  constexpr uint32_t kYellow = 0xFFFF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0x000000;
  constexpr size_t kColumns = kDisplayWidth / kSystemFontCellWidth - 2;
  uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  if (DisplayLock(Page::Back, &pixels, &pitch) != kDisplayOk) return false;
  std::fill(pixels, pixels + static_cast<size_t>(pitch) * kDisplayHeight, NearestDisplayColour(kBlack));
  // The page must be unlocked before the first line is drawn: DisplayTextOut takes the lock itself
  // and would be refused.
  DisplayUnlock(Page::Back);
  int y = kSystemFontCellHeight;
  auto line = [&](const std::string& words, uint32_t colour, uint32_t background) {
    DisplayTextOut(Page::Back, kSystemFontCellWidth, y, words.c_str(), colour, background);
    y += kSystemFontCellHeight + 2;
  };
  line(caption, kYellow, kBlue);
  y += kSystemFontCellHeight;
  // The text's own lines, each cut into pieces at blanks to fit the screen.
  std::string rest = text;
  while (!rest.empty() && y < kDisplayHeight - 3 * kSystemFontCellHeight) {
    size_t end = rest.find('\n');
    std::string piece = rest.substr(0, end);
    // The npos case needs its own branch: npos + 1 wraps to 0, and the same text would be taken
    // again.
    rest = end == std::string::npos ? "" : rest.substr(end + 1);
    while (piece.size() > kColumns) {
      // Looks for the last blank at or before index kColumns. With 10 columns, "press any key" is
      // cut at index 9 into "press any" and "key". A word too long for the line is cut at
      // kColumns.
      size_t cut = piece.rfind(' ', kColumns);
      if (cut == std::string::npos || cut == 0) cut = kColumns;
      line(piece.substr(0, cut), kWhite, kBlack);
      // The blank at the cut is dropped, but a cut inside a word loses no character.
      piece = piece.substr(cut + (piece[cut] == ' ' ? 1 : 0));
    }
    line(piece, kWhite, kBlack);
  }
  y += kSystemFontCellHeight;
  line("Press a key to go on.", kYellow, kBlue);
  if (DisplayFlip() != kDisplayOk) return false;
  Message message;
  for (;;) {
    // Reads the queue directly, so script and watcher see none of these messages, and those not
    // handled below, such as timer ticks, are discarded.
    while (!messageQueue.Take(message))
      if (!front.backend->waitForMessages()) return true;
    if (message.type == MessageType::KeyDown) return true;
    if (message.type == MessageType::Close || message.type == MessageType::Quit) {
      // Posted again so that the game's own GetMessage loop still receives it.
      PostMessage(message);
      return true;
    }
  }
}

void ConnectConsole() {
#ifdef _WIN32
  win32::AttachParentConsole();
#endif
}

void DebugOutput(const char* text) {
#ifdef _WIN32
  win32::WriteDebugText(text);  // for a debugger, as the program always did on Windows
#endif
  std::fputs(text, stderr);
}

}  // namespace platform
