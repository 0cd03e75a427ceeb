#include "editor/editor_notice.h"

#include <cstdio>

#include "ui/dialog.h"

namespace {

uint8_t noticeOpen = 0;
Dialog* noticeDialog = nullptr;
// The label wraps its text in place, so the notice keeps a copy of its own.
char noticeText[256];

}  // namespace

void ShowEditorNotice(const char* text) {
  if (noticeOpen) CloseDialog(noticeDialog);
  std::snprintf(noticeText, sizeof noticeText, "%s", text);
  Canvas* canvas = CreateCanvas(300, 130);
  noticeDialog = CreateDialog(canvas);
  SetDialogOpenFlag(noticeDialog, &noticeOpen);
  noticeDialog->title = "Message";
  AddLabel(noticeDialog->items, noticeText, 5, 5);
  AddButton(noticeDialog->items, "Ok!", 125, 92, 50, 20, CloseButtonAction);
  ShowDialog(noticeDialog, 160, 100);
}
