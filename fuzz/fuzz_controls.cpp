// Arbitrary bytes as Controls.cfg. Applied from the defaults, every binding must name an
// action and a key of the table, the loudness and the dead zone must keep to their bounds,
// and the file the settings then make must read back as the same settings. Read as the
// file itself through ReadControls, it must be left as it was.
//
// Input: a first byte 0xFF makes the file the input repeated past the read limit, so that
// the limit falls somewhere inside it.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support.h"
#include "ui/config_file.h"
#include "ui/controls_file.h"

namespace {

std::string Text() {
  static char text[16384];
  size_t length = ControlsText(text, sizeof text);
  return std::string(text, length);
}

void CheckBounds() {
  if (controls.bindingCount > kMaxBindings) __builtin_trap();
  for (size_t i = 0; i < controls.bindingCount; ++i) {
    if (static_cast<size_t>(controls.bindings[i].action) >= kGameActions) __builtin_trap();
    if (controls.bindings[i].key >= 1024) __builtin_trap();
  }
  if (controls.musicVolume < 0 || controls.musicVolume > kMaxVolume) __builtin_trap();
  if (controls.soundVolume < 0 || controls.soundVolume > kMaxVolume) __builtin_trap();
  if (controls.padDeadZone < 0 || controls.padDeadZone > kMaxPadDeadZone) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool entered = [] {
    EnterScratchFolder("kestrel_fuzz_controls", {});
    return true;
  }();
  (void)entered;

  controls = ControlsSettings{};
  ApplyControlsText({data, size});
  CheckBounds();
  const std::string written = Text();
  if (written.empty()) __builtin_trap();
  ControlsSettings first = controls;
  controls = ControlsSettings{};
  controls.bindingCount = 0;
  ApplyControlsText({reinterpret_cast<const uint8_t*>(written.data()), written.size()});
  // A file of no bindings at all keeps the defaults, so compare only when it had some.
  if (first.bindingCount > 0 && Text() != written) __builtin_trap();

  std::string file(reinterpret_cast<const char*>(data), size);
  if (size > 0 && data[0] == 0xFF)
    while (file.size() <= kConfigReadLimit) file += std::string(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(kControlsFileName, std::ios::binary | std::ios::trunc);
    out << file;
  }
  controls = ControlsSettings{};
  ReadControls();
  CheckBounds();
  std::ifstream in(kControlsFileName, std::ios::binary);
  std::ostringstream back;
  back << in.rdbuf();
  if (back.str() != file) __builtin_trap();
  return 0;
}
