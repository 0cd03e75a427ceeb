#include "state_records.h"

#include "audio/audio_flags.h"
#include "campaign/campaign.h"
#include "core/game_clock.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "editor/level_editor.h"
#include "enemies/spawn.h"
#include "enemies/wave_script.h"
#include "game/cockpit.h"
#include "game/level_map.h"
#include "game/mission_frame.h"
#include "game/player.h"
#include "game/player_specials.h"
#include "game/star_map.h"
#include "game/weapons.h"
#include "screens/controls_page.h"
#include "screens/new_game.h"
#include "screens/options_window.h"
#include "screens/shop.h"
#include "ui/controls_file.h"
#include "ui/settings_state.h"
#include "ui/window_system.h"

void ResetStateRecords() {
  CloseEditorLevel();  // the editor's background picture too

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
  campaign = CampaignState{};
  shop = ShopState{};
  controlsPage = ControlsPage{};
  newGameChoice = NewGameChoice{};
  cockpit = CockpitState{};
  editor = EditorState{};
}
