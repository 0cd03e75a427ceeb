// The state the two flight screens share and the game step's clock.
// The screens themselves are screens/mission_screen.h and screens/star_flight.h.
#pragma once
#include <cstdint>

inline constexpr uint32_t kGameStepMs = 40;  // a game step once more than this has passed
inline constexpr int16_t kEndCountdownSteps = 100;
inline constexpr uint32_t kMissionReward = 2500;

// What the flight screens keep between frames; FlightState{} is the state at start-up.
struct FlightState {
  // 0: the next frame of a flight screen runs its start-up.
  uint8_t flightStarted = 0;
  // 0: the cockpit of the star map flight shows the flight hint once; a new game in space
  // flight mode clears it.
  uint8_t flightHintShown = 1;
  // While set, the level map scrolls and the wave script advances. A mission start sets it,
  // a big enemy clears it for as long as it lives.
  uint8_t mapScrolling = 0;
  // Clock of the last game step.
  uint32_t lastStepTime = 0;
  // Planet index of the running mission; its level and wave files are number missionLevel + 1.
  uint16_t missionLevel = 0;
  // Game steps left of the closing banner; kEndCountdownSteps while no ending is under way.
  int16_t endCountdown = kEndCountdownSteps;
};
extern FlightState flight;

// True, and lastStepTime moved on, when more than kGameStepMs have passed since the last
// game step.
bool GameStepDue();

// Nothing of a game before flies on into a new or loaded one: no enemies, shots or texts,
// the ship at rest over the star map, and the next flight starts afresh.
void ClearFlightsOfTheGameBefore();
