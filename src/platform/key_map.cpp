#include "platform/key_map.h"

#include <array>
#include <vector>

#include "platform/input_watch.h"
#include "platform/message_queue.h"
#include "platform/pad_map.h"

namespace platform {
namespace {

constexpr size_t kKeyCodes = 1024;
constexpr size_t kInputCodes = kPadKeyBase + kPadKeyCodes;  // the keyboard's, then the controller's

struct KeyMap {
  std::vector<KeyRoute> routes;
  std::array<uint8_t, kKeyCodes> claimed{};
  std::array<uint8_t, kInputCodes> held{};         // keys (and controller inputs) that are down
  std::array<uint16_t, kKeyCodes> gameKeyHolds{};  // how many held keys give each game key
};

KeyMap keyMap;

struct KeyCapture {
  bool on = false;
  int key = -1;
};
KeyCapture capture;

constexpr uint32_t kKeyF12 = 0x7B;

void Post(uint32_t code, bool down) {
  messageQueue.Post(Message{down ? MessageType::KeyDown : MessageType::KeyUp, code});
}

// The player's routes for a key; the controller's inputs have fixed ones.
std::span<const KeyRoute> RoutesFor(uint32_t code) {
  if (code >= kPadKeyBase && code < kInputCodes) return PadRoutes();
  return keyMap.routes;
}

}  // namespace

void SetKeyRoutes(std::span<const KeyRoute> routes, std::span<const uint16_t> claimedKeys) {
  keyMap = KeyMap{};
  for (const KeyRoute& route : routes)
    if (route.key < kKeyCodes && route.gameKey < kKeyCodes) keyMap.routes.push_back(route);
  for (uint16_t key : claimedKeys)
    if (key < kKeyCodes) keyMap.claimed[key] = 1;
}

void ResetKeyRoutes() {
  keyMap = KeyMap{};
  capture = KeyCapture{};
}

void CaptureNextKey(bool on) { capture = KeyCapture{on, -1}; }

int TakeCapturedKey() {
  const int key = capture.key;
  if (key >= 0) capture = KeyCapture{};
  return key;
}

bool PostKey(uint32_t code, bool down) {
  // A key going up still reaches the game, so that nothing held stays down.
  if (capture.on && down && code < kKeyCodes && code != kKeyF12) {
    if (capture.key < 0) {
      capture.key = static_cast<int>(code);
      NoteKeyCaptured(code);
    }
    return false;
  }
  bool routed = false;
  const std::span<const KeyRoute> routes = RoutesFor(code);
  if (code < kInputCodes)
    for (const KeyRoute& route : routes) routed = routed || route.key == code;
  if (!routed) {
    if (code >= kPadKeyBase && code < kInputCodes) return false;  // a controller input of no use
    if (code < kKeyCodes && keyMap.claimed[code]) return false;
    Post(code, down);
    return true;
  }
  bool posted = false;
  if (down) {
    const bool pressed = !keyMap.held[code];
    keyMap.held[code] = 1;
    for (const KeyRoute& route : routes) {
      if (route.key != code) continue;
      if (pressed) ++keyMap.gameKeyHolds[route.gameKey];
      Post(route.gameKey, true);  // a repeat rewrites the key as down
      posted = true;
    }
    return posted;
  }
  if (!keyMap.held[code]) return false;
  keyMap.held[code] = 0;
  for (const KeyRoute& route : routes) {
    if (route.key != code || keyMap.gameKeyHolds[route.gameKey] == 0) continue;
    if (--keyMap.gameKeyHolds[route.gameKey] == 0) {
      Post(route.gameKey, false);
      posted = true;
    }
  }
  return posted;
}

}  // namespace platform
