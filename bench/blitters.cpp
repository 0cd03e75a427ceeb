// The blitters on the sizes the game draws, beside SDL's own 8-bit blits of the same
// pictures and beside plain memcpy/memset of the same bytes.
//
//   bench_blitters --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/start_up.h"
#include "base/game_palette.h"
#include "gfx/blit.h"
#include "gfx/frame.h"
#include "gfx/image_asset.h"
#include "platform/platform.h"

namespace {

// A picture in memory with its 4 spare bytes.
struct Picture {
  // asset points into this buffer. Moving a Picture keeps the pointer good, because a moved vector
  // hands over its storage, but a copy's asset would still point at the first Picture's bytes.
  std::vector<uint8_t> bytes;
  ImageAsset asset;
};

// A round ship-like sprite on key 0: about 70% of each frame opaque, the rest key.
Picture MakeSprite(int width, int height, int frames) {
  Picture p;
  const int stripWidth = width * frames;
  // The frames lie side by side, so one row of the strip is width * frames bytes with no padding.
  // Zero fill makes everything outside the circle the key colour and also clears the 4 spare bytes
  // at the end.
  p.bytes.assign(static_cast<size_t>(stripWidth) * height + 4, 0);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < stripWidth; ++column) {
      // Adding 0.5 measures from pixel centres, which keeps the shape symmetric: at width 64,
      // column 0 gives -31.5 / 32 and column 63 gives +31.5 / 32. The remainder restarts the
      // circle in each frame.
      const double dx = (column % width - width / 2 + 0.5) / (width / 2.0);
      const double dy = (row - height / 2 + 0.5) / (height / 2.0);
      // In these units the frame is a 2 x 2 square, so the disc covers pi * 0.9 / 4 of it, about
      // 0.71. The colours run from 1 to 250, so no drawn pixel can be mistaken for key 0.
      if (dx * dx + dy * dy < 0.9)
        p.bytes[row * stripWidth + column] = static_cast<uint8_t>(1 + (column * 7 + row * 3) % 250);
    }
  // The values are matched to ImageAsset's fields by position, so their order must follow its
  // declaration. The byte count leaves out the 4 spare bytes.
  p.asset = {p.bytes.data(),
             static_cast<int16_t>(width),
             static_cast<int16_t>(height),
             static_cast<uint16_t>(frames),
             1,
             static_cast<uint32_t>(p.bytes.size() - 4),
             0,
             {}};
  return p;
}

// An opaque picture: every pixel drawn.
Picture MakeOpaque(int width, int height, int frames) {
  Picture p = MakeSprite(width, height, frames);
  // Writing the bound as i + 4 leaves the spare bytes at 0. The colours again run from 1 to 250,
  // so this overwrites all the key pixels MakeSprite left.
  for (size_t i = 0; i + 4 < p.bytes.size(); ++i) p.bytes[i] = static_cast<uint8_t>(1 + (i * 13) % 250);
  return p;
}

// The back buffer the game draws into: the headless backend's, 704 bytes a row. Every
// blitter call below includes its lock and unlock, as in the game.
DrawTarget* Screen() {
  // The initialiser of a static runs once, on the first call, so the benchmarks share one display
  // and one screenTarget whichever of them a filter selects.
  static bool started = [] {
    platform::Options options;
    options.backend = platform::Backend::Headless;
    platform::Start(options);
    if (!InitDisplay()) return false;
    uint32_t pitch = 0;
    // If the query fails, screenTarget keeps the pitch it already had.
    if (platform::DisplayBackBufferPitch(&pitch) == platform::kDisplayOk) screenTarget.pitch = pitch;
    return true;
  }();
  if (!started) std::abort();
  return &screenTarget;
}

// SDL's surfaces of the same pictures, sharing one palette so that a blit is a plain
// copy with no colour mapping.
struct SdlPair {
  SDL_Surface* source = nullptr;
  SDL_Surface* screen = nullptr;
  SDL_Palette* palette = nullptr;

  // With keyed set, the key is the picture's top left pixel. In a MakeSprite picture that corner
  // lies outside the disc and is 0; in a MakeOpaque picture it is the ordinary colour 1, so those
  // must pass false.
  SdlPair(const Picture& picture, bool keyed) {
    palette = SDL_AllocPalette(256);
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = {gamePalette[i].red, gamePalette[i].green, gamePalette[i].blue, 255};
    SDL_SetPaletteColors(palette, colours, 0, 256);
    const int stripWidth = picture.asset.width * picture.asset.frameCount;
    source = SDL_CreateRGBSurfaceWithFormat(0, stripWidth, picture.asset.height, 8, SDL_PIXELFORMAT_INDEX8);
    screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_SetSurfacePalette(source, palette);
    SDL_SetSurfacePalette(screen, palette);
    // Copied row by row because SDL chooses the surface's pitch and may pad its rows, while the
    // picture's rows are packed.
    for (int row = 0; row < picture.asset.height; ++row)
      std::memcpy(static_cast<uint8_t*>(source->pixels) + row * source->pitch, picture.bytes.data() + row * stripWidth,
                  static_cast<size_t>(stripWidth));
    if (keyed) SDL_SetColorKey(source, SDL_TRUE, picture.bytes[0]);
  }
  // Each surface holds its own reference to the palette, so SDL_FreePalette here gives up only the
  // one that SDL_AllocPalette returned.
  ~SdlPair() {
    SDL_FreeSurface(source);
    SDL_FreeSurface(screen);
    SDL_FreePalette(palette);
  }
};

// One blit of frame `frame` to (x, y) of the SDL screen.
void SdlBlit(SdlPair& sdl, const Picture& picture, int frame, int x, int y) {
  // Frames count from 1: frame 2 of a 64-wide picture starts at column 64, frame 77 at column
  // 4864.
  SDL_Rect from{picture.asset.width * (frame - 1), 0, picture.asset.width, picture.asset.height};
  // SDL takes the size from the source rectangle and ignores the one here. It also writes the
  // clipped result back into this rectangle, so each call starts from a new one.
  SDL_Rect to{x, y, 0, 0};
  SDL_BlitSurface(sdl.source, &from, sdl.screen, &to);
}

// memcpy of the same rows: the bytes a blit of the frame has to move.
void CopyRows(uint8_t* screen, uint32_t pitch, const Picture& picture, int frame, int x, int y) {
  const int stripWidth = picture.asset.width * picture.asset.frameCount;
  const uint8_t* source = picture.bytes.data() + picture.asset.width * (frame - 1);
  // Nothing is clipped, so the whole frame must fit in the buffer. With pitch 704, (200, 150) is
  // byte 150 * 704 + 200 = 105800.
  uint8_t* target = screen + y * pitch + x;
  for (int row = 0; row < picture.asset.height; ++row) {
    std::memcpy(target, source, static_cast<size_t>(picture.asset.width));
    // Steps over the other frames' pixels to the same frame's next row: 128 bytes for a 2-frame
    // sprite, 9600 for the 150-frame tiles.
    source += stripWidth;
    target += pitch;
  }
}

// Counts one whole frame per iteration, key pixels included, so a keyed blit and a memcpy of the
// same frame report comparable rates. The cast comes first to make the product 64-bit.
void SetBytes(benchmark::State& state, const Picture& picture) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * picture.asset.width * picture.asset.height);
}

// ---- a 64 x 64 sprite -------------------------------------------------------------------

void BM_DrawSprite64(benchmark::State& state) {
  Picture sprite = MakeSprite(64, 64, 2);
  sprite.asset.frame = 2;
  DrawTarget* screen = Screen();
  for (auto _ : state) {
    DrawSprite(&sprite.asset, screen, 200, 150);
    // A compiler barrier: writes to the back buffer count as seen here, so they can't be put off
    // or merged across iterations.
    benchmark::ClobberMemory();
  }
  SetBytes(state, sprite);
}
BENCHMARK(BM_DrawSprite64);

// Differs from BM_DrawSprite64 only in drawMode, so the gap between the two times is the cost of
// that mode.
void BM_DrawSprite64Darkened(benchmark::State& state) {
  Picture sprite = MakeSprite(64, 64, 2);
  sprite.asset.frame = 2;
  sprite.asset.drawMode = 1;
  DrawTarget* screen = Screen();
  for (auto _ : state) {
    DrawSprite(&sprite.asset, screen, 200, 150);
    benchmark::ClobberMemory();
  }
  SetBytes(state, sprite);
}
BENCHMARK(BM_DrawSprite64Darkened);

void BM_SdlColourKeyBlit64(benchmark::State& state) {
  Picture sprite = MakeSprite(64, 64, 2);
  SdlPair sdl(sprite, true);
  for (auto _ : state) {
    SdlBlit(sdl, sprite, 2, 200, 150);
    benchmark::ClobberMemory();
  }
  SetBytes(state, sprite);
}
BENCHMARK(BM_SdlColourKeyBlit64);

// Moves the full 4096 bytes with no key test, at the back buffer's row spacing.
void BM_MemcpyRows64(benchmark::State& state) {
  Picture sprite = MakeSprite(64, 64, 2);
  std::vector<uint8_t> screen(704 * 480);
  for (auto _ : state) {
    CopyRows(screen.data(), 704, sprite, 2, 200, 150);
    benchmark::ClobberMemory();
  }
  SetBytes(state, sprite);
}
BENCHMARK(BM_MemcpyRows64);

void BM_DrawShadow64(benchmark::State& state) {
  Picture sprite = MakeSprite(64, 64, 2);
  sprite.asset.frame = 2;
  DrawTarget* screen = Screen();
  for (auto _ : state) {
    DrawShadow(&sprite.asset, screen, 205, 155);
    benchmark::ClobberMemory();
  }
  SetBytes(state, sprite);
}
BENCHMARK(BM_DrawShadow64);

void BM_DrawRotatedSprite64(benchmark::State& state) {
  Picture sprite = MakeSprite(64, 64, 2);
  sprite.asset.frame = 2;
  DrawTarget* screen = Screen();
  float angle = 0.0f;
  for (auto _ : state) {
    DrawRotatedSprite(&sprite.asset, screen, 200, 150, angle);
    // Changing the angle on each pass spreads the timing over many rotations instead of measuring
    // a single one.
    angle += 0.1f;
    benchmark::ClobberMemory();
  }
  SetBytes(state, sprite);
}
BENCHMARK(BM_DrawRotatedSprite64);

// ---- a 640 x 480 background -------------------------------------------------------------

void BM_DrawImage640x480(benchmark::State& state) {
  Picture background = MakeOpaque(640, 480, 1);
  DrawTarget* screen = Screen();
  for (auto _ : state) {
    DrawImage(&background.asset, screen, 0, 0);
    benchmark::ClobberMemory();
  }
  SetBytes(state, background);
}
BENCHMARK(BM_DrawImage640x480);

void BM_SdlBlit640x480(benchmark::State& state) {
  Picture background = MakeOpaque(640, 480, 1);
  SdlPair sdl(background, false);
  for (auto _ : state) {
    SdlBlit(sdl, background, 1, 0, 0);
    benchmark::ClobberMemory();
  }
  SetBytes(state, background);
}
BENCHMARK(BM_SdlBlit640x480);

void BM_MemcpyRows640x480(benchmark::State& state) {
  Picture background = MakeOpaque(640, 480, 1);
  std::vector<uint8_t> screen(704 * 480);
  for (auto _ : state) {
    CopyRows(screen.data(), 704, background, 1, 0, 0);
    benchmark::ClobberMemory();
  }
  SetBytes(state, background);
}
BENCHMARK(BM_MemcpyRows640x480);

// One unbroken copy of 307200 bytes; set against BM_MemcpyRows640x480 it shows what stepping row
// by row costs. The length comes from screen, which leaves the picture's spare bytes out.
void BM_MemcpyBlock640x480(benchmark::State& state) {
  Picture background = MakeOpaque(640, 480, 1);
  std::vector<uint8_t> screen(640 * 480);
  for (auto _ : state) {
    std::memcpy(screen.data(), background.bytes.data(), screen.size());
    benchmark::ClobberMemory();
  }
  SetBytes(state, background);
}
BENCHMARK(BM_MemcpyBlock640x480);

void BM_DrawImageWithGlass300x200(benchmark::State& state) {
  // A see-through dialog: a frame of solid pixels round a glass middle.
  Picture window = MakeOpaque(300, 200, 1);
  // Leaves a border 10 pixels wide; the middle is 280 x 180, or 50400 of the 60000 pixels.
  for (int row = 10; row < 190; ++row)
    for (int column = 10; column < 290; ++column) window.bytes[row * 300 + column] = 20;
  DrawTarget* screen = Screen();
  for (auto _ : state) {
    DrawImageWithGlass(&window.asset, screen, 170, 140);
    benchmark::ClobberMemory();
  }
  SetBytes(state, window);
}
BENCHMARK(BM_DrawImageWithGlass300x200);

// ---- a 64 x 64 tile out of a 150-frame strip --------------------------------------------

void BM_DrawImageTile64(benchmark::State& state) {
  Picture tiles = MakeOpaque(64, 64, 150);
  tiles.asset.frame = 77;
  DrawTarget* screen = Screen();
  for (auto _ : state) {
    DrawImage(&tiles.asset, screen, 128, 192);
    benchmark::ClobberMemory();
  }
  SetBytes(state, tiles);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 64 * 64);
}
BENCHMARK(BM_DrawImageTile64);

void BM_SdlBlitTile64(benchmark::State& state) {
  Picture tiles = MakeOpaque(64, 64, 150);
  SdlPair sdl(tiles, false);
  for (auto _ : state) {
    SdlBlit(sdl, tiles, 77, 128, 192);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 64 * 64);
}
BENCHMARK(BM_SdlBlitTile64);

void BM_MemcpyRowsTile64(benchmark::State& state) {
  Picture tiles = MakeOpaque(64, 64, 150);
  std::vector<uint8_t> screen(704 * 480);
  for (auto _ : state) {
    CopyRows(screen.data(), 704, tiles, 77, 128, 192);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 64 * 64);
}
BENCHMARK(BM_MemcpyRowsTile64);

// The same 4096 bytes as a 64 x 64 tile but contiguous, so the gap to BM_MemcpyRowsTile64 comes
// from the row steps in source and target.
void BM_MemcpyBlock4096(benchmark::State& state) {
  std::vector<uint8_t> source(4096, 3), target(4096);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), 4096);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_MemcpyBlock4096);

// ---- full-screen fill, glyphs and pixels ------------------------------------------------

void BM_FillRectangleFullScreen(benchmark::State& state) {
  DrawTarget* screen = Screen();
  for (auto _ : state) {
    // The byte count below takes the corner (639, 479) as part of the rectangle, giving 640 x 480
    // pixels.
    FillRectangle(screen, 0, 0, 639, 479, 0, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480);
}
BENCHMARK(BM_FillRectangleFullScreen);

void BM_SdlFillRectFullScreen(benchmark::State& state) {
  // SdlPair needs some picture to build its source surface; only its 640 x 480 screen is used
  // here.
  Picture unused = MakeOpaque(4, 4, 1);
  SdlPair sdl(unused, false);
  for (auto _ : state) {
    SDL_FillRect(sdl.screen, nullptr, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480);
}
BENCHMARK(BM_SdlFillRectFullScreen);

void BM_MemsetRowsFullScreen(benchmark::State& state) {
  std::vector<uint8_t> screen(704 * 480);
  for (auto _ : state) {
    // Clears the 640 visible bytes and skips the other 64 of each 704-byte row.
    for (int row = 0; row < 480; ++row) std::memset(screen.data() + row * 704, 0, 640);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 640 * 480);
}
BENCHMARK(BM_MemsetRowsFullScreen);

void BM_DrawMaskInColourGlyph12(benchmark::State& state) {
  // One window-font glyph of a 96-glyph strip.
  Picture font = MakeSprite(12, 12, 96);
  font.asset.frame = 34;
  DrawTarget* screen = Screen();
  for (auto _ : state) {
    DrawMaskInColour(&font.asset, screen, 100, 100, 255, 255, 0);
    benchmark::ClobberMemory();
  }
  // At 144 bytes a call, the fixed cost of each call weighs far more in this rate than in the 64 x
  // 64 cases.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 12 * 12);
}
BENCHMARK(BM_DrawMaskInColourGlyph12);

void BM_PlotPixel(benchmark::State& state) {
  // Called only to start the display, since PlotPixel is given no target.
  Screen();
  int x = 0;
  for (auto _ : state) {
    // Walks a 64 x 64 block row by row and starts again after 4096 pixels: x = 130 gives 522 and
    // 302.
    PlotPixel(520 + (x & 63), 300 + ((x >> 6) & 63), 52);
    ++x;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlotPixel);

}  // namespace
