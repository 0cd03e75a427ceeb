// Drawing the open dialogs: the window frame in the window colour, the close box, the
// title, the items into the canvas, and the canvas onto the screen.
#include "gfx/blit.h"
#include "ui/dialog.h"
#include "ui/settings_state.h"
#include "ui/window_font.h"
#include "ui/window_system.h"

namespace {

// The six shades of the frame: pure tones of the window colour's channel.
enum Shade { kTopEdge, kHighlight, kTitleFace, kLowerEdge, kOuterEdge, kSideBorder };
// Indexed by Shade, so the values must stay in the order of the enumerators.
constexpr uint8_t kShadeValue[] = {186, 200, 66, 128, 54, 153};

void Fill(DrawTarget* target, int x1, int y1, int x2, int y2, uint8_t r, uint8_t g, uint8_t b) {
  FillRectangle(target, static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                static_cast<int16_t>(y2), r, g, b);
}

// Puts the shade into a single channel: kTitleFace is (66, 0, 0) for window colour 0, (0, 66, 0)
// for 1 and (0, 0, 66) for 2.
void FillShade(int x1, int y1, int x2, int y2, Shade shade) {
  uint8_t v = kShadeValue[shade];
  switch (windowSettings.windowColour) {
    case 0: Fill(&screenTarget, x1, y1, x2, y2, v, 0, 0); break;
    case 2: Fill(&screenTarget, x1, y1, x2, y2, 0, 0, v); break;
    default: Fill(&screenTarget, x1, y1, x2, y2, 0, v, 0); break;  // green, also for any stray value
  }
}

void FillBlack(int x1, int y1, int x2, int y2) { Fill(&screenTarget, x1, y1, x2, y2, 0, 0, 0); }

// Draws the frame from the outside inwards as one-pixel lines and a few wider bands. The
// coordinates right and bottom are themselves part of the frame, as they are in the mouse's hit
// test.
void DrawWindowFrame(int x, int y, int width, int height) {
  int right = x + width;
  int bottom = y + height;
  FillShade(x, y, right, y, kTopEdge);
  FillShade(x + 1, y + 1, right - 1, y + 1, kHighlight);
  FillShade(x + 3, y + 2, right - 3, y + 17, kTitleFace);
  FillShade(x + 3, y + 18, right - 3, y + 18, kLowerEdge);
  FillShade(x + 3, y + 19, right - 3, y + 19, kHighlight);
  FillBlack(x + 4, y + 20, right - 4, y + 20);
  FillShade(x, y + 1, x, bottom, kOuterEdge);
  FillShade(right, y + 1, right, bottom, kOuterEdge);
  FillShade(x + 1, y + 2, x + 2, bottom, kSideBorder);
  FillShade(right - 2, y + 2, right - 1, bottom, kSideBorder);
  FillShade(x + 3, y + 20, x + 3, bottom - 1, kHighlight);
  FillShade(right - 3, y + 20, right - 3, bottom - 1, kHighlight);
  // The black lines sit right against the canvas. A 200 by 100 canvas makes a dialog of 209 by 123
  // and covers x + 5 to x + 204 and y + 21 to y + 120, so right - 4 is x + 205 and bottom - 2 is y
  // + 121.
  FillBlack(x + 4, y + 21, x + 4, bottom - 2);
  FillBlack(right - 4, y + 21, right - 4, bottom - 2);
  FillBlack(x + 4, bottom - 2, right - 4, bottom - 2);
  FillShade(x + 3, bottom - 1, right - 3, bottom - 1, kHighlight);
  FillShade(x + 3, bottom, right - 3, bottom, kLowerEdge);
}

void DrawIcon(DrawTarget* target, uint16_t icon, int x, int y) {
  // All icons are frames of one shared image, so the frame has to be set before each draw.
  windowIcons.frame = icon;
  DrawImage(&windowIcons, target, static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void DrawButton(Canvas* c, const ButtonItem& b) {
  int x = b.x, y = b.y;
  int right = x + b.width;
  int bottom = y + b.height;
  Fill(c, x, y, right, y, 0, 0, 0);
  Fill(c, x, y + 1, x, bottom, 0, 0, 0);
  Fill(c, x, bottom, right, bottom, 0, 0, 0);
  Fill(c, right, y, right, bottom, 0, 0, 0);
  // Light lines at the top and left and darker ones at the bottom and right make the button look
  // raised; only the face colour changes while it is pressed.
  Fill(c, x + 1, y + 1, right - 1, y + 1, 221, 221, 221);
  Fill(c, x + 1, y + 2, x + 1, bottom - 2, 221, 221, 221);
  Fill(c, x + 2, y + 2, right - 2, y + 2, 255, 255, 255);
  Fill(c, x + 2, y + 3, x + 2, bottom - 3, 255, 255, 255);
  Fill(c, x + 2, bottom - 2, right - 2, bottom - 2, 170, 170, 170);
  Fill(c, right - 2, y + 3, right - 2, bottom - 3, 170, 170, 170);
  Fill(c, x + 1, bottom - 1, right - 1, bottom - 1, 120, 120, 120);
  Fill(c, right - 1, y + 2, right - 1, bottom - 2, 120, 120, 120);
  if (b.pressed) Fill(c, x + 3, y + 3, right - 3, bottom - 3, 0, 128, 0);
  else Fill(c, x + 3, y + 3, right - 3, bottom - 3, 221, 221, 221);
  if (b.text == nullptr) return;
  // Centres the text: a 40-pixel text on a 60-pixel button starts 10 pixels in. Text two or more
  // pixels too wide gives a negative offset and is left out, while one pixel too many still rounds
  // to 0.
  int tx = (b.width - WindowTextWidth(b.text)) / 2;
  int ty = (b.height - 10) / 2;
  if (tx >= 0 && ty >= 0)
    DrawWindowText(c, b.text, static_cast<int16_t>(x + tx), static_cast<int16_t>(y + ty), 0, 0, 0);
}

// Draws the items over the canvas pixels of the previous frame without clearing them, so group
// frames drawn once at creation remain. Kinds drawn later, labels last of all, cover earlier ones
// where they overlap.
void DrawItems(Dialog* d) {
  Canvas* c = d->canvas.get();
  for (RadioButtonItem* r = d->items->radioButtons; r != nullptr; r = r->next) {
    // The state is read from the caller's variable on every draw, so buttons sharing a variable
    // but holding different values show at most one as selected.
    bool on = r->variable != nullptr && *r->variable == r->value;
    DrawIcon(c, on ? kIconRadioOn : kIconRadioOff, r->x, r->y);
    if (r->text != nullptr) DrawWindowText(c, r->text, static_cast<int16_t>(r->x + 17), r->y, 0, 0, 0);
  }
  for (CheckBoxItem* k = d->items->checkBoxes; k != nullptr; k = k->next) {
    bool ticked = k->variable != nullptr && *k->variable != 0;
    DrawIcon(c, ticked ? kIconCheckBoxTicked : kIconCheckBox, k->x, k->y);
    if (k->text != nullptr) DrawWindowText(c, k->text, static_cast<int16_t>(k->x + 17), k->y, 0, 0, 0);
  }
  for (ButtonItem* b = d->items->buttons; b != nullptr; b = b->next) DrawButton(c, *b);
  for (PictureItem* p = d->items->pictures; p != nullptr; p = p->next) {
    if (p->image == nullptr) continue;
    // The frame is stored in the image itself, so pictures sharing an image each set it just
    // before drawing.
    p->image->frame = p->frameSource != nullptr ? *p->frameSource : p->frame;
    DrawImage(p->image, c, p->x, p->y);
  }
  for (LabelItem* l = d->items->labels; l != nullptr; l = l->next) {
    // Counts 8 pixels per character: in a 209-pixel dialog a label at x 4 gets (209 - 5 - 4) / 8 =
    // 25. Labels with room for fewer than 8 characters are not drawn.
    int maxChars = (d->width - 5 - l->x) / 8;
    if (maxChars > 7 && l->text != nullptr) DrawWindowTextWrapped(c, l->text, l->x, l->y, maxChars);
  }
}

void DrawDialog(Dialog* d) {
  DrawWindowFrame(d->x, d->y, d->width, d->height);
  DrawIcon(&screenTarget, kIconCloseBox, d->x + 6, d->y + 4);
  // A title too long for the bar is left out whole; a 209-pixel dialog takes titles of up to 184
  // pixels.
  if (d->title != nullptr && WindowTextWidth(d->title) < d->width - 24)
    DrawWindowText(&screenTarget, d->title, static_cast<int16_t>(d->x + 20), static_cast<int16_t>(d->y + 6), 200, 200,
                   200);
  // The items must be in the canvas before it is copied to the screen below, or they would show a
  // frame late.
  DrawItems(d);
  // The canvas goes to the screen as a one-frame picture.
  Canvas* c = d->canvas.get();
  ImageAsset picture;
  // The picture points at the canvas's own pixels; nothing is copied until it is drawn.
  picture.data = c->pixels;
  picture.width = c->width;
  picture.height = c->height;
  picture.frameCount = 1;
  picture.frame = 1;
  picture.byteSize = c->byteSize;
  int16_t x = static_cast<int16_t>(d->x + 5);
  int16_t y = static_cast<int16_t>(d->y + 21);
  if (windowSettings.transparentWindows) DrawImageWithGlass(&picture, &screenTarget, x, y);
  else DrawImage(&picture, &screenTarget, x, y);
}

}  // namespace

// Goes from the head of the list to its end, so later dialogs paint over earlier ones, matching
// the mouse code, which picks the last dialog under the pointer.
void DrawDialogs() {
  for (Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get())
    if (d->visible) DrawDialog(d);
}
