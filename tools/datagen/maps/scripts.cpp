// Writes the sixteen wave scripts. Each mission is planned as a list of waves, enemies of
// one kind in a formation along one pair of mirrored paths, laid out over the mission so
// that the waves come thicker towards its end; crystals drop now and then, and the later
// missions end with a big enemy that halts the map until it is destroyed.
#include "maps/scripts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "formats/data_files.h"
#include "formats/wave_script_format.h"
#include "generator.h"
#include "maps/campaign.h"
#include "maps/check.h"
#include "maps/paths.h"
#include "maps/preview.h"
#include "maps/random.h"

namespace mapscripts {
namespace {

// How the enemies of one wave fly.
enum Formation {
  kSingle,       // one enemy on one side
  kPair,         // two at once on mirrored paths
  kTrain,        // one after another along the same path, a step apart
  kMirrorTrain,  // trains down both mirrored paths at once
  kStagger,      // one after another, changing sides each step
  kWall,         // three abreast down the straight lanes (paths 1 to 4), one inner lane left open
};

struct Weighted {
  int value;
  int weight;
};

// A wave placed by hand: the formation, the kind, the pair of paths (1 to 19: paths
// 2p - 1 and 2p), how many, and which side a single starts on (0 left, 1 right).
struct Wave {
  Formation formation;
  int kind;
  int pair;
  int count;
  int side;
};

struct MissionPlan {
  int length;                   // script steps, when no big enemy holds the script
  int enemies;                  // enemies the mission brings, escorts included
  std::vector<Weighted> kinds;  // the kinds of its waves
  std::vector<Weighted> pairs;  // the path pairs that suit the planet
  std::vector<Weighted> formations;
  int trainMax;                 // the longest train
  double thickening;            // 0: even pace; 0.5: the end twice as thick as the start
  std::vector<int> bigEnemies;  // big enemy numbers 0 to 3, in the order they come
  int escortKind;               // kind flying beside a big enemy on paths 37 and 38; 0 for none
  std::vector<int> bonusKinds;  // kinds 13 and 14: a rare, rich visitor along the long path
  int crystalEvery;             // steps between crystals, about
  int crowd;                    // enemies on the screen at once, none shot down, at most
  int toughAtOnce;              // of them heavy ones (kind 10 and up), at most
  int toughMax;                 // heavy ones in the waves of the whole mission, at most
  std::vector<Wave> opening;    // the first waves, one every few steps
  // An opening that rises to the fight instead of starting at its peak: the screen holds two
  // fifths of the crowd at the start and the whole of it after rampSteps, no heavy one comes
  // before toughFrom, and a crystal of kind earlyCrystal (0 for none) drifts down at step
  // earlyCrystalAt.
  int rampSteps = 0;
  int toughFrom = 0;
  int earlyCrystal = 0;
  int earlyCrystalAt = 0;
  // The path pairs of the heavy ones, when they differ from the mission's: heavy ships that
  // cross the field from the sides keep firing where the ship's guns do not reach them.
  std::vector<Weighted> toughPairs = {};
};

// Paths per pair: 1 outer dive, 2 inner dive, 3 S-curve, 4 swoop from the side, 5 zig-zag,
// 6 loop, 7 fly-by across the top, 8 slow drift, 9 hook, 10 crossing arcs, 11 strafing run,
// 12 long wave, 13 fast diagonal, 14 up from below, 15 figure of eight, 16 taking aim,
// 17 fast jinks, 18 half circle, 19 the long escort weave.
// clang-format off
std::vector<MissionPlan> Plans() {
  std::vector<MissionPlan> plans(campaignplan::kPlanetCount);
  // 1 Regulus: the tutorial. A few weak fighters of the Emperor's fleet over the colony.
  plans[0] = {96, 24,
              {{1, 6}, {6, 4}},
              {{1, 3}, {2, 3}, {3, 2}, {7, 2}, {8, 1}, {4, 1}},
              {{kSingle, 4}, {kPair, 3}, {kTrain, 2}},
              3, 0.2, {}, 0, {}, 12, 5, 0, 0,
              {{kSingle, 1, 2, 1, 0}, {kSingle, 1, 2, 1, 1}, {kPair, 1, 1, 1, 0}, {kTrain, 6, 3, 3, 0}}};
  // 2 Pyro V: Kiram's pilots in training, small fast fighters flying loops and eights.
  plans[1] = {102, 30,
              {{8, 5}, {4, 2}, {1, 3}, {5, 2}},
              {{6, 3}, {15, 3}, {5, 2}, {4, 2}, {9, 2}, {3, 1}},
              {{kTrain, 4}, {kMirrorTrain, 2}, {kPair, 2}, {kSingle, 1}},
              4, 0.25, {}, 0, {}, 13, 6, 0, 0,
              {{kTrain, 8, 6, 3, 0}, {kPair, 4, 4, 1, 0}}};
  // 3 Tau Alpha: rebels striking from the canyons, hit and run from every side.
  plans[2] = {108, 36,
              {{6, 4}, {1, 3}, {9, 3}, {5, 2}, {3, 1}},
              {{5, 3}, {11, 3}, {13, 2}, {14, 2}, {17, 2}, {2, 1}},
              {{kSingle, 3}, {kPair, 3}, {kStagger, 3}, {kTrain, 1}},
              4, 0.25, {}, 0, {}, 13, 6, 0, 0,
              {{kStagger, 6, 5, 3, 0}, {kPair, 9, 14, 1, 0}}};
  // 4 Algenib: Omnivex raiders against the androids' base, rocket boats in lines.
  plans[3] = {114, 42,
              {{5, 3}, {1, 3}, {7, 1}},
              {{1, 2}, {2, 2}, {12, 3}, {10, 2}, {16, 2}, {18, 2}},
              {{kWall, 2}, {kMirrorTrain, 3}, {kPair, 3}, {kTrain, 2}},
              4, 0.3, {}, 0, {}, 13, 7, 0, 0,
              {{kWall, 5, 1, 1, 0}, {kMirrorTrain, 1, 12, 3, 0}}};
  // 5 Omicron Sigma: Keldor's headquarters; its guard ship waits at the end.
  plans[4] = {118, 48,
              {{2, 2}, {3, 2}, {1, 3}, {7, 2}, {10, 1}},
              {{1, 2}, {2, 2}, {7, 2}, {10, 2}, {12, 2}, {16, 2}},
              {{kMirrorTrain, 3}, {kWall, 2}, {kPair, 3}, {kTrain, 2}},
              4, 0.3, {0}, 0, {}, 13, 7, 1, 0,
              {{kMirrorTrain, 1, 7, 3, 0}}};
  // 6 Algol: the Chaos Lords, a wild mix crossing every way over the sea.
  plans[5] = {124, 54,
              {{9, 3}, {4, 1}, {6, 3}, {8, 2}, {5, 2}, {12, 1}},
              {{10, 3}, {13, 2}, {17, 2}, {5, 2}, {11, 2}, {15, 2}, {14, 2}},
              {{kPair, 3}, {kStagger, 3}, {kSingle, 2}, {kMirrorTrain, 2}},
              4, 0.3, {}, 0, {13}, 12, 8, 1, 0,
              {{kPair, 9, 10, 1, 0}, {kStagger, 8, 17, 4, 0}}};
  // 7 Mirfak: an outpost in the ice; gunboats take aim, its fortress ship holds the end.
  plans[6] = {124, 60,
              {{7, 2}, {3, 2}, {1, 3}, {10, 1}},
              {{16, 3}, {9, 2}, {18, 2}, {1, 2}, {2, 2}, {8, 2}},
              {{kPair, 3}, {kMirrorTrain, 3}, {kWall, 1}, {kTrain, 2}},
              4, 0.3, {1}, 0, {}, 13, 8, 1, 0,
              {{kPair, 7, 16, 1, 0}}};
  // 8 Aldebaran: the shield is down and attackers come in from every side.
  plans[7] = {132, 66,
              {{2, 1}, {3, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 2}, {10, 1}},
              {{4, 3}, {7, 2}, {12, 2}, {13, 2}, {14, 2}, {18, 2}, {11, 2}},
              {{kPair, 3}, {kMirrorTrain, 3}, {kStagger, 2}, {kSingle, 1}},
              4, 0.3, {}, 0, {14}, 12, 8, 1, 0,
              {{kMirrorTrain, 8, 4, 3, 0}}};
  // 9 Alamak: scouts and raiders drifting over the frozen plains.
  plans[8] = {130, 72,
              {{8, 3}, {9, 3}, {4, 1}, {6, 2}, {10, 1}, {1, 1}},
              {{8, 3}, {3, 2}, {7, 2}, {13, 2}, {11, 2}, {6, 2}},
              {{kTrain, 3}, {kMirrorTrain, 3}, {kPair, 2}, {kStagger, 2}},
              5, 0.35, {2}, 0, {}, 12, 9, 1, 0,
              {{kMirrorTrain, 9, 8, 3, 0}}};
  // 10 Mirach II: the fleets of the Moghda in long columns, led by their flagship.
  plans[9] = {134, 78,
              {{10, 1}, {6, 2}, {3, 1}, {5, 1}, {7, 2}, {1, 2}, {4, 1}},
              {{1, 2}, {2, 2}, {12, 3}, {6, 2}, {10, 2}, {3, 2}},
              {{kMirrorTrain, 4}, {kWall, 2}, {kTrain, 2}, {kPair, 2}},
              5, 0.35, {3}, 8, {13}, 12, 9, 1, 0,
              {{kWall, 3, 1, 1, 0}, {kMirrorTrain, 5, 12, 4, 0}}};
  // 11 Polaris: raiders over the terraforming works.
  plans[10] = {138, 86,
               {{4, 1}, {5, 2}, {6, 3}, {7, 2}, {2, 1}, {1, 2}, {10, 1}},
               {{5, 2}, {9, 2}, {11, 2}, {14, 2}, {16, 2}, {18, 2}, {3, 2}},
               {{kPair, 3}, {kMirrorTrain, 3}, {kStagger, 2}, {kTrain, 2}},
               5, 0.35, {0}, 9, {}, 12, 10, 2, 4,
               {{kStagger, 5, 11, 4, 0}}};
  // 12 Deneb III: strangers nobody knows, flying as nobody flies.
  plans[11] = {142, 94,
               {{9, 3}, {12, 1}, {2, 2}, {3, 2}, {11, 1}, {8, 2}},
               {{15, 3}, {6, 2}, {17, 2}, {10, 2}, {3, 2}, {8, 2}},
               {{kMirrorTrain, 3}, {kPair, 3}, {kStagger, 2}, {kTrain, 2}},
               5, 0.35, {1}, 9, {14}, 12, 10, 2, 6,
               {{kMirrorTrain, 9, 15, 3, 0}}};
  // 13 Schedir: the dark energy of the other dimension, all loops and spirals.
  plans[12] = {146, 110,
               {{9, 3}, {12, 2}, {8, 2}, {11, 1}, {4, 1}},
               {{15, 3}, {6, 3}, {3, 2}, {12, 2}, {18, 2}, {10, 1}},
               {{kMirrorTrain, 3}, {kTrain, 3}, {kPair, 2}, {kStagger, 2}},
               5, 0.35, {2}, 8, {14, 13}, 12, 13, 2, 14,
               {{kMirrorTrain, 8, 6, 4, 0}},
               0, 0, 0, 0, {{11, 2}, {12, 2}, {18, 2}, {7, 1}, {4, 1}}};
  // 14 Alcyone: Keldor's main outpost, heavy guns in walls and columns.
  plans[13] = {150, 122,
               {{10, 1}, {11, 1}, {2, 2}, {3, 2}, {7, 2}, {1, 2}},
               {{1, 2}, {2, 2}, {16, 3}, {9, 2}, {13, 2}, {10, 2}},
               {{kWall, 2}, {kMirrorTrain, 3}, {kPair, 3}, {kTrain, 2}},
               5, 0.35, {3}, 8, {13}, 12, 14, 3, 16,
               {{kWall, 1, 1, 1, 0}, {kMirrorTrain, 7, 16, 3, 0}},
               0, 0, 0, 0, {{11, 2}, {12, 2}, {18, 2}, {7, 1}, {4, 1}}};
  // 15 Bad Lands: the last outpost, ambushes from the canyons.
  plans[14] = {154, 134,
               {{7, 2}, {10, 1}, {11, 2}, {12, 1}, {5, 2}, {3, 2}, {4, 1}},
               {{14, 3}, {11, 2}, {17, 2}, {5, 2}, {13, 2}, {16, 2}, {9, 2}},
               {{kPair, 3}, {kStagger, 3}, {kMirrorTrain, 3}, {kSingle, 1}},
               5, 0.35, {0}, 9, {14}, 12, 15, 3, 20,
               {{kStagger, 5, 14, 4, 0}},
               0, 0, 0, 0, {{11, 2}, {12, 2}, {18, 2}, {7, 1}, {4, 1}}};
  // 16 Death Planet: Keldor's home world throws everything it has, and two big ships; its
  // defences wake over the first minute and a half, the heavy ships last.
  plans[15] = {146, 148,
               {{1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 1}, {7, 1}, {9, 2}, {10, 1}, {11, 1}, {12, 1}},
               {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {9, 1}, {10, 2}, {11, 1}, {12, 1},
                {13, 1}, {14, 1}, {15, 2}, {16, 2}, {17, 1}, {18, 1}},
               {{kMirrorTrain, 3}, {kPair, 3}, {kWall, 2}, {kStagger, 2}, {kTrain, 2}},
               5, 0.35, {1, 3}, 8, {13, 14}, 11, 17, 3, 22,
               {{kWall, 1, 1, 1, 0}, {kMirrorTrain, 3, 15, 3, 0}},
               66, 44, 6, 16};
  return plans;
}
// clang-format on

bool Tough(int kind) { return kind >= 10; }  // a hundred hits and more at the start

struct Placed {
  mapcheck::SpawnKind what;
  int kind;
  int path;
  int x;
  int y;
};

class Script {
 public:
  explicit Script(int steps) : steps_(size_t(steps)) {}
  int Steps() const { return int(steps_.size()); }
  void Grow(int steps) {
    if (steps > Steps()) steps_.resize(size_t(steps));
  }
  bool PathFree(int step, int path) const {
    if (step < 1 || step > Steps()) return false;
    for (const Placed& p : steps_[size_t(step - 1)])
      if (p.what == mapcheck::SpawnKind::kEnemy && p.path == path) return false;
    return true;
  }
  void Enemy(int step, int kind, int path) { At(step).push_back({mapcheck::SpawnKind::kEnemy, kind, path, 0, 0}); }
  void Big(int step, int n) { At(step).push_back({mapcheck::SpawnKind::kBigEnemy, n, 0, 0, 0}); }
  void Crystal(int step, int kind, int x, int y) { At(step).push_back({mapcheck::SpawnKind::kCrystal, kind, 0, x, y}); }
  bool HasBig(int step) const {
    for (const Placed& p : steps_[size_t(step - 1)])
      if (p.what == mapcheck::SpawnKind::kBigEnemy) return true;
    return false;
  }

  std::vector<uint8_t> Encode(int mission) const {
    std::vector<uint8_t> bytes = {kWaveScriptTag0, kWaveScriptTag1, kWaveScriptVersion, uint8_t(mission)};
    auto word = [&](int v) {
      bytes.push_back(uint8_t((v >> 8) & 0xFF));
      bytes.push_back(uint8_t(v & 0xFF));
    };
    for (size_t s = 0; s < steps_.size(); ++s) {
      for (const Placed& p : steps_[s]) {
        if (p.what == mapcheck::SpawnKind::kEnemy) {
          word(WaveInstruction(kOpControl, kSpawnEnemy));
          word(p.kind);
          word(p.path);
        } else {
          word(WaveInstruction(kOpControl, kPlaceObject));
          word(p.what == mapcheck::SpawnKind::kBigEnemy ? BigEnemyObject(p.kind) : CrystalObject(p.kind));
          word(p.x);
          word(p.y);
        }
      }
      // end of the script, or of the step
      word(WaveInstruction(kOpControl, s + 1 == steps_.size() ? kEndScript : kEndStepToo));
    }
    return bytes;
  }

 private:
  std::vector<Placed>& At(int step) {
    Grow(step);
    return steps_[size_t(step - 1)];
  }
  std::vector<std::vector<Placed>> steps_;
};

int Pick(maprandom::Random& random, const std::vector<Weighted>& table) {
  std::vector<int> weights;
  for (const Weighted& w : table) weights.push_back(w.weight);
  return table[random.Pick(weights)].value;
}

// The spawns of a wave, as (step offset, path) pairs.
std::vector<std::pair<int, int>> WaveSpawns(const Wave& wave) {
  std::vector<std::pair<int, int>> spawns;
  int left = 2 * wave.pair - 1, right = 2 * wave.pair;
  int own = wave.side == 0 ? left : right, other = wave.side == 0 ? right : left;
  switch (wave.formation) {
    case kSingle: spawns.push_back({0, own}); break;
    case kPair:
      spawns.push_back({0, left});
      spawns.push_back({0, right});
      break;
    case kTrain:
      for (int i = 0; i < wave.count; ++i) spawns.push_back({i, own});
      break;
    case kMirrorTrain:
      for (int i = 0; i < wave.count; ++i) {
        spawns.push_back({i, left});
        spawns.push_back({i, right});
      }
      break;
    case kStagger:
      for (int i = 0; i < wave.count; ++i) spawns.push_back({i, i % 2 == 0 ? own : other});
      break;
    case kWall:
      // Four abreast would close the bottom row to the ship: one inner lane stays open.
      for (int path = 1; path <= 4; ++path)
        if (path != 3 + wave.side) spawns.push_back({0, path});
      break;
  }
  return spawns;
}

int WaveSteps(const Wave& wave) {
  int last = 0;
  for (auto [offset, path] : WaveSpawns(wave)) last = std::max(last, offset);
  return last + 1;
}

Wave RandomWave(maprandom::Random& random, const MissionPlan& plan, int room, int& toughLeft) {
  Wave wave;
  wave.kind = Pick(random, plan.kinds);
  while (Tough(wave.kind) && toughLeft < 2) wave.kind = Pick(random, plan.kinds);
  wave.formation = Formation(Pick(random, plan.formations));
  wave.pair = Pick(random, plan.pairs);
  wave.side = random.Range(0, 1);
  wave.count = random.Range(3, std::max(3, plan.trainMax));
  if (Tough(wave.kind) && wave.formation != kSingle) wave.formation = kPair;  // heavy ships come alone or in twos
  if (Tough(wave.kind) && !plan.toughPairs.empty()) wave.pair = Pick(random, plan.toughPairs);
  if (wave.formation == kMirrorTrain) wave.count = std::max(2, wave.count - 1);
  // Trim the last wave to the enemies still to come.
  int size = int(WaveSpawns(wave).size());
  if (size > room) {
    if (wave.formation == kTrain || wave.formation == kStagger) wave.count = room;
    else if (wave.formation == kMirrorTrain && room >= 2) wave.count = room / 2;
    else if (room >= 2) wave.formation = kPair;
    else wave.formation = kSingle;
    if (int(WaveSpawns(wave).size()) > room) wave.formation = kSingle;
  }
  if (Tough(wave.kind)) toughLeft -= int(WaveSpawns(wave).size());
  return wave;
}

// Enemies on their paths at each game step, counting none shot down, so that the waves
// never crowd the screen beyond what the mission allows.
class Crowd {
 public:
  Crowd(int cap, int toughCap, std::vector<int> pathLengths, int rampSteps = 0)
      : cap_(cap),
        toughCap_(toughCap),
        lengths_(std::move(pathLengths)),
        ramp_(mapcheck::kGameStepsPerScriptStep * rampSteps) {}
  bool Fits(const std::vector<std::pair<int, int>>& spawns, int step, bool tough) const {
    for (auto [offset, path] : spawns) {
      auto [from, to] = Flight(step + offset, path);
      for (int t = from; t < to; ++t) {
        int extra = Extra(spawns, step, t);
        if (Alive(alive_, t) + extra > Cap(cap_, t)) return false;
        if (tough && Alive(tough_, t) + extra > Cap(toughCap_, t)) return false;
      }
    }
    return true;
  }
  void Add(int step, int path, bool tough) {
    auto [from, to] = Flight(step, path);
    for (std::vector<int>* count : {&alive_, &tough_}) {
      if (count == &tough_ && !tough) continue;
      if (size_t(to) > count->size()) count->resize(size_t(to), 0);
      for (int t = from; t < to; ++t) ++(*count)[size_t(t)];
    }
  }

 private:
  std::pair<int, int> Flight(int step, int path) const {
    int from = mapcheck::kGameStepsPerScriptStep * step;
    return {from, from + lengths_[size_t(path - 1)]};
  }
  static int Alive(const std::vector<int>& count, int t) { return size_t(t) < count.size() ? count[size_t(t)] : 0; }
  // During the opening's rise the screen holds from two fifths of the cap (at least one) to all.
  int Cap(int cap, int t) const {
    if (t >= ramp_) return cap;
    return std::max(1, int(std::lround(cap * (0.4 + 0.6 * double(t) / ramp_))));
  }
  int Extra(const std::vector<std::pair<int, int>>& spawns, int step, int t) const {
    int n = 0;
    for (auto [offset, path] : spawns) {
      auto [from, to] = Flight(step + offset, path);
      n += t >= from && t < to;
    }
    return n;
  }
  int cap_;
  int toughCap_;
  std::vector<int> lengths_;
  std::vector<int> alive_;
  std::vector<int> tough_;  // the heavy ones among them
  int ramp_;                // game steps of the opening's rise
};

// Where the enemies on their paths, none shot down, block the ship's places on the bottom
// row at each game step, so that no wave closes the row.
class BottomRow {
 public:
  explicit BottomRow(const std::vector<mappaths::Path>& paths) : paths_(paths) {}
  bool StaysOpen(const std::vector<std::pair<int, int>>& spawns, int kind, int step) const {
    std::map<int, std::vector<std::pair<int, int>>> added;
    Visit(spawns, kind, step, [&](int t, std::pair<int, int> places) { added[t].push_back(places); });
    for (auto& [t, places] : added) {
      if (size_t(t) < blocked_.size())
        places.insert(places.end(), blocked_[size_t(t)].begin(), blocked_[size_t(t)].end());
      if (mapcheck::RowClosed(places)) return false;
    }
    return true;
  }
  void Add(const std::vector<std::pair<int, int>>& spawns, int kind, int step) {
    Visit(spawns, kind, step, [&](int t, std::pair<int, int> places) {
      if (size_t(t) >= blocked_.size()) blocked_.resize(size_t(t) + 1);
      blocked_[size_t(t)].push_back(places);
    });
  }

 private:
  template <typename Use>
  void Visit(const std::vector<std::pair<int, int>>& spawns, int kind, int step, Use use) const {
    for (auto [offset, path] : spawns) {
      const mappaths::Path& points = paths_[size_t(path - 1)];
      int from = mapcheck::kGameStepsPerScriptStep * (step + offset);
      for (size_t k = 0; k < points.size(); ++k)
        if (auto places = mapcheck::BlockedPlaces(kind, points[k])) use(from + int(k), *places);
    }
  }
  const std::vector<mappaths::Path>& paths_;
  std::vector<std::vector<std::pair<int, int>>> blocked_;
};

// Places a wave at the first step from `step` on where none of its paths is taken and the
// screen has room for it; failing that, where its paths are free.
void PlaceWave(Script& script, Crowd& crowd, BottomRow& row, const Wave& wave, int step, int lastStep, int toughFrom) {
  auto spawns = WaveSpawns(wave);
  bool tough = Tough(wave.kind);
  if (tough) step = std::max(step, toughFrom);
  for (int pass = 0; pass < 2; ++pass)
    for (int at = step; at <= std::max(step, lastStep) + 3 * pass; ++at) {
      bool free = true;
      for (auto [offset, path] : spawns)
        free = free && script.PathFree(at + offset, path) && !script.HasBig(at + offset);
      if (!free || !row.StaysOpen(spawns, wave.kind, at) || (pass == 0 && !crowd.Fits(spawns, at, tough))) continue;
      for (auto [offset, path] : spawns) {
        script.Enemy(at + offset, wave.kind, path);
        crowd.Add(at + offset, path, tough);
      }
      row.Add(spawns, wave.kind, at);
      return;
    }
  std::fprintf(stderr, "datagen: no room for a wave from step %d\n", step);
  std::exit(1);
}

// Lays the waves of one stretch of the mission between two steps, thicker towards its end.
void LayStretch(Script& script, Crowd& crowd, BottomRow& row, maprandom::Random& random, const MissionPlan& plan,
                std::vector<Wave> waves, int enemies, int first, int last, int& toughLeft) {
  int count = 0;
  for (const Wave& w : waves) count += int(WaveSpawns(w).size());
  while (count < enemies) {
    Wave wave = RandomWave(random, plan, enemies - count, toughLeft);
    count += int(WaveSpawns(wave).size());
    waves.push_back(wave);
  }
  if (waves.empty()) return;
  int span = last - first - (WaveSteps(waves.back()) - 1);
  int done = 0;
  for (const Wave& wave : waves) {
    double u = double(done) / enemies;
    double c = plan.thickening;
    double t = (1 - c) * u + c * (1 - (1 - u) * (1 - u));
    PlaceWave(script, crowd, row, wave, first + int(std::lround(t * span)), last - (WaveSteps(wave) - 1),
              plan.toughFrom);
    done += int(WaveSpawns(wave).size());
  }
}

// Energy carries over from mission to mission with no upper limit, so energy crystals come
// only where the ship most needs them: the last mission, that nothing follows.
bool EnergyCrystals(int mission) { return mission == campaignplan::kPlanetCount; }

constexpr int kQuietStart = 3;     // the mission's opening line crosses the screen first
constexpr int kBigEnemyLull = 8;   // quiet steps before a big enemy
constexpr int kAfterBigEnemy = 9;  // steps from a big enemy to the end of the mission

std::vector<uint8_t> Build(int mission) {
  const MissionPlan plan = Plans()[size_t(mission - 1)];
  maprandom::Random random(uint64_t(1000 + mission));
  Script script(plan.length);
  // The screen holds more enemies as the campaign goes on.
  Crowd crowd(plan.crowd, plan.toughAtOnce, mappaths::PathLengths(), plan.rampSteps);
  BottomRow row(mappaths::FlightPaths());

  // The stretches between the start, the big enemies and the end.
  int bigCount = int(plan.bigEnemies.size());
  std::vector<int> bigSteps;
  for (int i = 0; i < bigCount; ++i) {
    int end = plan.length - kAfterBigEnemy;
    bigSteps.push_back(kQuietStart + 1 + (end - kQuietStart - 1) * (i + 1) / bigCount);
  }
  int escorts = plan.escortKind ? 2 * bigCount : 0;
  int bonus = int(plan.bonusKinds.size());
  int waveEnemies = plan.enemies - escorts - bonus;
  // The epilogue after the last big enemy: a last pair of the mission's lightest kind.
  int epilogue = bigCount > 0 ? 2 : 0;
  waveEnemies -= epilogue;

  std::vector<std::pair<int, int>> stretches;  // first and last step of each
  int from = kQuietStart + 1;
  for (int b : bigSteps) {
    stretches.push_back({from, b - kBigEnemyLull});
    from = b + 2;
  }
  if (bigCount == 0) stretches.push_back({from, plan.length - 8});
  int totalSpan = 0;
  for (auto [a, b] : stretches) totalSpan += b - a + 1;
  int placed = 0;
  int toughLeft = plan.toughMax;
  for (size_t i = 0; i < stretches.size(); ++i) {
    auto [a, b] = stretches[i];
    int share = i + 1 == stretches.size() ? waveEnemies - placed : waveEnemies * (b - a + 1) / totalSpan;
    std::vector<Wave> opening = i == 0 ? plan.opening : std::vector<Wave>{};
    LayStretch(script, crowd, row, random, plan, opening, share, a, b, toughLeft);
    placed += share;
  }

  for (int i = 0; i < bigCount; ++i) {
    int step = bigSteps[size_t(i)];
    script.Big(step, plan.bigEnemies[size_t(i)]);
    // A double laser drifts down as it glides in, to shorten the fight.
    script.Crystal(step, 2, random.Range(120, 360), 0);
    // Its escort sweeps in during the lull before it.
    if (plan.escortKind) {
      script.Enemy(step - kBigEnemyLull, plan.escortKind, 37);
      script.Enemy(step - kBigEnemyLull, plan.escortKind, 38);
    }
    // A reward drifts down once it is destroyed and the map moves on.
    script.Crystal(step + 1, EnergyCrystals(mission) ? 6 : 2, random.Range(120, 360), 0);
  }
  if (bigCount > 0) {
    int step = bigSteps.back() + 3;
    int light = plan.kinds.front().value;
    for (const Weighted& w : plan.kinds)
      if (!Tough(w.value)) {
        light = w.value;
        break;
      }
    script.Enemy(step, light, 1);
    script.Enemy(step, light, 2);
    script.Grow(bigSteps.back() + kAfterBigEnemy);
  }

  // The rare visitors come in the middle of the mission, but not while a big enemy fights:
  // weaving across the top, they would take the shots meant for it.
  auto lengths = mappaths::PathLengths();
  for (int i = 0; i < bonus; ++i) {
    int path = 37 + i % 2;
    int flight =
        (lengths[size_t(path - 1)] + mapcheck::kGameStepsPerScriptStep - 1) / mapcheck::kGameStepsPerScriptStep;
    auto nearBig = [&](int step) {
      for (int b : bigSteps)
        if (step <= b + 1 && step + flight >= b) return true;
      return false;
    };
    int step = plan.length * (45 + 20 * i) / 100;
    while (!script.PathFree(step, path) || script.HasBig(step) || nearBig(step)) ++step;
    script.Enemy(step, plan.bonusKinds[size_t(i)], path);
  }

  if (plan.earlyCrystal) script.Crystal(plan.earlyCrystalAt, plan.earlyCrystal, random.Range(120, 360), 0);

  // Crystals: the common ones often, the strong ones seldom.
  const std::vector<Weighted> crystalKinds = {{1, 30}, {3, 24}, {4, 16}, {5, 14}, {2, 9}, {6, 7}};
  int firstCrystal = mission == 1 ? 10 : plan.crystalEvery;
  int lastCrystal = (bigCount > 0 ? bigSteps.back() : script.Steps()) - 4;
  for (int step = firstCrystal; step <= lastCrystal; step += plan.crystalEvery + random.Range(-3, 3)) {
    if (script.HasBig(step)) continue;
    int kind = step == firstCrystal ? 1 : Pick(random, crystalKinds);  // the first is always rapid fire
    if (kind == 6 && !EnergyCrystals(mission)) kind = 1;
    script.Crystal(step, kind, random.Range(48, 440), 0);
  }

  // Let the last enemies fly their paths before the script ends.
  mapcheck::ScriptSummary summary = mapcheck::SummariseScript(mapcheck::DecodeScript(script.Encode(mission)), lengths);
  if (bigCount == 0) script.Grow(std::max(plan.length, summary.lastEnemyGone + 1));
  return script.Encode(mission);
}

const char* kCrystalNames[7] = {"", "rapid fire", "double laser", "weapon up", "special", "shield", "energy"};

std::string Describe(int mission, const mapcheck::ScriptSummary& s) {
  char line[256];
  std::string text;
  std::snprintf(line, sizeof line, "%2d %-13s %3d steps %5.1f s  %3d enemies, at most %2d at once  ", mission,
                campaignplan::kPlanetNames[size_t(mission - 1)], s.steps, s.seconds(), s.enemies, s.peakAlive);
  text += line;
  text += "kinds";
  for (int k = 1; k <= 14; ++k)
    if (s.enemiesOfKind[size_t(k)]) {
      std::snprintf(line, sizeof line, " %d:%d", k, s.enemiesOfKind[size_t(k)]);
      text += line;
    }
  text += "  big enemies";
  if (s.bigEnemies.empty()) text += " none";
  for (size_t i = 0; i < s.bigEnemies.size(); ++i) {
    std::snprintf(line, sizeof line, " BIG%d at step %d", s.bigEnemies[i] + 1, s.bigEnemySteps[i]);
    text += line;
  }
  std::snprintf(line, sizeof line, "  %d crystals:", s.crystals);
  text += line;
  for (int k = 1; k <= 6; ++k)
    if (s.crystalsOfKind[size_t(k)]) {
      std::snprintf(line, sizeof line, " %d %s", s.crystalsOfKind[size_t(k)], kCrystalNames[k]);
      text += line;
    }
  return text + "\n";
}

// A time line of every mission, one row each, a column of three pixels per script step:
// enemies stacked upwards (green light, yellow medium, red heavy, magenta the rich
// visitors), crystals as blue dots below the line, big enemies as white bars.
void WriteTimelineSheet(const DatagenContext& ctx, const std::vector<mapcheck::DecodedScript>& scripts) {
  using mappreview::NearestColour;
  constexpr int kLeft = 14, kColumn = 3, kRow = 44, kBase = 34;
  size_t longest = 0;
  for (const auto& s : scripts) longest = std::max(longest, s.steps.size());
  mappreview::Canvas sheet(kLeft + int(longest) * kColumn + 4, int(scripts.size()) * kRow, NearestColour(16, 16, 24));
  uint8_t line = NearestColour(90, 90, 110), light = NearestColour(0, 220, 0), medium = NearestColour(255, 220, 0),
          heavy = NearestColour(255, 40, 40), rich = NearestColour(255, 0, 255), crystal = NearestColour(0, 200, 255),
          big = NearestColour(255, 255, 255), label = NearestColour(220, 220, 220);
  for (size_t m = 0; m < scripts.size(); ++m) {
    int top = int(m) * kRow, base = top + kBase;
    sheet.Text(1, top + 4, std::to_string(m + 1), label);
    sheet.Line(kLeft, base, kLeft + int(scripts[m].steps.size()) * kColumn, base, line);
    for (int tick = 0; tick <= int(scripts[m].steps.size()); tick += 10)
      sheet.Put(kLeft + tick * kColumn, base + 1, label);
    for (size_t s = 0; s < scripts[m].steps.size(); ++s) {
      int x = kLeft + int(s) * kColumn, height = 0, drops = 0;
      for (const mapcheck::Spawn& spawn : scripts[m].steps[s].spawns) {
        if (spawn.what == mapcheck::SpawnKind::kEnemy) {
          uint8_t c = spawn.kind >= 13                                          ? rich
                      : spawn.kind >= 10                                        ? heavy
                      : (spawn.kind == 2 || spawn.kind == 3 || spawn.kind == 7) ? medium
                                                                                : light;
          sheet.FillRect(x, base - 3 - 3 * height++, 2, 2, c);
        } else if (spawn.what == mapcheck::SpawnKind::kCrystal) {
          sheet.FillRect(x, base + 3 + 3 * drops++, 2, 2, crystal);
        } else {
          sheet.FillRect(x, top + 2, 2, kBase - 2, big);
        }
      }
    }
  }
  mappreview::WriteSheet(ctx, "missions", sheet);
}

constexpr int kLongestFightSteps = 2500;  // 100 s

void WriteScripts(const DatagenContext& ctx) {
  std::vector<mapcheck::DecodedScript> decodedScripts;
  auto lengths = mappaths::PathLengths();
  std::string report = "Missions: script steps (1.28 s each), enemies, big enemies, crystals\n";
  for (int mission = 1; mission <= campaignplan::kPlanetCount; ++mission) {
    std::vector<uint8_t> bytes = Build(mission);
    const NumberedFileName file = WaveScriptFile(mission);
    const char* name = file.InData();
    mapcheck::DecodedScript decoded = mapcheck::DecodeScript(bytes);
    for (const auto& problem : decoded.problems) std::fprintf(stderr, "datagen: %s: %s\n", name, problem.c_str());
    if (!decoded.problems.empty()) std::exit(1);
    // However long a fight with a big enemy lasts, no formation closes the bottom row.
    for (int halt = 0; halt <= kLongestFightSteps; halt += 4)
      if (auto closed = mapcheck::ClosedRowSteps(decoded, mappaths::FlightPaths(), halt); !closed.empty()) {
        std::fprintf(stderr, "datagen: %s: the enemies close the bottom row at game step %d (fights of %d steps)\n",
                     name, closed.front(), halt);
        std::exit(1);
      }
    WriteDataFile(ctx, name, bytes);
    report += Describe(mission, mapcheck::SummariseScript(decoded, lengths));
    decodedScripts.push_back(std::move(decoded));
  }
  WriteTimelineSheet(ctx, decodedScripts);
  std::error_code error;
  std::filesystem::create_directories(ctx.previewDir / "maps", error);
  std::ofstream(ctx.previewDir / "maps" / "missions.txt") << report;
  if (ctx.summary) std::fputs(report.c_str(), stdout);
}

const DatagenRegistration registration("21-scripts", WriteScripts);

}  // namespace

std::vector<uint8_t> BuildScript(int mission) { return Build(mission); }

}  // namespace mapscripts
