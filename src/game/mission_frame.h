// The two flight screens' frame functions, run once per tick by the dispatcher, and the
// state they share.
#pragma once
#include <cstdint>

// 0: the next frame of a flight screen runs its start-up.
extern uint8_t flightStarted;
// 0: the cockpit of the star map flight shows the flight hint once; a new game in space
// flight mode clears it.
extern uint8_t flightHintShown;

// Clock of the last game step.
extern uint32_t lastStepTime;
// Planet index of the running mission; its level and wave files are number missionLevel + 1.
extern uint16_t missionLevel;
// Game steps left of the closing banner; kEndCountdownSteps while no ending is under way.
extern int16_t endCountdown;

inline constexpr uint32_t kGameStepMs = 40;  // a game step once more than this has passed
inline constexpr int16_t kEndCountdownSteps = 100;
inline constexpr uint32_t kMissionReward = 2500;

// Prepares mission n (1 to 16): its music, the map at its start, a fresh set of ships when
// the last game left none, the ship at its start place, the level map and the wave script.
void StartMission(uint16_t n);

// A mission over a level map (screen state 0).
void MissionFrame();
// The flight across the star map (screen state 3).
void StarFlightFrame();

// True, and lastStepTime moved on, when more than kGameStepMs have passed since the last
// game step.
bool GameStepDue();
