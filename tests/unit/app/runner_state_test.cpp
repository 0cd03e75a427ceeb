// The runner's state names: every name is unique and prints; the settable ones keep to
// their variable's range.
#include "app/runner_state.h"

#include <gtest/gtest.h>

#include <set>

#include "core/input.h"
#include "core/screen_state.h"
#include "game/damage.h"
#include "game/player.h"

namespace {

// insert reports false in second when the name is already in the set, which is how a duplicate
// shows up.
TEST(RunnerState, NamesAreUniqueAndTheShellsAreThere) {
  std::set<std::string> names;
  for (const RunnerStateName& entry : RunnerStateNames()) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_NE(entry.value, nullptr) << entry.name;
  }
  for (const char* name : {"clock", "screenState", "windowSystemActive", "quitRequested", "gameInProgress", "gameMode"})
    EXPECT_TRUE(names.count(name)) << name;
  EXPECT_EQ(FindRunnerStateName("nosuchname"), nullptr);
}

TEST(RunnerState, SetKeepsToTheVariablesRange) {
  const RunnerStateName* state = FindRunnerStateName("screenState");
  const RunnerStateName* mode = FindRunnerStateName("gameMode");
  // Stops the test before a null entry or a null set is used below.
  ASSERT_TRUE(state && state->set && mode && mode->set);
  struct Case {
    const RunnerStateName* entry;
    const char* text;
    bool accepted;
    // The rows depend on their order: a refused text must leave the variable alone, so its
    // expected print is the value of the last accepted row. "32768" is refused and still prints
    // 32767. screenState takes negative numbers, while gameMode runs from 0 to 65535.
    const char* printed;
  } cases[] = {{state, "7", true, "7"},          {state, "-1", true, "-1"},     {state, "32767", true, "32767"},
               {state, "32768", false, "32767"}, {state, "7x", false, "32767"}, {state, "", false, "32767"},
               {mode, "1", true, "1"},           {mode, "-1", false, "1"},      {mode, "65535", true, "65535"},
               {mode, "65536", false, "65535"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.entry->set(c.text), c.accepted) << c.entry->name << " " << c.text;
    EXPECT_EQ(c.entry->value(), c.printed) << c.entry->name << " " << c.text;
  }
  // screen is shared by the whole test program, so the values set above are put back to 0.
  screen.screenState = 0;
  screen.gameMode = 0;
}

TEST(RunnerState, TheEndlessShieldShieldsTheShipAndTakesOnlyZeroOrOne) {
  const RunnerStateName* shield = FindRunnerStateName("endlessShield");
  ASSERT_TRUE(shield && shield->set);
  player.invulnerable = 0;
  // The refusals come first, while both fields are 0, to show that a bad text changes neither of
  // them.
  EXPECT_FALSE(shield->set("2"));
  EXPECT_FALSE(shield->set(""));
  EXPECT_EQ(shield->value(), "0");
  EXPECT_EQ(player.invulnerable, 0);
  EXPECT_TRUE(shield->set("1"));
  EXPECT_EQ(player.endlessShield, 1);
  // Setting the name to 1 writes two fields: the shield itself and the player's invulnerable flag.
  EXPECT_EQ(player.invulnerable, 1);
  EXPECT_TRUE(shield->set("0"));
  EXPECT_EQ(player.endlessShield, 0);
  player.invulnerable = 0;
}

TEST(RunnerState, KeysDownListsTheCodesInOrder) {
  const RunnerStateName* keys = FindRunnerStateName("keysDown");
  ASSERT_NE(keys, nullptr);
  input.KeyState.fill(0);
  EXPECT_EQ(keys->value(), "");
  // The keys are set out of order on purpose. The value lists them in ascending order, in decimal,
  // with single spaces between: 0x10 is 16 and 0x7B is 123.
  input.KeyState[0x7B] = 1;
  input.KeyState[0x10] = 1;
  input.KeyState[1023] = 1;
  EXPECT_EQ(keys->value(), "16 123 1023");
  input.KeyState.fill(0);
}

}  // namespace
