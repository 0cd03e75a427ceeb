#include "autopilot/pilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "autopilot/closed_row.h"
#include "enemies/aim.h"
#include "game/player.h"

namespace {

constexpr int kHorizon = 40;      // game steps looked ahead: enemies come slowly
constexpr int kShotHorizon = 20;  // shots not yet fired are guessed this far
constexpr int kShip = 64;
constexpr float kHitCost = 100.0f;      // per point of energy a sure hit takes
constexpr float kMaybeFire = 0.35f;     // a shot that may come, against one that flies
constexpr float kMaybeAimed = 0.35f;    // an aimed shot that may come
constexpr float kCloseGun = 140.0f;     // pixels from an aimed gun within which no dodge is quick enough
constexpr float kCloseGunCost = 0.5f;   // per pixel nearer than that, per step
constexpr float kAlignCost = 0.05f;     // per pixel off the target's line, per step
constexpr float kCrystalGain = 150.0f;  // a crystal picked up
constexpr int kBulletDamage = 4, kRocketDamage = 8, kRamDamage = 9;

// Where each thing will be, steps 1 to kHorizon ahead.
struct Track {
  const FieldThing* thing;
  std::array<Box, kHorizon + 1> at;
  std::array<bool, kHorizon + 1> there;
  std::array<bool, kHorizon + 1> near{};  // there, and where the ship could be touching it
};

// Where a shot that an enemy may fire would be at one step ahead.
struct MaybeShot {
  Box box;
  int damage;
  int source;  // the enemy that fires it, so that one enemy costs once per way
};

Box Grown(Box b, int m) { return Box{b.x - m, b.y - m, b.w + 2 * m, b.h + 2 * m}; }

// A hit counts whole; passing within the margin counts a part, so that among ways that all
// pass close the pilot still takes the one that does not hit.
constexpr float kNearMiss = 0.25f;
float Closeness(const Box& ship, const Box& wide, const Box& thing) {
  if (!BoxesTouch(wide, thing)) return 0;
  return BoxesTouch(ship, thing) ? 1.0f : kNearMiss;
}

// The aim of a shot still to come, as the game takes it (steps of about 6 pixels towards the
// target), with the library's square root in place of the game's slower one: a guess needs no
// more.
PixelPoint GuessAim(PixelPoint from, int toX, int toY) {
  const int dx = toX - from.x, dy = toY - from.y;
  const int n = static_cast<int>(std::sqrt(static_cast<float>(dx * dx + dy * dy)) / 6.0f);
  PixelPoint v{static_cast<int16_t>(dx), static_cast<int16_t>(dy)};
  if (n > 2) v = PixelPoint{static_cast<int16_t>(dx / n), static_cast<int16_t>(dy / n)};
  if (v.x == 0 && v.y == 0) v.y = 1;
  return v;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

bool FallsStraight(int32_t pattern) { return pattern == 1 || pattern == 2 || pattern == 4 || pattern == 6; }

// Steps until the enemy can fire at the earliest: each step adds at most `most` to its counter.
int EarliestFire(const FieldThing& t, int most) {
  int need = t.fireInterval + 1 - t.fireCounter;
  if (need <= 0) return 1;
  return (need + most - 1) / most;
}

// A gun that may fire an aimed shot: where its fire point will be, from its earliest shot on.
// The shot heads for where the ship is then, so its path depends on the way steered.
struct AimedGun {
  int firstStep;
  std::array<PixelPoint, kShotHorizon + 1> at;
  int lastStep;  // the gun is gone after this step
};

struct Plan {
  std::vector<Track> tracks;
  std::array<std::vector<MaybeShot>, kShotHorizon + 1> maybe;  // by step ahead
  std::vector<AimedGun> aimed;
  std::array<Box, kHorizon + 1> reachable;    // where the ship can be by each step, and a margin
  std::array<float, kHorizon + 1> targetX{};  // the ship's wanted middle, per step ahead
  bool hasTarget = false;
  uint32_t invulnerableSteps = 0;
  int shooters = 0;        // enemies whose shots are guessed
  float crystalGains = 0;  // all the crystals in reach could take off a way's cost
};

void AddMaybeShots(Plan& plan, const Track& track, int source) {
  const FieldThing& t = *track.thing;
  auto addColumn = [&](int dx, int dy, int fall, int damage, int earliest) {
    for (int born = earliest; born <= kShotHorizon; born += 2) {  // every other birth step is close enough
      if (!track.there[static_cast<size_t>(born)]) break;
      const Box& e = track.at[static_cast<size_t>(born)];
      const int w = fall == kRocketFall ? 16 : 8, h = fall == kRocketFall ? 32 : 8;
      for (int a = born; a <= kShotHorizon; ++a) {
        const Box shot{e.x + dx, e.y + dy + fall * (a - born + 1), w, h};
        if (BoxesTouch(plan.reachable[static_cast<size_t>(a)], shot))
          plan.maybe[static_cast<size_t>(a)].push_back(MaybeShot{shot, damage, source});
      }
    }
  };
  auto addAimed = [&](int dx, int dy, int earliest) {
    AimedGun gun;
    gun.firstStep = kShotHorizon + 1;
    gun.lastStep = 0;
    for (int a = earliest; a <= kShotHorizon && track.there[static_cast<size_t>(a)]; ++a) {
      const Box& e = track.at[static_cast<size_t>(a)];
      const PixelPoint p{static_cast<int16_t>(e.x + dx), static_cast<int16_t>(e.y + dy)};
      gun.at[static_cast<size_t>(a)] = p;
      // Worth a look while a shot from here could still reach the places the ship can be.
      const Box& r = plan.reachable[static_cast<size_t>(a)];
      const int gapX = std::max({0, r.x - p.x, p.x - (r.x + r.w)}), gapY = std::max({0, r.y - p.y, p.y - (r.y + r.h)});
      const int reach = std::max(static_cast<int>(kCloseGun), 12 * (kShotHorizon - a + 1));
      if (gapX * gapX + gapY * gapY > reach * reach) continue;
      gun.firstStep = std::min(gun.firstStep, a);
      gun.lastStep = a;
    }
    if (gun.lastStep >= gun.firstStep) plan.aimed.push_back(gun);
  };
  if (t.kind == ThingKind::Enemy && t.firePattern == 3) addAimed(32, 64, EarliestFire(t, 4));
  if (t.kind == ThingKind::Enemy && t.firePattern == 5) addAimed(16, 32, EarliestFire(t, 4));
  if (t.kind == ThingKind::BigEnemy) {
    addAimed(46, 65, EarliestFire(t, 30));
    addAimed(138, 65, EarliestFire(t, 30));
  }
  if (t.kind == ThingKind::Enemy && FallsStraight(t.firePattern)) {
    if (t.firePattern == 2) addColumn(32, 48, kRocketFall, kRocketDamage, EarliestFire(t, 4));
    else addColumn(32, 64, kBulletFall, kBulletDamage, EarliestFire(t, 7));
  } else if (t.kind == ThingKind::BigEnemy) {
    // Six guns share one counter: at most 4 + 4 + 4 + 4 + 7 + 7 a step.
    int earliest = EarliestFire(t, 30);
    addColumn(13, 74 - 16, kRocketFall, kRocketDamage, earliest);
    addColumn(170, 74 - 16, kRocketFall, kRocketDamage, earliest);
    addColumn(108, 109, kBulletFall, kBulletDamage, earliest);
    addColumn(76, 109, kBulletFall, kBulletDamage, earliest);
  }
}

Plan MakePlan(const Field& field) {
  Plan plan;
  plan.tracks.reserve(field.things.size());
  for (int a = 1; a <= kHorizon; ++a) {
    // Only what can meet the ship matters: the places it can reach by then, and a margin wider
    // than any variant's.
    const int reach = field.moveStep * (a - 1);
    const int left = std::max(0, field.playerX - reach), top = std::max(0, field.playerY - reach);
    plan.reachable[static_cast<size_t>(a)] = Grown(
        Box{left, top, std::min<int>(kPlayerMaxX, field.playerX + reach) - left + kShip, kPlayerMaxY + kShip - top},
        16);
  }
  for (const FieldThing& t : field.things) {
    if (t.dead) continue;
    Track track;
    track.thing = &t;
    track.there[0] = true;
    track.at[0] = t.box;
    bool gone = false, nearShip = false;
    for (int a = 1; a <= kHorizon; ++a) {
      gone = gone || !PredictBox(t, a, track.at[static_cast<size_t>(a)]);
      track.there[static_cast<size_t>(a)] = !gone;
      track.near[static_cast<size_t>(a)] =
          !gone && BoxesTouch(plan.reachable[static_cast<size_t>(a)], track.at[static_cast<size_t>(a)]);
      nearShip = nearShip || track.near[static_cast<size_t>(a)];
    }
    // Shots from enemies close enough above the ship to reach it while the guess holds.
    if (t.kind == ThingKind::Enemy || t.kind == ThingKind::BigEnemy) {
      const int gap = field.playerY - (t.box.y + t.box.h);
      if (gap <= kRocketFall * kShotHorizon && t.box.y + t.box.h >= -40) AddMaybeShots(plan, track, plan.shooters++);
    }
    if (nearShip) plan.tracks.push_back(track);
    if (nearShip && t.kind == ThingKind::Crystal) plan.crystalGains += kCrystalGain;
  }
  // The target: the nearest enemy on the field above the ship.
  const float shipMidX = field.playerX + kShip / 2.0f, shipMidY = field.playerY + kShip / 2.0f;
  float best = 1e9f;
  const FieldThing* target = nullptr;
  for (const FieldThing& t : field.things) {
    if (t.dead || (t.kind != ThingKind::Enemy && t.kind != ThingKind::BigEnemy)) continue;
    if (t.box.y + t.box.h < 0 || t.box.x + t.box.w < 0 || t.box.x > 512 || t.box.y > field.playerY) continue;
    float dx = t.box.x + t.box.w / 2.0f - shipMidX, dy = t.box.y + t.box.h / 2.0f - shipMidY;
    float d = dx * dx + dy * dy;
    if (d < best) {
      best = d;
      target = &t;
    }
  }
  if (target != nullptr) {
    plan.hasTarget = true;
    for (int a = 1; a <= kHorizon; ++a) {
      // Our shots climb 16 pixels a step: aim where the enemy will be when they get there.
      Box now{};
      PredictBox(*target, a, now);
      int travel = std::max(0, (field.playerY - (now.y + now.h)) / 16);
      Box then{};
      if (!PredictBox(*target, a + travel, then)) then = now;
      plan.targetX[static_cast<size_t>(a)] = then.x + then.w / 2.0f;
    }
  }
  plan.invulnerableSteps = field.invulnerableMsLeft / 41;
  return plan;
}

// What a way of steering costs: the moves, one per control step ahead (the last one held).
// Stops early, returning at least `bound`, once the way cannot come in under it.
float Cost(const Plan& plan, const Field& field, std::span<const Move> moves, int margin, float bound) {
  float cost = 0;
  std::array<int, kHorizon + 1> xs{}, ys{};
  std::array<float, kHorizon + 1> weights{};
  xs[1] = field.playerX;
  ys[1] = field.playerY;
  weights[1] = 1;
  const int d = field.moveStep;
  for (int a = 2; a <= kHorizon; ++a) {
    const Move& m = moves[std::min(static_cast<size_t>(a - 2), moves.size() - 1)];
    xs[a] = Clamp(xs[a - 1] + m.dx * d, 0, kPlayerMaxX);
    ys[a] = Clamp(ys[a - 1] + m.dy * d, 0, kPlayerMaxY);
    weights[a] = weights[a - 1] * 0.96f;
  }
  auto hurts = [&](int a) { return static_cast<uint32_t>(a) > plan.invulnerableSteps; };

  std::vector<uint8_t> spent(plan.tracks.size(), 0);
  std::vector<uint8_t> maybeSpent(static_cast<size_t>(plan.shooters), 0);
  for (int a = 1; a <= kHorizon; ++a) {
    const float weight = weights[a];
    const Box ship{xs[a], ys[a], kShip, kShip};
    const Box wide = Grown(ship, margin);
    for (size_t i = 0; i < plan.tracks.size(); ++i) {
      const Track& tr = plan.tracks[i];
      if (!tr.near[static_cast<size_t>(a)] || spent[i]) continue;
      const Box& b = tr.at[static_cast<size_t>(a)];
      switch (tr.thing->kind) {
        case ThingKind::Crystal:
          if (BoxesTouch(ship, b)) {
            cost -= kCrystalGain * weight;
            spent[i] = 1;
          }
          break;
        case ThingKind::Enemy:
        case ThingKind::BigEnemy:
          if (hurts(a)) cost += Closeness(ship, wide, b) * kRamDamage * kHitCost * weight;
          break;
        case ThingKind::Bullet:
        case ThingKind::AimedShot:
        case ThingKind::Rocket:
          if (hurts(a)) {
            const float c = Closeness(ship, wide, b);
            if (c > 0) {
              cost += c * (tr.thing->kind == ThingKind::Rocket ? kRocketDamage : kBulletDamage) * kHitCost * weight;
              if (c == 1) spent[i] = 1;  // the shot dies on the ship
            }
          }
          break;
      }
    }
    if (hurts(a) && a <= kShotHorizon) {
      for (const MaybeShot& s : plan.maybe[static_cast<size_t>(a)]) {
        if (maybeSpent[static_cast<size_t>(s.source)]) continue;
        if (const float c = Closeness(ship, wide, s.box); c > 0) {
          cost += c * s.damage * kHitCost * kMaybeFire * weight;
          maybeSpent[static_cast<size_t>(s.source)] = 1;
        }
      }
    }
    if (cost - plan.crystalGains >= bound) return bound;
    const float mid = xs[a] + kShip / 2.0f;
    if (plan.hasTarget) cost += kAlignCost * std::fabs(mid - plan.targetX[static_cast<size_t>(a)]) * weight;
    else cost += kAlignCost * 0.25f * std::fabs(mid - 256.0f) * weight;
  }

  // Aimed shots still to come: each heads for the ship's middle as it is when fired. Close to
  // such a gun no dodge is quick enough, so its nearness costs too.
  for (const AimedGun& gun : plan.aimed) {
    for (int a = gun.firstStep; a <= gun.lastStep; ++a) {
      const float dx = gun.at[static_cast<size_t>(a)].x - (xs[a] + 32.0f),
                  dy = gun.at[static_cast<size_t>(a)].y - (ys[a] + 32.0f);
      const float dist = std::sqrt(dx * dx + dy * dy);
      if (hurts(a) && dist < kCloseGun) cost += (kCloseGun - dist) * kCloseGunCost * weights[a];
    }
    bool hit = false;
    for (int born = gun.firstStep; born <= gun.lastStep && !hit; born += 2) {
      const PixelPoint from = gun.at[static_cast<size_t>(born)];
      const PixelPoint v = GuessAim(from, xs[born] + 32, ys[born] + 32);
      for (int a = born; a <= kShotHorizon; ++a) {
        const int k = a - born + 1;
        const Box shot{from.x + 2 * v.x * k, from.y + 2 * v.y * k, 8, 8};
        if (shot.y > 448 || shot.y < 0 || shot.x > 512 || shot.x < 0) break;
        const Box ship{xs[a], ys[a], kShip, kShip};
        if (hurts(a) && BoxesTouch(Grown(ship, margin), shot)) {
          cost += Closeness(ship, Grown(ship, margin), shot) * kBulletDamage * kHitCost * kMaybeAimed * weights[a];
          hit = true;
          break;
        }
      }
    }
  }
  return cost;
}

constexpr std::array<Move, 9> kMoves = {{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

}  // namespace

PilotVariant PilotVariantFor(int variant, int reactionMsOverride) {
  PilotVariant v;
  if (variant == 1) v = PilotVariant{240, 8};
  else if (variant == 2) v = PilotVariant{80, 2};
  if (reactionMsOverride >= 0) v.reactionMs = reactionMsOverride;
  return v;
}

void ResetPilot(PilotState& pilot, const PilotVariant& variant, uint32_t stepMs) {
  pilot = PilotState{};
  pilot.variant = variant;
  pilot.reactionSteps = stepMs == 0 ? 0 : static_cast<int>((variant.reactionMs + stepMs / 2) / stepMs);
  // Until the reaction time has passed, the keys stay as they were: the ship at rest.
  pilot.decided.assign(static_cast<size_t>(pilot.reactionSteps), Move{});
}

Move ChooseMove(const Field& field, std::span<const Move> committed, int margin) {
  const Plan plan = MakePlan(field);
  std::vector<Move> moves(committed.begin(), committed.end());
  const size_t fixed = moves.size();
  float best = 1e30f;
  Move choice{};
  // Each way: one move held for a while, then another held to the horizon.
  for (const Move& first : kMoves) {
    for (int hold : {4, 12, kHorizon}) {
      for (const Move& then : kMoves) {
        if (hold == kHorizon && !(then == first)) continue;
        moves.resize(fixed);
        for (int i = 0; i < hold; ++i) moves.push_back(first);
        moves.push_back(then);
        float c = Cost(plan, field, moves, margin, best);
        if (c < best) {
          best = c;
          choice = first;
        }
      }
    }
  }
  return choice;
}

Move PilotStep(PilotState& pilot, const Field& field) {
  const std::vector<Move> committed(pilot.decided.begin(), pilot.decided.end());
  pilot.decided.push_back(ChooseMove(field, committed, pilot.variant.margin));
  const Move now = pilot.decided.front();
  pilot.decided.pop_front();
  return now;
}

int ChooseSpecial(const Field& field, std::span<const uint32_t> specials, bool rapidFireOn, bool doubleLaserOn) {
  int enemies = 0;
  for (const FieldThing& t : field.things) {
    if (t.dead || (t.kind != ThingKind::Enemy && t.kind != ThingKind::BigEnemy)) continue;
    if (t.box.x + t.box.w >= 0 && t.box.x < 512 && t.box.y + t.box.h >= 0 && t.box.y < 448) ++enemies;
  }
  if (enemies < 4) return 0;
  if (specials.size() > 0 && specials[0] > 0 && !rapidFireOn) return 1;
  if (specials.size() > 1 && specials[1] > 0 && !doubleLaserOn) return 2;
  return 0;
}
