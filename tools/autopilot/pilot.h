// Choosing a move: the pilot looks some game steps ahead at where every enemy and shot will
// be, tries a handful of ways to steer the ship through them and takes the one that keeps
// it whole, lined up under the nearest enemy and over the crystals.
#pragma once
#include <cstdint>
#include <deque>
#include <span>

#include "autopilot/field.h"

// One control step of the arrow keys: -1, 0 or 1 on each axis (x right, y down).
struct Move {
  int8_t dx = 0, dy = 0;
  bool operator==(const Move&) const = default;
};

// How quick and how careful the pilot is.
struct PilotVariant {
  int reactionMs = 160;  // from seeing a thing to the keys changing
  int margin = 4;        // pixels kept between the ship and a shot or an enemy
};
// The three players: 0 the default, 1 slower and more careful, 2 quicker and bolder.
PilotVariant PilotVariantFor(int variant, int reactionMsOverride);

struct PilotState {
  PilotVariant variant;
  int reactionSteps = 0;     // game steps between a decision and its keys
  std::deque<Move> decided;  // moves decided but not yet given to the game, oldest first
  Move lastGiven;
};
// Sets the pilot up for a mission start.
void ResetPilot(PilotState& pilot, const PilotVariant& variant, uint32_t stepMs);

// Decides on the move that follows the ones already decided, and returns the move whose time
// has come to be given to the game now.
Move PilotStep(PilotState& pilot, const Field& field);
// The move the pilot thinks best after the given moves (the ones still to come), looking
// `horizon` game steps ahead.
Move ChooseMove(const Field& field, std::span<const Move> committed, int margin);

// Which special key (1 to 3) to tap now, 0 for none: with four or more enemies on the field,
// rapid fire, then the double laser, when held and not already running.
int ChooseSpecial(const Field& field, std::span<const uint32_t> specials, bool rapidFireOn, bool doubleLaserOn);
