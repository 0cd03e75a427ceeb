// The present path: one 8-bit frame through the palette into the streaming texture,
// beside a plain copy of the same 32-bit output bytes; and the window-pixels path, whole
// and for a turning pointer. Needs a display (run it under
// xvfb-run, or with SDL_VIDEODRIVER=offscreen).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "base/game_palette.h"
#include "platform/sdl/sdl_present.h"

namespace {

constexpr uint32_t kPitch = 704;

struct PresentFixture {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<uint8_t> page = std::vector<uint8_t>(kPitch * 480);
  std::vector<uint32_t> converted = std::vector<uint32_t>(640 * 480);
  platform::sdl::ColourTable colours{};
  bool ready = false;

  PresentFixture() {
    // A frame with every colour in use, in no regular order.
    uint32_t seed = 12345;
    for (auto& byte : page) {
      seed = seed * 1103515245u + 12345u;
      byte = static_cast<uint8_t>(seed >> 16);
    }
    platform::sdl::BuildColourTable(gamePalette.data(), colours);
    platform::sdl::ConvertPage(page.data(), kPitch, colours, converted.data(), 640);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("present", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
    if (!window) return;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return;
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 640, 480);
    ready = texture != nullptr;
  }
  ~PresentFixture() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

PresentFixture& Fixture() {
  static PresentFixture fixture;
  return fixture;
}

bool Ready(benchmark::State& state) {
  if (Fixture().ready) return true;
  state.SkipWithError(SDL_GetError());
  return false;
}

// What every flip does: palette conversion straight into the locked texture, then the upload.
void PaletteConvertAndUpload(benchmark::State& state) {
  if (!Ready(state)) return;
  PresentFixture& f = Fixture();
  for (auto _ : state) {
    platform::sdl::UploadPage(f.texture, f.page.data(), kPitch, f.colours);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}

// The same output bytes, already converted, copied into the locked texture and uploaded.
void PlainCopyAndUpload(benchmark::State& state) {
  if (!Ready(state)) return;
  PresentFixture& f = Fixture();
  for (auto _ : state) {
    void* pixels = nullptr;
    int pitch = 0;
    SDL_LockTexture(f.texture, nullptr, &pixels, &pitch);
    for (int y = 0; y < 480; ++y)
      std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch, f.converted.data() + y * 640,
                  640 * 4);
    SDL_UnlockTexture(f.texture);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}

// The conversion alone, into plain memory, beside a plain memory copy of its output.
void PaletteConvertOnly(benchmark::State& state) {
  PresentFixture& f = Fixture();
  std::vector<uint32_t> out(640 * 480);
  for (auto _ : state) {
    platform::sdl::ConvertPage(f.page.data(), kPitch, f.colours, out.data(), 640);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}

void PlainCopyOnly(benchmark::State& state) {
  PresentFixture& f = Fixture();
  std::vector<uint32_t> out(640 * 480);
  for (auto _ : state) {
    std::memcpy(out.data(), f.converted.data(), 640 * 480 * 4);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}

// The window-pixels path at twice the size: the whole page scaled into a 1280 x 960 window,
// beside what a turning pointer costs (finding the changed band, then scaling only it).
void ScaleWholePageTwice(benchmark::State& state) {
  PresentFixture& f = Fixture();
  std::vector<uint32_t> window(1280 * 960);
  const platform::PictureRect picture{0, 0, 1280, 960};
  for (auto _ : state) {
    platform::sdl::ScaleRect(f.page.data(), kPitch, f.colours, platform::sdl::PageRect{}, picture, window.data(), 1280);
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
}

void FindAndScaleAPointer(benchmark::State& state) {
  PresentFixture& f = Fixture();
  std::vector<uint8_t> before = f.page;
  for (int y = 200; y < 232; ++y)
    for (int x = 300; x < 332; ++x) before[static_cast<size_t>(y) * kPitch + x] ^= 1;
  std::vector<uint32_t> window(1280 * 960);
  const platform::PictureRect picture{0, 0, 1280, 960};
  for (auto _ : state) {
    platform::sdl::PageChanges changes = platform::sdl::FindChanges(f.page.data(), before.data(), kPitch);
    for (int i = 0; i < changes.count; ++i)
      platform::sdl::ScaleRect(f.page.data(), kPitch, f.colours, changes.bands[i], picture, window.data(), 1280);
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(PaletteConvertAndUpload)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(PlainCopyAndUpload)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(PaletteConvertOnly)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(PlainCopyOnly)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(ScaleWholePageTwice)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(FindAndScaleAPointer)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
