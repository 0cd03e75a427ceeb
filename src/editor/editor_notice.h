// Short notices of the editor, in a window like the game's message box.
#pragma once

// Shows the text in a "Message" window with an "Ok!" button; a notice still open is
// replaced. The text is copied.
void ShowEditorNotice(const char* text);
