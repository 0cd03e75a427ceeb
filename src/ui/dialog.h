// The window system's records: dialogs with their client area (the canvas) and their
// items, and the list of open dialogs.
//
// A dialog is built in one go by the function that offers it: CreateCanvas, CreateDialog,
// optionally SetDialogOpenFlag, set the title, add the items and group frames, ShowDialog.
// Controls write their state straight into the caller's variables; push buttons call a
// function of the caller. Texts stay owned by the caller; a label's text is wrapped in
// place every frame, so it must be writable.
#pragma once
#include <cstdint>
#include <memory>

#include "gfx/frame.h"
#include "gfx/image_asset.h"

// A dialog's client area: a DrawTarget that owns its pixels (pitch = width).
using Canvas = DrawTarget;
// Frees a canvas made by CreateCanvas with its pixels.
struct FreeCanvas {
  void operator()(Canvas* canvas) const;
};
using CanvasOwner = std::unique_ptr<Canvas, FreeCanvas>;

struct Dialog;
using ButtonAction = void (*)(Dialog* dialog);

// Item coordinates are canvas pixels, from the top-left of the client area.
struct RadioButtonItem {
  int16_t x, y;
  uint16_t value;  // stored into the variable by a click; selected while it holds it
  uint16_t* variable;
  const char* text;
  RadioButtonItem* next;
};

struct CheckBoxItem {
  int16_t x, y;
  uint8_t* variable;  // ticked while non-zero; a click toggles it between 0 and 1
  const char* text;
  CheckBoxItem* next;
};

struct ButtonItem {
  int16_t x, y, width, height;
  uint8_t pressed;  // 1 while the mouse holds it down over the button
  const char* text;
  ButtonItem* next;
  ButtonAction action;  // runs on a release over the button
};

struct PictureItem {
  int16_t x, y;
  ImageAsset* image;
  uint16_t frame;
  uint16_t* frameSource;  // when set, the frame shown is read from here on every frame
  PictureItem* next;
};

struct LabelItem {
  int16_t x, y;
  char* text;  // wrapped in place to the client width
  LabelItem* next;
};

// Five lists, one per kind, each holding its items newest first. The lists own their
// items and free them with themselves.
struct DialogItems {
  RadioButtonItem* radioButtons = nullptr;
  CheckBoxItem* checkBoxes = nullptr;
  ButtonItem* buttons = nullptr;
  PictureItem* pictures = nullptr;
  LabelItem* labels = nullptr;

  DialogItems() = default;
  ~DialogItems();
  DialogItems(const DialogItems&) = delete;
  DialogItems& operator=(const DialogItems&) = delete;
};

struct Dialog {
  int16_t x, y;    // screen position of the window's top-left corner
  int16_t width;   // canvas width + 9
  int16_t height;  // canvas height + 23
  const char* title;
  uint8_t visible;                     // only visible dialogs are drawn and take the mouse
  uint8_t* openFlag;                   // a flag of the creator, 1 while the dialog is open; may be null
  CanvasOwner canvas;                  // owned by the dialog
  std::unique_ptr<DialogItems> items;  // owned by the dialog
  std::unique_ptr<Dialog> next;        // next in the open-dialog list
};

// The open dialogs, in drawing order: the last one lies on top. The list owns them: a
// dialog unlinked from it is freed with its canvas and items.
extern std::unique_ptr<Dialog> openDialogs;

// The window background of a new canvas, a mid grey; it is what see-through windows show
// through.
inline constexpr uint8_t kWindowBackground = 20;

// A canvas of that size with every pixel at the window background.
CanvasOwner CreateCanvas(int16_t width, int16_t height);
// A hidden dialog around the canvas, titled "untitled", at 0, 0, appended to the open
// dialogs, which own it from now on.
Dialog* CreateDialog(CanvasOwner canvas);
// Remembers the flag and sets it to 1; closing the dialog sets it to 0.
void SetDialogOpenFlag(Dialog* dialog, uint8_t* flag);
// Places the dialog and makes it visible. A null dialog is ignored.
void ShowDialog(Dialog* dialog, int16_t x, int16_t y);

void AddRadioButton(DialogItems* items, uint16_t value, const char* text, int16_t x, int16_t y, uint16_t* variable);
void AddCheckBox(DialogItems* items, const char* text, int16_t x, int16_t y, uint8_t* variable);
void AddButton(DialogItems* items, const char* text, int16_t x, int16_t y, int16_t width, int16_t height,
               ButtonAction action);
PictureItem* AddPicture(DialogItems* items, ImageAsset* image, uint16_t frame, int16_t x, int16_t y);
// From now on the picture shows the frame held in source.
void SetPictureFrameSource(uint16_t* source, PictureItem* picture);
void AddLabel(DialogItems* items, char* text, int16_t x, int16_t y);
// Draws an etched rectangle into the canvas, once; it stays part of the canvas pixels.
void DrawGroupFrame(Dialog* dialog, int16_t x, int16_t y, int16_t width, int16_t height);

// Takes the dialog out of the open dialogs, clears its open flag and releases it with its
// canvas and items. A null dialog is ignored.
void CloseDialog(Dialog* dialog);
// A button action that closes the button's own dialog.
void CloseButtonAction(Dialog* dialog);
// Closes the open dialog that carries this open flag, if one does: a screen that is left
// closes the windows whose buttons act on its state.
void CloseDialogWithFlag(const uint8_t* flag);
