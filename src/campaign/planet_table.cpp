/*
 * Holds the campaign's fixed texts and starting stock beside the writable planet slots that
 * ResetCampaign fills from them. The three constant tables share one order, the planet index, so a
 * planet moved in one must move in the others. The text lengths are checked while compiling, which
 * is why planetTexts is constexpr.
 */
#include "campaign/planet_table.h"

#include <string_view>

// Zeroed until ResetCampaign runs; that writes numbers and texts into the first sixteen slots
// only, so the number in the rest stays 0.
std::array<Planet, kPlanetSlots> planetTable{};

// Position is identity: the entry at index 3, Algenib, becomes planet number 4.
constexpr std::array<PlanetText, kCampaignPlanets> planetTexts = {{
    {"Regulus", "Help Colonists", "The fleet of the Emperor is attacking the colony at Regulus. Help the colonist..."},
    {"Pyro V", "Win against the troops of Kiram",
     "Kiram - the brother of emperor Keldor - was seen on the vulcano planet. There is a training camp of enemy "
     "spaceship pilots. Destroy everything..."},
    {"Tau Alpha", "Fight against Rebells", "We have problems with rebells on this planet. Please help us!"},
    {"Algenib", "Help androids",
     "We are some androids who built a colony on this planet. But now our enemys - from Omnivex are attacking us. "
     "Please help!"},
    {"Omicron Sigma", "Stop Keldors Fleet",
     "Keldors fleet is on this planet. Here is one of the main headquarters of Keldor. Destroy it!"},
    {"Algol", "Destroy Chaos Troops", "The Chaos Lords are attacking our planet. Please help!"},
    {"Mirfak", "Destroy Outpost!", "Destroy this outpost to weaken Keldors fleet."},
    {"Aldebaran", "Repair Shield around planet",
     "Our shield around the planet is out of order. Now we are under attack! Please destroy our enemies..."},
    {"Alamak", "Destroy enemies",
     "We saw some enemy movements on our planets! Please destroy them - we don't have much technology."},
    {"Mirach II", "Destroy fleets of Moghda", "Our enemies - the Moghda - are attacking us. Please help us!"},
    {"Polaris", "Help terraformers",
     "Our planet is under construction. We are not finished with terraforming- and now some enemies are attacking "
     "us! Help!"},
    {"Deneb III", "Help colonists",
     "We are under attack... we don't know who attacks us! We are very peaceful. Please help!"},
    {"Schedir", "Solve Dimesion problem",
     "Our planet has left the dimension. A dark energy from our enemys is here. Please destroy our enemies, so we "
     "can go back to the real dimension!"},
    {"Alcyone", "Destroy Keldors Main Outpost", "Alcyone is a strategic important planet for Keldor - destroy it."},
    {"Bad Lands", "Keldors Last Outpost", "Destroy Keldors last outpost!"},
    {"Death Planet", "Keldors Home World", "Destroy this planet to destroy Keldor!"},
}};

// Shown from here directly and not copied into a planet slot, so TextsFit does not cover these
// lines.
const std::array<const char*, kCampaignPlanets> missionStartLines = {
    "Use key D to Fire and Arrow Keys for Navigaton!",
    "Fight troops of Kiram... Good luck!",
    "Fight against Rebells!",
    "Defend Android Base...",
    "Destroy Keldors headquarter...",
    "Fight Chaos Lords!",
    "Destroy this outpost and win against Keldors fleet",
    "Destroy attacking enemies...",
    "Destroy attacking enemies again...",
    "Destroy the fleet of the Moghda!",
    "Help terraformers on this planet!",
    "Help colonists on Deneb III",
    "Solve Dimesion problem!",
    "Destroy Keldors Main Outpost",
    "Destroy Keldors Last Outpost",
    "Destroy Keldors Home World",
};

// ResetCampaign copies this into campaign.planetStock, so the template itself stays unchanged. A 0
// does not end a row: row 4 has an empty second place and goods after it. A code may also occur
// twice, as 3 does in row 12.
const PlanetStock planetStockTemplate = {{
    {4, 5, 6, 7, 8, 1, 2, 9},
    {1, 4, 3, 8, 9, 0, 0, 0},
    {3, 2, 9, 7, 1, 0, 0, 0},
    {4, 10, 3, 15, 8, 0, 0, 0},
    {5, 0, 11, 3, 6, 7, 0, 0},
    {6, 8, 14, 0, 0, 1, 0, 0},
    {7, 8, 2, 0, 15, 0, 0, 0},
    {8, 0, 0, 3, 0, 0, 0, 0},
    {9, 6, 7, 8, 0, 1, 0, 0},
    {10, 0, 11, 9, 3, 0, 0, 0},
    {11, 3, 4, 5, 0, 15, 0, 0},
    {12, 13, 1, 0, 0, 0, 0, 0},
    {13, 12, 3, 15, 1, 2, 3, 0},
    {14, 0, 0, 1, 0, 0, 0, 0},
    {15, 3, 15, 0, 0, 0, 0, 0},
    {1, 2, 0, 3, 0, 0, 0, 0},
}};

namespace {

// Strictly less, to leave a byte for the terminating zero: a name has room for 16, so 15
// characters pass and 16 do not.
constexpr bool Fits(const char* text, int room) { return std::string_view(text).size() < static_cast<size_t>(room); }

// Without this check a text that is too long would still compile, and CopyText would silently cut
// it off.
constexpr bool TextsFit() {
  for (const PlanetText& t : planetTexts)
    if (!Fits(t.name, kPlanetNameSize) || !Fits(t.missionTitle, kMissionTitleSize) ||
        !Fits(t.missionText, kMissionTextSize))
      return false;
  return true;
}

}  // namespace

// Every text, with its terminating zero, fits the room a planet slot has for it.
static_assert(TextsFit());
