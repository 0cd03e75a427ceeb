/*
 * Gives a fuzz target a headless back buffer, a working folder and tile pictures made in memory.
 * The folder's path is kept for the exit handler that deletes it, so a process should enter only
 * one.
 */
#include "support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/start_up.h"
#include "gfx/frame.h"
#include "platform/platform.h"

namespace {

std::filesystem::path scratchDirectory;

void RemoveScratch() {
  // With an error code, a failed deletion does not throw out of the exit handler.
  std::error_code ignored;
  std::filesystem::remove_all(scratchDirectory, ignored);
}

}  // namespace

void StartFuzzDisplay(int16_t width, int16_t height) {
  platform::Options options;
  options.backend = platform::Backend::Headless;
  platform::Start(options);
  if (!InitDisplay()) std::abort();
  screenTarget = DrawTarget{nullptr, width, height, 640u * 480u, 640};
  uint32_t pitch = 0;
  if (platform::DisplayBackBufferPitch(&pitch) == platform::kDisplayOk) screenTarget.pitch = pitch;
}

void EnterScratchFolder(const char* name, std::initializer_list<const char*> subfolders) {
  scratchDirectory = std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
  for (const char* sub : subfolders) std::filesystem::create_directories(scratchDirectory / sub);
  // Needed when the list of subfolders is empty.
  std::filesystem::create_directories(scratchDirectory);
  std::filesystem::current_path(scratchDirectory);
  std::atexit(RemoveScratch);
}

void FakeTileStrip(ImageAsset& asset, std::vector<uint8_t>& pixels, uint16_t frames) {
  pixels.assign(64u * 64u * frames + 4u, 0);
  // The column within a row picks the frame: columns 0 to 63 give 1, 64 to 127 give 2. The last
  // four bytes stay zero and byteSize leaves them out.
  for (size_t i = 0; i + 4 < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i % (64u * frames)) / 64u + 1);
  asset.data = pixels.data();
  asset.width = 64;
  asset.height = 64;
  asset.frameCount = frames;
  asset.frame = 1;
  asset.byteSize = static_cast<uint32_t>(pixels.size() - 4);
}
