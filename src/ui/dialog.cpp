/*
 * Builds dialogs and their items, keeps the open ones in a singly linked list, and takes them down
 * again. Ownership runs along the list: openDialogs holds the first dialog, each dialog holds the
 * next, and each also holds its canvas and item lists. Pointers handed out by CreateDialog and
 * AddPicture are therefore borrowed and end with the dialog.
 */
#include "ui/dialog.h"

#include <cstring>
#include <utility>

#include "gfx/blit.h"
#include "ui/window_system.h"

std::unique_ptr<Dialog> openDialogs;

void FreeCanvas::operator()(Canvas* canvas) const {
  delete[] canvas->pixels;
  delete canvas;
}

CanvasOwner CreateCanvas(int16_t width, int16_t height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  CanvasOwner canvas(new Canvas{});
  canvas->width = width;
  canvas->height = height;
  // Negative sizes were raised to 0 above, so the casts keep the value, and even 32767 by 32767
  // fits in 32 bits.
  canvas->byteSize = static_cast<uint32_t>(width) * static_cast<uint32_t>(height);
  canvas->pitch = static_cast<uint32_t>(width);
  // An empty canvas still gets one byte, so pixels points to a real allocation that FreeCanvas can
  // delete.
  canvas->pixels = new uint8_t[canvas->byteSize > 0 ? canvas->byteSize : 1];
  std::memset(canvas->pixels, kWindowBackground, canvas->byteSize);
  return canvas;
}

Dialog* CreateDialog(CanvasOwner canvas) {
  if (canvas == nullptr) canvas = CreateCanvas(0, 0);
  auto dialog = std::make_unique<Dialog>();
  dialog->width = static_cast<int16_t>(canvas->width + 9);
  dialog->height = static_cast<int16_t>(canvas->height + 23);
  dialog->title = "untitled";
  dialog->canvas = std::move(canvas);
  dialog->items = std::make_unique<DialogItems>();
  // Walks the links rather than the dialogs, so an empty list needs no special case: the tail is
  // then openDialogs itself.
  std::unique_ptr<Dialog>* tail = &openDialogs;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = std::move(dialog);
  return tail->get();
}

void SetDialogOpenFlag(Dialog* dialog, uint8_t* flag) {
  dialog->openFlag = flag;
  if (flag != nullptr) *flag = 1;
}

void ShowDialog(Dialog* dialog, int16_t x, int16_t y) {
  if (dialog == nullptr) return;
  dialog->x = x;
  dialog->y = y;
  dialog->visible = 1;
}

void AddRadioButton(DialogItems* items, uint16_t value, const char* text, int16_t x, int16_t y, uint16_t* variable) {
  // New items go in front, so a walk from the head meets the latest one first.
  items->radioButtons = new RadioButtonItem{x, y, value, variable, text, items->radioButtons};
}

void AddCheckBox(DialogItems* items, const char* text, int16_t x, int16_t y, uint8_t* variable) {
  items->checkBoxes = new CheckBoxItem{x, y, variable, text, items->checkBoxes};
}

void AddButton(DialogItems* items, const char* text, int16_t x, int16_t y, int16_t width, int16_t height,
               ButtonAction action) {
  items->buttons = new ButtonItem{x, y, width, height, 0, text, items->buttons, action};
}

PictureItem* AddPicture(DialogItems* items, ImageAsset* image, uint16_t frame, int16_t x, int16_t y) {
  items->pictures = new PictureItem{x, y, image, frame, nullptr, items->pictures};
  return items->pictures;
}

void SetPictureFrameSource(uint16_t* source, PictureItem* picture) { picture->frameSource = source; }

void AddLabel(DialogItems* items, char* text, int16_t x, int16_t y) {
  items->labels = new LabelItem{x, y, text, items->labels};
}

void DrawGroupFrame(Dialog* dialog, int16_t x, int16_t y, int16_t width, int16_t height) {
  Canvas* c = dialog->canvas.get();
  auto line = [c](int x1, int y1, int x2, int y2, uint8_t grey) {
    FillRectangle(c, static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                  static_cast<int16_t>(y2), grey, grey, grey);
  };
  int right = x + width;
  int bottom = y + height;
  line(x, y, right, y, 56);
  line(x, y + 1, x, bottom - 1, 56);
  line(x, bottom, right, bottom, 56);
  line(right, y, right, bottom, 56);
  // The light lines run one pixel inside the dark ones, which gives the etched look.
  line(x + 1, y + 1, right - 1, y + 1, 201);
  line(x + 1, y + 2, x + 1, bottom - 2, 201);
  line(x + 1, bottom - 1, right - 1, bottom - 1, 201);
  line(right - 1, y + 1, right - 1, bottom - 1, 201);
}

namespace {

template <typename Item>
void FreeList(Item* item) {
  while (item != nullptr) {
    // The link is read before the delete, since it lies in the item being freed.
    Item* next = item->next;
    delete item;
    item = next;
  }
}

}  // namespace

DialogItems::~DialogItems() {
  FreeList(radioButtons);
  FreeList(checkBoxes);
  FreeList(buttons);
  FreeList(pictures);
  FreeList(labels);
}

void CloseDialog(Dialog* dialog) {
  if (dialog == nullptr) return;
  std::unique_ptr<Dialog> closed;  // goes at the end, with its canvas and items
  for (std::unique_ptr<Dialog>* link = &openDialogs; *link != nullptr; link = &(*link)->next) {
    if (link->get() == dialog) {
      // The dialog is taken out of its link first and its successor moved into that link
      // afterwards, so the rest of the list stays owned throughout.
      closed = std::move(*link);
      *link = std::move(closed->next);
      break;
    }
  }
  // The dialog is still alive here because `closed` holds it until the function returns.
  if (dialog->openFlag != nullptr) *dialog->openFlag = 0;
  // Clears the mouse state's pointers to this dialog and its button before their memory goes.
  ForgetPressOn(dialog);
}

void CloseButtonAction(Dialog* dialog) { CloseDialog(dialog); }

void CloseDialogWithFlag(const uint8_t* flag) {
  if (flag == nullptr) return;
  for (Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get()) {
    if (d->openFlag == flag) {
      // CloseDialog has freed d, so the loop must not go on to d->next.
      CloseDialog(d);
      return;
    }
  }
}
