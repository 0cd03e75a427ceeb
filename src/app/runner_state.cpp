/*
 * Maps names to pieces of the game's global state, so that a script can read them as text and, for
 * some, write them. Most table rows bind a name to a record and one of its members through the
 * FieldNumber and SetFieldNumber templates; hand-written functions serve values that are computed,
 * held by the platform layer, made of several numbers or tied to another field. A setter parses
 * its text completely before it stores, and one that returns false leaves the game's state as it
 * was. FindRunnerStateName searches both tables, while the two span functions hand them out
 * separately, because one is dumped by "state" and the other is not.
 */
#include "app/runner_state.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <version>

#include "audio/music.h"
#include "audio/sound.h"
#include "campaign/campaign.h"
#include "core/game_clock.h"
#include "core/game_random.h"
#include "core/input.h"
#include "core/key_names.h"
#include "core/screen_state.h"
#include "editor/level_editor.h"
#include "enemies/spawn.h"
#include "enemies/wave_script.h"
#include "game/damage.h"
#include "game/flight_state.h"
#include "game/level_map.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/star_map.h"
#include "game/weapons.h"
#include "gfx/frame.h"
#include "platform/audio.h"
#include "platform/headless_control.h"
#include "platform/platform.h"
#include "platform/window_mode.h"
#include "screens/mission_dialog.h"
#include "screens/new_game.h"
#include "screens/options_window.h"
#include "screens/shop.h"
#include "ui/controls_file.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/settings_state.h"

namespace {

std::string Clock() { return std::to_string(platform::Milliseconds()); }

std::string MusicPaused() { return platform::MusicPaused() ? "1" : "0"; }

std::string MusicVolume() { return std::to_string(platform::MusicVolume()); }
std::string SoundVolume() { return std::to_string(platform::SoundVolume()); }

// The window mode in force: 1 full screen, 0 a window; the scale, 0 for as large as fits.
std::string WindowFullscreen() { return platform::CurrentWindowMode().fullscreen ? "1" : "0"; }
std::string WindowScale() { return std::to_string(platform::CurrentWindowMode().scale); }

// The options window's line under the keys, its wrapping undone.
std::string OptionsHint() {
  // The string is built from a bare character pointer, so it ends at the first zero byte of the
  // hint. Only this copy has its line breaks turned into spaces; the window keeps its own wrapped
  // text.
  std::string text = optionsWindow.hintText.data();
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

// How many changes of the editor can be taken back, and put back.
std::string UndoDepth() { return std::to_string(editor.undoHistory.size()); }
std::string RedoDepth() { return std::to_string(editor.redoHistory.size()); }

// The key bindings in the order of Controls.cfg: "Fire D|Fire SHIFT|...".
std::string Bindings() {
  std::string text;
  // Entries from bindingCount on are not in use and must not be read. A bar goes in only when
  // something is already there, so the text never starts or ends with one, and no bindings at all
  // give an empty text.
  for (size_t i = 0; i < controls.bindingCount; ++i) {
    if (!text.empty()) text += '|';
    text += std::string(ActionInfo(controls.bindings[i].action).name) + " " + KeyName(controls.bindings[i].key);
  }
  return text;
}

// The codes of the keys that are down, in increasing order.
std::string KeysDown() {
  std::string text;
  for (size_t code = 0; code < input.KeyState.size(); ++code) {
    // The index in KeyState is the key's code, which is why the codes come out in increasing
    // order. With 17 and 68 down the text is "17 68"; with no key down it is empty.
    if (!input.KeyState[code]) continue;
    if (!text.empty()) text += ' ';
    text += std::to_string(code);
  }
  return text;
}

std::string FramesShown() { return std::to_string(platform::headless::FramesShown()); }

// FNV-1a of the 640 x 480 palette indices of the frame on the screen, row by row (the
// pitch left out), as eight hex digits; empty before there is a display.
std::string FrameChecksum() {
  const uint8_t* pixels = nullptr;
  uint32_t pitch = 0;
  // The pixel pointer and the pitch may be used only after this call has succeeded; until then the
  // pointer is null.
  if (!platform::headless::ShownFrame(&pixels, &pitch)) return "";
  // The starting value and the multiplier below are the standard 32-bit FNV ones. The
  // multiplication is meant to wrap at 32 bits, and the exclusive or has to come before it:
  // another order or a wider type would change every checksum already written into a script.
  uint32_t hash = 2166136261u;
  // Rows start pitch bytes apart, but only the first 640 bytes of each are hashed. With a pitch of
  // 656, row 1 starts at byte 656 and bytes 640 to 655 are skipped, so the same picture gives the
  // same checksum whatever the pitch.
  for (size_t y = 0; y < 480; ++y)
    for (size_t x = 0; x < 640; ++x) hash = (hash ^ pixels[y * pitch + x]) * 16777619u;
  // Eight digits and the closing zero. The padding in the format keeps the width fixed, so a hash
  // of 0x1a2b reads "00001a2b" and can be compared as text.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}

std::string ScreenPitch() { return std::to_string(screenTarget.pitch); }

std::string Pointer() {
  int x = 0, y = 0;
  platform::GetPointer(&x, &y);
  return std::to_string(x) + " " + std::to_string(y);
}

// ---- the game core: the player's state, the ship, the maps and the object lists --------

// A whole-number field of one of the game's state records (the screen flags, the player's
// state, the maps, the shop, the editor...).
template <auto* record, auto field>
std::string FieldNumber() {
  // Record and member are template arguments, so each use makes a plain function without
  // parameters, which is what the value pointer of a table row needs. The unary plus widens a
  // narrow field such as a uint8_t to int, so that it is printed as a number.
  return std::to_string(+(record->*field));
}

// The counterpart of FieldNumber for writing. The limits come from the field's own type, so a
// field can change its width without a change here, but nothing narrower is checked: a field that
// is valid only in part of its type's range, such as an index into a table, needs a setter of its
// own, as missionIndex has.
template <auto* record, auto field>
bool SetFieldNumber(const std::string& text) {
  using Type = std::remove_reference_t<decltype(record->*field)>;
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars skips no blanks and takes no plus sign, and it stops at the first character that
  // does not fit. Testing the end as well refuses "12x" and "12 "; the error covers an empty text
  // and a number too large for long long.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  // This must come before the cast, which would wrap silently: for a uint8_t field 255 is stored
  // and 256 is refused, where the cast alone would make it 0.
  if (value < std::numeric_limits<Type>::min() || value > std::numeric_limits<Type>::max()) return false;
  record->*field = static_cast<Type>(value);
  return true;
}

// An array field of the player's state, its numbers separated by single spaces.
template <auto PlayerState::*field>
std::string PlayerNumbers() {
  std::string text;
  // The numbers come out in array order, in the form SetPlayerNumbers reads, so a printed value
  // can be set again unchanged.
  for (auto value : player.*field) {
    if (!text.empty()) text += ' ';
    text += std::to_string(+value);
  }
  return text;
}

// Takes exactly as many numbers as the array has elements, each within the range of the element
// type; one too few or one too many makes it return false.
template <auto PlayerState::*field>
bool SetPlayerNumbers(const std::string& text) {
  auto& values = player.*field;
  using Type = std::remove_reference_t<decltype(values[0])>;
  std::istringstream in(text);
  // The numbers are collected in a copy of the array's type and assigned in one go at the end. If
  // the third number is bad, the first two have not reached the player's state.
  std::remove_reference_t<decltype(values)> parsed{};
  for (auto& value : parsed) {
    long long number = 0;
    // Reading with >> skips any run of blanks, so a script may space the numbers more loosely than
    // PlayerNumbers prints them.
    if (!(in >> number)) return false;
    if (number < std::numeric_limits<Type>::min() || number > std::numeric_limits<Type>::max()) return false;
    value = static_cast<Type>(number);
  }
  // Anything left after the last element is an error: for an array of three, both "1 2 3 4" and "1
  // 2 3x" are refused here.
  std::string rest;
  if (in >> rest) return false;
  values = parsed;
  return true;
}

// The shortest text that reads back as the same float, and the way back. A library without
// floating-point to_chars (emscripten's) gets the same text from printf's %g, trying more
// digits until the text reads back the same.
std::string ShortestFloatText(float value) {
  std::array<char, 32> text{};
#if defined(__cpp_lib_to_chars)
  // Without a precision, to_chars picks the shortest form that reads back exactly, so the float
  // nearest to 0.1 prints as "0.1" and not as "0.100000001". It writes no closing zero, so the
  // string has to be built from the two pointers.
  auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? std::string(text.data(), end) : "0";
#else
  // Nine significant digits are enough to tell any two floats apart, so a finite value has found
  // its text by the last round at the latest. For 1.5, one digit gives "2", which reads back as a
  // different number, and two digits give "1.5", which ends the loop.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text.data(), text.size(), "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text.data(), nullptr) == value) break;
  }
  return text.data();
#endif
}

// True only if the whole text is one number. A caller should use the value only after true,
// because the strtof branch can write it before it finds that the text goes on.
bool ReadFloatText(const std::string& text, float& value) {
#if defined(__cpp_lib_to_chars)
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
#else
  // from_chars takes no sign, space or hexadecimal form; neither does this.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.'))
    return false;
  // strtof takes more than from_chars does: it would read "0x1p3" as 8. The characters x and p
  // mark such hexadecimal forms, and they are refused before the conversion.
  if (text.find_first_of("xXpP \t") != std::string::npos || text.find("nan") != std::string::npos ||
      text.find("inf") != std::string::npos)
    return false;
  char* end = nullptr;
  value = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it cannot use, so for "1.5x" the end lies before the x and
  // the text is refused.
  return end == text.c_str() + text.size();
#endif
}

// The ship's heading in radians, shortest text that reads back the same.
std::string Heading() {
  // There is not always a ship to ask. The "0" given then looks the same as a real heading of 0,
  // so a script that needs to know whether a ship is there has to look at another name.
  if (objectLists.playerShip == nullptr) return "0";
  return ShortestFloatText(objectLists.playerShip->angle);
}

// Unlike the reader, this fails when there is no ship, since there is nothing to store the angle
// in. The angle is not brought into one turn: 7 is stored as 7.
bool SetHeading(const std::string& text) {
  if (objectLists.playerShip == nullptr) return false;
  float value = 0;
  if (!ReadFloatText(text, value)) return false;
  objectLists.playerShip->angle = value;
  return true;
}

// The play tests' shield: 1 shields the ship and keeps it shielded, 0 lets the shield end
// as it does after a lost ship.
bool SetEndlessShield(const std::string& text) {
  // The comparison is with the text itself, so "01" or "2" is a bad value although it is a number.
  if (text != "0" && text != "1") return false;
  player.endlessShield = text == "1" ? 1 : 0;
  // Turning the endless shield on also shields the ship at once. Turning it off leaves
  // invulnerable alone, so a shield that is up at that moment is not cut short here.
  if (player.endlessShield != 0) player.invulnerable = 1;
  return true;
}

std::string EnemyCount() { return std::to_string(CountObjects(objectLists.enemyList)); }
std::string PlayerCount() { return std::to_string(CountObjects(objectLists.playerList)); }
std::string EffectCount() { return std::to_string(CountObjects(objectLists.effectList)); }

// ---- the window system ------------------------------------------------------------------

// The titles of the open dialogs in list order, separated by '|'.
std::string DialogTitles() {
  std::string text;
  for (const Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get()) {
    // The separator depends on the position in the list and not on whether the text is empty,
    // because a dialog may have no title. An untitled dialog followed by "Options" gives
    // "|Options", so no dialog vanishes from the list. One untitled dialog alone reads the same as
    // no dialog: an empty text.
    if (d != openDialogs.get()) text += '|';
    text += d->title != nullptr ? d->title : "";
  }
  return text;
}

// ---- the campaign -----------------------------------------------------------------------

// The done flags of the 32 planet slots, one 0 or 1 each.
std::string PlanetsDone() {
  std::string text;
  for (const Planet& planet : planetTable) text += planet.done ? '1' : '0';
  return text;
}

bool SetPlanetsDone(const std::string& text) {
  // Length and characters are both checked before the first flag is written, so a text that is one
  // flag short or holds a blank changes no planet.
  if (text.size() != planetTable.size() || text.find_first_not_of("01") != std::string::npos) return false;
  for (size_t i = 0; i < planetTable.size(); ++i) planetTable[i].done = text[i] == '1' ? 1 : 0;
  return true;
}

// The mission's planet follows its index.
bool SetMissionIndex(const std::string& text) {
  // SetFieldNumber checks only that the number fits the field's type, and it stores at once, so
  // the old index is kept for the case that the table is shorter. With 32 slots, "40" is stored,
  // found too large and replaced by the old value.
  uint16_t before = campaign.missionIndex;
  if (!SetFieldNumber<&campaign, &CampaignState::missionIndex>(text)) return false;
  if (campaign.missionIndex >= planetTable.size()) {
    campaign.missionIndex = before;
    return false;
  }
  // missionPlanet points into planetTable and has to move along with the index; with the plain
  // field setter it would go on pointing at the previous mission's planet.
  campaign.missionPlanet = &planetTable[campaign.missionIndex];
  return true;
}

// The shop stock of the sixteen planets, planet index 0 first, eight numbers a planet.
std::string PlanetStockNumbers() {
  std::string text;
  for (const auto& row : campaign.planetStock)
    for (uint16_t code : row) {
      if (!text.empty()) text += ' ';
      text += std::to_string(code);
    }
  return text;
}

// Reads the numbers in the order PlanetStockNumbers prints them: all of a planet's eight, then the
// next planet's, 16 times 8 or 128 in all. The stock is replaced as a whole or not at all.
bool SetPlanetStockNumbers(const std::string& text) {
  std::istringstream in(text);
  PlanetStock parsed{};
  for (auto& row : parsed)
    for (uint16_t& code : row) {
      // Read into a signed, wider type so that a bad number can be seen as one. Reading straight
      // into an unsigned type accepts a minus sign and would turn -1 into 65535.
      long long number = 0;
      if (!(in >> number) || number < 0 || number > std::numeric_limits<uint16_t>::max()) return false;
      code = static_cast<uint16_t>(number);
    }
  std::string rest;
  if (in >> rest) return false;
  campaign.planetStock = parsed;
  return true;
}

// ---- the shop ---------------------------------------------------------------------------

// A row of item numbers, separated by single spaces.
std::string ItemRow(const std::array<uint16_t, kShopSlots>& row) {
  std::string text;
  for (uint16_t item : row) {
    if (!text.empty()) text += ' ';
    text += std::to_string(item);
  }
  return text;
}

// Eight item numbers; false unless there are exactly eight, each of 0 to 65535.
bool ParseItemRow(const std::string& text, std::array<uint16_t, kShopSlots>& row) {
  std::istringstream in(text);
  // The row passed in is the game's own array, the shop's offer or a planet's stock, so it is
  // written only after all the numbers have proved good.
  std::array<uint16_t, kShopSlots> parsed{};
  for (uint16_t& item : parsed) {
    long long number = 0;
    if (!(in >> number) || number < 0 || number > 65535) return false;
    item = static_cast<uint16_t>(number);
  }
  std::string rest;
  if (in >> rest) return false;
  row = parsed;
  return true;
}

std::string ShopOffer() { return ItemRow(shop.shopOffer); }
bool SetShopOffer(const std::string& text) { return ParseItemRow(text, shop.shopOffer); }

// The stock of the planet the ship is on.
std::string StockHere() {
  // The "currentPlanet" row uses the plain field setter, so a script can store a number beyond the
  // sixteen planets. For 16 or more there is no stock row to index, and the text is empty.
  if (campaign.currentPlanet >= campaign.planetStock.size()) return "";
  return ItemRow(campaign.planetStock[campaign.currentPlanet]);
}
bool SetStockHere(const std::string& text) {
  // The bounds test has to stand first: && then keeps the row from being indexed when the planet
  // is out of range, and the setter simply returns false.
  return campaign.currentPlanet < campaign.planetStock.size() &&
         ParseItemRow(text, campaign.planetStock[campaign.currentPlanet]);
}

// The order of the rows is the order of the "state" dump, so adding, moving or removing one
// changes the dumps. A name that should leave them alone goes into the table below. Rows with
// nullptr as their last member can only be read, and the script parser refuses "set" on them.
// Names have to differ across both tables, since a search returns the first match.
const RunnerStateName runnerStateNames[] = {
    {"clock", Clock, nullptr},
    {"screenState", FieldNumber<&screen, &ScreenFlags::screenState>,
     SetFieldNumber<&screen, &ScreenFlags::screenState>},
    {"windowSystemActive", FieldNumber<&screen, &ScreenFlags::windowSystemActive>,
     SetFieldNumber<&screen, &ScreenFlags::windowSystemActive>},
    {"quitRequested", FieldNumber<&screen, &ScreenFlags::quitRequested>,
     SetFieldNumber<&screen, &ScreenFlags::quitRequested>},
    {"gameInProgress", FieldNumber<&screen, &ScreenFlags::gameInProgress>,
     SetFieldNumber<&screen, &ScreenFlags::gameInProgress>},
    {"gameMode", FieldNumber<&screen, &ScreenFlags::gameMode>, SetFieldNumber<&screen, &ScreenFlags::gameMode>},
    {"difficulty", FieldNumber<&campaign, &CampaignState::difficulty>,
     SetFieldNumber<&campaign, &CampaignState::difficulty>},
    {"resumeState", FieldNumber<&screen, &ScreenFlags::resumeState>,
     SetFieldNumber<&screen, &ScreenFlags::resumeState>},
    {"continueState", FieldNumber<&screen, &ScreenFlags::continueState>,
     SetFieldNumber<&screen, &ScreenFlags::continueState>},
    {"keysDown", KeysDown, nullptr},
    {"pointer", Pointer, nullptr},
    {"framesShown", FramesShown, nullptr},
    {"screenPitch", ScreenPitch, nullptr},
    {"score", FieldNumber<&player, &PlayerState::score>, SetFieldNumber<&player, &PlayerState::score>},
    {"money", FieldNumber<&player, &PlayerState::money>, SetFieldNumber<&player, &PlayerState::money>},
    {"energy", FieldNumber<&player, &PlayerState::energy>, SetFieldNumber<&player, &PlayerState::energy>},
    {"ships", FieldNumber<&player, &PlayerState::ships>, SetFieldNumber<&player, &PlayerState::ships>},
    {"specials", PlayerNumbers<&PlayerState::specials>, SetPlayerNumbers<&PlayerState::specials>},
    {"speedPower", FieldNumber<&player, &PlayerState::speedPower>, SetFieldNumber<&player, &PlayerState::speedPower>},
    {"shieldPower", FieldNumber<&player, &PlayerState::shieldPower>,
     SetFieldNumber<&player, &PlayerState::shieldPower>},
    {"rocketPower", FieldNumber<&player, &PlayerState::rocketPower>,
     SetFieldNumber<&player, &PlayerState::rocketPower>},
    {"laserPower", FieldNumber<&player, &PlayerState::laserPower>, SetFieldNumber<&player, &PlayerState::laserPower>},
    {"equipment", PlayerNumbers<&PlayerState::equipment>, SetPlayerNumbers<&PlayerState::equipment>},
    {"playerX", FieldNumber<&player, &PlayerState::playerX>, SetFieldNumber<&player, &PlayerState::playerX>},
    {"playerY", FieldNumber<&player, &PlayerState::playerY>, SetFieldNumber<&player, &PlayerState::playerY>},
    {"heading", Heading, SetHeading},
    {"viewX", FieldNumber<&starMap, &StarMap::viewX>, SetFieldNumber<&starMap, &StarMap::viewX>},
    {"viewY", FieldNumber<&starMap, &StarMap::viewY>, SetFieldNumber<&starMap, &StarMap::viewY>},
    {"levelRow", FieldNumber<&levelMap, &LevelMap::row>, SetFieldNumber<&levelMap, &LevelMap::row>},
    {"mapScrolling", FieldNumber<&flight, &FlightState::mapScrolling>,
     SetFieldNumber<&flight, &FlightState::mapScrolling>},
    {"waveScriptDone", FieldNumber<&waves, &WaveState::waveScriptDone>,
     SetFieldNumber<&waves, &WaveState::waveScriptDone>},
    {"enemies", EnemyCount, nullptr},
    {"players", PlayerCount, nullptr},
    {"effects", EffectCount, nullptr},
    {"dialogs", DialogTitles, nullptr},
    {"messageId", FieldNumber<&messageBox, &MessageBoxState::messageId>, nullptr},
    {"currentPlanet", FieldNumber<&campaign, &CampaignState::currentPlanet>,
     SetFieldNumber<&campaign, &CampaignState::currentPlanet>},
    {"missionIndex", FieldNumber<&campaign, &CampaignState::missionIndex>, SetMissionIndex},
    {"missionActive", FieldNumber<&campaign, &CampaignState::missionActive>,
     SetFieldNumber<&campaign, &CampaignState::missionActive>},
    {"planetsDone", PlanetsDone, SetPlanetsDone},
    {"selectedMission", FieldNumber<&missionDialog, &MissionDialogState::selectedMission>,
     SetFieldNumber<&missionDialog, &MissionDialogState::selectedMission>},
    {"planetStock", PlanetStockNumbers, SetPlanetStockNumbers},
    {"flightHintShown", FieldNumber<&flight, &FlightState::flightHintShown>,
     SetFieldNumber<&flight, &FlightState::flightHintShown>},
    {"flightStarted", FieldNumber<&flight, &FlightState::flightStarted>,
     SetFieldNumber<&flight, &FlightState::flightStarted>},
    {"missionLevel", FieldNumber<&flight, &FlightState::missionLevel>, nullptr},
    {"endCountdown", FieldNumber<&flight, &FlightState::endCountdown>, nullptr},
    {"invulnerable", FieldNumber<&player, &PlayerState::invulnerable>,
     SetFieldNumber<&player, &PlayerState::invulnerable>},
    {"endlessShield", FieldNumber<&player, &PlayerState::endlessShield>, SetEndlessShield},
    {"enemiesBrought", FieldNumber<&spawnTally, &SpawnTally::enemies>, nullptr},
    {"bigEnemiesBrought", FieldNumber<&spawnTally, &SpawnTally::bigEnemies>, nullptr},
    {"crystalsBrought", FieldNumber<&spawnTally, &SpawnTally::crystals>, nullptr},
    {"pointerStyle", FieldNumber<&windowSettings, &WindowSettings::pointerStyle>,
     SetFieldNumber<&windowSettings, &WindowSettings::pointerStyle>},
    {"windowColour", FieldNumber<&windowSettings, &WindowSettings::windowColour>,
     SetFieldNumber<&windowSettings, &WindowSettings::windowColour>},
    {"transparentWindows", FieldNumber<&windowSettings, &WindowSettings::transparentWindows>,
     SetFieldNumber<&windowSettings, &WindowSettings::transparentWindows>},
    {"soundEnabled", FieldNumber<&audioFlags, &AudioFlags::soundEnabled>,
     SetFieldNumber<&audioFlags, &AudioFlags::soundEnabled>},
    {"musicEnabled", FieldNumber<&audioFlags, &AudioFlags::musicEnabled>,
     SetFieldNumber<&audioFlags, &AudioFlags::musicEnabled>},
    {"musicPlaying", FieldNumber<&audioFlags, &AudioFlags::musicPlaying>,
     SetFieldNumber<&audioFlags, &AudioFlags::musicPlaying>},
    {"shopOffer", ShopOffer, SetShopOffer},
    {"stockHere", StockHere, SetStockHere},
    {"selectedItem", FieldNumber<&shop, &ShopState::selectedItem>, SetFieldNumber<&shop, &ShopState::selectedItem>},
    {"draggedItem", FieldNumber<&shop, &ShopState::draggedItem>, nullptr},
    {"dropTargetSlot", FieldNumber<&shop, &ShopState::dropTargetSlot>, nullptr},
    {"editedLevel", FieldNumber<&editor, &EditorState::editedLevel>,
     SetFieldNumber<&editor, &EditorState::editedLevel>},
    {"editorActive", FieldNumber<&editor, &EditorState::editorActive>, nullptr},
    {"scrollRow", FieldNumber<&editor, &EditorState::scrollRow>, nullptr},
    {"scrollColumn", FieldNumber<&editor, &EditorState::scrollColumn>, nullptr},
    {"paletteTop", FieldNumber<&editor, &EditorState::paletteTop>, nullptr},
    {"currentTile", FieldNumber<&editor, &EditorState::currentTile>, nullptr},
    {"carryingTile", FieldNumber<&editor, &EditorState::carryingTile>, nullptr},
    {"editorCellsWritten", FieldNumber<&editor, &EditorState::editorCellsWritten>, nullptr},
};

// The player's comforts (pause, bindings, loudness), the frame's checksum and the random
// state: asked with "expect" (a recording checks them at its end), left out of the "state"
// dump, whose files of the sixteen mission flights stay as they always were.
const RunnerStateName comfortStateNames[] = {
    {"frameChecksum", FrameChecksum, nullptr},
    {"randomState", FieldNumber<&gameRandom, &GameRandom::state>, SetFieldNumber<&gameRandom, &GameRandom::state>},
    {"paused", FieldNumber<&gameClock, &GameClock::paused>, nullptr},
    {"musicPaused", MusicPaused, nullptr},
    {"volleyInterval", FieldNumber<&weapons, &WeaponState::volleyInterval>, nullptr},
    {"bindings", Bindings, nullptr},
    {"musicVolume", MusicVolume, nullptr},
    {"soundVolume", SoundVolume, nullptr},
    {"padDeadZone", FieldNumber<&controls, &ControlsSettings::padDeadZone>, nullptr},
    {"windowFullscreen", WindowFullscreen, nullptr},
    {"windowScale", WindowScale, nullptr},
    {"optionsWaitingForKey", FieldNumber<&optionsWindow, &OptionsWindow::waitingForKey>, nullptr},
    {"optionsHint", OptionsHint, nullptr},
    {"undoDepth", UndoDepth, nullptr},
    {"redoDepth", RedoDepth, nullptr},
};

}  // namespace

// The span looks into a constant table that lives as long as the program, so it may be kept and
// has nothing to release.
std::span<const RunnerStateName> RunnerStateNames() { return runnerStateNames; }

std::span<const RunnerStateName> UnlistedStateNames() { return comfortStateNames; }

// Compares names exactly, including upper and lower case: "score" is found, "Score" is not. The
// pointer leads into one of the constant tables and stays valid; nullptr means the name is in
// neither, which the script parser reports as an error.
const RunnerStateName* FindRunnerStateName(const std::string& name) {
  for (const RunnerStateName& entry : runnerStateNames)
    if (name == entry.name) return &entry;
  for (const RunnerStateName& entry : comfortStateNames)
    if (name == entry.name) return &entry;
  return nullptr;
}
