// The mission screen: its frame function, run once per tick by the dispatcher, and the start
// and end of a mission.
#pragma once
#include <cstdint>

// Prepares mission n (1 to 16): its music, the map at its start, a fresh set of ships when
// the last game left none, the ship at its start place, the level map and the wave script.
void StartMission(uint16_t n);

// A mission over a level map (screen state 0).
void MissionFrame();

// At the end of a mission, won, lost or abandoned: frees its wave script and goes
// back to the title piece.
void EndMissionMusic();
