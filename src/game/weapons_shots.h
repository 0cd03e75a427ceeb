// The player-side objects: shots, satellite balls and side cannons, and their behaviours.
// All are type 99 in playerList and show one fixed frame.
#pragma once
#include <array>
#include <cstdint>

struct GameObject;

struct CircleOffset {
  int16_t dx;
  int16_t dy;
};
// 80 cos and 80 sin of 10k degrees, k = 0 to 71: the circle twice, 36 entries a turn.
extern const std::array<CircleOffset, 72> satelliteCircle;

// Straight up from the ship's nose, or along the heading when the ship is turned.
void StraightShot(int16_t x, int16_t y);
void LaserShot(uint16_t frame, int16_t x, int16_t y);
void RocketShot(uint16_t frame, int16_t x, int16_t y);
void NuclearShot(int16_t x, int16_t y);
// A ball circling the ship, starting at circle entry phase.
void Satellite(uint16_t frame, int32_t phase);
void SideCannonRight();
void SideCannonLeft();

// Moves the shot by its velocity (the update pass adds it once more) and ends it when it
// leaves the play field.
void ShotMove(GameObject* obj);
void Orbit(GameObject* obj);
void FollowRight(GameObject* obj);
void FollowLeft(GameObject* obj);
