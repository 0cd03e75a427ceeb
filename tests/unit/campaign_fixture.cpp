/*
 * Brings the game's global state to a known start before each campaign test and puts it back
 * afterwards, so no test sees what another left. The helpers below it let a test look at the
 * results from outside: they search the list of open dialogs, read the message box's label and
 * move whole files in and out of the working folder.
 */
#include "campaign_fixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "campaign/campaign.h"
#include "core/screen_state.h"
#include "game/cockpit.h"
#include "game/player.h"
#include "screens/mission_dialog.h"
#include "screens/save_dialogs.h"
#include "state_records.h"
#include "test_support.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/window_font.h"
#include "ui/window_system.h"

namespace campaigntest {

namespace {

// Closes the head of the list until none is left, which relies on CloseDialog taking the dialog
// out of openDialogs.
void CloseEveryDialog() {
  while (openDialogs != nullptr) CloseDialog(openDialogs.get());
}

}  // namespace

void CampaignTest::SetUp() {
  StartHeadlessForTest();
  SetUpWindowFont();
  SetUpWindowIcons();
  CloseEveryDialog();
  ResetStateRecords();
  // The path is relative, so it lands in the folder member's own directory, which exists before
  // SetUp runs.
  std::filesystem::create_directories("Data/SaveGame");
  ResetCampaign();
  // Set by hand because ResetCampaign leaves the held mission as it was.
  campaign.missionActive = 1;
  screen = ScreenFlags{.screenState = kScreenPlanet, .gameInProgress = 1};
  player.energy = kFullEnergy;
  player.ships = 3;
  cockpit.savedSpecials = {};
}

void CampaignTest::TearDown() {
  CloseEveryDialog();
  ResetCampaign();
  ResetStateRecords();
  StopHeadlessForTest();
}

Dialog* FindDialog(const char* title) {
  // Walks from the head and returns the first match; dialogs without a title are passed over
  // before strcmp could read a null.
  for (Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get())
    if (d->title != nullptr && std::strcmp(d->title, title) == 0) return d;
  return nullptr;
}

std::string MessageText() {
  if (!messageBox.messageOpen || messageBox.messageDialog == nullptr ||
      messageBox.messageDialog->items->labels == nullptr)
    return "";
  std::string text = messageBox.messageDialog->items->labels->text;
  // The label wraps its text in place with line feeds; read it as the one line it was.
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

// A missing file and an empty one both give an empty vector.
std::vector<uint8_t> ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace campaigntest
