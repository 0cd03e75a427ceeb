/*
 * Builds the objects on the player's side and supplies the behaviours that move them. Each maker
 * goes through one shared constructor that lists the object and attaches its picture, behaviour
 * and collision handler, then fills in what is particular to it. Shots carry their own velocity
 * from then on, while satellites and side cannons hold none and take their place from the player's
 * position at every update.
 */
#include "game/weapons_shots.h"

#include <cmath>

#include "game/collision.h"
#include "game/object_list.h"
#include "game/objects.h"
#include "game/player.h"
#include "game/player_ship.h"
#include "gfx/asset_table.h"

const std::array<CircleOffset, 72> satelliteCircle = {{
    {80, 0},  {79, 14},   {75, 27},   {69, 40},   {61, 51},   {51, 61},   {40, 69},   {27, 75},   {14, 79},
    {0, 80},  {-14, 79},  {-27, 75},  {-40, 69},  {-51, 61},  {-61, 51},  {-69, 40},  {-75, 27},  {-79, 14},
    {-80, 0}, {-79, -14}, {-75, -27}, {-69, -40}, {-61, -51}, {-51, -61}, {-40, -69}, {-27, -75}, {-14, -79},
    {0, -80}, {14, -79},  {27, -75},  {40, -69},  {51, -61},  {61, -51},  {69, -40},  {75, -27},  {79, -14},
    {80, 0},  {79, 14},   {75, 27},   {69, 40},   {61, 51},   {51, 61},   {40, 69},   {27, 75},   {14, 79},
    {0, 80},  {-14, 79},  {-27, 75},  {-40, 69},  {-51, 61},  {-61, 51},  {-69, 40},  {-75, 27},  {-79, 14},
    {-80, 0}, {-79, -14}, {-75, -27}, {-69, -40}, {-61, -51}, {-51, -61}, {-40, -69}, {-27, -75}, {-14, -79},
    {0, -80}, {14, -79},  {27, -75},  {40, -69},  {51, -61},  {61, -51},  {69, -40},  {75, -27},  {79, -14},
}};

namespace {

// Every player-side object: type 99 in playerList with one fixed frame of its picture.
GameObject* NewPlayerObject(ImageAsset* sprite, uint16_t frame, ObjectBehaviour behaviour, int16_t x, int16_t y) {
  // Null means no object was to be had and nothing was listed, so each maker must test the result
  // before setting further fields.
  GameObject* obj = NewObject();
  if (obj == nullptr) return nullptr;
  SetObjectType(obj, kObjectPlayerShot);
  AppendObject(obj, objectLists.playerList);
  SetObjectSprite(obj, sprite);
  SetObjectBehaviour(obj, behaviour);
  SetObjectFrames(obj, frame, frame);
  SetObjectCollide(obj, HandleCollision);
  SetObjectPosition(obj, x, y);
  return obj;
}

void Shot(ImageAsset* sprite, uint16_t frame, int16_t x, int16_t y, int16_t vx, int16_t vy) {
  GameObject* obj = NewPlayerObject(sprite, frame, ShotMove, x, y);
  if (obj == nullptr) return;
  obj->vx = vx;
  obj->vy = vy;
}

}  // namespace

void StraightShot(int16_t x, int16_t y) {
  // Without a ship object the heading counts as 0, so the shot goes straight up.
  const float heading = objectLists.playerShip != nullptr ? objectLists.playerShip->angle : 0.0f;
  if (heading == 0.0f) {
    Shot(&assets.playerShotImage, 1, static_cast<int16_t>(x + 28), y, 0, -8);
    return;
  }
  // Along the heading, from the middle of the ship three steps out.
  auto vx = static_cast<int16_t>(std::sin(static_cast<double>(heading)) * -8.0);
  // The casts drop fractions toward zero, so turned shots can be slightly slower than 8. A heading
  // of 0.6 gives vx = -4 (from -4.5) and vy = -6 (from -6.6); the shot then starts at x - 12 + 28
  // and y - 18 + 28.
  auto vy = static_cast<int16_t>(std::cos(static_cast<double>(heading)) * -8.0);
  if (vx == 0 && vy == 0) vy = -8;
  Shot(&assets.playerShotImage, 1, static_cast<int16_t>(x + 3 * vx + 28), static_cast<int16_t>(y + 3 * vy + 28), vx,
       vy);
}

void LaserShot(uint16_t frame, int16_t x, int16_t y) { Shot(&assets.laserImage, frame, x, y, 0, -16); }

void RocketShot(uint16_t frame, int16_t x, int16_t y) { Shot(&assets.rocketImage, frame, x, y, 0, -8); }

void NuclearShot(int16_t x, int16_t y) { Shot(&assets.nuclearShotImage, 1, x, y, 0, -12); }

void Satellite(uint16_t frame, int32_t phase) {
  // Off screen until its first update puts it on the circle.
  GameObject* obj = NewPlayerObject(&assets.ballImage, frame, Orbit, -60, -60);
  if (obj == nullptr) return;
  // Balls given different phases keep their spacing, since each one advances by one entry per
  // update.
  obj->step = phase;
  obj->scoreValue = kPiercingMark;
}

void SideCannonRight() {
  // The same offsets as in FollowRight, so the cannon does not jump at its first update; change
  // both together. The left cannon pairs with FollowLeft likewise.
  GameObject* obj = NewPlayerObject(&assets.wallImage, 1, FollowRight, static_cast<int16_t>(player.playerX + 64),
                                    static_cast<int16_t>(player.playerY + 8));
  if (obj != nullptr) obj->scoreValue = kPiercingMark;
}

void SideCannonLeft() {
  GameObject* obj = NewPlayerObject(&assets.wallImage, 2, FollowLeft, static_cast<int16_t>(player.playerX - 20),
                                    static_cast<int16_t>(player.playerY + 8));
  if (obj != nullptr) obj->scoreValue = kPiercingMark;
}

void ShotMove(GameObject* obj) {
  obj->x = static_cast<int16_t>(obj->x + obj->vx);
  obj->y = static_cast<int16_t>(obj->y + obj->vy);
  // The limits themselves are still inside: a shot at y = -24 lives, one at -25 ends. The object
  // is only marked here, not taken out of the list.
  if (obj->y < -24 || obj->x < -24 || obj->y > 448 || obj->x > 512) obj->dead = 1;
}

void Orbit(GameObject* obj) {
  // Must come before the lookup: a negative step cast to size_t would index far outside the table.
  if (obj->step < 0 || obj->step >= static_cast<int32_t>(satelliteCircle.size())) obj->step = 0;
  const CircleOffset& offset = satelliteCircle[static_cast<size_t>(obj->step)];
  // The circle's centre lies 32 pixels right of and below the player's position. Step 0 puts the
  // ball at playerX + 112, playerY + 32; step 9 at playerX + 32, playerY + 112, below the centre,
  // as y grows downward.
  obj->x = static_cast<int16_t>(player.playerX + 32 + offset.dx);
  obj->y = static_cast<int16_t>(player.playerY + 32 + offset.dy);
  // After 71 comes 0. Entry 71 is 350 degrees and entry 0 is 0 degrees, so the ball passes the
  // wrap without a jump.
  obj->step = obj->step + 1 > 71 ? 0 : obj->step + 1;
}

void FollowRight(GameObject* obj) {
  SetObjectPosition(obj, static_cast<int16_t>(player.playerX + 64), static_cast<int16_t>(player.playerY + 8));
}

void FollowLeft(GameObject* obj) {
  SetObjectPosition(obj, static_cast<int16_t>(player.playerX - 20), static_cast<int16_t>(player.playerY + 8));
}
