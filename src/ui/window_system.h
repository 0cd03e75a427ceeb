// Drawing the open dialogs and applying the mouse to them, once per frame of the screens
// that use the window system, and the game's mouse pointer on top of everything.
#pragma once
#include <cstdint>

#include "gfx/image_asset.h"

struct Dialog;
struct ButtonItem;

// What the current press is doing.
enum : int16_t {
  kPressNone = 0,
  kPressCloseBox = 100,  // the close box is held
  kPressButton = 101,    // a push button is held
  kPressDrag = 102,      // the title bar is dragged
};

// The press the window system is handling; PressState{} is no press and no button held.
struct PressState {
  int16_t pressState = kPressNone;
  Dialog* activeDialog = nullptr;      // the dialog of the current press
  ButtonItem* activeButton = nullptr;  // the push button held in kPressButton
  int16_t dragOffsetX = 0;             // pointer position relative to the dialog's corner
  int16_t dragOffsetY = 0;             //   when the drag began
  // 1 from the frame that saw a mouse button go down until the frame that sees all buttons up.
  uint8_t mouseHeld = 0;
};
extern PressState press;

// The six 12 x 12 window icons: check box clear and ticked, radio button off and on, close
// box and close box held down. Ready after SetUpWindowIcons.
enum : uint16_t {
  kIconCheckBox = 1,
  kIconCheckBoxTicked = 2,
  kIconRadioOff = 3,
  kIconRadioOn = 4,
  kIconCloseBox = 5,
  kIconCloseBoxHeld = 6,
};
extern ImageAsset windowIcons;
void SetUpWindowIcons();

// Draws every visible open dialog into screenTarget, first to last.
void DrawDialogs();
// Applies the mouse to the dialogs: close box, dragging by the title bar, push buttons,
// check boxes and radio buttons. A button's action runs here, on release.
void HandleDialogMouse();
struct MousePointer {
  // The frame of the rotating pointer shown last (1 to 4; 0 before the first).
  uint16_t pointerFrame = 0;
};
extern MousePointer mousePointer;
// Draws the game's pointer with its hot spot on the mouse position.
void DrawMousePointer();
// Ends a frame: draws the dialogs and the pointer when the window system is active, then flips.
void PresentFrame();
// A button is down, the pointer is over no shown dialog and no dialog is being operated.
bool ScreenClicked();
// Screen state kScreenWaitRelease: back to resumeState once the click that closed the last
// screen is over, so that it does not act on the next one.
void WaitForButtonRelease();
// True when the point lies on a visible open dialog.
bool IsPointOverDialog(int16_t x, int16_t y);

// Forgets a press that belongs to the dialog; CloseDialog calls it, so that a dialog closed
// in the middle of a press (by its own button or by the program) is never touched again.
void ForgetPressOn(Dialog* dialog);
