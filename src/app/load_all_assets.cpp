#include "app/load_all_assets.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "campaign/campaign.h"
#include "enemies/flight_paths.h"
#include "formats/screen_box.h"
#include "game/object_list.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "game/star_map.h"
#include "gfx/asset_table.h"
#include "gfx/frame.h"
#include "ui/config_file.h"
#include "ui/controls_file.h"
#include "ui/window_font.h"
#include "ui/window_system.h"

void LoadAllAssets() {
  // 1. The configuration file, so the sound and music settings are known before anything
  //    plays.
  ReadConfig();
  //    Then the key bindings and the loudness, from the file beside it.
  ReadControls();

  // 2. Reset the campaign tables: planets, missions and the shop's stock.
  ResetCampaign();

  // 3. Every picture of the asset table.
  LoadAssetPictures();

  // 4. The whole star map file "Data/Other/StarMap.dat" into the star map's buffer.
  LoadStarMap();

  // 5. The sound effects.
  LoadSounds();

  // 6. The back buffer's geometry; start-up replaces the pitch with the real one afterwards.
  screenTarget.byteSize = uint32_t{kScreenWidth} * kScreenHeight;
  screenTarget.width = kScreenWidth;
  screenTarget.height = kScreenHeight;
  screenTarget.pitch = kScreenWidth;

  // 7. The window font and the window icons, then the object group bound to screenTarget
  //    with its object lists.
  SetUpWindowFont();
  SetUpWindowIcons();
  SetUpObjectLists();

  // 8. The player ship object.
  CreatePlayerShip();

  // 9. The 38 flight paths.
  LoadPaths();

  // 10. The title music "Data/Music/EnchGard.mid"; it plays only when music is on.
  PlayMusic(kTitleMusic);

  // 11. Clear the player's six held specials.
  player.specials.fill(0);
}
