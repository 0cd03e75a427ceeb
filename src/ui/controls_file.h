// The second settings file, "Controls.cfg" beside Kestrel.cfg: which keys do what, and how
// loud the music and the effects are. "key value" lines like Kestrel.cfg, read with the same
// bounds, and written (with the defaults) only when it is missing:
//
//   Fire D
//   Fire SHIFT
//   Dock L
//   Special1 F1          Special2 F2          Special3 F3
//   Left LEFT            Right RIGHT          Up UP          Down DOWN
//   Leave ESCAPE
//   Pause P              Pause PAUSE
//   Screenshot PRINTSCREEN                    Screenshot F11
//   Help H               (the title menu's controls page)
//   MusicVolume 8        SoundVolume 10       (0 to 10)
//   PadDeadZone 8000     (how far a stick must move before it counts, of 32767)
//   FullScreen 1         WindowScale 0        (the window as last chosen; 0 = as large as fits)
//
// An action the file names takes exactly the keys the file gives it; an action it leaves
// out keeps its default keys. A key bound to two actions does both. Pairs of words not
// understood (an unknown action, a key without a name of ours, a value that is no number)
// change nothing and are noted in controlsReport, to be named to the player.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio.h"

inline constexpr const char* kControlsFileName = "Controls.cfg";

enum class GameAction : uint8_t {
  Fire,
  Dock,
  Special1,
  Special2,
  Special3,
  Left,
  Right,
  Up,
  Down,
  Leave,
  Pause,
  Screenshot,
  Help
};
inline constexpr size_t kGameActions = 13;

// An action's name in the file and the keys of the game that carry it (the key the game
// reads; fire has two). A binding to another key gives the first of them.
struct GameActionInfo {
  const char* name;
  std::array<uint16_t, 2> gameKeys;  // 0 = none
};
const GameActionInfo& ActionInfo(GameAction action);

struct KeyBinding {
  GameAction action = GameAction::Fire;
  uint16_t key = 0;
};

inline constexpr size_t kMaxBindings = 64;  // more lines than this are ignored
inline constexpr int kDefaultMusicVolume = platform::kUsualMusicVolume;
inline constexpr int kDefaultSoundVolume = 10;
inline constexpr int kMaxVolume = 10;
inline constexpr int32_t kDefaultPadDeadZone = 8000;
inline constexpr int32_t kMaxPadDeadZone = 32000;
inline constexpr int16_t kMaxWindowScale = 16;

// ControlsSettings{} holds the defaults.
struct ControlsSettings {
  std::array<KeyBinding, kMaxBindings> bindings = DefaultBindings();
  uint8_t bindingCount = kDefaultBindingCount;
  int16_t musicVolume = kDefaultMusicVolume;
  int16_t soundVolume = kDefaultSoundVolume;
  int32_t padDeadZone = kDefaultPadDeadZone;
  uint8_t fullScreen = 1;   // the window mode the game starts in
  int16_t windowScale = 0;  // 0 = the largest factor that fits, else 1 to kMaxWindowScale

  static constexpr uint8_t kDefaultBindingCount = 16;
  static constexpr std::array<KeyBinding, kMaxBindings> DefaultBindings() {
    return {{{GameAction::Fire, 0x44},
             {GameAction::Fire, 0x10},
             {GameAction::Dock, 0x4C},
             {GameAction::Special1, 0x70},
             {GameAction::Special2, 0x71},
             {GameAction::Special3, 0x72},
             {GameAction::Left, 0x25},
             {GameAction::Right, 0x27},
             {GameAction::Up, 0x26},
             {GameAction::Down, 0x28},
             {GameAction::Leave, 0x1B},
             {GameAction::Pause, 0x50},
             {GameAction::Pause, 0x13},
             {GameAction::Screenshot, 0x2C},
             {GameAction::Screenshot, 0x7A},
             {GameAction::Help, 0x48}}};
  }
};
extern ControlsSettings controls;

// What the last reading of the file did not understand. ControlsReport{} is the state at start-up.
inline constexpr size_t kReportedPairs = 6;  // the first ones are named, the others counted
inline constexpr size_t kReportedPairLength = 56;
struct ControlsReport {
  std::array<std::array<char, kReportedPairLength>, kReportedPairs> pairs{};  // "line 3: Jump X"
  uint16_t pairCount = 0;                                                     // pairs not understood, named or not
  uint8_t shownOnPage = 0;                                                    // the controls page names them once
};
extern ControlsReport controlsReport;

// Reads the file into `controls`, or writes one with the defaults when there is none; then
// hands the bindings and the volumes to the platform (ApplyControls).
void ReadControls();
// The text of a file holding the current settings.
size_t ControlsText(char* text, size_t size);
// Applies the words of a controls file to `controls` (from whatever it holds).
void ApplyControlsText(std::span<const uint8_t> text);
// Gives the platform the key routes of the bindings and the volumes.
void ApplyControls();
// Writes the current settings as the file's new contents, replaced whole. False when it
// could not be written (the old file then stays as it was).
bool WriteControls();
// The window mode in force now becomes the file's (the rest as the settings hold it).
void RememberWindowMode();
// Only the window mode of the file (before the window exists): false when there is no file.
bool ReadControlsWindowMode(bool* fullscreen, int* scale);
