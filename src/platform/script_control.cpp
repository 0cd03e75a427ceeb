/*
 * Holds the one script driver: its two callbacks, its pointer and its buttons. The platform front
 * calls the callbacks around each message it takes, and reads the pointer and buttons from here
 * while Driving is true.
 */
#include "platform/script_control.h"

#include "platform/backend.h"

namespace platform::script {
namespace {

struct ScriptDriver {
  BeforeTake beforeTake = nullptr;
  Taken taken = nullptr;
  int pointerX = 0;
  int pointerY = 0;
  bool buttons[3] = {};
};

ScriptDriver driver;

}  // namespace

void SetDriver(BeforeTake beforeTake, Taken taken) {
  // A new driver starts with the pointer at 0, 0 and all buttons up, whatever the last one held.
  driver = ScriptDriver{};
  driver.beforeTake = beforeTake;
  driver.taken = taken;
}

// Only beforeTake decides this; a taken callback alone sees messages but leaves the system's
// pointer in use.
bool Driving() { return driver.beforeTake != nullptr; }

void SetPointer(int x, int y) {
  driver.pointerX = x < 0 ? 0 : (x > 639 ? 639 : x);
  driver.pointerY = y < 0 ? 0 : (y > 479 ? 479 : y);
}

void SetButton(MouseButton button, bool down) {
  // A press is counted as a backend counts the player's, so that a quick one is not lost.
  if (down && !driver.buttons[static_cast<int>(button)]) NoteButtonPress(button);
  driver.buttons[static_cast<int>(button)] = down;
}

void BeforeTakingMessage() {
  if (driver.beforeTake) driver.beforeTake();
}

void MessageTaken(const Message& message) {
  if (driver.taken) driver.taken(message);
}

void ScriptPointer(int* x, int* y) {
  *x = driver.pointerX;
  *y = driver.pointerY;
}

bool ScriptButtonDown(MouseButton button) { return driver.buttons[static_cast<int>(button)]; }

}  // namespace platform::script
