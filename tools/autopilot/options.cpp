/*
 * Reads the arguments from left to right into AutopilotOptions, then checks the combination once
 * all are known, so their order does not matter. A bad argument stops the loop at once with its
 * reason in `error`, leaving the options partly filled. When an option is repeated, the later
 * value replaces the earlier one.
 */
#include "autopilot/options.h"

#include <charconv>

namespace {

// The whole text must be a number: "12x", "+5", an empty text and one too big for an int all fail,
// and `out` then keeps its value.
bool ParseInt(const std::string& text, int lo, int hi, int& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return false;
  out = value;
  return true;
}

}  // namespace

const char* AutopilotUsage() {
  return "usage: kestrel_autopilot --data DIR --difficulty easy|medium|hard\n"
         "                         (--mission N | --campaign [--shop-plan guns|shield])\n"
         "                         [--variant 0|1|2] [--reaction-ms MS] [--trace FILE]\n"
         "                         [--busiest-frame FILE.png]\n";
}

bool ParseAutopilotOptions(const std::vector<std::string>& args, AutopilotOptions& options, std::string& error) {
  options = AutopilotOptions{};
  // The default difficulty is a valid one, so only this flag can tell that none was given.
  bool difficultyGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves `i` on past the value, so that the loop does not read it as an option. The next
    // argument is taken as it stands, even if it starts with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--data") {
      if (!value(options.dataFolder)) return false;
    } else if (arg == "--difficulty") {
      if (!value(text)) return false;
      if (text == "easy") options.difficulty = 0;
      else if (text == "medium") options.difficulty = 1;
      else if (text == "hard") options.difficulty = 2;
      else {
        error = "unknown difficulty '" + text + "'";
        return false;
      }
      difficultyGiven = true;
    } else if (arg == "--mission") {
      if (!value(text)) return false;
      // The range starts at 1 because 0 stands for no mission in the check after the loop.
      if (!ParseInt(text, 1, 16, options.mission)) {
        error = "--mission takes 1 to 16";
        return false;
      }
    } else if (arg == "--campaign") {
      options.campaign = true;
    } else if (arg == "--shop-plan") {
      if (!value(text)) return false;
      if (text == "guns") options.shopPlan = ShopPlan::kGuns;
      else if (text == "shield") options.shopPlan = ShopPlan::kShield;
      else {
        error = "unknown shop plan '" + text + "'";
        return false;
      }
    } else if (arg == "--variant") {
      if (!value(text)) return false;
      if (!ParseInt(text, 0, 2, options.variant)) {
        error = "--variant takes 0, 1 or 2";
        return false;
      }
    } else if (arg == "--reaction-ms") {
      if (!value(text)) return false;
      // 0 is a real setting here; PilotVariantFor keeps the variant's own time only for a negative
      // value.
      if (!ParseInt(text, 0, 5000, options.reactionMs)) {
        error = "--reaction-ms takes 0 to 5000";
        return false;
      }
    } else if (arg == "--trace") {
      if (!value(options.tracePath)) return false;
    } else if (arg == "--busiest-frame") {
      if (!value(options.busiestFramePath)) return false;
    } else {
      error = "unknown argument '" + arg + "'";
      return false;
    }
  }
  // Only the first mistake is reported. The campaign test fails when both sides are equal: neither
  // option gives false == false, and --mission 3 with --campaign gives true == true.
  if (options.dataFolder.empty()) error = "--data is missing";
  else if (!difficultyGiven) error = "--difficulty is missing";
  else if (options.campaign == (options.mission != 0)) error = "give either --mission N or --campaign";
  else if (options.shopPlan != ShopPlan::kNone && !options.campaign) error = "--shop-plan goes with --campaign";
  else if (!options.busiestFramePath.empty() && options.campaign) error = "--busiest-frame goes with --mission";
  // `error` is not cleared on entry, so the caller must pass it in empty, or good arguments would
  // count as a mistake.
  return error.empty();
}
