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
  noticeDialog = CreateDialog(CreateCanvas(300, 130));
  SetDialogOpenFlag(noticeDialog, &noticeOpen);
  noticeDialog->title = "Message";
  AddLabel(noticeDialog->items.get(), noticeText, 5, 5);
  AddButton(noticeDialog->items.get(), "Ok!", 125, 92, 50, 20, CloseButtonAction);
  ShowDialog(noticeDialog, 160, 100);
}
