// The autopilot's command line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "autopilot/shop_plan.h"

struct AutopilotOptions {
  std::string dataFolder;
  uint16_t difficulty = 1;  // 0 easy, 1 medium, 2 hard
  int mission = 0;          // 1 to 16 for one mission alone; 0 with --campaign
  bool campaign = false;
  ShopPlan shopPlan = ShopPlan::kNone;  // with --campaign: what the shop visits buy
  int variant = 0;                      // 0, 1 or 2
  int reactionMs = -1;                  // -1: the variant's own
  std::string tracePath;
  std::string busiestFramePath;  // with --mission: where the frame with the most enemy shots goes
};

// Parses the arguments after the program name; on a mistake returns false with the reason.
bool ParseAutopilotOptions(const std::vector<std::string>& args, AutopilotOptions& options, std::string& error);
const char* AutopilotUsage();
