// Draws the thirty-eight flight paths with a pen that moves at a set speed along lines,
// turns and curves, and drops one point per game step.
#include "maps/paths.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/data_files.h"
#include "generator.h"
#include "maps/preview.h"

namespace mappaths {
namespace {

struct Vec {
  double x;
  double y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
double Length(Vec a) { return std::hypot(a.x, a.y); }

constexpr double kPi = 3.14159265358979323846;
// Where a sprite is wholly off the play field: starts and ends lie this far out.
constexpr double kOffTop = -72, kOffBottom = 456, kOffLeft = -72, kOffRight = 520;

// The pen keeps its speed in pixels per game step; a segment may change it gradually.
class Pen {
 public:
  Pen(double x, double y, double speed, Vec heading = {0, 1}) : pos_{x, y}, heading_(heading), speed_(speed) {
    Emit(pos_);
  }

  Pen& LineTo(double x, double y, double endSpeed = -1) {
    Vec from = pos_, to{x, y};
    Trace([=](double t) { return from + (to - from) * t; }, Length(to - from), endSpeed);
    return *this;
  }

  // A quadratic curve through the control point (cx, cy).
  Pen& CurveTo(double cx, double cy, double x, double y, double endSpeed = -1) {
    Vec a = pos_, c{cx, cy}, b{x, y};
    Trace([=](double t) { return a * ((1 - t) * (1 - t)) + c * (2 * t * (1 - t)) + b * (t * t); },
          Length(c - a) + Length(b - c), endSpeed);
    return *this;
  }

  // A turn of the given radius from the current heading; positive degrees turn clockwise
  // as seen on the screen.
  Pen& Turn(double radius, double degrees, double endSpeed = -1) {
    double side = degrees > 0 ? 1 : -1;
    Vec normal{-heading_.y * side, heading_.x * side};
    Vec centre = pos_ + normal * radius;
    Vec spoke = pos_ - centre;
    double start = std::atan2(spoke.y, spoke.x), sweep = degrees * kPi / 180;
    Trace(
        [=](double t) {
          return centre + Vec{std::cos(start + sweep * t), std::sin(start + sweep * t)} * radius;
        },
        std::abs(sweep) * radius, endSpeed);
    return *this;
  }

  // A straight line with a sideways swing of the given amplitude, `waves` full swings long.
  Pen& WaveTo(double x, double y, double amplitude, double waves, double endSpeed = -1) {
    Vec from = pos_, to{x, y};
    Vec along = to - from;
    double length = Length(along);
    Vec normal{-along.y / length, along.x / length};
    Trace([=](double t) { return from + along * t + normal * (amplitude * std::sin(2 * kPi * waves * t)); },
          length * (1 + 2 * amplitude * waves / std::max(length, 1.0)), endSpeed);
    return *this;
  }

  // Flies on along the heading until the sprite is off the play field.
  Path Finish() {
    for (int guard = 0; guard < 400 && !mapcheck::OutsidePlayField(points_.back().x, points_.back().y); ++guard) {
      Vec to = pos_ + heading_ * speed_;
      LineTo(to.x, to.y);
    }
    return points_;
  }

 private:
  template <typename Curve>
  void Trace(Curve curve, double approxLength, double endSpeed) {
    int n = std::max(16, int(approxLength * 4));
    std::vector<Vec> samples(size_t(n) + 1);
    double total = 0;
    for (int i = 0; i <= n; ++i) {
      samples[size_t(i)] = curve(double(i) / n);
      if (i > 0) total += Length(samples[size_t(i)] - samples[size_t(i) - 1]);
    }
    double s0 = speed_, s1 = endSpeed < 0 ? speed_ : endSpeed;
    double travelled = 0;
    Vec prev = samples[0];
    for (int i = 1; i <= n; ++i) {
      Vec cur = samples[size_t(i)];
      double d = Length(cur - prev);
      while (d > 1e-12) {
        double speed = s0 + (s1 - s0) * (total > 0 ? travelled / total : 1);
        double need = speed - carry_;
        if (d >= need) {
          Vec p = prev + (cur - prev) * (need / d);
          Emit(p);
          travelled += need;
          d -= need;
          prev = p;
          carry_ = 0;
        } else {
          carry_ += d;
          travelled += d;
          d = 0;
          prev = cur;
        }
      }
      Vec step = samples[size_t(i)] - samples[size_t(i) - 1];
      if (Length(step) > 1e-9) heading_ = step * (1 / Length(step));
    }
    pos_ = samples[size_t(n)];
    speed_ = s1;
  }

  void Emit(Vec p) { points_.push_back({int(std::lround(p.x)), int(std::lround(p.y))}); }

  Vec pos_;
  Vec heading_;
  double speed_;
  double carry_ = 0;
  Path points_;
};

// The left-hand path of each pair, in the order of the pairs.
std::vector<Path> LeftPaths() {
  const Vec right{1, 0};
  std::vector<Path> paths;
  // 1: a straight dive down the outer lane.
  paths.push_back(Pen(40, kOffTop, 3).LineTo(72, kOffBottom).Finish());
  // 3: a straight dive down the inner lane; with 1 and their mirrors a wall of four.
  paths.push_back(Pen(150, kOffTop, 3).LineTo(168, kOffBottom).Finish());
  // 5: an S-curve down the field.
  paths.push_back(Pen(96, kOffTop, 3).WaveTo(168, kOffBottom, 100, 1).Finish());
  // 7: a swoop in from the left edge, bending down the field.
  paths.push_back(
      Pen(kOffLeft, 40, 4.5, right).LineTo(20, 40).Turn(150, 90, 3.5).LineTo(190, kOffBottom, 4.5).Finish());
  // 9: a zig-zag down.
  paths.push_back(
      Pen(50, kOffTop, 3.5).LineTo(250, 70).LineTo(70, 180).LineTo(270, 290).LineTo(120, kOffBottom).Finish());
  // 11: down, a full loop, and on down.
  paths.push_back(Pen(110, kOffTop, 4).LineTo(110, 130, 3).Turn(75, -360, 3).LineTo(130, kOffBottom, 4.5).Finish());
  // 13: a fly-by across the top, rising and falling.
  paths.push_back(Pen(kOffLeft, 50, 4, right).WaveTo(kOffRight, 100, 30, 1.5).Finish());
  // 15: a slow drift across the field.
  paths.push_back(Pen(20, kOffTop, 1.5).LineTo(300, kOffBottom).Finish());
  // 17: a dive that hooks round and climbs out again.
  paths.push_back(Pen(80, kOffTop, 4).LineTo(80, 200, 2).Turn(70, -180, 2).LineTo(220, kOffTop, 4.5).Finish());
  // 19: an arc from the top left to the bottom right; with its mirror the two cross.
  paths.push_back(Pen(kOffLeft, 10, 3.5, right).CurveTo(380, 40, 400, kOffBottom).Finish());
  // 21: a strafing run in from the left and back out.
  paths.push_back(Pen(kOffLeft, 130, 4, right).CurveTo(520, 260, kOffLeft, 300).Finish());
  // 23: a long wave across the middle.
  paths.push_back(Pen(kOffLeft, 150, 3, right).WaveTo(kOffRight, 170, 70, 2).Finish());
  // 25: a fast diagonal run.
  paths.push_back(Pen(kOffLeft, kOffTop, 5, Vec{0.8, 0.6}).LineTo(kOffRight, 330).Finish());
  // 27: up from below along the edge, then across the top.
  paths.push_back(Pen(0, kOffBottom, 4, Vec{0, -1}).CurveTo(10, -30, kOffRight, 50).Finish());
  // 29: a figure of eight in the upper half.
  paths.push_back(
      Pen(190, kOffTop, 4).LineTo(190, 110, 3).Turn(60, -360).Turn(60, 360).LineTo(240, kOffBottom, 4.5).Finish());
  // 31: in, a slow drift to the side as if taking aim, then away down.
  paths.push_back(
      Pen(70, kOffTop, 4).LineTo(130, 110, 1).LineTo(230, 140).CurveTo(300, 170, 280, kOffBottom, 5).Finish());
  // 33: a fast jinking dive.
  paths.push_back(Pen(210, kOffTop, 6).LineTo(120, 100).LineTo(270, 230).LineTo(170, kOffBottom).Finish());
  // 35: across the top and round in a half circle, back out on the same side.
  paths.push_back(Pen(kOffLeft, 40, 4, right).LineTo(150, 40).Turn(120, 180, 3).LineTo(kOffLeft, 280, 4.5).Finish());
  // 37: a long weave across the top and back, escorting; only wave scripts use it.
  paths.push_back(Pen(kOffLeft, 20, 3, right)
                      .WaveTo(400, 40, 20, 2)
                      .Turn(50, 180)
                      .WaveTo(40, 140, 20, 2)
                      .Turn(50, -180)
                      .LineTo(kOffRight, 240, 4.5)
                      .Finish());
  return paths;
}

Path Mirror(const Path& path) {
  Path mirrored;
  for (auto p : path) mirrored.push_back({448 - p.x, p.y});
  return mirrored;
}

std::vector<Path> BuildPaths() {
  std::vector<Path> paths;
  for (const Path& left : LeftPaths()) {
    paths.push_back(left);
    paths.push_back(Mirror(left));
  }
  return paths;
}

void PutWord(std::vector<uint8_t>& bytes, int value) {
  bytes.push_back(uint8_t((value >> 8) & 0xFF));
  bytes.push_back(uint8_t(value & 0xFF));
}

// Every path in its own panel at a quarter of the size: the play field framed, the sprite's
// middle dotted once per game step, green at the start and red at the end.
void WritePathSheet(const DatagenContext& ctx, const std::vector<Path>& paths) {
  using mappreview::NearestColour;
  constexpr int kScale = 4, kLeft = -160, kTop = -160, kPanelW = 832 / kScale, kPanelH = 768 / kScale, kColumns = 8;
  int rows = int((paths.size() + kColumns - 1) / kColumns);
  mappreview::Canvas sheet(kColumns * kPanelW, rows * kPanelH, NearestColour(16, 16, 24));
  uint8_t field = NearestColour(40, 48, 64), frame = NearestColour(120, 120, 140), dot = NearestColour(255, 255, 160),
          start = NearestColour(0, 255, 0), end = NearestColour(255, 0, 0), label = NearestColour(255, 255, 255);
  for (size_t i = 0; i < paths.size(); ++i) {
    int ox = int(i % kColumns) * kPanelW, oy = int(i / kColumns) * kPanelH;
    auto px = [&](int x) { return ox + (x + 32 - kLeft) / kScale; };
    auto py = [&](int y) { return oy + (y + 32 - kTop) / kScale; };
    int fx = ox - kLeft / kScale, fy = oy - kTop / kScale;
    sheet.FillRect(fx, fy, 512 / kScale, 448 / kScale, field);
    sheet.Line(ox, oy, ox + kPanelW - 1, oy, frame);
    sheet.Line(ox, oy, ox, oy + kPanelH - 1, frame);
    for (size_t k = 0; k < paths[i].size(); k += 2) sheet.Put(px(paths[i][k].x), py(paths[i][k].y), dot);
    sheet.FillRect(px(paths[i].front().x) - 1, py(paths[i].front().y) - 1, 3, 3, start);
    sheet.FillRect(px(paths[i].back().x) - 1, py(paths[i].back().y) - 1, 3, 3, end);
    sheet.Text(ox + 4, oy + 4, std::to_string(i + 1), label, 2);
  }
  mappreview::WriteSheet(ctx, "paths", sheet);
}

void WritePaths(const DatagenContext& ctx) {
  const auto& paths = FlightPaths();
  if (paths.size() != size_t(kPathFileCount)) {
    std::fprintf(stderr, "datagen: %zu flight paths, not %d\n", paths.size(), kPathFileCount);
    std::exit(1);
  }
  for (size_t i = 0; i < paths.size(); ++i) {
    std::vector<uint8_t> bytes = EncodePath(paths[i]);
    const NumberedFileName file = FlightPathFile(int(i) + 1);
    const char* name = file.InData();
    mapcheck::Problems problems = mapcheck::CheckPath(bytes);
    for (const auto& problem : problems) std::fprintf(stderr, "datagen: %s: %s\n", name, problem.c_str());
    if (!problems.empty()) std::exit(1);
    WriteDataFile(ctx, name, bytes);
  }
  WritePathSheet(ctx, paths);
  if (ctx.summary) {
    std::printf("Flight paths (points, seconds):");
    for (size_t i = 0; i < paths.size(); ++i)
      std::printf("%s %zu: %zu (%.1f s)", i % 6 == 0 ? "\n " : "", i + 1, paths[i].size(), paths[i].size() * 0.04);
    std::printf("\n");
  }
}

const DatagenRegistration registration("20-paths", WritePaths);

}  // namespace

const std::vector<Path>& FlightPaths() {
  static const std::vector<Path> paths = BuildPaths();
  return paths;
}

std::vector<uint8_t> EncodePath(const Path& path) {
  std::vector<uint8_t> bytes;
  for (auto p : path) {
    PutWord(bytes, p.x);
    PutWord(bytes, p.y);
  }
  PutWord(bytes, kPathEnd);
  PutWord(bytes, 0);
  return bytes;
}

std::vector<int> PathLengths() {
  std::vector<int> lengths;
  for (const Path& path : FlightPaths()) lengths.push_back(int(path.size()));
  return lengths;
}

}  // namespace mappaths
