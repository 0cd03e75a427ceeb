/*
 * Runs a mission from its first frame to its end. MissionFrame starts it when flightStarted is 0,
 * then updates the specials and, when the game clock says a step is due, runs MissionStep. Once
 * the wave script is done or no ships are left, the steps count endCountdown down, and at zero
 * EndMission picks the next screen and clears flightStarted, so the next call of MissionFrame
 * starts a new mission.
 */
#include "screens/mission_screen.h"

#include <cstddef>

#include "audio/music.h"
#include "campaign/campaign.h"
#include "core/game_clock.h"
#include "core/screen_state.h"
#include "enemies/level_scroll.h"
#include "enemies/random_range.h"
#include "enemies/spawn.h"
#include "enemies/wave_script.h"
#include "game/cockpit.h"
#include "game/flight_state.h"
#include "game/level_map.h"
#include "game/moving_text.h"
#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_control.h"
#include "game/player_ship.h"
#include "game/player_specials.h"
#include "game/weapons.h"
#include "gfx/frame.h"

namespace {

// Where a ship with no ships left goes: off the screen, out of the fight.
constexpr int16_t kOutOfFight = -1000;

void MissionStartUp() {
  flight.flightStarted = 1;
  // Levels count from 0 and missions from 1: planet 0 starts mission 1, which loads level 1 and
  // plays level music 0.
  flight.missionLevel = campaign.currentPlanet;
  StartMission(static_cast<uint16_t>(flight.missionLevel + 1));
  if (objectLists.playerShip != nullptr) objectLists.playerShip->angle = 0;
  ClearObjectList(objectLists.enemyList);
  ClearObjectList(objectLists.effectList);
  ClearPlayerShots();
  CreateMissionWeapons();
  levelMap.rowToggle = 0;
  flight.endCountdown = kEndCountdownSteps;
  // One reading, taken after the level and script are loaded, starts all three timers together.
  const uint32_t now = GameMilliseconds();
  flight.lastStepTime = now;
  shipControl.lastStarShotTime = now;
  shipControl.lastControlTime = now;
  player.playerX = kMissionStartX;
  player.playerY = kMissionStartY;
  if (flight.missionLevel < missionStartLines.size()) SpawnTickerText(missionStartLines[flight.missionLevel], 400, 0);
}

// A regeneration item now and then gives back one point of energy, never beyond full.
void Regenerate() {
  for (int slot = 0; slot < kActiveEquipmentSlots; ++slot) {
    if (player.equipment[static_cast<size_t>(slot)] != kItemRegeneration) continue;
    // Each slot holding the item rolls for itself, so two of them can give two points in one step;
    // energy is tested again before each point.
    if (RandomRange(0, 30) == 15 && player.energy < kFullEnergy) ++player.energy;
  }
}

void EndMission() {
  screen.screenState = kScreenPlanet;
  flight.flightStarted = 0;
  EndMissionMusic();
  if (campaign.missionPlanet != nullptr) campaign.missionPlanet->done = 1;
  campaign.missionActive = 0;
  player.money += kMissionReward;
  ClearObjectList(objectLists.enemyList);
  ClearObjectList(objectLists.effectList);
  // Without ships the title screen replaces the planet screen chosen above, and the game no longer
  // counts as in progress.
  if (player.ships == 0) {
    screen.screenState = kScreenTitle;
    screen.gameInProgress = 0;
  }
  flight.endCountdown = kEndCountdownSteps;
}

// The closing banner rises for 100 steps, then the mission is over.
void StepEnding() {
  // The full count also means that the banner is not up yet: the first call shows it and counts
  // down, so later calls skip this. The count must be full again before another ending, which
  // EndMission and MissionStartUp see to.
  if (flight.endCountdown == kEndCountdownSteps) {
    if (player.ships > 0) {
      SpawnBigText("MISSION$", 74, 250);
      SpawnBigText("COMPLETE$", 10, 320);
    } else {
      SpawnBigText("GAME$", 128, 250);
      SpawnBigText("OVER$", 128, 320);
    }
  }
  if (--flight.endCountdown == 0) EndMission();
}

void MissionStep() {
  {
    // The braces end the clip's life before DrawCockpit, so the cockpit is drawn without it.
    PlayFieldClip clip;
    DrawLevelView();
    if (flight.mapScrolling) ScrollLevel();  // it runs the wave script every second row
    RunObjects();
  }
  DrawCockpit();
  Regenerate();
  // Losing the last ship counts as the script's end, so the closing countdown begins in this same
  // step. The position is set again at each step, which keeps the ship out of the fight until the
  // countdown ends.
  if (player.ships == 0) {
    waves.waveScriptDone = 1;
    player.playerX = kOutOfFight;
    player.playerY = kOutOfFight;
  }
  if (waves.waveScriptDone) StepEnding();
  if (player.ships != 0 && PlayerControl()) EndMissionMusic();
}

}  // namespace

void StartMission(uint16_t n) {
  StartLevelMusic(n - 1);
  flight.mapScrolling = 1;
  levelMap.pixel = 0;
  levelMap.row = kLevelStartRow;
  // Energy of 0 is refilled along with three ships; otherwise both carry over from before.
  if (player.energy == 0) {
    player.energy = kFullEnergy;
    player.ships = 3;
  }
  player.playerX = kMissionStartX;
  player.playerY = kMissionStartY;
  LoadLevel(static_cast<int16_t>(n));
  LoadWaveScript(static_cast<int16_t>(n));
}

void MissionFrame() {
  if (flight.flightStarted == 0) MissionStartUp();
  UpdateSpecials();
  if (GameStepDue()) MissionStep();
}

void EndMissionMusic() {
  FreeWaveScript();
  PlayMusic(kTitleMusic);
}
