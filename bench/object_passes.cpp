// One game step of the object lists as a busy mission has it: the update pass, the
// enemy side against the player side, the shadows and the sprites, on the play field of
// the headless back buffer.
//
//   bench_object_passes --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "app/start_up.h"
#include "game/object_list.h"
#include "game/object_list_passes.h"
#include "game/objects.h"
#include "gfx/frame.h"
#include "gfx/image_asset.h"
#include "platform/platform.h"

namespace {

struct Picture {
  std::vector<uint8_t> bytes;
  ImageAsset asset{};
};

// A round sprite on key 0, about two thirds of each frame opaque.
Picture MakeSprite(int16_t width, int16_t height, uint16_t frames) {
  Picture p;
  const int strip = width * frames;
  p.bytes.assign(static_cast<size_t>(strip) * height + 4, 0);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < strip; ++column) {
      const int dx = 2 * (column % width) - width + 1;
      const int dy = 2 * row - height + 1;
      if (dx * dx + dy * dy < width * height * 8 / 10)
        p.bytes[row * strip + column] = static_cast<uint8_t>(40 + column % 20);
    }
  p.asset = {p.bytes.data(), width, height, frames, 1, static_cast<uint32_t>(p.bytes.size() - 4), 0, {}};
  return p;
}

void StartDisplay() {
  static bool started = false;
  if (started) return;
  started = true;
  platform::Options options;
  options.backend = platform::Backend::Headless;
  platform::Start(options);
  if (!InitDisplay()) std::abort();
  screenTarget = DrawTarget{nullptr, 512, 448, 640u * 480u, 640};
  uint32_t pitch = 0;
  if (platform::DisplayBackBufferPitch(&pitch) == platform::kDisplayOk) screenTarget.pitch = pitch;
}

// Flashes the enemy it hits; nothing dies, so every step is like the last.
void Flash(GameObject* self, GameObject*) { self->hitFlash = 1; }

void Place(ObjectList* list, ImageAsset* sprite, int16_t x, int16_t y, float angle) {
  GameObject* obj = NewObject();
  AppendObject(obj, list);
  SetObjectSprite(obj, sprite);
  SetObjectCollide(obj, Flash);
  SetObjectPosition(obj, x, y);
  obj->angle = angle;
}

void BM_GameStepObjects(benchmark::State& state) {
  StartDisplay();
  const int enemies = static_cast<int>(state.range(0));
  Picture enemy = MakeSprite(64, 64, 2);
  Picture shot = MakeSprite(8, 8, 1);
  Picture digit = MakeSprite(8, 16, 1);
  ObjectGroup* group = NewObjectGroup(&screenTarget);
  ObjectList* players = NewObjectList();
  ObjectList* enemySide = NewObjectList();
  ObjectList* effects = NewObjectList();
  AppendList(players, group);
  AppendList(enemySide, group);
  AppendList(effects, group);
  Place(players, &enemy.asset, 224, 384, 0.0f);
  for (int i = 0; i < 40; ++i)
    Place(players, &shot.asset, static_cast<int16_t>(20 + 12 * i), static_cast<int16_t>(300 - 7 * i), 0.0f);
  for (int i = 0; i < enemies; ++i)
    Place(enemySide, &enemy.asset, static_cast<int16_t>((i * 53) % 480), static_cast<int16_t>((i * 37) % 400),
          i % 5 == 0 ? 0.3f : 0.0f);
  for (int i = 0; i < 30; ++i) Place(effects, &digit.asset, static_cast<int16_t>(i * 16), 200, 0.0f);

  for (auto _ : state) {
    UpdateObjects(group);
    CollideLists(enemySide, players);
    DrawObjectShadows(group);
    DrawObjects(group);
  }
  state.SetItemsProcessed(state.iterations() * (71 + enemies));
  ClearObjectList(players);
  ClearObjectList(enemySide);
  ClearObjectList(effects);
  delete players;
  delete enemySide;
  delete effects;
  delete group;
}
BENCHMARK(BM_GameStepObjects)->Arg(20)->Arg(60)->Arg(150);

}  // namespace
