// Whether the ship has any place left on the bottom row: a "closed" row is one where every
// place of the 64-pixel ship touches an enemy.
#pragma once
#include <span>

#include "autopilot/field.h"

// Boxes touch as the game's collision test has it: closed boxes, so a shared edge counts.
bool BoxesTouch(const Box& a, const Box& b);
// True when every ship place x = 0 to 448 on the bottom row (y = 384) touches one of the boxes.
bool BottomRowClosed(std::span<const Box> enemies);
