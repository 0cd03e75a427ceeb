// Arbitrary bytes as a picture file: loaded with LoadImageAsset under a geometry the
// input picks (small made-up ones or those of the game's own pictures), then drawn by
// every blitter at positions all round the edges of the screen and of a small canvas,
// with frame numbers from 0 to two past the frame count.
//
// Input: byte 0 picks the geometry, bytes 1 and 2 an extra position, byte 3 the angle;
// the rest is the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "gfx/asset_table.h"
#include "gfx/blit.h"
#include "gfx/frame.h"
#include "gfx/image_asset.h"
#include "platform/platform.h"
#include "support.h"

namespace {

struct Geometry {
  int16_t width, height;
  uint16_t frames;
};

Geometry PickGeometry(uint8_t choice) {
  const auto pictures = AssetPictureFiles();
  if (choice & 0x80) {
    const PictureFile& file = pictures[(choice & 0x7F) % pictures.size()];
    return {file.width, file.height, file.frames};
  }
  // Small made-up ones, widths not always multiples of four, frame counts down to 0.
  return {static_cast<int16_t>(1 + (choice & 0x1F)), static_cast<int16_t>(1 + ((choice >> 2) & 0x1F)),
          static_cast<uint16_t>((choice >> 5) & 0x03)};
}

void DrawEverywhere(ImageAsset& asset, DrawTarget& target, int extraX, int extraY, float angle) {
  const int w = target.width, h = target.height;
  const int xs[] = {-asset.width, -asset.width + 1, -3, 0, w - asset.width, w - 3, w, extraX};
  const int ys[] = {-asset.height + 1, -1, 0, h - asset.height, h - 1, extraY};
  // Frame 0, the first two, the last, and the two past the end.
  const int frames[] = {0, 1, 2, asset.frameCount, asset.frameCount + 1, asset.frameCount + 2};
  for (int frame : frames) {
    asset.frame = static_cast<uint16_t>(frame);
    for (int x : xs)
      for (int y : ys) {
        const int16_t px = static_cast<int16_t>(x), py = static_cast<int16_t>(y);
        asset.drawMode = 0;
        DrawImage(&asset, &target, px, py);
        DrawSprite(&asset, &target, px, py);
        DrawShadow(&asset, &target, px, py);
        DrawMaskInColour(&asset, &target, px, py, 255, 128, 0);
        DrawImageWithGlass(&asset, &target, px, py);
        DrawRotatedSprite(&asset, &target, px, py, angle);
        asset.drawMode = 1;
        DrawSprite(&asset, &target, px, py);
      }
  }
  asset.drawMode = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool displayStarted = [] {
    StartFuzzDisplay(640, 480);
    return true;
  }();
  static const std::string path = [] {
    std::atexit([] { std::remove(("/tmp/kestrel_fuzz_image_" + std::to_string(::getpid())).c_str()); });
    return "/tmp/kestrel_fuzz_image_" + std::to_string(::getpid());
  }();
  if (!displayStarted || size < 4) return 0;

  const Geometry geometry = PickGeometry(data[0]);
  const int extraX = static_cast<int8_t>(data[1]) * 5;
  const int extraY = static_cast<int8_t>(data[2]) * 4;
  const float angle = static_cast<float>(data[3]) * 0.0491f - 3.1f;

  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data + 4, 1, size - 4, file);
  std::fclose(file);

  ImageAsset asset;
  LoadImageAsset(asset, path.c_str(), geometry.width, geometry.height, geometry.frames);
  if (asset.byteSize != size - 4) __builtin_trap();

  // The back buffer, its narrowed play field, and a small canvas of its own.
  DrawEverywhere(asset, screenTarget, extraX, extraY, angle);
  screenTarget.width = 512;
  screenTarget.height = 448;
  DrawEverywhere(asset, screenTarget, extraX, extraY, angle);
  screenTarget.width = 640;
  screenTarget.height = 480;
  std::vector<uint8_t> canvasPixels(37 * 23);
  DrawTarget canvas{canvasPixels.data(), 37, 23, 37 * 23, 37};
  DrawEverywhere(asset, canvas, extraX, extraY, angle);

  // A locked back buffer must have been unlocked by every one of them.
  if (!LockFrame()) __builtin_trap();
  UnlockFrame();

  FreeImageAsset(asset);
  return 0;
}
