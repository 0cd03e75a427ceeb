/*
 * Turns the text of a script into a flat list of steps and stops at the first line that is wrong.
 * ParseScript cuts each line's comment off, splits the rest into words and checks them through a
 * LineParser, whose methods write the error message and return false, so that a branch can chain
 * them with || and leave at once. Names of keys, controller inputs and state values are looked up
 * here, before any step is run. Short forms such as "press" and "click" become several plain
 * steps.
 */
#include "app/script.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "app/runner_state.h"
#include "core/key_names.h"
#include "platform/pad_map.h"

namespace {

// toupper is defined only for values of unsigned char and EOF, so a plain char, which may be
// negative, is converted first.
std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

// The whole text has to be a decimal number within low and high, both included. The value is
// written before the range is tested, so it may be used only after true.
bool ParseNumber(const std::string& text, int64_t low, int64_t high, int64_t& value) {
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

std::string Trim(const std::string& text) {
  // The carriage return counts as a blank because getline leaves it at the end of a line that was
  // saved with Windows line ends; it would otherwise become part of an expected value.
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Everything before a "#" that starts the line or follows a blank.
std::string WithoutComment(const std::string& line) {
  // A "#" inside a word stays: "expect dialogs A#1 # note" keeps "expect dialogs A#1 ", and the
  // blank left at its end is trimmed later.
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
  return line;
}

constexpr int64_t kMaxCount = 1000000000;  // ticks or milliseconds in one command
constexpr int64_t kMaxCoordinate = 100000;

// The words of one line and the checks on them. The error is a reference to the string ParseScript
// was given, so a message written here reaches its caller directly.
struct LineParser {
  int line;
  std::vector<std::string> words;
  std::string rest;  // the text after the first two words, as written
  std::string& error;

  bool Fail(const std::string& why) {
    error = "line " + std::to_string(line) + ": " + why;
    return false;
  }
  bool Count(size_t low, size_t high) {
    // words[0] is the command itself and is not counted. The list must not be empty, or the
    // unsigned subtraction would wrap; ParseScript skips lines without words before it gets here.
    if (words.size() - 1 < low || words.size() - 1 > high)
      return Fail("'" + words[0] + "' takes " +
                  (low == high ? std::to_string(low) : std::to_string(low) + " to " + std::to_string(high)) +
                  " arguments");
    return true;
  }
  // The index is not checked, so the caller first makes sure, with Count or a test of the size,
  // that the word is there.
  bool Number(size_t index, int64_t low, int64_t high, int64_t& value) {
    if (!ParseNumber(words[index], low, high, value))
      return Fail("'" + words[index] + "' is not a number from " + std::to_string(low) + " to " + std::to_string(high));
    return true;
  }
  bool Key(size_t index, int64_t& code) {
    code = ScriptKeyCode(words[index]);
    if (code < 0) return Fail("unknown key '" + words[index] + "'");
    return true;
  }
  bool Button(size_t index, int64_t& button) {
    // The button may be left out, and the left one, 0, is then meant.
    if (index >= words.size()) {
      button = 0;
      return true;
    }
    std::string word = Upper(words[index]);
    if (word == "LEFT") button = 0;
    else if (word == "RIGHT") button = 1;
    else if (word == "MIDDLE") button = 2;
    else return Fail("unknown button '" + words[index] + "'");
    return true;
  }
};

}  // namespace

int ScriptKeyCode(const std::string& name) {
  const int named = KeyCodeFromName(name);
  // Names go first; only a text that is no key name is tried as a bare code from 0 to 1023.
  if (named >= 0) return named;
  // "F13" and the like are no key of ours; a bare number is a code.
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f') && std::isdigit(static_cast<unsigned char>(name[1])))
    return -1;
  int64_t code = 0;
  if (ParseNumber(name, 0, 1023, code)) return static_cast<int>(code);
  return -1;
}

// On false, the list may still hold the steps of the lines before the bad one, so it should not be
// used. A script with no commands in it is valid and gives an empty list.
bool ParseScript(const std::string& script, std::vector<ScriptCommand>& commands, std::string& error) {
  commands.clear();
  std::istringstream lines(script);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(lines, raw)) {
    // Counted before empty lines and comments are skipped, so the numbers in messages and steps
    // match the lines of the script.
    ++lineNumber;
    std::string text = WithoutComment(raw);
    std::istringstream wordStream(text);
    LineParser p{lineNumber, {}, "", error};
    for (std::string word; wordStream >> word;) p.words.push_back(word);
    if (p.words.empty()) continue;
    {
      // The rest of the line after the command and its first argument (expect, set).
      std::istringstream restStream(text);
      std::string skip;
      // Reads past the command and its first argument; what follows keeps its inner blanks, which
      // splitting into words would lose. "expect dialogs New game" leaves "New game".
      restStream >> skip >> skip;
      std::getline(restStream, p.rest);
      p.rest = Trim(p.rest);
    }
    const std::string command = p.words[0];
    ScriptCommand c;
    c.line = lineNumber;
    auto add = [&](ScriptOp op, int64_t a = 0, int64_t b = 0, int64_t cc = 0) {
      // Each step starts as a copy of c, so the line number goes along with it, and so do a name
      // and text if they were filled in before this call.
      ScriptCommand step = c;
      step.op = op;
      step.a = a;
      step.b = b;
      step.c = cc;
      commands.push_back(step);
    };
    if (command == "tick") {
      int64_t count = 1;
      if (!p.Count(0, 1) || (p.words.size() > 1 && !p.Number(1, 0, kMaxCount, count))) return false;
      add(ScriptOp::Tick, count);
    } else if (command == "wait") {
      int64_t ms = 0;
      if (!p.Count(1, 1) || !p.Number(1, 0, kMaxCount, ms)) return false;
      add(ScriptOp::Wait, ms);
    } else if (command == "tick-at") {
      // What a recording writes: ticks at the clock values they came at.
      int64_t at = 0, count = 1, step = 0;
      if (!p.Count(1, 3)) return false;
      // Count lets one to three arguments through, but two would give a count without a step, so
      // that case is refused separately.
      if (p.words.size() == 3) return p.Fail("'tick-at' takes a clock value, or a clock value, a count and a step");
      if (!p.Number(1, 0, 0xFFFFFFFF, at)) return false;
      if (p.words.size() == 4 && (!p.Number(2, 1, kMaxCount, count) || !p.Number(3, 0, kMaxCount, step))) return false;
      add(ScriptOp::TickAt, at, count, step);
    } else if (command == "key" || command == "game-key") {
      int64_t code = 0;
      if (!p.Count(2, 2)) return false;
      if (p.words[1] != "down" && p.words[1] != "up") return p.Fail("'" + command + "' is followed by 'down' or 'up'");
      if (!p.Key(2, code)) return false;
      const bool down = p.words[1] == "down";
      if (command == "key") add(down ? ScriptOp::KeyDown : ScriptOp::KeyUp, code);
      else add(down ? ScriptOp::GameKeyDown : ScriptOp::GameKeyUp, code);
    } else if (command == "press") {
      int64_t code = 0, ticks = 1;
      if (!p.Count(1, 2) || !p.Key(1, code) || (p.words.size() > 2 && !p.Number(2, 0, kMaxCount, ticks))) return false;
      // "press D 3" becomes key down, 3 ticks, key up, 1 tick. The last tick gives the game a
      // frame with the key released before the next command.
      add(ScriptOp::KeyDown, code);
      add(ScriptOp::Tick, ticks);
      add(ScriptOp::KeyUp, code);
      add(ScriptOp::Tick, 1);
    } else if (command == "pad") {
      if (p.words.size() < 2) return p.Fail("'pad' is followed by 'down', 'up' or 'axis'");
      const std::string& what = p.words[1];
      if (what == "down" || what == "up") {
        if (!p.Count(2, 2)) return false;
        const int button = platform::PadButtonFromName(p.words[2]);
        if (button < 0) return p.Fail("unknown controller button '" + p.words[2] + "'");
        add(what == "down" ? ScriptOp::PadDown : ScriptOp::PadUp, button);
      } else if (what == "axis") {
        int64_t value = 0;
        if (!p.Count(3, 3)) return false;
        const int axis = platform::PadAxisFromName(p.words[2]);
        if (axis < 0) return p.Fail("unknown controller axis '" + p.words[2] + "'");
        if (!p.Number(3, -32768, 32767, value)) return false;
        add(ScriptOp::PadAxis, axis, value);
      } else {
        return p.Fail("'pad' is followed by 'down', 'up' or 'axis'");
      }
    } else if (command == "mouse") {
      int64_t x = 0, y = 0;
      if (!p.Count(2, 2) || !p.Number(1, -kMaxCoordinate, kMaxCoordinate, x) ||
          !p.Number(2, -kMaxCoordinate, kMaxCoordinate, y))
        return false;
      add(ScriptOp::Mouse, x, y);
    } else if (command == "button") {
      int64_t button = 0;
      if (!p.Count(1, 2)) return false;
      if (p.words[1] != "down" && p.words[1] != "up") return p.Fail("'button' is followed by 'down' or 'up'");
      if (!p.Button(2, button)) return false;
      add(p.words[1] == "down" ? ScriptOp::ButtonDown : ScriptOp::ButtonUp, button);
    } else if (command == "click") {
      int64_t x = 0, y = 0, ticks = 1;
      if (!p.Count(2, 3) || !p.Number(1, -kMaxCoordinate, kMaxCoordinate, x) ||
          !p.Number(2, -kMaxCoordinate, kMaxCoordinate, y) || (p.words.size() > 3 && !p.Number(3, 0, kMaxCount, ticks)))
        return false;
      // The pointer moves before the button goes down, so the press happens at the new place.
      // "click 100 50" becomes mouse 100 50, left down, 1 tick, left up, 1 tick.
      add(ScriptOp::Mouse, x, y);
      add(ScriptOp::ButtonDown, 0);
      add(ScriptOp::Tick, ticks);
      add(ScriptOp::ButtonUp, 0);
      add(ScriptOp::Tick, 1);
    } else if (command == "screenshot" || command == "state") {
      if (!p.Count(1, 1)) return false;
      c.text = p.words[1];
      add(command == "screenshot" ? ScriptOp::Screenshot : ScriptOp::State);
    } else if (command == "expect" || command == "set") {
      // Count is not used here, because a value may consist of any number of words.
      if (p.words.size() < 2) return p.Fail("'" + command + "' needs a name");
      const RunnerStateName* entry = FindRunnerStateName(p.words[1]);
      if (!entry) return p.Fail("unknown state name '" + p.words[1] + "'");
      // A name that can only be read is caught now. Whether the value suits the name is not
      // checked here, since the setter is not called.
      if (command == "set" && !entry->set) return p.Fail("'" + p.words[1] + "' cannot be set");
      // Only "set" needs a value. "expect" without one is allowed and stands for an empty text, as
      // "dialogs" gives with no dialog open.
      if (command == "set" && p.rest.empty()) return p.Fail("'set' needs a value");
      c.name = p.words[1];
      c.text = p.rest;
      add(command == "expect" ? ScriptOp::Expect : ScriptOp::Set);
    } else if (command == "expect-pixel") {
      int64_t x = 0, y = 0, index = 0;
      if (!p.Count(3, 3) || !p.Number(1, 0, 639, x) || !p.Number(2, 0, 479, y) || !p.Number(3, 0, 255, index))
        return false;
      add(ScriptOp::ExpectPixel, x, y, index);
    } else if (command == "lose-surface" || command == "music-end" || command == "focus-lost" || command == "quit") {
      // "quit" is a step like the others and does not end the parsing: lines after it are checked
      // and added too.
      if (!p.Count(0, 0)) return false;
      add(command == "lose-surface" ? ScriptOp::LoseSurface
          : command == "music-end"  ? ScriptOp::MusicEnd
          : command == "focus-lost" ? ScriptOp::FocusLost
                                    : ScriptOp::Quit);
    } else {
      return p.Fail("unknown command '" + command + "'");
    }
  }
  return true;
}
