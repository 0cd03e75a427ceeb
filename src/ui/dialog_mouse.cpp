// The mouse on the dialogs: a press on the close box closes the dialog when it is released
// there, a press on the title bar drags the dialog, a press on a push button runs its
// action when it is released over the button, and check boxes and radio buttons act at the
// moment of the press.
#include "core/input.h"
#include "gfx/blit.h"
#include "ui/dialog.h"
#include "ui/window_font.h"
#include "ui/window_system.h"

PressState press;

namespace {

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool OnDialog(const Dialog* d, int x, int y) {
  return d->visible && Within(x, d->x, d->x + d->width) && Within(y, d->y, d->y + d->height);
}

// The close box, relative to the dialog's corner.
bool OnCloseBox(int rx, int ry) { return Within(rx, 6, 18) && Within(ry, 4, 16); }

bool OnButton(const ButtonItem* b, int cx, int cy) {
  return Within(cx, b->x, b->x + b->width) && Within(cy, b->y, b->y + b->height);
}

// A check box or radio button answers on its box and on its text.
bool OnToggle(int x, int y, const char* text, int cx, int cy) {
  int textWidth = text != nullptr ? WindowTextWidth(text) : 0;
  return Within(cx, x, x + 17 + textWidth) && Within(cy, y, y + 12);
}

void EndPress() { press = PressState{}; }

void Release(int rx, int ry, int cx, int cy) {
  Dialog* d = press.activeDialog;
  ButtonItem* button = press.activeButton;
  int16_t state = press.pressState;
  // The press is over before anything runs: an action may close this dialog, open others
  // or change the screen, and nothing of the old press is touched after it.
  EndPress();
  if (d == nullptr) return;
  if (state == kPressCloseBox) {
    if (OnCloseBox(rx, ry)) CloseDialog(d);
  } else if (state == kPressButton && button != nullptr) {
    button->pressed = 0;
    if (OnButton(button, cx, cy) && button->action != nullptr) button->action(d);
  }
}

void ContinuePress(int mx, int my, int rx, int ry, int cx, int cy) {
  Dialog* d = press.activeDialog;
  if (d == nullptr) return;
  switch (press.pressState) {
    case kPressCloseBox:
      if (OnCloseBox(rx, ry)) {
        windowIcons.frame = kIconCloseBoxHeld;
        DrawImage(&windowIcons, &screenTarget, static_cast<int16_t>(d->x + 6), static_cast<int16_t>(d->y + 4));
      }
      break;
    case kPressDrag:
      d->x = static_cast<int16_t>(mx - press.dragOffsetX);
      d->y = static_cast<int16_t>(my - press.dragOffsetY);
      break;
    case kPressButton:
      if (press.activeButton != nullptr) press.activeButton->pressed = OnButton(press.activeButton, cx, cy) ? 1 : 0;
      break;
    default: break;
  }
}

void NewPress(int mx, int my) {
  press.mouseHeld = 1;
  Dialog* d = nullptr;
  for (Dialog* each = openDialogs.get(); each != nullptr; each = each->next.get())
    if (OnDialog(each, mx, my)) d = each;  // the last one lies on top
  if (d == nullptr) return;                // the press belongs to the screen
  int rx = mx - d->x, ry = my - d->y;
  int cx = rx - 5, cy = ry - 20;
  if (OnCloseBox(rx, ry)) {
    press.pressState = kPressCloseBox;
    press.activeDialog = d;
  } else if (Within(rx, 0, d->width) && Within(ry, 0, 20)) {
    press.pressState = kPressDrag;
    press.activeDialog = d;
    press.dragOffsetX = static_cast<int16_t>(rx);
    press.dragOffsetY = static_cast<int16_t>(ry);
  } else if (rx > 5 && ry > 20 && rx < d->width - 5 && ry <= d->height - 4) {
    for (ButtonItem* b = d->items->buttons; b != nullptr; b = b->next)
      if (OnButton(b, cx, cy)) {
        press.pressState = kPressButton;
        press.activeDialog = d;
        press.activeButton = b;
      }
    for (CheckBoxItem* k = d->items->checkBoxes; k != nullptr; k = k->next)
      if (k->variable != nullptr && OnToggle(k->x, k->y, k->text, cx, cy)) *k->variable = *k->variable == 0 ? 1 : 0;
    for (RadioButtonItem* r = d->items->radioButtons; r != nullptr; r = r->next)
      if (r->variable != nullptr && OnToggle(r->x, r->y, r->text, cx, cy)) *r->variable = r->value;
  }
}

}  // namespace

void HandleDialogMouse() {
  if (openDialogs == nullptr) return;
  int16_t mx = 0, my = 0;
  GetMousePosition(&mx, &my);
  bool down = AnyMouseButtonDown();
  int rx = 0, ry = 0;
  if (press.activeDialog != nullptr) {
    rx = mx - press.activeDialog->x;
    ry = my - press.activeDialog->y;
  }
  int cx = rx - 5, cy = ry - 20;
  if (!down) Release(rx, ry, cx, cy);
  else if (press.mouseHeld) ContinuePress(mx, my, rx, ry, cx, cy);
  else NewPress(mx, my);
}

bool IsPointOverDialog(int16_t x, int16_t y) {
  for (const Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get())
    if (OnDialog(d, x, y)) return true;
  return false;
}

void ForgetPressOn(Dialog* dialog) {
  if (press.activeDialog != dialog) return;
  // The mouse stays held: the rest of this press does nothing.
  press.pressState = kPressNone;
  press.activeDialog = nullptr;
  press.activeButton = nullptr;
}
