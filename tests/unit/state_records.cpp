/*
 * Puts the program's global state records back to their default values in one call, so that
 * nothing set earlier carries over. Things that need more than overwriting, such as the editor's
 * level, open dialogs, input and the campaign, go through their own functions. The other records
 * are replaced whole, which covers a field added to one of them later, while a new record needs a
 * line of its own.
 */
#include "state_records.h"

#include "app/start_up.h"
#include "audio/audio_flags.h"
#include "campaign/campaign.h"
#include "core/game_clock.h"
#include "core/game_random.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "editor/level_editor.h"
#include "enemies/spawn.h"
#include "enemies/wave_script.h"
#include "game/cockpit.h"
#include "game/flight_state.h"
#include "game/level_map.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_specials.h"
#include "game/star_map.h"
#include "game/weapons.h"
#include "screens/controls_page.h"
#include "screens/credits.h"
#include "screens/mission_dialog.h"
#include "screens/new_game.h"
#include "screens/options_window.h"
#include "screens/planet_screen.h"
#include "screens/save_dialogs.h"
#include "screens/settings_dialog.h"
#include "screens/shop.h"
#include "screens/title_screen.h"
#include "ui/controls_file.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/settings_state.h"
#include "ui/window_system.h"

void ResetStateRecords() {
  CloseEditorLevel();  // the editor's background picture too
  // An open dialog points at its open flag in a record; it goes before the flag is reset.
  while (openDialogs != nullptr) CloseDialog(openDialogs.get());

  ResetInput();
  screen = ScreenFlags{};
  gameClock = GameClock{};
  press = PressState{};
  windowSettings = WindowSettings{};
  controls = ControlsSettings{};
  controlsReport = ControlsReport{};
  optionsWindow = OptionsWindow{};
  audioFlags = AudioFlags{};
  player = PlayerState{};
  shipControl = ShipControl{};
  weapons = WeaponState{};
  activeSpecials = ActiveSpecials{};
  flight = FlightState{};
  waves = WaveState{};
  spawnTally = SpawnTally{};
  levelMap = LevelMap{};
  starMap = StarMap{};
  // The planets as start-up leaves them: their texts in their slots, none rescued.
  planetTable = {};
  // Runs after the planet table is emptied, because it fills in the planets' texts again, and
  // before the campaign record is replaced, so that record ends at its plain defaults whatever
  // this call set in it.
  ResetCampaign();
  campaign = CampaignState{};
  // Overwritten without CloseShop, which would write an open shop's row back into the planet stock
  // just reset.
  shop = ShopState{};
  controlsPage = ControlsPage{};
  newGameChoice = NewGameChoice{};
  cockpit = CockpitState{};
  editor = EditorState{};
  gameRandom = GameRandom{};
  objectMemory = ObjectMemory{};
  messageBox = MessageBoxState{};
  title = TitleState{};
  planetScreen = PlanetScreenState{};
  credits = CreditsState{};
  newGameDialog = NewGameDialogState{};
  settingsDialog = SettingsDialogState{};
  saveDialogs = SaveDialogState{};
  missionDialog = MissionDialogState{};
  displayObjects = DisplayObjects{};
  mousePointer = MousePointer{};
}
