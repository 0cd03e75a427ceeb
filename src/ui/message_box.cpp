/*
 * Keeps a single notice window on screen, built from static state that outlives each call. The
 * dialog code clears messageOpen on closing, so the "Ok!" button needs no handler here, and
 * messageDialog is only meaningful while that flag is set.
 */
#include "ui/message_box.h"

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "ui/dialog.h"

MessageBoxState messageBox;

void ShowMessage(const char* text, uint16_t number) {
  if (messageBox.messageOpen) {
    if (number == messageBox.messageId) return;
    // Must come before the copy below, because the old label still points into messageText.
    CloseDialog(messageBox.messageDialog);
  }
  messageBox.messageId = number;

  size_t length = 0;
  // A null text gives an empty box; length is at most 511, so the terminator fits.
  if (text != nullptr) {
    length = strnlen(text, kMessageTextLimit);
    std::memcpy(messageBox.messageText, text, length);
  }
  messageBox.messageText[length] = '\0';

  // A line feed is flowed like a blank, so the trace shows the text as one line.
  std::string line = "message " + std::to_string(number) + " " + messageBox.messageText;
  for (char& c : line)
    if (c == '\n') c = ' ';
  platform::Trace(line);

  messageBox.messageDialog = CreateDialog(CreateCanvas(300, 130));
  SetDialogOpenFlag(messageBox.messageDialog, &messageBox.messageOpen);
  messageBox.messageDialog->title = "Message";
  AddLabel(messageBox.messageDialog->items.get(), messageBox.messageText, 5, 5);
  AddButton(messageBox.messageDialog->items.get(), "Ok!", 125, 92, 50, 20, CloseButtonAction);
  ShowDialog(messageBox.messageDialog, 160, 100);
}
