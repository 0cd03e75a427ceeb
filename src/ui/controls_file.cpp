/*
 * Turns the text of the controls file into key bindings, volumes, the pad's dead zone and the
 * window mode, and back into text. ReadControls reads the file, ApplyControlsText parses it into
 * the shared controls and notes rejected pairs in controlsReport, and ApplyControls hands the
 * result to the platform. The window mode has its own path: ReadControlsWindowMode looks it up and
 * leaves the shared state as it was, and RememberWindowMode stores the current one by rewriting
 * the file.
 */
#include "ui/controls_file.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/key_names.h"
#include "platform/audio.h"
#include "platform/key_map.h"
#include "platform/pad_map.h"
#include "platform/window_mode.h"
#include "ui/config_file.h"
#include "ui/config_words.h"

ControlsSettings controls;
ControlsReport controlsReport;

namespace {

using Bytes = std::span<const uint8_t>;

// clang-format off
constexpr std::array<GameActionInfo, kGameActions> kActions = {{
    {"Fire", {0x44, 0x10}},     {"Dock", {0x4C, 0}},        {"Special1", {0x70, 0}},   {"Special2", {0x71, 0}},
    {"Special3", {0x72, 0}},    {"Left", {0x25, 0}},        {"Right", {0x27, 0}},      {"Up", {0x26, 0}},
    {"Down", {0x28, 0}},        {"Leave", {0x1B, 0}},       {"Pause", {0x13, 0}},      {"Screenshot", {0x2C, 0}},
    {"Help", {0x48, 0}},
}};
// clang-format on

int FindAction(Bytes word) {
  // The index found here is cast to GameAction, and ActionInfo indexes the table with it, so the
  // rows of kActions must stand in the order of that enumeration.
  for (size_t i = 0; i < kActions.size(); ++i)
    if (ConfigWordIs(word, kActions[i].name)) return static_cast<int>(i);
  return -1;
}

int KeyOfWord(Bytes word) {
  if (word.size() > 16) return -1;
  return KeyCodeFromName(std::string_view(reinterpret_cast<const char*>(word.data()), word.size()));
}

// A whole word of digits with an optional sign, as a number (kept within 32 bits); false
// for any other word, which leaves its setting as it was.
bool StrictNumber(Bytes word, int32_t* number) {
  size_t digits = word.size();
  size_t first = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
  // An empty word and a lone sign both end here. The digit check matters because ConfigNumber
  // alone would read "12x" as 12.
  if (digits == first) return false;
  for (size_t i = first; i < digits; ++i)
    if (word[i] < '0' || word[i] > '9') return false;
  *number = ConfigNumber(word);
  return true;
}

// The game key a binding stands for: the bound key itself if it is one of the action's own, else
// the action's first. Fire bound to 0x10 gives 0x10; Fire bound to 0x41 gives 0x44. Zero entries
// are fillers and never match.
uint16_t GameKeyFor(const KeyBinding& binding) {
  const GameActionInfo& info = ActionInfo(binding.action);
  for (uint16_t key : info.gameKeys)
    if (key != 0 && key == binding.key) return key;
  return info.gameKeys[0];
}

// Notes a pair of words that was not understood, with the line its key stands on.
void ReportPair(Bytes key, Bytes value, int line) {
  const uint16_t n = controlsReport.pairCount;
  // The count stops at its maximum instead of wrapping to 0, which would overwrite the first
  // stored pairs. It goes on past kReportedPairs so that ReadControls can say how many more there
  // were.
  if (n < UINT16_MAX) ++controlsReport.pairCount;
  if (n >= kReportedPairs) return;
  auto shown = [](Bytes word) {
    std::string text;
    // Bytes outside printable ASCII become '?', so control characters from the file do not reach
    // the terminal.
    for (size_t i = 0; i < word.size() && i < 20; ++i) text += word[i] > 0x20 && word[i] < 0x7F ? char(word[i]) : '?';
    return word.size() > 20 ? text + "..." : text;
  };
  std::snprintf(controlsReport.pairs[n].data(), kReportedPairLength, "line %d: %s %s", line, shown(key).c_str(),
                shown(value).c_str());
}

// The number of the line holding text[pos], counting on from *line at *counted.
int LineAt(Bytes text, size_t pos, size_t* counted, int* line) {
  // Counting resumes where the last call stopped, so the text is walked once overall; positions
  // must therefore not go backwards between calls.
  for (; *counted < pos && *counted < text.size(); ++*counted)
    if (text[*counted] == '\n') ++*line;
  return *line;
}

}  // namespace

const GameActionInfo& ActionInfo(GameAction action) { return kActions[static_cast<size_t>(action)]; }

// Numbers go into controls as they are read, so a later line for the same key wins. Bindings are
// gathered first and merged at the end, since an action may be given several keys on several
// lines.
void ApplyControlsText(Bytes text) {
  // The bindings the file gives, by action; an action it names loses its old keys.
  std::array<bool, kGameActions> named{};
  std::vector<KeyBinding> given;
  controlsReport = ControlsReport{};
  size_t pos = 0, counted = 0;
  int line = 1;
  for (;;) {
    Bytes key = NextConfigWord(text, &pos);
    Bytes value = NextConfigWord(text, &pos);
    const int keyLine =
        key.empty() ? line : LineAt(text, static_cast<size_t>(key.data() - text.data()), &counted, &line);
    if (key.empty()) break;
    // An overlong word is skipped together with its partner, which keeps the following words
    // paired as key and value.
    if (value.empty() || key.size() > kConfigKeyLimit || value.size() > kConfigValueLimit) {
      ReportPair(key, value, keyLine);
      if (value.empty()) break;
      continue;
    }
    int32_t number = 0;
    bool understood = true;
    if (ConfigWordIs(key, "MusicVolume")) {
      understood = StrictNumber(value, &number);
      // A number out of range is pulled to the nearest end and still counts as understood: "-5"
      // gives volume 0.
      if (understood) controls.musicVolume = static_cast<int16_t>(std::clamp(number, 0, kMaxVolume));
    } else if (ConfigWordIs(key, "SoundVolume")) {
      understood = StrictNumber(value, &number);
      if (understood) controls.soundVolume = static_cast<int16_t>(std::clamp(number, 0, kMaxVolume));
    } else if (ConfigWordIs(key, "PadDeadZone")) {
      understood = StrictNumber(value, &number);
      if (understood) controls.padDeadZone = std::clamp(number, 0, kMaxPadDeadZone);
    } else if (ConfigWordIs(key, "FullScreen")) {
      understood = StrictNumber(value, &number);
      if (understood) controls.fullScreen = number != 0;
    } else if (ConfigWordIs(key, "WindowScale")) {
      understood = StrictNumber(value, &number);
      if (understood) controls.windowScale = static_cast<int16_t>(std::clamp<int32_t>(number, 0, kMaxWindowScale));
    } else if (int action = FindAction(key); action >= 0) {
      int code = KeyOfWord(value);
      understood = code >= 0;
      if (understood && given.size() < kMaxBindings) {
        // Set only once the key name is understood, so a misspelt key leaves the action with its
        // old bindings.
        named[static_cast<size_t>(action)] = true;
        given.push_back({static_cast<GameAction>(action), static_cast<uint16_t>(code)});
      }
    } else {
      understood = false;
    }
    if (!understood) ReportPair(key, value, keyLine);
  }
  // The old bindings of the actions the file leaves out stay, then the file's own.
  std::vector<KeyBinding> kept;
  // With old bindings for Fire and Dock and a file that names just Fire, Dock's comes first and
  // the file's Fire keys follow.
  for (size_t i = 0; i < controls.bindingCount; ++i)
    if (!named[static_cast<size_t>(controls.bindings[i].action)]) kept.push_back(controls.bindings[i]);
  kept.insert(kept.end(), given.begin(), given.end());
  // Must come before the copy into the fixed array. The cut is made at the end, so the file's last
  // bindings are the ones to go.
  if (kept.size() > kMaxBindings) kept.resize(kMaxBindings);
  controls.bindingCount = static_cast<uint8_t>(kept.size());
  std::copy(kept.begin(), kept.end(), controls.bindings.begin());
}

size_t ControlsText(char* text, size_t size) {
  std::string out;
  for (size_t i = 0; i < controls.bindingCount; ++i)
    out += std::string(ActionInfo(controls.bindings[i].action).name) + " " + KeyName(controls.bindings[i].key) + "\n";
  out += "MusicVolume " + std::to_string(controls.musicVolume) + "\n";
  out += "SoundVolume " + std::to_string(controls.soundVolume) + "\n";
  out += "PadDeadZone " + std::to_string(controls.padDeadZone) + "\n";
  out += "FullScreen " + std::to_string(controls.fullScreen ? 1 : 0) + "\n";
  out += "WindowScale " + std::to_string(controls.windowScale) + "\n";
  // Equal size is refused too, because the terminating zero needs a byte. The result 0 leaves the
  // buffer untouched, and WriteControls takes it as failure.
  if (out.size() >= size) return 0;
  std::copy(out.begin(), out.end(), text);
  text[out.size()] = '\0';
  return out.size();
}

void ApplyControls() {
  std::vector<platform::KeyRoute> routes;
  for (size_t i = 0; i < controls.bindingCount; ++i)
    routes.push_back({controls.bindings[i].key, GameKeyFor(controls.bindings[i])});
  // Every game key of the table goes in, whether or not a binding still uses it.
  std::vector<uint16_t> claimed;
  for (const GameActionInfo& info : kActions)
    for (uint16_t key : info.gameKeys)
      if (key != 0) claimed.push_back(key);
  // The full-screen flag and the window scale are not passed on here; ReadControlsWindowMode
  // delivers them.
  platform::SetKeyRoutes(routes, claimed);
  platform::SetAudioVolumes(controls.musicVolume, controls.soundVolume);
  platform::SetPadDeadZone(controls.padDeadZone);
}

bool WriteControls() {
  char text[4096];
  const size_t length = ControlsText(text, sizeof text);
  return length > 0 && WriteConfigText(kControlsFileName, text, length);
}

void ReadControls() {
  std::vector<uint8_t> text;
  const platform::ReadRefusal refusal = ReadBoundedText(kControlsFileName, kConfigReadLimit, text);
  if (refusal == platform::ReadRefusal::None) {
    ApplyControlsText(text);
    for (size_t i = 0; i < controlsReport.pairCount && i < kReportedPairs; ++i)
      std::fprintf(stderr, "kestrel: %s, %s: not understood, left out\n", kControlsFileName,
                   controlsReport.pairs[i].data());
    if (controlsReport.pairCount > kReportedPairs)
      std::fprintf(stderr, "kestrel: %s: %d more not understood\n", kControlsFileName,
                   controlsReport.pairCount - static_cast<int>(kReportedPairs));
  } else if (refusal != platform::ReadRefusal::Missing) {
    ReportUnreadSettings(kControlsFileName, refusal);
  } else {
    WriteControls();
  }
  // Runs on every path, so the values in memory take effect even when the file is missing or
  // unreadable.
  ApplyControls();
}

// The whole file is written anew from controls, not just the two window lines. ReadControls must
// have run before, or the bindings and volumes in the file would be replaced by those in memory.
void RememberWindowMode() {
  const platform::WindowMode mode = platform::CurrentWindowMode();
  controls.fullScreen = mode.fullscreen ? 1 : 0;
  controls.windowScale = static_cast<int16_t>(std::clamp(mode.scale, 0, static_cast<int>(kMaxWindowScale)));
  WriteControls();
}

bool ReadControlsWindowMode(bool* fullscreen, int* scale) {
  std::vector<uint8_t> text;
  // On false the caller's two variables keep their values. A file that lacks either key yields the
  // value controls holds now.
  if (ReadBoundedText(kControlsFileName, kConfigReadLimit, text) != platform::ReadRefusal::None) return false;
  // Read into a copy, so that the file is read for the rest once the window is there.
  const ControlsSettings kept = controls;
  const ControlsReport keptReport = controlsReport;
  ApplyControlsText(text);
  *fullscreen = controls.fullScreen != 0;
  *scale = controls.windowScale;
  // Putting these two back undoes the parse because ApplyControlsText changes no other shared
  // state; anything more it comes to change must be saved and restored here as well.
  controls = kept;
  controlsReport = keptReport;
  return true;
}
