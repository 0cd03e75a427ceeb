// The window system's share of a frame: drawing a dialog the size of the settings window
// with its items, opaque and see-through, and the mouse pass over it; and the text
// operations the screens use.
//
//   bench_window_system --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "ui/window_system.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "app/start_up.h"
#include "gfx/frame.h"
#include "platform/headless_control.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/settings_state.h"
#include "ui/text.h"
#include "ui/window_font.h"

namespace {

void StartDisplay() {
  static bool started = [] {
    platform::Options options;
    options.backend = platform::Backend::Headless;
    platform::Start(options);
    if (!InitDisplay()) return false;
    uint32_t pitch = 0;
    if (platform::DisplayBackBufferPitch(&pitch) == platform::kDisplayOk) screenTarget.pitch = pitch;
    SetUpWindowFont();
    SetUpWindowIcons();
    return true;
  }();
  if (!started) std::abort();
}

uint8_t sound = 1, music = 1, glass = 0;
uint16_t pointer = 0, colour = 1;
char label[] = "Window Color:";

// A window laid out like the settings dialog: five check boxes and radio groups, a label,
// two group frames and a button.
Dialog* OpenSettingsLikeDialog() {
  Dialog* d = CreateDialog(CreateCanvas(300, 250));
  d->title = "Ion Tempest Settings";
  AddCheckBox(d->items.get(), "Sound Effects", 40, 20, &sound);
  AddCheckBox(d->items.get(), "MIDI Music", 40, 36, &music);
  AddRadioButton(d->items.get(), 0, "Rotating Mouse", 40, 72, &pointer);
  AddRadioButton(d->items.get(), 1, "Red Mouse", 40, 88, &pointer);
  AddRadioButton(d->items.get(), 2, "Black Mouse", 40, 104, &pointer);
  DrawGroupFrame(d, 35, 66, 160, 55);
  AddRadioButton(d->items.get(), 1, "green", 115, 160, &colour);
  AddRadioButton(d->items.get(), 0, "red", 175, 160, &colour);
  AddRadioButton(d->items.get(), 2, "blue", 225, 160, &colour);
  AddLabel(d->items.get(), label, 10, 160);
  AddCheckBox(d->items.get(), "Transparent Windows", 10, 180, &glass);
  DrawGroupFrame(d, 5, 155, 285, 40);
  AddButton(d->items.get(), "Ok", 160, 220, 50, 20, CloseButtonAction);
  ShowDialog(d, 160, 120);
  return d;
}

void DrawDialogsBench(benchmark::State& state, uint8_t seeThrough) {
  StartDisplay();
  windowSettings.transparentWindows = seeThrough;
  Dialog* d = OpenSettingsLikeDialog();
  for (auto _ : state) {
    DrawDialogs();
    benchmark::ClobberMemory();
  }
  CloseDialog(d);
  windowSettings.transparentWindows = 0;
}

void BM_DrawDialogsSettingsOpaque(benchmark::State& state) { DrawDialogsBench(state, 0); }
BENCHMARK(BM_DrawDialogsSettingsOpaque);

void BM_DrawDialogsSettingsSeeThrough(benchmark::State& state) { DrawDialogsBench(state, 1); }
BENCHMARK(BM_DrawDialogsSettingsSeeThrough);

// The mouse pass with the pointer over the dialog and no button down.
void BM_HandleDialogMouse(benchmark::State& state) {
  StartDisplay();
  Dialog* d = OpenSettingsLikeDialog();
  platform::headless::SetPointer(250, 200);
  for (auto _ : state) {
    HandleDialogMouse();
    benchmark::ClobberMemory();
  }
  CloseDialog(d);
}
BENCHMARK(BM_HandleDialogMouse);

// One line of window text, 40 characters, into the back buffer.
void BM_DrawWindowText40(benchmark::State& state) {
  StartDisplay();
  for (auto _ : state) {
    DrawWindowText(&screenTarget, "The quick brown fox jumps over the lazy", 20, 20, 0, 0, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawWindowText40);

// Wrapping the longest kind of text the game wraps: a mission briefing.
void BM_WrapText(benchmark::State& state) {
  static const char kBriefing[] =
      "The pirates have taken the mining colony on the third moon. Clear the asteroid belt, "
      "destroy their carrier and bring the convoy home before the next wave of raiders arrives.";
  char text[sizeof kBriefing];
  std::memcpy(text, kBriefing, sizeof kBriefing);
  for (auto _ : state) {
    WrapText(text, 35);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_WrapText);

}  // namespace
