#include "app/start_up.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/data_set_check.h"
#include "app/load_all_assets.h"
#include "app/stale_files.h"
#include "app/start_up_box.h"
#include "app/window_proc.h"
#include "core/input.h"
#include "core/screen_state.h"
#include "formats/screen_box.h"
#include "gfx/asset_table.h"
#include "gfx/frame.h"
#include "platform/platform.h"
#include "platform/whole_file.h"

DisplayObjects displayObjects;

namespace {

constexpr uint32_t kYellow = 0xFFFF00;
constexpr uint32_t kBlue = 0x0000FF;

// The way out of a failing display step: release what exists, say why, close the window.
bool FailDisplay(uint32_t result) {
  if (displayObjects.directDraw) {
    if (displayObjects.primarySurface) displayObjects.primarySurface = false;
    displayObjects.backBuffer = false;
    platform::DisplayRelease();
    displayObjects.directDraw = false;
  }
  char text[64];
  std::snprintf(text, sizeof text, "Direct Draw Init Failed (%08lx)\n", static_cast<unsigned long>(result));
  platform::ShowMessageBox("ERROR", text);
  platform::DestroyGameWindow();
  displayObjects.gameWindow = false;
  return false;
}

uint16_t Little16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }
uint32_t Little32(const uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// Colour count of a bitmap info header: colours used, or 2^bits when that is 0; none for
// headers of another size or more than 8 bits. Never more than the palette holds.
int ColourCount(uint32_t headerSize, uint16_t bitCount, uint32_t coloursUsed) {
  if (headerSize != 40 || bitCount > 8) return 0;
  uint32_t count = coloursUsed != 0 ? coloursUsed : (1u << bitCount);
  return count > 256 ? 256 : static_cast<int>(count);
}

bool ReadPaletteFile(const char* name, std::array<PaletteColour, 256>& palette) {
  // The headers and the colour table are all the game looks at.
  constexpr size_t kFileHeader = 14, kInfoHeader = 40, kTable = 1024;
  std::vector<uint8_t> bytes;
  bool cutOff = false;
  if (platform::ReadFileStart(name, kFileHeader + kInfoHeader + kTable, bytes, &cutOff) != platform::ReadRefusal::None)
    return false;
  if (bytes.size() < kFileHeader + kInfoHeader) return true;  // the file opened: the defaults stay
  const uint8_t* infoHeader = bytes.data() + kFileHeader;
  uint8_t table[kTable] = {};
  const size_t tableBytes = bytes.size() - kFileHeader - kInfoHeader;
  std::copy(bytes.begin() + kFileHeader + kInfoHeader, bytes.end(), table);
  int count = ColourCount(Little32(infoHeader), Little16(infoHeader + 14), Little32(infoHeader + 32));
  // Only the entries the file really holds (blue, green, red, reserved each).
  if (static_cast<size_t>(count) > tableBytes / 4) count = static_cast<int>(tableBytes / 4);
  for (int i = 0; i < count; ++i) palette[i] = {table[i * 4 + 2], table[i * 4 + 1], table[i * 4]};
  return true;
}

}  // namespace

bool LoadPaletteFromBitmap(const char* name, std::array<PaletteColour, 256>& palette) {
  for (int i = 0; i < 256; ++i)
    palette[i] = {static_cast<uint8_t>(((i >> 5) & 7) * 255 / 7), static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7),
                  static_cast<uint8_t>((i & 3) * 255 / 3)};
  if (name == nullptr) return true;
  if (std::strcmp(name, "DDEX3") == 0) {
    // The game palette is carried as a table of our own under this name.
    palette = gamePalette;
    return true;
  }
  ReadPaletteFile(name, palette);
  return true;
}

bool InitDisplay() {
  // Where the system's message box fails, the game's own one says it, once the display is up.
  platform::SetOwnMessageBox(ShowOwnMessageBox);
  if (!platform::CreateGameWindow(kWindowClassName, kWindowTitle)) return false;
  displayObjects.gameWindow = true;

  uint32_t result = platform::DisplayCreate();
  if (result != platform::kDisplayOk) return FailDisplay(result);
  displayObjects.directDraw = true;
  result = platform::DisplaySetExclusive();
  if (result != platform::kDisplayOk) return FailDisplay(result);
  result = platform::DisplaySetMode(kScreenWidth, kScreenHeight, 8);
  if (result != platform::kDisplayOk) return FailDisplay(result);
  result = platform::DisplayCreatePrimary();
  if (result != platform::kDisplayOk) return FailDisplay(result);
  displayObjects.primarySurface = true;
  uint32_t backBufferResult = platform::DisplayGetBackBuffer();
  displayObjects.backBuffer = backBufferResult == platform::kDisplayOk;

  std::array<PaletteColour, 256> colours;
  if (LoadPaletteFromBitmap("DDEX3", colours)) {
    platform::DisplaySetPalette(colours.data());
    displayObjects.displayPalette = true;
  }
  if (backBufferResult != platform::kDisplayOk) return FailDisplay(backBufferResult);

  // Stays on the screen while the data loads: nothing is flipped before the first frame.
  platform::DisplayTextOut(platform::Page::Primary, 0, 0, kWelcomeLine, kYellow, kBlue);
  platform::DisplayTextOut(platform::Page::Back, 0, 0, "Ok.", kYellow, kBlue);
  return true;
}

void ShowStartUpFailure(const platform::Options& options, const std::string& text) {
  platform::Start(options);
  if (InitDisplay()) platform::ShowMessageBox("Kestrel", text.c_str());
  platform::Shutdown();
}

int WinMain() {
  ResetInput();
  if (!InitDisplay()) return 0;
  RemoveStaleTemporaries();
  LoadAllAssets();
  ReportDataSetProblems();
  uint32_t pitch = 0;
  if (platform::DisplayBackBufferPitch(&pitch) == platform::kDisplayOk) screenTarget.pitch = pitch;
  screen.screenState = kScreenTitle;
  TraceScreenChange();
  platform::StartTimer(1);
  platform::Message message;
  while (platform::GetMessage(message)) WindowProc(message);
  return 1;
}
