// Arbitrary bytes as a picture file: loaded with LoadImageAsset under a geometry the
// input picks (small made-up ones or those of the game's own pictures), then drawn once by
// every blitter onto the screen, onto its narrowed play field and onto a small canvas, at a
// position all round the edges and with a frame number from 0 to two past the frame count,
// both picked by the input. One draw per blitter keeps each input quick, so the fuzzer
// tries many files; the positions and frames come from the input instead.
//
// Input: byte 0 picks the geometry, bytes 1 and 2 an extra position, byte 3 the angle,
// byte 4 the frame, byte 5 the position (low nibble across, high nibble down); the rest
// is the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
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

struct Placement {
  uint8_t frameChoice;
  uint8_t positionChoice;
  int extraX, extraY;
  float angle;
};

void DrawOnce(ImageAsset& asset, DrawTarget& target, const Placement& at) {
  const int w = target.width, h = target.height;
  const int xs[] = {-asset.width, -asset.width + 1, -3, 0, w - asset.width, w - 3, w, at.extraX};
  const int ys[] = {-asset.height + 1, -1, 0, h - asset.height, h - 1, at.extraY};
  // Frame 0, the first two, the last, and the two past the end.
  const int frames[] = {0, 1, 2, asset.frameCount, asset.frameCount + 1, asset.frameCount + 2};
  asset.frame = static_cast<uint16_t>(frames[at.frameChoice % std::size(frames)]);
  const auto px = static_cast<int16_t>(xs[(at.positionChoice & 0x0F) % std::size(xs)]);
  const auto py = static_cast<int16_t>(ys[(at.positionChoice >> 4) % std::size(ys)]);
  asset.drawMode = 0;
  DrawImage(&asset, &target, px, py);
  DrawSprite(&asset, &target, px, py);
  DrawShadow(&asset, &target, px, py);
  DrawMaskInColour(&asset, &target, px, py, 255, 128, 0);
  DrawImageWithGlass(&asset, &target, px, py);
  DrawRotatedSprite(&asset, &target, px, py, at.angle);
  asset.drawMode = 1;
  DrawSprite(&asset, &target, px, py);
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
  constexpr size_t kHeader = 6;
  if (!displayStarted || size < kHeader) return 0;

  const Geometry geometry = PickGeometry(data[0]);
  const Placement at{data[4], data[5], static_cast<int8_t>(data[1]) * 5, static_cast<int8_t>(data[2]) * 4,
                     static_cast<float>(data[3]) * 0.0491f - 3.1f};

  // A new file each time: the file system flushes one truncated and rewritten to the disk
  // when it is closed, which would make the disk set the pace.
  std::remove(path.c_str());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return 0;
  std::fwrite(data + kHeader, 1, size - kHeader, file);
  std::fclose(file);

  ImageAsset asset;
  LoadImageAsset(asset, path.c_str(), geometry.width, geometry.height, geometry.frames);
  if (asset.byteSize != size - kHeader) __builtin_trap();

  // The back buffer, its narrowed play field, and a small canvas of its own.
  DrawOnce(asset, screenTarget, at);
  screenTarget.width = 512;
  screenTarget.height = 448;
  DrawOnce(asset, screenTarget, at);
  screenTarget.width = 640;
  screenTarget.height = 480;
  std::vector<uint8_t> canvasPixels(37 * 23);
  DrawTarget canvas{canvasPixels.data(), 37, 23, 37 * 23, 37};
  DrawOnce(asset, canvas, at);

  // A locked back buffer must have been unlocked by every one of them.
  if (!LockFrame()) __builtin_trap();
  UnlockFrame();

  FreeImageAsset(asset);
  return 0;
}
