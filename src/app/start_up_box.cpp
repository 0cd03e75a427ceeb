#include "app/start_up_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/input.h"
#include "formats/screen_box.h"
#include "gfx/blit.h"
#include "gfx/frame.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/window_font.h"
#include "ui/window_system.h"

namespace {

constexpr int16_t kCanvasWidth = 560;
constexpr int16_t kTextX = 5;
constexpr int16_t kTextTop = 5;
constexpr int16_t kLineHeight = 14;  // as the labels draw them
constexpr int16_t kButtonWidth = 50;
constexpr int16_t kButtonHeight = 20;
constexpr int16_t kBelowText = 10;    // from the last line of text to the button
constexpr int16_t kBelowButton = 6;   // from the button to the canvas's edge
constexpr int16_t kDialogFrame = 23;  // a dialog is its canvas and this much more in height
// As many rows as the screen holds; a longer text is cut off (stderr has all of it).
constexpr int kMostRows =
    (kScreenHeight - kDialogFrame - kTextTop - kBelowText - kButtonHeight - kBelowButton) / kLineHeight;

// The rows the box shows, each a writable label text: the text's own lines (so that a list of
// files stays a list), each broken at blanks into rows of fewer than `columns` characters, as
// a label wraps. A label never cuts a word, so a word longer than a row (a path) is cut here,
// over as many rows as it takes, instead of running past the box's edge. Empty lines at the
// end are left out.
std::vector<std::vector<char>> BoxRows(const char* text, int columns) {
  const size_t most = static_cast<size_t>(columns - 1);
  std::vector<std::vector<char>> rows;
  const auto add = [&rows](const std::string& row) {
    rows.emplace_back(row.begin(), row.end());
    rows.back().push_back('\0');
  };
  std::string rest = text != nullptr ? text : "";
  while (!rest.empty() && rest.back() == '\n') rest.pop_back();
  size_t start = 0;
  while (!rest.empty()) {
    const size_t end = rest.find('\n', start);
    const std::string line = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string row;
    size_t at = 0;
    for (;;) {
      const size_t wordStart = line.find_first_not_of(" \t", at);
      if (wordStart == std::string::npos) break;
      const size_t wordEnd = std::min(line.find_first_of(" \t", wordStart), line.size());
      const std::string blanks = line.substr(at, wordStart - at);
      std::string word = line.substr(wordStart, wordEnd - wordStart);
      at = wordEnd;
      if (row.size() + blanks.size() + word.size() <= most) {
        row += blanks + word;
        continue;
      }
      // The word goes to a row of its own, the blanks before it with the break.
      if (!row.empty()) add(row);
      for (; word.size() > most; word.erase(0, most)) add(word.substr(0, most));
      row = word;
    }
    add(row);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rows;
}

// One frame: the box on a black screen (the data set's pictures may be missing), the mouse on it.
bool DrawBoxFrame() {
  {
    FrameLock lock;
    if (!lock.locked) return false;
  }
  FillRectangle(&screenTarget, 0, 0, kScreenWidth - 1, kScreenHeight - 1, 0, 0, 0);
  DrawDialogs();
  HandleDialogMouse();
  InputLooked();
  FlipFrame();
  return true;
}

}  // namespace

bool ShowOwnMessageBox(const char* caption, const char* text) {
  // Start-up may not have come as far as the back buffer's record or the window font.
  uint32_t pitch = 0;
  if (platform::DisplayBackBufferPitch(&pitch) != platform::kDisplayOk) return false;
  screenTarget.width = kScreenWidth;
  screenTarget.height = kScreenHeight;
  screenTarget.byteSize = uint32_t{kScreenWidth} * kScreenHeight;
  screenTarget.pitch = pitch;
  SetUpWindowFont();
  SetUpWindowIcons();

  // Each row is a label of its own.
  const int columns = (kCanvasWidth + 9 - 5 - kTextX) / 8;  // where the label wraps
  std::vector<std::vector<char>> lines = BoxRows(text, columns);
  const int rows = std::min<int>(static_cast<int>(lines.size()), kMostRows);
  const auto height = static_cast<int16_t>(kTextTop + rows * kLineHeight + kBelowText + kButtonHeight + kBelowButton);

  uint8_t open = 0;
  Dialog* box = CreateDialog(CreateCanvas(kCanvasWidth, height));
  SetDialogOpenFlag(box, &open);
  box->title = caption;
  for (int i = 0; i < rows; ++i)
    AddLabel(box->items.get(), lines[i].data(), kTextX, static_cast<int16_t>(kTextTop + i * kLineHeight));
  AddButton(box->items.get(), "Ok!", (kCanvasWidth - kButtonWidth) / 2,
            static_cast<int16_t>(height - kButtonHeight - kBelowButton), kButtonWidth, kButtonHeight,
            CloseButtonAction);
  ShowDialog(box, static_cast<int16_t>((kScreenWidth - box->width) / 2),
             static_cast<int16_t>((kScreenHeight - box->height) / 2));
  // The box is modal: windows the game has open (where the box comes later than start-up) are
  // hidden behind it, and take no click, until it is answered.
  std::vector<Dialog*> hidden;
  for (Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get())
    if (d != box && d->visible) hidden.push_back(d);
  for (Dialog* d : hidden) d->visible = 0;
  press = PressState{};
  if (!DrawBoxFrame()) {
    CloseDialog(box);
    for (Dialog* d : hidden) d->visible = 1;
    return false;
  }
  std::string line = std::string("own box ") + caption + ": " + (text != nullptr ? text : "");
  while (!line.empty() && line.back() == '\n') line.pop_back();
  for (char& c : line)
    if (c == '\n') c = ' ';
  platform::Trace(line);

  // The frames come with the timer; the game starts it again for its own loop.
  platform::StartTimer(1);
  platform::Message message;
  while (open && platform::GetMessage(message)) {
    switch (message.type) {
      case platform::MessageType::Timer: DrawBoxFrame(); break;
      case platform::MessageType::KeyDown:
        if (message.code == kKeyReturn || message.code == kKeyEscape) CloseDialog(box);
        break;
      case platform::MessageType::Close:
        CloseDialog(box);
        platform::PostMessage(message);  // the game closes its window as it would have
        break;
      default: break;
    }
  }
  if (open) CloseDialog(box);  // the messages ended: the game ends too
  for (Dialog* d : hidden) d->visible = 1;
  press = PressState{};
  platform::Trace("own box closed");
  return true;
}
