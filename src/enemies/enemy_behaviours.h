// How enemies, big enemies and crystals move, once per game step.
#pragma once

struct GameObject;

// Walks the enemy's flight path one point per step and fires from its bottom middle; dies on
// the path's end marker. In the star-map flight the enemy also turns towards the ship and
// fires aimed shots whatever its own pattern.
void FollowPath(GameObject* obj);
// Glides in from the left, then sweeps between x 0 and 296 firing its six guns.
void BigEnemySweep(GameObject* obj);
// Wobbles sideways at random and sinks 2 pixels a step; dies below the play field.
void CrystalDrift(GameObject* obj);
