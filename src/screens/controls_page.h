// The controls page of the title menu: the help key (H, or what Controls.cfg binds to Help)
// opens a window that lists the keys (as bound in Controls.cfg), the game controller's
// buttons, the two game modes, when music switched on begins and what each difficulty gives.
// "Ok!" closes it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr size_t kControlsPageLines = 24;
inline constexpr size_t kControlsPageLineLength = 96;

// ControlsPage{} is the state at start-up.
struct ControlsPage {
  uint8_t open = 0;            // 1 while the window is open
  uint8_t helpKeyWasDown = 0;  // the help key opens the window once per press
  // The labels show these, and the window wraps them in place.
  std::array<std::array<char, kControlsPageLineLength>, kControlsPageLines> pageText{};
  // What Controls.cfg did not understand, named on the first page shown after reading it.
  std::array<char, 400> reportText{};
};
extern ControlsPage controlsPage;

// Opens the window unless it is open already.
void OpenControlsPage();
// The title menu's help key; called once per title frame.
void HandleTitleHelpKey();
