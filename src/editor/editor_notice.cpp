/*
 * Keeps a single notice window, with its text in the editor state because the label shows that
 * buffer in place.
 */
#include "editor/editor_notice.h"

#include <cstdio>

#include "editor/level_editor.h"
#include "ui/dialog.h"

void ShowEditorNotice(const char* text) {
  if (editor.noticeOpen) CloseDialog(editor.noticeDialog);
  // Text longer than 255 characters is cut to fit the buffer.
  std::snprintf(editor.noticeText, sizeof editor.noticeText, "%s", text);
  editor.noticeDialog = CreateDialog(CreateCanvas(300, 130));
  SetDialogOpenFlag(editor.noticeDialog, &editor.noticeOpen);
  editor.noticeDialog->title = "Message";
  AddLabel(editor.noticeDialog->items.get(), editor.noticeText, 5, 5);
  AddButton(editor.noticeDialog->items.get(), "Ok!", 125, 92, 50, 20, CloseButtonAction);
  ShowDialog(editor.noticeDialog, 160, 100);
}
