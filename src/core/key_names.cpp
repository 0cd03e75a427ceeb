/*
 * Translates between key names and virtual-key codes in both directions. Both functions try the
 * table first, then handle letters, digits and F1 to F12 by arithmetic, since the codes of letters
 * and digits equal their upper-case characters.
 */
#include "core/key_names.h"

#include <array>
#include <cctype>

namespace {

struct NamedKey {
  const char* name;
  int code;
};

// clang-format off
constexpr std::array<NamedKey, 20> kNamedKeys = {{
    {"LEFT", 0x25},      {"UP", 0x26},        {"RIGHT", 0x27},    {"DOWN", 0x28},
    {"SHIFT", 0x10},     {"CONTROL", 0x11},   {"ALT", 0x12},      {"PAUSE", 0x13},
    {"ESCAPE", 0x1B},    {"RETURN", 0x0D},    {"SPACE", 0x20},    {"TAB", 0x09},
    {"BACKSPACE", 0x08}, {"PRINTSCREEN", 0x2C}, {"INSERT", 0x2D}, {"DELETE", 0x2E},
    {"HOME", 0x24},      {"END", 0x23},       {"PAGEUP", 0x21},   {"PAGEDOWN", 0x22},
}};
// clang-format on

bool SameName(std::string_view a, const char* b) {
  // Only the first text is upper-cased, so table names must be written in capitals. Both must end
  // together, or "UP" would match a longer name starting with it.
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return i == a.size() && b[i] == '\0';
}

}  // namespace

int KeyCodeFromName(std::string_view name) {
  for (const NamedKey& key : kNamedKeys)
    if (SameName(name, key.name)) return key.code;
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::toupper(static_cast<unsigned char>(name[0]));
  if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f')) {
    int number = 0;
    for (char c : name.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
      number = number * 10 + (c - '0');
    }
    // "F10" gives 10 and so 0x79; the test for a leading zero refuses "F01".
    if (name[1] != '0' && number >= 1 && number <= 12) return 0x70 + number - 1;
  }
  return -1;
}

std::string KeyName(int code) {
  for (const NamedKey& key : kNamedKeys)
    if (key.code == code) return key.name;
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return std::string(1, static_cast<char>(code));
  if (code >= 0x70 && code <= 0x7B) return "F" + std::to_string(code - 0x70 + 1);
  return std::to_string(code);
}
