// The runner's script language: what each line becomes and how a bad line is reported.
#include "app/script.h"

#include <gtest/gtest.h>

namespace {

// Feeds short scripts to ParseScript and compares the commands, or the error text, that come back.
// Good scripts go through Parse, which records a failure but still returns what was read, so two
// of its callers assert the count before they index. Bad scripts call ParseScript directly, and
// key names are also tried alone through ScriptKeyCode.
std::vector<ScriptCommand> Parse(const std::string& text) {
  std::vector<ScriptCommand> commands;
  std::string error;
  EXPECT_TRUE(ParseScript(text, commands, error)) << error;
  return commands;
}

TEST(Script, LinesBecomeTheirCommands) {
  auto commands = Parse(
      "# a comment\n"
      "\n"
      "tick\n"
      "tick 25   # trailing comment\n"
      "wait 1000\n"
      "key down F12\n"
      "key up left\n"
      "mouse 10 -5\n"
      "button down right\n"
      "button up\n"
      "screenshot shot.png\n"
      "expect keysDown 37  40 \n"
      "expect keysDown\n"
      "set screenState 5\n"
      "expect-pixel 639 479 255\n"
      "lose-surface\n"
      "music-end\n"
      "quit\n"
      "game-key down D\n"
      "game-key up 32\n");
  // The comment and the blank line give no command but are counted as lines, so 20 lines make 18
  // commands and command i comes from line i + 3.
  ASSERT_EQ(commands.size(), 18u);
  struct Want {
    ScriptOp op;
    int line;
    // Numbers a line leaves out read 0, except that a bare tick has a count of 1. For buttons,
    // right is 1 and no name gives 0.
    int64_t a, b, c;
  } want[] = {{ScriptOp::Tick, 3, 1, 0, 0},
              {ScriptOp::Tick, 4, 25, 0, 0},
              {ScriptOp::Wait, 5, 1000, 0, 0},
              {ScriptOp::KeyDown, 6, 0x7B, 0, 0},
              {ScriptOp::KeyUp, 7, 0x25, 0, 0},
              {ScriptOp::Mouse, 8, 10, -5, 0},
              {ScriptOp::ButtonDown, 9, 1, 0, 0},
              {ScriptOp::ButtonUp, 10, 0, 0, 0},
              {ScriptOp::Screenshot, 11, 0, 0, 0},
              {ScriptOp::Expect, 12, 0, 0, 0},
              {ScriptOp::Expect, 13, 0, 0, 0},
              {ScriptOp::Set, 14, 0, 0, 0},
              {ScriptOp::ExpectPixel, 15, 639, 479, 255},
              {ScriptOp::LoseSurface, 16, 0, 0, 0},
              {ScriptOp::MusicEnd, 17, 0, 0, 0},
              {ScriptOp::Quit, 18, 0, 0, 0},
              {ScriptOp::GameKeyDown, 19, 0x44, 0, 0},
              {ScriptOp::GameKeyUp, 20, 0x20, 0, 0}};
  for (size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i].op, want[i].op) << i;
    EXPECT_EQ(commands[i].line, want[i].line) << i;
    EXPECT_EQ(commands[i].a, want[i].a) << i;
    EXPECT_EQ(commands[i].b, want[i].b) << i;
    EXPECT_EQ(commands[i].c, want[i].c) << i;
  }
  EXPECT_EQ(commands[8].text, "shot.png");
  EXPECT_EQ(commands[9].name, "keysDown");
  // Blanks inside the value are kept and the one after it is dropped.
  EXPECT_EQ(commands[9].text, "37  40");
  EXPECT_EQ(commands[10].text, "");
  EXPECT_EQ(commands[11].text, "5");
}

TEST(Script, TickAtTakesAClockOrARunOfTicks) {
  // The three numbers are clock, count and step. A clock alone means one tick, the largest 32-bit
  // value still fits, and a step of 0 is allowed though a count of 0 is refused.
  auto commands = Parse("tick-at 40\ntick-at 4294967295\ntick-at 45 100 5\ntick-at 50 3 0\n");
  ASSERT_EQ(commands.size(), 4u);
  for (const ScriptCommand& c : commands) EXPECT_EQ(c.op, ScriptOp::TickAt);
  EXPECT_EQ(commands[0].a, 40);
  EXPECT_EQ(commands[0].b, 1);
  EXPECT_EQ(commands[1].a, 4294967295);
  EXPECT_EQ(commands[2].a, 45);
  EXPECT_EQ(commands[2].b, 100);
  EXPECT_EQ(commands[2].c, 5);
  EXPECT_EQ(commands[3].c, 0);
}

TEST(Script, PressAndClickComeOutAsTheirSteps) {
  auto commands = Parse("press D 3\nclick 100 200\n");
  std::vector<ScriptOp> ops;
  for (const auto& c : commands) ops.push_back(c.op);
  // The number after the key is the ticks it is held; one more tick follows the release. Comparing
  // the whole list also fixes the count at 4 + 5 = 9.
  EXPECT_EQ(ops,
            (std::vector<ScriptOp>{ScriptOp::KeyDown, ScriptOp::Tick, ScriptOp::KeyUp, ScriptOp::Tick, ScriptOp::Mouse,
                                   ScriptOp::ButtonDown, ScriptOp::Tick, ScriptOp::ButtonUp, ScriptOp::Tick}));
  EXPECT_EQ(commands[0].a, 'D');
  EXPECT_EQ(commands[1].a, 3);
  EXPECT_EQ(commands[3].a, 1);
  EXPECT_EQ(commands[4].a, 100);
  EXPECT_EQ(commands[4].b, 200);
  EXPECT_EQ(commands[6].a, 1);
  // Steps that come from one line all carry that line's number.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(commands[i].line, 1);
  for (size_t i = 4; i < commands.size(); ++i) EXPECT_EQ(commands[i].line, 2);
}

TEST(Script, KeyNames) {
  // Letter case does not matter. A lone digit names the key with that character, so "9" is 0x39,
  // while "13" is code 13 as it stands. Codes end at 1023, function keys at F12 (0x70 + 11 =
  // 0x7B), and -1 means no such key.
  struct Case {
    const char* name;
    int code;
  } cases[] = {{"LEFT", 0x25},   {"up", 0x26},    {"RIGHT", 0x27}, {"DOWN", 0x28}, {"SHIFT", 0x10}, {"ESCAPE", 0x1B},
               {"RETURN", 0x0D}, {"SPACE", 0x20}, {"F1", 0x70},    {"F12", 0x7B},  {"A", 0x41},     {"z", 0x5A},
               {"0", 0x30},      {"9", 0x39},     {"13", 13},      {"1023", 1023}, {"F13", -1},     {"F0", -1},
               {"1024", -1},     {"ENTER", -1},   {"-1", -1},      {"", -1}};
  for (const Case& c : cases) EXPECT_EQ(ScriptKeyCode(c.name), c.code) << c.name;
}

TEST(Script, BadLinesNameTheirLine) {
  // A number out of range gets the same message as a word: 640 is one past the last column,
  // 4294967296 one past 32 bits. Two arguments pass the count check of tick-at but fit neither of
  // its forms, hence its second message.
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"tick\nfly away\n", "line 2: unknown command 'fly'"},
      {"tick x\n", "line 1: 'x' is not a number"},
      {"tick -1\n", "line 1: '-1' is not a number"},
      {"tick 1 2\n", "line 1: 'tick' takes 0 to 1 arguments"},
      {"\n\nwait\n", "line 3: 'wait' takes 1 arguments"},
      {"key press A\n", "line 1: 'key' is followed by 'down' or 'up'"},
      {"key down BANANA\n", "line 1: unknown key 'BANANA'"},
      {"game-key press D\n", "line 1: 'game-key' is followed by 'down' or 'up'"},
      {"game-key up 1024\n", "line 1: unknown key '1024'"},
      {"button down left extra\n", "line 1: 'button' takes 1 to 2 arguments"},
      {"button down side\n", "line 1: unknown button 'side'"},
      {"mouse 10\n", "line 1: 'mouse' takes 2 arguments"},
      {"expect nosuchname 1\n", "line 1: unknown state name 'nosuchname'"},
      {"expect\n", "line 1: 'expect' needs a name"},
      {"set clock 5\n", "line 1: 'clock' cannot be set"},
      {"set screenState\n", "line 1: 'set' needs a value"},
      {"expect-pixel 640 0 1\n", "line 1: '640' is not a number"},
      {"screenshot\n", "line 1: 'screenshot' takes 1 arguments"},
      {"quit now\n", "line 1: 'quit' takes 0 arguments"},
      {"tick-at\n", "line 1: 'tick-at' takes 1 to 3 arguments"},
      {"tick-at 5 2\n", "line 1: 'tick-at' takes a clock value, or a clock value, a count and a step"},
      {"tick-at 4294967296\n", "line 1: '4294967296' is not a number"},
      {"tick-at 5 0 1\n", "line 1: '0' is not a number"},
      {"tick-at 5 2 -1\n", "line 1: '-1' is not a number"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(ParseScript(c.script, commands, error)) << c.script;
    // Searching back from position 0 can match only at the start, so the message must begin with
    // the wanted text but may go on after it.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.script << " gave: " << error;
  }
}

}  // namespace
