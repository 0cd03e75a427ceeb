#include "ui/message_box.h"

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "ui/dialog.h"

uint8_t messageOpen = 0;
Dialog* messageDialog = nullptr;
uint16_t messageId = 0;

namespace {

// The text of the open box; the label wraps it in place each frame. Only one box is open
// at a time, and the old one is closed before this is written again.
char messageText[kMessageTextLimit + 1];

}  // namespace

void ShowMessage(const char* text, uint16_t number) {
  if (messageOpen) {
    if (number == messageId) return;
    CloseDialog(messageDialog);
  }
  messageId = number;

  size_t length = 0;
  if (text != nullptr) {
    length = strnlen(text, kMessageTextLimit);
    std::memcpy(messageText, text, length);
  }
  messageText[length] = '\0';

  // A line feed is flowed like a blank, so the trace shows the text as one line.
  std::string line = "message " + std::to_string(number) + " " + messageText;
  for (char& c : line)
    if (c == '\n') c = ' ';
  platform::Trace(line);

  messageDialog = CreateDialog(CreateCanvas(300, 130));
  SetDialogOpenFlag(messageDialog, &messageOpen);
  messageDialog->title = "Message";
  AddLabel(messageDialog->items.get(), messageText, 5, 5);
  AddButton(messageDialog->items.get(), "Ok!", 125, 92, 50, 20, CloseButtonAction);
  ShowDialog(messageDialog, 160, 100);
}
