/*
 * Plays the game unattended: RunAutopilot runs WinMain on the headless back end with Feed as its
 * message source. Feed carries out the actions queued in driver one by one and calls Plan when the
 * queue is empty, so a plan sees the game as it stands after the earlier input. Plan works by
 * phase, reads the game's own globals and dialogs, and queues the next clicks, keys and ticks.
 * Planet is the hub: mission choice and shop lead back to it, and it launches once both are
 * settled. A finished run and a stuck one both end in Closing, which sends the game a Close
 * message.
 */
#include "autopilot/driver.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "autopilot/busiest_frame.h"
#include "autopilot/field.h"
#include "autopilot/menus.h"
#include "autopilot/mission_watch.h"
#include "autopilot/pilot.h"
#include "autopilot/shop_plan.h"
#include "campaign/campaign.h"
#include "core/game_clock.h"
#include "core/screen_state.h"
#include "enemies/wave_script.h"
#include "formats/planet_screen_layout.h"
#include "formats/shop_screen_layout.h"
#include "formats/title_screen_layout.h"
#include "game/flight_state.h"
#include "game/player.h"
#include "game/player_specials.h"
#include "game/shop_items.h"
#include "platform/file_places.h"
#include "platform/headless_control.h"
#include "platform/key_map.h"
#include "platform/platform.h"
#include "screens/shop.h"
#include "ui/dialog.h"

namespace {

constexpr uint32_t kTickMs = 41;                  // one game step a tick, at the game's own pace
// Counted in calls of Plan: a waiting call queues one tick, so 3000 of them come to about 123
// seconds of game time.
constexpr int kMenuPatience = 3000;               // ticks a menu may take before the run counts as stuck
constexpr uint32_t kMissionPatienceMs = 1200000;  // twenty minutes of game time

enum : uint32_t { kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27, kKeyDown = 0x28, kKeyD = 0x44, kKeyF1 = 0x70 };

// Pointer uses a and b as x and y, KeyDown and KeyUp use a as the key code, and the other kinds
// leave both at 0.
struct Action {
  enum Kind { Tick, Pointer, ButtonDown, ButtonUp, KeyDown, KeyUp, Close } kind;
  int a = 0, b = 0;
};

enum class Phase { Boot, NewGame, Planet, SelectMission, Shop, Launch, Mission, Closing };

struct Driver {
  AutopilotOptions options;
  std::deque<Action> actions;
  Phase phase = Phase::Boot;
  int phaseTicks = 0;
  int status = kAutopilotDone;
  bool closed = false;
  int mission = 0;           // the mission being readied or flown, 1 to 16
  std::vector<int> shopped;  // missions before which the shop was visited
  // Items already dragged on this shop visit, bought or sold; cleared when PlanPlanet next heads
  // for the shop.
  std::vector<uint16_t> refused;
  PilotState pilot;
  MissionWatch watch;
  BusiestFrame busiest;
  // True from the first step in flight until FinishMission. It switches off the menu patience in
  // Plan and tells PlanMission that leaving the mission screen is the end, not the wait before the
  // start.
  bool watching = false;
  // The keys as they will be once the queue has run, not as the game has them now.
  std::vector<uint32_t> keysDown;
  uint32_t specialKey = 0;  // a special key held for one step
  Field field;
};

Driver driver;

void Push(Action::Kind kind, int a = 0, int b = 0) { driver.actions.push_back(Action{kind, a, b}); }

void Ticks(int n) {
  for (int i = 0; i < n; ++i) Push(Action::Tick);
}

// A click as a player gives it: the button held for a few frames.
void Click(ScreenPoint p, int hold = 3) {
  // With hold at 3 a click takes 5 ticks, 205 ms of game time; the last two let the game run with
  // the button up before the next action.
  Push(Action::Pointer, p.x, p.y);
  Push(Action::ButtonDown);
  Ticks(hold);
  Push(Action::ButtonUp);
  Ticks(2);
}

void EnterPhase(Phase phase) {
  driver.phase = phase;
  driver.phaseTicks = 0;
}

void Stuck(const char* why) {
  std::fprintf(stderr, "kestrel_autopilot: stuck: %s (screen %d, dialogs %s)\n", why, screen.screenState,
               openDialogs != nullptr && openDialogs->title != nullptr ? openDialogs->title : "none");
  driver.status = kAutopilotStuck;
  EnterPhase(Phase::Closing);
}

// Queues just the difference to the keys already held, releases first. With D and Left down and D
// and Right wanted, it queues Left up and Right down and leaves D alone.
void SetKeys(std::vector<uint32_t> wanted) {
  for (uint32_t key : driver.keysDown)
    if (std::find(wanted.begin(), wanted.end(), key) == wanted.end()) Push(Action::KeyUp, static_cast<int>(key));
  for (uint32_t key : wanted)
    if (std::find(driver.keysDown.begin(), driver.keysDown.end(), key) == driver.keysDown.end())
      Push(Action::KeyDown, static_cast<int>(key));
  driver.keysDown = std::move(wanted);
}

// The campaign's next mission: the first planet not yet rescued.
int NextCampaignMission() {
  // Missions count from 1 and the table from 0, which leaves 0 free to mean that no planet is
  // left.
  for (int i = 0; i <= lastMissionIndex; ++i)
    if (planetTable[static_cast<size_t>(i)].done == 0) return i + 1;
  return 0;
}

bool NoDialogs() { return openDialogs == nullptr; }

// Takes one step a call and checks everything again on the next, so a click that changed nothing
// is simply seen as not done yet.
void PlanPlanet() {
  if (screen.screenState != kScreenPlanet) {
    Ticks(1);
    return;
  }
  if (!NoDialogs()) {
    // A notice the game put up (the planet screen's own messages): read and closed.
    ScreenPoint ok;
    if (AnyNoticeButton(ok)) {
      std::fprintf(stderr, "kestrel_autopilot: the game says: %s\n", NoticeText().c_str());
      Click(ok);
    } else {
      Ticks(1);
    }
    return;
  }
  const auto index = static_cast<uint16_t>(driver.mission - 1);
  if (driver.options.mission != 0 && campaign.currentPlanet != index) {
    // The one state the autopilot writes: a mission alone starts on its planet with the
    // starting ship, as if the ones before had been flown without a visit to the shop.
    campaign.currentPlanet = index;
    campaign.missionIndex = index;
    campaign.missionPlanet = &planetTable[index];
    campaign.missionActive = 1;
  }
  // In a campaign the mission is accepted through the game's own dialog. SelectMission comes back
  // here, and this test then lets the plan go on to the shop or the launch.
  if (campaign.missionActive == 0 || campaign.missionIndex != index || campaign.currentPlanet != index) {
    Click(Centre(kPlanetScreenRegionBoxes[kRegionMission]));
    EnterPhase(Phase::SelectMission);
    return;
  }
  if (driver.options.shopPlan != ShopPlan::kNone &&
      std::find(driver.shopped.begin(), driver.shopped.end(), driver.mission) == driver.shopped.end()) {
    // Noted before the visit: on the way back from the shop this entry is what lets the plan go on
    // to the launch instead of in again.
    driver.shopped.push_back(driver.mission);
    driver.refused.clear();
    Click(Centre(kPlanetScreenRegionBoxes[kRegionShop]));
    EnterPhase(Phase::Shop);
    return;
  }
  Click(Centre(kPlanetScreenRegionBoxes[kRegionLaunch]));
  EnterPhase(Phase::Launch);
}

void PlanShop() {
  if (screen.screenState != kScreenShop) {
    Ticks(1);
    return;
  }
  ScreenPoint ok;
  if (AnyNoticeButton(ok)) {  // the shop said no: not enough money, or the same kind installed
    std::fprintf(stderr, "kestrel_autopilot: the shop says: %s\n", NoticeText().c_str());
    Click(ok);
    return;
  }
  // Equipment and money are read afresh after the last drag has run its ticks, so the step fits
  // what the shop really did.
  const ShopStep step =
      NextShopStep(driver.options.shopPlan, shop.shopOffer, player.equipment, player.money, driver.refused);
  if (step.kind == ShopStep::kNone) {
    std::string names;
    for (int s = 0; s < kActiveEquipmentSlots; ++s)
      if (player.equipment[static_cast<size_t>(s)] != kItemEmpty)
        names += std::string(names.empty() ? "" : ", ") + ShopItemFor(player.equipment[static_cast<size_t>(s)]).name;
    std::fprintf(stderr, "kestrel_autopilot: before mission %d the ship carries %s; money %u\n", driver.mission,
                 names.empty() ? "nothing" : names.c_str(), player.money);
    Click(Centre(kShopExitBox));
    EnterPhase(Phase::Planet);
    return;
  }
  // The drag: press on the item, move over to the free place, let go there.
  ScreenPoint from, to;
  if (step.kind == ShopStep::kBuy) {
    driver.refused.push_back(step.item);  // tried once a visit, bought or not
    from = Centre(OfferPressBox(step.offerSlot));
    to = Centre(InstalledPressBox(step.installedSlot));
  } else {
    driver.refused.push_back(step.item);  // never bought back on the same visit
    from = Centre(InstalledPressBox(step.installedSlot));
    to = Centre(OfferDropBox(step.offerSlot));
  }
  // The drag is spread over 7 ticks, so the game can see the press, a point halfway and the target
  // as separate steps. From x 100 to x 300 it stops at 200.
  Push(Action::Pointer, from.x, from.y);
  Push(Action::ButtonDown);
  Ticks(2);
  Push(Action::Pointer, (from.x + to.x) / 2, (from.y + to.y) / 2);
  Ticks(1);
  Push(Action::Pointer, to.x, to.y);
  Ticks(2);
  Push(Action::ButtonUp);
  Ticks(2);
}

void FinishMission(bool won) {
  // The releases are queued ahead of anything the next phase adds, so no flying key stays down in
  // the menus.
  SetKeys({});
  EndWatch(driver.watch, won, player.energy, player.score, GameMilliseconds());
  std::printf("%s\n", ResultLine(driver.watch.result).c_str());
  std::fflush(stdout);
  if (!driver.options.busiestFramePath.empty()) {
    if (WriteBusiestFrame(driver.busiest, driver.options.busiestFramePath))
      std::fprintf(stderr, "kestrel_autopilot: the busiest frame, %d enemy shots at %.1f s, is in %s\n",
                   driver.busiest.shots, driver.busiest.seconds, driver.options.busiestFramePath.c_str());
    else
      std::fprintf(stderr, "kestrel_autopilot: no busiest frame written to %s\n",
                   driver.options.busiestFramePath.c_str());
  }
  driver.watching = false;
  // A loss ends the run, and so does a mission flown alone or a campaign with no planet left.
  if (!won || driver.options.mission != 0 || NextCampaignMission() == 0) {
    EnterPhase(Phase::Closing);
    return;
  }
  // Looked up in the planet table, not counted up by one, so planets already rescued are passed
  // over.
  driver.mission = NextCampaignMission();
  EnterPhase(Phase::Planet);
}

void PlanMission() {
  if (screen.screenState != kScreenMission) {
    // Leaving the mission screen ends the flight: the planet screen with the game still in
    // progress counts as won, any other outcome as lost.
    if (driver.watching) FinishMission(screen.screenState == kScreenPlanet && screen.gameInProgress != 0);
    else Ticks(1);
    return;
  }
  if (flight.flightStarted == 0) {
    Ticks(1);
    return;
  }
  const uint32_t now = GameMilliseconds();
  ReadField(driver.field);
  // The first step in flight only sets up the watch and the pilot; WatchStep begins with the
  // second.
  if (!driver.watching) {
    driver.watching = true;
    StartWatch(driver.watch, driver.mission, driver.options.difficulty, driver.options.variant, player.ships,
               player.score, player.energy, now);
    ResetPilot(driver.pilot, PilotVariantFor(driver.options.variant, driver.options.reactionMs), kTickMs);
  } else {
    WatchStep(driver.watch, driver.field, waves.waveScriptDone != 0 || flight.endCountdown != kEndCountdownSteps,
              player.score, now);
    if (!driver.options.busiestFramePath.empty())
      WatchBusiestFrame(driver.busiest, driver.field, (now - driver.watch.startMs) / 1000.0);
  }
  // The menu patience does not run in flight, so this is the limit there: about 29,268 steps of 41
  // ms.
  if (now - driver.watch.startMs > kMissionPatienceMs) {
    Stuck("the mission does not end");
    return;
  }
  const Move move = PilotStep(driver.pilot, driver.field);
  // D is in the list at each step, so SetKeys keeps it held for the whole flight.
  std::vector<uint32_t> keys{kKeyD};
  if (move.dx < 0) keys.push_back(kKeyLeft);
  if (move.dx > 0) keys.push_back(kKeyRight);
  if (move.dy < 0) keys.push_back(kKeyUp);
  if (move.dy > 0) keys.push_back(kKeyDown);
  // A special is tapped for one step, so that one is spent.
  if (driver.specialKey != 0) {
    // Left out of this step's keys, the special is released by SetKeys. If step 1 presses F2, step
    // 2 lets it go and step 3 is the first that can choose again.
    driver.specialKey = 0;
  } else if (int n = ChooseSpecial(driver.field, player.specials, activeSpecials.rapidFireOn != 0,
                                   activeSpecials.doubleLaserOn != 0);
             n != 0) {
    driver.specialKey = kKeyF1 + static_cast<uint32_t>(n - 1);
    keys.push_back(driver.specialKey);
  }
  SetKeys(keys);
  // One tick a plan, so the pilot decides anew for each game step.
  Ticks(1);
}

void Plan() {
  ++driver.phaseTicks;
  const bool inFlight = driver.phase == Phase::Mission && driver.watching;
  if (!inFlight && driver.phase != Phase::Closing && driver.phaseTicks > kMenuPatience) {
    // Stuck sets the phase to Closing, so the switch below queues the Close in this same call.
    Stuck(driver.phase == Phase::Mission ? "the mission does not start" : "a menu does not answer");
  }
  switch (driver.phase) {
    case Phase::Boot:
      // The screen state alone is not enough: a frame must have been shown and no dialog may be
      // open before the click.
      if (screen.screenState == kScreenTitle && platform::headless::FramesShown() > 0 && NoDialogs()) {
        Click(Centre(kTitleAreaBoxes[kAreaNewGame]));
        EnterPhase(Phase::NewGame);
      } else {
        Ticks(1);
      }
      break;
    case Phase::NewGame: {
      ScreenPoint level, mode, ok;
      const char* levels[] = {"Easy", "Medium", "Hard"};
      if (DialogRadioAt("Start New Game", levels[driver.options.difficulty], 0, level) &&
          DialogRadioAt("Start New Game", "Arcade Mode", 0, mode) && DialogButtonAt("Start New Game", "Ok!", ok)) {
        // Clicked only once all three controls are found, with Ok! last because the choices must
        // be made before it.
        Click(level);
        Click(mode);
        Click(ok);
        driver.mission = driver.options.mission != 0 ? driver.options.mission : 1;
        EnterPhase(Phase::Planet);
      } else {
        Ticks(1);
      }
      break;
    }
    case Phase::Planet: PlanPlanet(); break;
    case Phase::SelectMission: {
      ScreenPoint row, accept;
      if (DialogRadioAt("Select Mission", nullptr, static_cast<uint16_t>(driver.mission), row) &&
          DialogButtonAt("Select Mission", "Accept Mission", accept)) {
        Click(row);
        Click(accept);
        EnterPhase(Phase::Planet);
      } else if (screen.screenState == kScreenPlanet && driver.phaseTicks > 20) {
        // Twenty waits, about 820 ms, give the click time to bring up the dialog; before that a
        // missing row proves nothing.
        Stuck("mission not offered");
      } else {
        Ticks(1);
      }
      break;
    }
    case Phase::Shop: PlanShop(); break;
    case Phase::Launch:
      // Still on the planet screen, an open dialog means a refusal at once, while no dialog is
      // given twenty waits first.
      if (screen.screenState == kScreenMission) EnterPhase(Phase::Mission);
      else if (screen.screenState == kScreenPlanet && NoDialogs() && driver.phaseTicks > 20) Stuck("no launch");
      else if (screen.screenState == kScreenPlanet && !NoDialogs()) Stuck("the launch was refused");
      Ticks(1);
      break;
    case Phase::Mission: PlanMission(); break;
    case Phase::Closing: Push(Action::Close); break;
  }
}

// The headless back end asks for messages whenever the game's queue is empty.
bool Feed() {
  for (;;) {
    // Once Close has been posted there is nothing more to feed, and the game is told so.
    if (driver.closed) return false;
    if (driver.actions.empty()) Plan();
    if (driver.actions.empty()) Ticks(1);  // a plan that only changed its mind waits a tick
    const Action action = driver.actions.front();
    driver.actions.pop_front();
    switch (action.kind) {
      case Action::Tick:
        // The clock moves before the tick is posted, so the game handles the tick at its new time.
        platform::headless::AdvanceClock(kTickMs);
        platform::headless::PostTimerTick();
        // Returning hands control to the game. With no timer running the loop goes on instead, as
        // it does after pointer and button actions; in a menu the patience in Plan ends such a
        // wait.
        if (platform::headless::TimerRunning()) return true;
        break;
      case Action::Pointer: platform::headless::SetPointer(action.a, action.b); break;
      case Action::ButtonDown: platform::headless::SetButton(platform::MouseButton::Left, true); break;
      case Action::ButtonUp: platform::headless::SetButton(platform::MouseButton::Left, false); break;
      case Action::KeyDown:
      case Action::KeyUp:
        if (platform::PostKey(static_cast<uint32_t>(action.a), action.kind == Action::KeyDown)) return true;
        break;
      case Action::Close:
        // Set so that RunAutopilot can tell an end it asked for from a game that ended by itself.
        driver.closed = true;
        platform::PostMessage(platform::Message{platform::MessageType::Close, 0});
        return true;
    }
  }
}

// A folder of the run's own: the game writes its settings there, and reads the data set
// through a link to the folder given, which it never writes into.
struct RunFolder {
  std::filesystem::path path;
  // Does nothing while path is empty, as when mkdtemp failed. remove_all deletes the Data link
  // itself and does not follow it, so the data set stays.
  ~RunFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

int RunAutopilot(const AutopilotOptions& options) {
  std::error_code error;
  // Made absolute because a relative link target would be looked up from the folder that holds the
  // link, not from the caller's.
  const std::filesystem::path data = std::filesystem::absolute(options.dataFolder, error);
  if (error || !std::filesystem::is_directory(data)) {
    std::fprintf(stderr, "kestrel_autopilot: %s is no folder\n", options.dataFolder.c_str());
    return kAutopilotUsage;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrel_autopilot.XXXXXX").string();
  RunFolder folder;
  // mkdtemp writes the name it chose into pattern itself, which is then the folder's path.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::fprintf(stderr, "kestrel_autopilot: cannot make a folder to run in\n");
    return kAutopilotStuck;
  }
  folder.path = pattern;
  std::filesystem::create_directories(folder.path / "shared", error);
  std::filesystem::create_directory_symlink(data, folder.path / "shared" / "Data", error);
  std::filesystem::create_directories(folder.path / "player", error);
  if (error) {
    std::fprintf(stderr, "kestrel_autopilot: cannot set up %s: %s\n", folder.path.c_str(), error.message().c_str());
    return kAutopilotStuck;
  }
  platform::FilePlaces places{folder.path / "player", folder.path / "shared"};
  std::string placesError;
  if (!platform::EnterFilePlaces(places, placesError)) {
    std::fprintf(stderr, "kestrel_autopilot: %s\n", placesError.c_str());
    return kAutopilotStuck;
  }

  // Starts from a fresh state, so a second run in the same process takes over no phase, keys or
  // queue.
  driver = Driver{};
  driver.options = options;
  // The game runs in a folder of its own: a picture asked for goes where the caller stands.
  if (!options.busiestFramePath.empty())
    driver.options.busiestFramePath = std::filesystem::absolute(options.busiestFramePath, error).string();
  platform::Options start;
  start.backend = platform::Backend::Headless;
  start.tickMs = kTickMs;
  start.tracePath = options.tracePath.empty() ? "" : std::filesystem::absolute(options.tracePath, error).string();
  platform::Start(start);
  platform::headless::SetMessageSource(Feed);
  const int result = WinMain();
  if (result != 0 && !driver.closed) {
    std::fprintf(stderr, "kestrel_autopilot: stuck: the game ended by itself (screen %d)\n", screen.screenState);
    driver.status = kAutopilotStuck;
  }
  platform::headless::SetMessageSource(nullptr);
  platform::Shutdown();
  // Moves to the parent folder before RunFolder's destructor removes the run's folder, so the
  // process is not left standing in a deleted one.
  std::filesystem::current_path(folder.path.parent_path(), error);
  // A result of 0 is taken as a failed start, whatever status the driver holds.
  if (result == 0) {
    std::fprintf(stderr, "kestrel_autopilot: the display did not start\n");
    return kAutopilotStuck;
  }
  return driver.status;
}
