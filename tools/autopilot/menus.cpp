/*
 * Turns dialog titles and item texts into screen points to click, by walking the game's list of
 * open dialogs afresh on each call. Nothing is cached, so a point holds only while its dialog
 * stays where it is. When a lookup fails, `point` is left as it was.
 */
#include "autopilot/menus.h"

#include <cstring>

#include "ui/dialog.h"

namespace {

// The canvas lies 5 pixels right of and 20 below the window's corner.
constexpr int kClientX = 5, kClientY = 20;

const Dialog* Find(const char* title) {
  const Dialog* found = nullptr;
  // The walk runs to the end instead of stopping at a match, so of several visible dialogs with
  // one title the last in the list is used.
  for (const Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get())
    if (d->visible && d->title != nullptr && std::strcmp(d->title, title) == 0) found = d;
  return found;
}

}  // namespace

ScreenPoint Centre(const ScreenBox& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

bool DialogOpen(const char* title) { return Find(title) != nullptr; }

bool DialogButtonAt(const char* title, const char* text, ScreenPoint& point) {
  const Dialog* d = Find(title);
  if (d == nullptr) return false;
  for (const ButtonItem* b = d->items->buttons; b != nullptr; b = b->next)
    if (b->text != nullptr && std::strcmp(b->text, text) == 0) {
      // A dialog at x 100 with a button at 20, 60 wide, gives 100 + 5 + 20 + 30 = 155.
      point = {d->x + kClientX + b->x + b->width / 2, d->y + kClientY + b->y + b->height / 2};
      return true;
    }
  return false;
}

bool DialogRadioAt(const char* title, const char* text, uint16_t value, ScreenPoint& point) {
  const Dialog* d = Find(title);
  if (d == nullptr) return false;
  for (const RadioButtonItem* r = d->items->radioButtons; r != nullptr; r = r->next) {
    bool match = text != nullptr ? r->text != nullptr && std::strcmp(r->text, text) == 0 : r->value == value;
    if (match) {
      // The round box itself, 12 pixels square.
      point = {d->x + kClientX + r->x + 6, d->y + kClientY + r->y + 6};
      return true;
    }
  }
  return false;
}

bool AnyNoticeButton(ScreenPoint& point) {
  const Dialog* top = nullptr;
  // Dialogs without buttons are passed over here but not in NoticeText, so the two can settle on
  // different dialogs.
  for (const Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get())
    if (d->visible && d->items->buttons != nullptr) top = d;
  if (top == nullptr) return false;
  const ButtonItem* b = top->items->buttons;
  point = {top->x + kClientX + b->x + b->width / 2, top->y + kClientY + b->y + b->height / 2};
  return true;
}

std::string NoticeText() {
  const Dialog* top = nullptr;
  for (const Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get())
    if (d->visible) top = d;
  std::string text;
  if (top == nullptr) return text;
  // Each label goes in front of the text so far, so a list holding "B" then "A" reads "A B".
  for (const LabelItem* l = top->items->labels; l != nullptr; l = l->next)
    if (l->text != nullptr) text = std::string(l->text) + (text.empty() ? "" : " ") + text;
  return text.empty() && top->title != nullptr ? top->title : text;
}
