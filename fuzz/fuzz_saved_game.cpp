// Feeds arbitrary bytes to the saved-game reader as the file of slot 1: the slot labels of
// the load dialog, loading the slot, and the planet screen, the shop and the mission
// dialog drawn from what was loaded. A game that loads must save back to the same record (its reserved bytes
// zeroed, its eighth equipment place as the game held it); one that does not must leave
// the campaign freshly reset.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/start_up.h"
#include "campaign/campaign.h"
#include "core/screen_state.h"
#include "formats/saved_game_format.h"
#include "game/player.h"
#include "game/saved_game.h"
#include "gfx/frame.h"
#include "platform/platform.h"
#include "screens/load_game.h"
#include "screens/mission_dialog.h"
#include "screens/planet_screen.h"
#include "screens/save_dialogs.h"
#include "screens/shop.h"
#include "support.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/window_font.h"
#include "ui/window_system.h"

namespace {

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  StartFuzzDisplay(640, 480);
  SetUpWindowFont();
  SetUpWindowIcons();
  EnterScratchFolder("kestrel_fuzz_saved_game", {"Data/SaveGame"});
}

void WriteFile(const char* name, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpOnce();
  while (openDialogs != nullptr) CloseDialog(openDialogs.get());
  WriteFile(SlotFileName(1), data, size);

  // The label is a planet's name or one of the slot texts, never bytes of the file.
  const char* label = SlotLabel(1);
  bool named = std::strcmp(label, "[Empty Slot]") == 0 || std::strcmp(label, "[Damaged Slot]") == 0;
  for (int i = 0; i < kCampaignPlanets; ++i) named = named || label == planetTable[static_cast<size_t>(i)].name;
  if (!named) std::abort();

  screen.windowSystemActive = 1;
  ShowLoadDialog();
  DrawDialogs();
  while (openDialogs != nullptr) CloseDialog(openDialogs.get());

  player.equipment[7] = 0xBEEF;
  screen.screenState = kScreenTitle;
  const SavedGameRecord before = MakeSavedGameRecord();
  LoadGame(1);
  const bool loaded = !messageBox.messageOpen;
  if (loaded) {
    if (screen.screenState != kScreenPlanet || campaign.currentPlanet >= kCampaignPlanets ||
        campaign.missionIndex >= kCampaignPlanets)
      std::abort();
    SavedGameRecord expected{};
    std::memcpy(expected.data(), data, kSavedGameSize);
    std::memset(expected.data() + kSaveReserved, 0, kSaveReservedEnd - kSaveReserved);
    expected[kSaveEquipment + 14] = 0xEF;
    expected[kSaveEquipment + 15] = 0xBE;
    // A mission held on a planet already rescued is dropped on loading.
    if (campaign.missionPlanet->done != 0) {
      if (campaign.missionActive != 0) std::abort();
      expected[kSaveMissionActive] = 0;
    }
    if (MakeSavedGameRecord() != expected) std::abort();
  } else if (MakeSavedGameRecord() != before || screen.screenState != kScreenTitle) {
    // A slot that does not load leaves the running game exactly as it was.
    std::abort();
  }

  // Whatever was loaded is drawn: the planet screen with its texts, the shop with the
  // loaded stock and equipment, and the mission dialog.
  screen.screenState = kScreenPlanet;
  PlanetScreenFrame();
  screen.screenState = kScreenShop;
  shop.shopPictureStale = 1;
  ShopFrame();
  ShopFrame();
  ShowMissionDialog();
  DrawDialogs();
  while (openDialogs != nullptr) CloseDialog(openDialogs.get());
  ResetCampaign();
  campaign.currentPlanet = 0;
  return 0;
}
