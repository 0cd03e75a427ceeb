/*
 * Feeds argument lists to ParseAutopilotOptions and checks both the options it fills in and the
 * lists it refuses. The accepted runs come first and share one options object and one error
 * string, so a later run also shows what becomes of values an earlier one set. The refused lists
 * then go through a loop that wants a false result and a message for each.
 */
#include "autopilot/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AutopilotOptionsTest, ReadsARunAndRefusesMistakes) {
  AutopilotOptions o;
  std::string error;
  ASSERT_TRUE(ParseAutopilotOptions({"--data", "D", "--difficulty", "hard", "--mission", "16", "--variant", "2",
                                     "--reaction-ms", "90", "--trace", "t.txt", "--busiest-frame", "b.png"},
                                    o, error))
      << error;
  EXPECT_EQ(o.dataFolder, "D");
  // The difficulty word is stored as a number, here 2, which ResultLine writes back as hard.
  EXPECT_EQ(o.difficulty, 2);
  EXPECT_EQ(o.mission, 16);
  EXPECT_FALSE(o.campaign);
  EXPECT_EQ(o.variant, 2);
  EXPECT_EQ(o.reactionMs, 90);
  EXPECT_EQ(o.tracePath, "t.txt");
  EXPECT_EQ(o.busiestFramePath, "b.png");

  // The object still holds mission 16 and reaction 90 from the run above; the checks for 0 and -1
  // further down pass only if options not named return to their defaults.
  ASSERT_TRUE(ParseAutopilotOptions({"--data", "D", "--difficulty", "easy", "--campaign"}, o, error));
  EXPECT_EQ(o.shopPlan, ShopPlan::kNone);
  ASSERT_TRUE(
      ParseAutopilotOptions({"--campaign", "--shop-plan", "shield", "--data", "D", "--difficulty", "easy"}, o, error));
  EXPECT_EQ(o.shopPlan, ShopPlan::kShield);
  ASSERT_TRUE(
      ParseAutopilotOptions({"--campaign", "--shop-plan", "guns", "--data", "D", "--difficulty", "easy"}, o, error));
  EXPECT_TRUE(o.campaign);
  EXPECT_EQ(o.shopPlan, ShopPlan::kGuns);
  EXPECT_EQ(o.mission, 0);
  EXPECT_EQ(o.reactionMs, -1);

  // Limits are tried one step outside: mission 16 and variant 2 passed above, so 17 and 3 must
  // fail, and 3x must fail although it starts with a digit.
  const std::vector<std::vector<std::string>> wrong = {
      {"--difficulty", "easy", "--mission", "1"},                                        // no data
      {"--data", "D", "--mission", "1"},                                                 // no difficulty
      {"--data", "D", "--difficulty", "easy"},                                           // neither mission nor campaign
      {"--data", "D", "--difficulty", "easy", "--mission", "1", "--campaign"},           // both
      {"--data", "D", "--difficulty", "easy", "--mission", "17"},                        // no such mission
      {"--data", "D", "--difficulty", "easy", "--mission", "0"},                         //
      {"--data", "D", "--difficulty", "easy", "--mission", "3x"},                        //
      {"--data", "D", "--difficulty", "normal", "--mission", "1"},                       // no such difficulty
      {"--data", "D", "--difficulty", "easy", "--mission", "1", "--variant", "3"},       //
      {"--data", "D", "--difficulty", "easy", "--mission", "1", "--shop-plan", "guns"},  // a shop needs a campaign
      {"--data", "D", "--difficulty", "easy", "--campaign", "--shop-plan"},              // which plan?
      {"--data", "D", "--difficulty", "easy", "--campaign", "--busiest-frame", "f.png"},  // one mission's frame
      {"--data", "D", "--difficulty", "easy", "--campaign", "--shop-plan", "armour"},     // no such plan
      {"--data", "D", "--difficulty", "easy", "--mission"},                               // value missing
      {"--data", "D", "--difficulty", "easy", "--mission", "1", "--fast"},                // unknown
  };
  for (const auto& args : wrong) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    // Emptied for each list, or a message left by the one before would satisfy the check below.
    error.clear();
    EXPECT_FALSE(ParseAutopilotOptions(args, o, error)) << joined;
    EXPECT_FALSE(error.empty()) << joined;
  }
}

}  // namespace
