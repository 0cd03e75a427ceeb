// The headless runner's scripts: one command per line, "#" starts a comment, decimal numbers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class ScriptOp {
  Tick,         // a = ticks
  Wait,         // a = virtual milliseconds
  TickAt,       // a = clock of the first tick, b = ticks, c = milliseconds from one to the next
  KeyDown,      // a = virtual-key code
  KeyUp,        // a = virtual-key code
  GameKeyDown,  // a = the key the game is told of, past the bindings
  GameKeyUp,    // a = the key the game is told of
  Mouse,        // a, b = pointer position
  ButtonDown,   // a = button (0 left, 1 right, 2 middle)
  ButtonUp,     // a = button
  Screenshot,   // text = file
  State,        // text = file
  Expect,       // name, text = expected value
  ExpectPixel,  // a, b = position, c = palette index
  Set,          // name, text = value
  LoseSurface,
  MusicEnd,
  FocusLost,  // the window loses the keyboard
  PadDown,    // a = controller button (platform::PadButton)
  PadUp,      // a = controller button
  PadAxis,    // a = axis (platform::PadAxis), b = value
  Quit,
};

struct ScriptCommand {
  ScriptOp op = ScriptOp::Tick;
  int line = 0;  // where it stands in the script, from 1
  int64_t a = 0;
  int64_t b = 0;
  int64_t c = 0;
  std::string name;
  std::string text;
};

// Commands that take several steps ("press", "click") come out as their steps, each
// carrying the line it came from. False on the first bad line, with "line N: why" in error.
// The longest script the runner reads: a recording of hours of play is a few megabytes.
inline constexpr uint64_t kLargestScriptBytes = 64ull << 20;

bool ParseScript(const std::string& script, std::vector<ScriptCommand>& commands, std::string& error);

// A key name of the scripts (LEFT, F12, A, 7, ...) or a decimal code; -1 when it is neither.
int ScriptKeyCode(const std::string& name);
