/*
 * Turns a browser key event into one virtual-key code by trying several sources in turn: the
 * character typed, the function keys, a table of places on the keyboard, and last the place of a
 * letter or digit key. The first match wins, so what the player's layout types outranks where the
 * key sits. Nothing is kept between calls.
 */
#include "platform/web/web_keys.h"

#include <cstring>

namespace platform::web {
namespace {

struct CodeKey {
  const char* code;
  uint32_t virtualKey;
};

// Keys that type no letter or digit, by their place on the keyboard.
constexpr CodeKey kCodeKeys[] = {
    {"Backspace", 0x08},      {"Tab", 0x09},          {"NumpadClear", 0x0C},
    {"Enter", 0x0D},          {"NumpadEnter", 0x0D},  {"ShiftLeft", 0x10},
    {"ShiftRight", 0x10},     {"ControlLeft", 0x11},  {"ControlRight", 0x11},
    {"AltLeft", 0x12},        {"AltRight", 0x12},     {"Pause", 0x13},
    {"CapsLock", 0x14},       {"Escape", 0x1B},       {"Space", 0x20},
    {"PageUp", 0x21},         {"PageDown", 0x22},     {"End", 0x23},
    {"Home", 0x24},           {"ArrowLeft", 0x25},    {"ArrowUp", 0x26},
    {"ArrowRight", 0x27},     {"ArrowDown", 0x28},    {"PrintScreen", 0x2C},
    {"Insert", 0x2D},         {"Delete", 0x2E},       {"MetaLeft", 0x5B},
    {"MetaRight", 0x5C},      {"ContextMenu", 0x5D},  {"Numpad0", 0x60},
    {"Numpad1", 0x61},        {"Numpad2", 0x62},      {"Numpad3", 0x63},
    {"Numpad4", 0x64},        {"Numpad5", 0x65},      {"Numpad6", 0x66},
    {"Numpad7", 0x67},        {"Numpad8", 0x68},      {"Numpad9", 0x69},
    {"NumpadMultiply", 0x6A}, {"NumpadAdd", 0x6B},    {"NumpadSubtract", 0x6D},
    {"NumpadDecimal", 0x6E},  {"NumpadDivide", 0x6F}, {"NumLock", 0x90},
    {"ScrollLock", 0x91},     {"Semicolon", 0xBA},    {"Equal", 0xBB},
    {"Comma", 0xBC},          {"Minus", 0xBD},        {"Period", 0xBE},
    {"Slash", 0xBF},          {"Backquote", 0xC0},    {"BracketLeft", 0xDB},
    {"Backslash", 0xDC},      {"BracketRight", 0xDD}, {"Quote", 0xDE},
    {"IntlBackslash", 0xE2},
};

// A text shorter than `start` is a mismatch, because strncmp stops at its terminator. After a
// match the character behind the prefix can therefore be read, at worst the terminator.
bool StartsWith(const char* text, const char* start) { return std::strncmp(text, start, std::strlen(start)) == 0; }

// "F1" .. "F24" as a number, 0 for anything else.
int FunctionKeyNumber(const char* code) {
  // The tests run left to right, so an empty string ends at the first one and nothing past its
  // terminator is read.
  if (code[0] != 'F' || code[1] < '1' || code[1] > '9') return 0;
  int number = code[1] - '0';
  if (code[2] == '\0') return number;
  if (code[2] < '0' || code[2] > '9' || code[3] != '\0') return 0;
  // "F12" gives 1 * 10 + 2 = 12, while "F25" gives 25 and is refused below.
  number = number * 10 + (code[2] - '0');
  return number <= 24 ? number : 0;
}

}  // namespace

uint32_t VirtualKeyFromWeb(const char* key, const char* code) {
  if (key == nullptr) key = "";
  if (code == nullptr) code = "";
  // Letters and digits follow the keyboard layout, as their virtual keys do; the number pad
  // keeps its own codes.
  if (key[0] != '\0' && key[1] == '\0' && !StartsWith(code, "Numpad")) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return static_cast<uint32_t>('A' + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<uint32_t>(c);
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c);
  }
  // The codes run on from F1 at 0x70, so F24 is 0x70 + 24 - 1 = 0x87.
  if (const int f = FunctionKeyNumber(code); f > 0) return static_cast<uint32_t>(0x70 + f - 1);
  // A 7 typed on the number pad arrives here and becomes 0x67; the one in the digit row has
  // already returned 0x37.
  for (const CodeKey& entry : kCodeKeys)
    if (std::strcmp(code, entry.code) == 0) return entry.virtualKey;
  // A key of another layout that types no letter or digit here: its place decides.
  if (StartsWith(code, "Key") && code[3] >= 'A' && code[3] <= 'Z' && code[4] == '\0')
    return static_cast<uint32_t>(code[3]);
  // Shift with the 1 key may type "!", which matches nothing above; "Digit1" still gives 0x31.
  if (StartsWith(code, "Digit") && code[5] >= '0' && code[5] <= '9' && code[6] == '\0')
    return static_cast<uint32_t>(code[5]);
  return 0;
}

}  // namespace platform::web
