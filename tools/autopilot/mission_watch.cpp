#include "autopilot/mission_watch.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "autopilot/closed_row.h"
#include "formats/cockpit_layout.h"

namespace {

constexpr uint32_t kExtraShipStep = 25000;

bool Near(int ax, int ay, int bx, int by) { return std::abs(ax - bx) <= 1 && std::abs(ay - by) <= 1; }

// Where a shot of this kind was made, given where it is one step later.
Box BornAt(const FieldThing& t) {
  Box b = t.box;
  if (t.kind == ThingKind::Bullet) b.y -= kBulletFall;
  else if (t.kind == ThingKind::Rocket) b.y -= kRocketFall;
  else if (t.kind == ThingKind::AimedShot) {
    b.x -= 2 * t.vx;
    b.y -= 2 * t.vy;
  }
  return b;
}

// Whether the shot seen before at `before` is the same one, one step on.
bool SameShot(const FieldThing& t, const Box& before) {
  Box b = BornAt(t);
  return b.x == before.x && b.y == before.y;
}

// Whether any pixel of the box lies on the play field, left of the side bar and above the bottom bar.
bool OnPlayField(const Box& b) { return b.x + b.w > 0 && b.x < kSideBarX && b.y + b.h > 0 && b.y < kBottomBarY; }

int Damage(ThingKind kind) { return kind == ThingKind::Rocket ? 8 : 4; }

}  // namespace

std::string ShotOwner(const Field& field, ThingKind shot, Box born) {
  for (const FieldThing& e : field.things) {
    const int x = e.box.x, y = e.box.y;
    if (e.kind == ThingKind::Enemy) {
      bool fits = false;
      switch (e.firePattern) {
        case 1:
        case 4:
        case 6: fits = shot == ThingKind::Bullet && Near(born.x, born.y, x + 32, y + 64); break;
        case 2: fits = shot == ThingKind::Rocket && Near(born.x, born.y, x + 32, y + 48); break;
        case 3: fits = shot == ThingKind::AimedShot && Near(born.x, born.y, x + 32, y + 64); break;
        case 5: fits = shot == ThingKind::AimedShot && Near(born.x, born.y, x + 16, y + 32); break;
        default: break;
      }
      if (fits) return e.enemyKind > 0 ? std::to_string(e.enemyKind) : "other";
    } else if (e.kind == ThingKind::BigEnemy) {
      const bool fits = (shot == ThingKind::Rocket &&
                         (Near(born.x, born.y, x + 13, y + 58) || Near(born.x, born.y, x + 170, y + 58))) ||
                        (shot == ThingKind::AimedShot &&
                         (Near(born.x, born.y, x + 46, y + 65) || Near(born.x, born.y, x + 138, y + 65))) ||
                        (shot == ThingKind::Bullet &&
                         (Near(born.x, born.y, x + 108, y + 109) || Near(born.x, born.y, x + 76, y + 109)));
      if (fits) return "big";
    }
  }
  return "other";
}

void StartWatch(MissionWatch& watch, int mission, int difficulty, int variant, uint32_t ships, uint32_t score,
                int32_t energy, uint32_t nowMs) {
  watch = MissionWatch{};
  watch.result.mission = mission;
  watch.result.difficulty = difficulty;
  watch.result.variant = variant;
  watch.startMs = nowMs;
  watch.lastStepMs = nowMs;
  watch.ships = ships;
  watch.score = score;
  watch.result.minEnergy = energy;
}

void WatchStep(MissionWatch& watch, const Field& field, bool banner, uint32_t score, uint32_t nowMs) {
  MissionResult& r = watch.result;
  const double seconds = (nowMs - watch.startMs) / 1000.0;

  // Energy taken in this step: the shots that died on the ship, the enemies touching it.
  if (!watch.shielded) {
    for (const FieldThing& t : field.things) {
      const bool shot = t.kind == ThingKind::Bullet || t.kind == ThingKind::Rocket || t.kind == ThingKind::AimedShot;
      if (shot && t.dead && BoxesTouch(t.box, field.ship)) {
        auto it = watch.shots.find(t.object);
        std::string owner = it != watch.shots.end() && SameShot(t, it->second.box)
                                ? it->second.owner
                                : ShotOwner(field, t.kind, BornAt(t));
        r.lostByKind[owner] += Damage(t.kind);
      } else if ((t.kind == ThingKind::Enemy || t.kind == ThingKind::BigEnemy) && BoxesTouch(t.box, field.ship)) {
        std::string owner = t.kind == ThingKind::BigEnemy ? "big"
                            : t.enemyKind > 0             ? std::to_string(t.enemyKind)
                                                          : "other";
        r.lostByKind[owner] += 9;
      }
    }
  }
  watch.shielded = field.invulnerableMsLeft > 0;

  // Who fired each shot, kept for as long as it flies.
  std::unordered_map<const void*, MissionWatch::Shot> shots;
  for (const FieldThing& t : field.things) {
    if (t.kind != ThingKind::Bullet && t.kind != ThingKind::Rocket && t.kind != ThingKind::AimedShot) continue;
    auto it = watch.shots.find(t.object);
    std::string owner =
        it != watch.shots.end() && SameShot(t, it->second.box) ? it->second.owner : ShotOwner(field, t.kind, BornAt(t));
    shots[t.object] = MissionWatch::Shot{t.box, owner};
  }
  watch.shots = std::move(shots);

  // Ships: every multiple of 25000 passed brings one (two on "Easy"); the rest are losses.
  const uint32_t gained = (score / kExtraShipStep - watch.score / kExtraShipStep) * (r.difficulty == 0 ? 2 : 1);
  const int64_t lost = static_cast<int64_t>(watch.ships) + gained - field.ships;
  if (lost > 0) {
    r.shipsLost += static_cast<int>(lost);
    r.lostAt.insert(r.lostAt.end(), static_cast<size_t>(lost), seconds);
    r.minEnergy = 0;
  }
  watch.ships = field.ships;
  watch.score = score;
  r.minEnergy = std::min(r.minEnergy, field.energy);

  // The bottom row closed by enemies.
  std::vector<Box> enemies;
  for (const FieldThing& t : field.things)
    if (!t.dead && (t.kind == ThingKind::Enemy || t.kind == ThingKind::BigEnemy)) enemies.push_back(t.box);
  const bool closed = BottomRowClosed(enemies);
  if (closed && !watch.closed) r.closedAt.push_back(seconds);
  watch.closed = closed;

  // The big-enemy fights, as the player lives them: every step with a big enemy alive on the
  // play field counts, its glide in from the left included, however often the map stands.
  bool bigOnField = false;
  for (const FieldThing& t : field.things)
    bigOnField = bigOnField || (t.kind == ThingKind::BigEnemy && !t.dead && OnPlayField(t.box));
  if (bigOnField) watch.fightMs += nowMs - watch.lastStepMs;
  r.fightTime = watch.fightMs / 1000.0;
  watch.lastStepMs = nowMs;

  if (banner && !watch.bannerSeen) {
    watch.bannerSeen = true;
    r.time = seconds;
  }
}

void EndWatch(MissionWatch& watch, bool won, int32_t energy, uint32_t score, uint32_t nowMs) {
  MissionResult& r = watch.result;
  r.won = won;
  r.energy = won ? energy : 0;
  r.score = score;
  if (!watch.bannerSeen) r.time = (nowMs - watch.startMs) / 1000.0;
}
